// The pick build's reads of the model, answered by the model itself.
#pragma once

#include "model/pick_build_reads.h"

#include <memory>

namespace tovlin::model {

class TovlinModel;

[[nodiscard]] std::unique_ptr<PickBuildReads> pickBuildReads(TovlinModel& model);

}  // namespace tovlin::model
