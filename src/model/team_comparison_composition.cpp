// The make-up of a team from its champions' classes and ratings: the damage profile and the
// frontline.
#include "model/team_comparison.h"

#include "client/team_signals.h"

namespace tovlin::model {

std::optional<Match::TeamProfile> TeamComparison::teamProfile(const std::vector<std::int64_t>& ids) const {
    if (ids.empty()) return std::nullopt;
    const gamedata::GameData& data = gameData();
    Match::TeamProfile out;
    std::vector<gamedata::ChampionInfo> infos;
    for (const std::int64_t id : ids) {
        const gamedata::GameData::Champion* champion = gamedata::championOf(data, id);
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
