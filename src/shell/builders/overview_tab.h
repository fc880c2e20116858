// The overview tab of the profile page: the most played champions of the counted games, the
// five most recent games and the LP block.
#pragma once

#include "records/match_stats.h"
#include "view/view_state_overview.h"

#include <cstdint>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// One most-played line; `share` is its games over `firstGames` (at least one).
[[nodiscard]] view::Played playedLine(const model::TovlinModel& model, const records::MatchStats::Champion& champion,
                                      std::int64_t firstGames);
[[nodiscard]] view::Overview overviewTab(const model::TovlinModel& model);

}  // namespace tovlin::shell
