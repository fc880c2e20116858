// The player's champion pool of a lane.
#include "model/champion_pool.h"

#include "model/gameflow.h"
#include "model/matches_page.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"

#include <algorithm>
#include <limits>
#include <set>

namespace tovlin::model {

namespace {

constexpr std::size_t poolGames = 30;

}  // namespace

// The limit applies to counted games of the lane, not to games looked at: games of other lanes are
// skipped without using up a place. The list holds pointers into `games`, so that vector must stay
// unchanged until the statistics are made.
std::vector<records::MatchStats::Champion> poolChampions(const std::vector<client::RecentGame>& games,
                                                         const QString& lane) {
    std::vector<const client::RecentGame*> counted;
    for (const client::RecentGame& game : games) {
        if (counted.size() == poolGames) break;
        if (records::MatchStats::isCounted(game) && game.position == lane) counted.push_back(&game);
    }
    return records::MatchStats::championStats(counted);
}

// Played champions come first in the order the statistics give them, then mastered ones from the
// lane's meta that were not played. A lane without a meta table adds no mastered champion but
// keeps the played ones.
std::vector<PoolEntry> championPool(const TovlinModel& model, const QString& lane,
                                    const std::optional<std::vector<client::RecentGame>>& games) {
    const StaticData& data = model.staticData();
    std::set<std::int64_t> metaIds;
    if (const auto table = data.lanes().find(lane); table != data.lanes().end())
        for (const opgg::MetaChampion& entry : table->second)
            if (const auto id = data.championIdOfEnglishName(entry.name)) metaIds.insert(*id);

    std::vector<PoolEntry> pool;
    std::set<std::int64_t> played;
    // A given but empty list counts as given: it yields no played champions and does not fall back
    // to the recent games.
    for (const records::MatchStats::Champion& champion :
         games ? poolChampions(*games, lane) : model.matchesPage().laneChampions(lane)) {
        pool.push_back(PoolEntry{champion.id, champion});
        played.insert(champion.id);
    }

    std::vector<std::pair<std::int64_t, std::int64_t>> mastered;  // points, id
    if (model.gameflow().profile())
        for (const auto& [id, mastery] : model.gameflow().profile()->mastery)
            if (mastery.points >= client::Profile::poolMasteryPoints && metaIds.count(id) && !played.count(id))
                mastered.emplace_back(mastery.points, id);
    // Points descending, then id ascending, so that equal points still give a fixed order: (50000,
    // 22), (50000, 11) and (90000, 5) become 5, 11, 22.
    std::sort(mastered.begin(), mastered.end(),
              [](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
    for (const auto& [points, id] : mastered) pool.push_back(PoolEntry{id, std::nullopt});
    return pool;
}

}  // namespace tovlin::model
