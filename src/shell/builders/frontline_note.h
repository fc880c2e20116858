// The damage and frontline words of a team's profile, and the enemy facts of the game page.
#pragma once

#include "client/team_signals.h"
#include "foundation/lang.h"
#include "view/view_state_game.h"

#include <QString>

#include <optional>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

struct FrontlineNote {
    std::optional<QString> damage;     // the damage label
    std::optional<QString> basedOn;    // below 5 known champions
    std::optional<QString> frontline;  // the enemy side only
    bool operator==(const FrontlineNote&) const = default;
};

[[nodiscard]] FrontlineNote frontlineNote(const std::optional<client::ChampSelect::DamageProfile>& damage,
                                          const std::vector<QString>& frontline, int count, bool ours, Lang lang);
// The enemy team's damage and frontline lines; none without an enemy profile.
[[nodiscard]] std::optional<view::Facts> enemyFacts(const model::TovlinModel& model);

}  // namespace tovlin::shell
