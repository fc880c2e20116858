// The matches page's reads of the model, answered by the model itself.
#pragma once

#include "model/matches_page_reads.h"

#include <memory>

namespace tovlin::model {

class TovlinModel;

[[nodiscard]] std::unique_ptr<MatchesPageReads> matchesPageReads(TovlinModel& model);

}  // namespace tovlin::model
