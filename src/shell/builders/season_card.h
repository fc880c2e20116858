// The season tab of the profile page: one calendar year of the kept games by month, the best
// month, the longest winning streak, the lanes and the most played champions.
#pragma once

#include "records/match_stats.h"
#include "view/view_state_overview.h"

#include <QString>

#include <cstdint>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// "%@ games · %d won · %d lost".
[[nodiscard]] QString seasonRecordText(std::int64_t games, std::int64_t wins, Lang lang);
[[nodiscard]] view::Season::Top seasonTop(const model::TovlinModel& model, const records::MatchStats::Champion& champion);
[[nodiscard]] view::Season seasonCard(const model::TovlinModel& model);

}  // namespace tovlin::shell
