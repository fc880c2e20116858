// The gameflow's reads of the model, answered by the model itself.
#pragma once

#include "model/gameflow_reads.h"

#include <memory>

namespace tovlin::model {

class TovlinModel;

[[nodiscard]] std::unique_ptr<GameflowReads> gameflowReads(TovlinModel& model);

}  // namespace tovlin::model
