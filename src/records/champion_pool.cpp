/*
 * Lists the champions of a lane in two runs: first those of the counted games, with their figures,
 * then meta champions with enough mastery that those games do not contain, without figures.
 */
#include "records/champion_pool.h"

#include <algorithm>

namespace tovlin::records {

std::vector<ChampionPool::Entry> ChampionPool::entries(const QString& position,
                                                       const std::vector<client::RecentGame>& games,
                                                       const std::map<std::int64_t, client::Profile::Mastery>& mastery,
                                                       const std::set<std::int64_t>& metaIds) {
    std::vector<const client::RecentGame*> counted;
    for (const client::RecentGame& game : games) {
        // Only matching games use up the limit, and they are taken in the order given, so the
        // caller's order decides which 30 are read.
        if (counted.size() == gamesRead) break;
        if (game.position == position && MatchStats::isCounted(game)) counted.push_back(&game);
    }
    std::vector<Entry> out;
    std::set<std::int64_t> played;
    for (const MatchStats::Champion& champion : MatchStats::championStats(counted)) {
        played.insert(champion.id);
        out.push_back(Entry{champion.id, champion});
    }

    std::vector<std::pair<std::int64_t, std::int64_t>> strong;  // (id, points)
    for (const auto& [id, m] : mastery)
        if (m.points >= client::Profile::poolMasteryPoints && metaIds.count(id) && !played.count(id))
            strong.emplace_back(id, m.points);
    std::sort(strong.begin(), strong.end(), [](const auto& a, const auto& b) {
        // The id settles equal points, so the order is the same on every call: with 50,000 points
        // each, id 7 comes before id 12.
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    for (const auto& [id, points] : strong) out.push_back(Entry{id, std::nullopt});
    return out;
}

}  // namespace tovlin::records
