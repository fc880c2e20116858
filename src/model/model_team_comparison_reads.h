// The team comparison's reads of the model, answered by the model itself.
#pragma once

#include "model/team_comparison_reads.h"

#include <memory>

namespace tovlin::model {

class TovlinModel;

[[nodiscard]] std::unique_ptr<TeamComparisonReads> teamComparisonReads(TovlinModel& model);

}  // namespace tovlin::model
