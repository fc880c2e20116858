// The match list's queue filter, the ARAM rule of its charts and finding a game in it.
#pragma once

#include "client/recent_games.h"
#include "model/model_pages.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tovlin::model {

// Whether a game of the queue passes the filter: `all` admits every game (also one without a
// queue id), the others only their queues.
[[nodiscard]] bool queueAdmits(MatchesView::QueueFilter filter, std::optional<std::int64_t> queueId);

// The game of that id among `games`; none when it is not there.
[[nodiscard]] std::optional<client::RecentGame> gameWithId(const std::vector<client::RecentGame>& games,
                                                           std::int64_t gameId);

// The games without the ARAM ones unless `keep`; order kept, a game without a queue id stays.
[[nodiscard]] std::vector<client::RecentGame> recentGamesWithoutAram(const std::vector<client::RecentGame>& games,
                                                                     bool keep);

}  // namespace tovlin::model
