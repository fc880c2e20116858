// Champion select's reads of the model, answered by the model itself.
#pragma once

#include "model/champ_select_reads.h"

#include <memory>

namespace tovlin::model {

class TovlinModel;

[[nodiscard]] std::unique_ptr<ChampSelectReads> champSelectReads(TovlinModel& model);

}  // namespace tovlin::model
