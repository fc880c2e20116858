/*
 * Answers questions about an assembled Profile from its games, recent games and mastery, changing
 * none of them. Off-pool games are left out of each answer, and filtered lists keep the order of
 * the source list.
 */
#include "league/lane_names.h"
#include "client/profile.h"

#include <algorithm>
#include <unordered_map>

namespace tovlin::client {

namespace {

// The "all" value is a wildcard only on the wanted side; a game whose own position is "all" does
// not match a request for a specific lane.
bool positionMatches(const QString& wanted, const RecentGame& g) { return wanted == league::lane::all || wanted == g.position; }

template <class Keep>
std::vector<RecentGame> select(const std::vector<RecentGame>& games, Keep keep) {
    std::vector<RecentGame> out;
    std::copy_if(games.begin(), games.end(), std::back_inserter(out), keep);
    return out;
}

}  // namespace

std::vector<RecentGame> Profile::buildGames(std::int64_t championId, const QString& position) const {
    return select(games, [&](const RecentGame& g) {
        return !g.offPool && g.build && g.championId == championId && positionMatches(position, g);
    });
}

std::vector<RecentGame> Profile::benchmarkedGames(std::int64_t championId, const QString& position) const {
    return select(games, [&](const RecentGame& g) {
        return !g.offPool && g.bench && g.championId == championId && positionMatches(position, g);
    });
}

// Fewer than five benchmarked games give an empty list. A game without an id among the first five
// is not replaced by a later one, so the result can hold fewer than five ids.
std::vector<std::int64_t> Profile::lastFiveBenchmarkedIds(std::int64_t championId, const QString& position) const {
    constexpr std::size_t count = 5;
    const auto taken = benchmarkedGames(championId, position);
    if (taken.size() < count) return {};
    std::vector<std::int64_t> ids;
    for (std::size_t i = 0; i < count; ++i)
        if (taken[i].gameId) ids.push_back(*taken[i].gameId);
    return ids;
}

// The position is compared exactly here, so "all" is no wildcard as it is in positionMatches.
std::optional<std::int64_t> Profile::mostPlayedChampion(const QString& position) const {
    std::vector<std::int64_t> order;
    std::unordered_map<std::int64_t, int> counts;
    for (const auto& g : recent) {
        if (g.offPool || g.position != position) continue;
        // The first appearance is noted separately because the unordered map keeps no order to
        // break ties with.
        if (counts[g.championId]++ == 0) order.push_back(g.championId);
    }
    std::optional<std::int64_t> best;
    int bestCount = 0;
    // Only a strictly higher count replaces the best, so a tie goes to the champion seen first: A,
    // B, B, A gives A.
    for (auto id : order)
        if (counts[id] > bestCount) {
            best = id;
            bestCount = counts[id];
        }
    return best;
}

std::vector<std::int64_t> Profile::poolChampionIds() const {
    std::vector<std::int64_t> candidates;
    for (const auto& g : recent)
        if (!g.offPool) candidates.push_back(g.championId);
    std::vector<std::pair<std::int64_t, Mastery>> strong;
    for (const auto& [id, m] : mastery)
        if (m.points >= poolMasteryPoints) strong.emplace_back(id, m);
    // The id decides between equal points, which keeps the order well defined.
    std::stable_sort(strong.begin(), strong.end(), [](const auto& a, const auto& b) {
        return a.second.points != b.second.points ? a.second.points > b.second.points : a.first < b.first;
    });
    for (const auto& [id, m] : strong) candidates.push_back(id);

    std::vector<std::int64_t> pool;
    for (auto id : candidates) {
        // Recent champions come first among the candidates, so they can fill the pool before
        // mastery counts.
        if (pool.size() >= poolSize) break;
        if (std::find(pool.begin(), pool.end(), id) == pool.end()) pool.push_back(id);
    }
    return pool;
}

}  // namespace tovlin::client
