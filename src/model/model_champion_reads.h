// The champion page's reads of the model, answered by the model itself.
#pragma once

#include "model/champion_page_reads.h"

#include <memory>

namespace tovlin::model {

class TovlinModel;

[[nodiscard]] std::unique_ptr<ChampionPageReads> championPageReads(TovlinModel& model);

}  // namespace tovlin::model
