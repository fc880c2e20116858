// Damage dealt and taken by type in a finished game, with the resistances of the champions
// rebuilt from base stats, level and the item stats of the static data.
#pragma once

#include "gamedata/champion_stats.h"
#include "gamedata/item_stats.h"
#include "records/match_detail.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace tovlin::records::DamageProfile {

using BaseStats = gamedata::ChampionStats;

struct Part {
    double landed = 0;  // as recorded, after mitigation
    double before = 0;  // estimated before mitigation
    friend bool operator==(const Part&, const Part&) = default;
};

struct Enemy {
    int id = 0;
    double armor = 0;
    double mr = 0;
    double blocked = 0;  // fraction of the player's champion damage its resistances removed
    friend bool operator==(const Enemy&, const Enemy&) = default;
};

struct Profile {
    std::vector<Part> dealt;  // magic, physical, true
    std::vector<Enemy> enemies;
    std::vector<Part> taken;  // magic, physical, true
    double armor = 0;
    double mr = 0;
    friend bool operator==(const Profile&, const Profile&) = default;
};

// (armor, magic resist) of a line at its level with its items.
[[nodiscard]] std::pair<double, double> resistances(const MatchDetail::Line& line, const BaseStats& base,
                                                    const gamedata::DamageProfile::ItemStats& itemStats);

[[nodiscard]] std::optional<Profile> compute(const MatchDetail& detail,
                                             const std::function<BaseStats(int championId)>& baseStats,
                                             const gamedata::DamageProfile::ItemStats& itemStats);

}  // namespace tovlin::records::DamageProfile
