// The make-up of a team from its champions' classes and ratings: the damage profile and the
// frontline.
#include "model/team_comparison.h"

#include "client/team_signals.h"

#include <limits>

namespace tovlin::model {
namespace {

const gamedata::GameData::Champion* championOf(const gamedata::GameData& game, std::int64_t id) {
    if (id < 1 || id > std::numeric_limits<int>::max()) return nullptr;
    return game.champion(static_cast<int>(id));
}

}  // namespace

std::optional<Match::TeamProfile> TeamComparison::teamProfile(const std::vector<std::int64_t>& ids) const {
    if (ids.empty()) return std::nullopt;
    const gamedata::GameData& data = gameData();
    Match::TeamProfile out;
    std::vector<gamedata::ChampionInfo> infos;
    for (const std::int64_t id : ids) {
        const gamedata::GameData::Champion* champion = championOf(data, id);
        if (!champion) continue;
        infos.push_back(champion->info);
        if (champion->info.tags.contains(QStringLiteral("Tank")) || champion->info.defense > 6)
            out.frontline.push_back(champion->name);
    }
    out.damage = client::teamDamageProfile(infos);
    out.count = static_cast<int>(ids.size());
    return out;
}

}  // namespace tovlin::model
