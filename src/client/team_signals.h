// What each team's composition has and lacks in champion select: the client's own champion
// data ("/lol-game-data/assets/v1/champions/<id>.json"), the signals built from it, the lines
// shown for them, the damage mix and the scaling by game length.
#pragma once

#include "foundation/json_record.h"
#include "foundation/l10n.h"
#include "foundation/lang.h"
#include "gamedata/game_data.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace tovlin::client {

struct ClientChampion {
    struct Play {
        std::optional<std::int64_t> damage;
        std::optional<std::int64_t> durability;
        std::optional<std::int64_t> crowdControl;
        std::optional<std::int64_t> utility;
        TOVLIN_RECORD(damage, durability, crowdControl, utility)
        friend bool operator==(const Play&, const Play&) = default;
    };
    struct Tactical {
        std::optional<QString> damageType;  // "kMagic", "kPhysical", "kMixed"
        TOVLIN_RECORD(damageType)
        friend bool operator==(const Tactical&, const Tactical&) = default;
    };

    std::optional<std::vector<QString>> roles;
    std::optional<Play> playstyleInfo;
    std::optional<Tactical> tacticalInfo;
    TOVLIN_RECORD(roles, playstyleInfo, tacticalInfo)
    friend bool operator==(const ClientChampion&, const ClientChampion&) = default;
};

namespace ChampSelect {
enum class DamageProfile { magic, mixed, physical };
}

// One line shown for a team; `good` true for good news for the player's team, false for a
// warning, absent for every line about the enemy.
struct TeamTag {
    QString text;
    std::optional<bool> good;
    friend bool operator==(const TeamTag&, const TeamTag&) = default;
};

struct TeamSignals {
    std::int64_t count = 0;
    std::int64_t magic = 0;
    std::int64_t physical = 0;
    std::int64_t mixed = 0;
    std::int64_t crowdControl = 0;
    std::vector<std::int64_t> frontline;
    std::vector<std::int64_t> engage;
    std::vector<std::int64_t> protector;
    friend bool operator==(const TeamSignals&, const TeamSignals&) = default;

    [[nodiscard]] static TeamSignals build(const std::vector<std::pair<std::int64_t, ClientChampion>>& champions);
    [[nodiscard]] std::vector<TeamTag> tags(bool ours, Lang lang, const gamedata::GameData& data) const;
};

[[nodiscard]] std::optional<ChampSelect::DamageProfile> teamDamageProfile(const std::vector<gamedata::ChampionInfo>& team);

// Win rates by game-length bucket (minutes 0, 25, 30, 35, 40) for one champion.
using ScalingInput = std::map<int, double>;

struct ScalingCurve {
    std::vector<double> curve;          // early, mid, late; empty without data
    std::vector<std::size_t> missing;   // positions of champions without complete data
};

[[nodiscard]] ScalingCurve teamScalingCurve(const std::vector<ScalingInput>& team);
[[nodiscard]] std::optional<L10n::Key> scalingTip(const std::vector<int>& ours, const std::vector<int>& theirs);

}  // namespace tovlin::client
