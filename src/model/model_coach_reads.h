// The coach's reads of the model, answered by the model itself.
#pragma once

#include "model/coach_reads.h"

#include <memory>

namespace tovlin::model {

class TovlinModel;

[[nodiscard]] std::unique_ptr<CoachReads> coachReads(TovlinModel& model);

}  // namespace tovlin::model
