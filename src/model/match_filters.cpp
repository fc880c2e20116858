/*
 * Filters over recent games: by queue choice, by leaving out ARAM, and by game id. The two list
 * functions return copies, so the caller's list is never changed.
 */
#include "model/match_filters.h"

#include "model/queue_names.h"

#include <algorithm>

namespace tovlin::model {

bool queueAdmits(MatchesView::QueueFilter filter, std::optional<std::int64_t> queueId) {
    using Filter = MatchesView::QueueFilter;
    if (filter == Filter::all) return true;
    // A game without a queue id cannot be placed in a queue, so it passes under `all` alone.
    if (!queueId) return false;
    switch (filter) {
    case Filter::solo: return *queueId == 420;
    case Filter::flex: return *queueId == 440;
    case Filter::normal: return *queueId == 400 || *queueId == 430 || *queueId == 480 || *queueId == 490;
    case Filter::aram: return *queueId == aramQueue;
    case Filter::all: break;
    }
    return true;
}

std::vector<client::RecentGame> recentGamesWithoutAram(const std::vector<client::RecentGame>& games, bool keep) {
    if (keep) return games;
    std::vector<client::RecentGame> kept;
    std::copy_if(games.begin(), games.end(), std::back_inserter(kept),
                 [](const client::RecentGame& g) { return g.queueId != aramQueue; });
    return kept;
}

std::optional<client::RecentGame> gameWithId(const std::vector<client::RecentGame>& games, std::int64_t gameId) {
    // Takes the first match in list order if an id occurs twice.
    const auto it = std::find_if(games.begin(), games.end(),
                                 [&](const client::RecentGame& g) { return g.gameId == gameId; });
    if (it == games.end()) return std::nullopt;
    return *it;
}

}  // namespace tovlin::model
