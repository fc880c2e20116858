/*
 * Fills one list from three sources in turn. The set of ids that decides what is new starts as the
 * excluded ones, so an excluded champion and one already offered are dropped by the same test.
 */
#include "model/ban_candidates.h"

namespace tovlin::model {

namespace {

constexpr std::size_t listLimit = 3;
constexpr std::size_t counterLimit = 3;
constexpr std::size_t allLimit = 6;
constexpr std::int64_t counterGames = 30;

}  // namespace

std::vector<std::pair<std::int64_t, BanOrigin>> pickSuggestions(const std::vector<int>& listed,
                                                               const std::vector<league::Counter>& counters,
                                                               const std::vector<std::int64_t>& meta,
                                                               std::set<std::int64_t> excluded) {
    std::vector<std::pair<std::int64_t, BanOrigin>> out;
    std::set<std::int64_t>& seen = excluded;
    for (const int id : listed) {
        if (out.size() == listLimit) break;
        if (seen.insert(id).second) out.emplace_back(id, BanOrigin::list);
    }
    std::size_t fromCounters = 0;
    for (const league::Counter& counter : counters) {
        // Counters have their own count: one listed champion and three counters leave two places
        // for the meta.
        if (out.size() == allLimit || fromCounters == counterLimit) break;
        // Tested before the id enters the set, so a counter passed over here can still come in
        // through the meta.
        if (counter.games < counterGames || !(counter.winRate > 0.5)) continue;
        if (!seen.insert(counter.championId).second) continue;
        out.emplace_back(counter.championId, BanOrigin::counter);
        ++fromCounters;
    }
    for (const std::int64_t id : meta) {
        if (out.size() == allLimit) break;
        if (seen.insert(id).second) out.emplace_back(id, BanOrigin::meta);
    }
    return out;
}

}  // namespace tovlin::model
