// One team of champion select: its bans, its seats with captions, verdicts, art, scouting and
// swap offers, its facts, its scaling and its damage split; and the captions and damage note
// the native draft panel shows too.
#pragma once

#include "foundation/lang.h"
#include "model/model_types.h"
#include "view/view_state_team.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace tovlin::client {
struct TeamSignals;
}

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// The lane of a teammate's cell as assigned by the client; none without one.
[[nodiscard]] std::optional<QString> allyLaneLabel(const model::TovlinModel& model, std::int64_t cell);
// The captions of a seat: the player's turn or lock, a teammate's lane, the enemy's likely lanes.
[[nodiscard]] std::vector<std::pair<QString, view::Tint>> slotCaption(const model::TovlinModel& model,
                                                                      const model::StripSlot& seat, bool ours);
// The two likeliest lanes of an enemy champion ("Jgl 62% · Top 21%"); empty without chances.
[[nodiscard]] QString positionChanceText(const std::vector<double>& chances, Lang lang);

struct DamageSplit {
    QString label;
    std::optional<QString> based;
    QString split;
    bool operator==(const DamageSplit&) const = default;
};
// The team's damage by champion counts (a mixed one counts half to each side); none without any.
[[nodiscard]] std::optional<DamageSplit> damageSplitNote(const client::TeamSignals& signals, Lang lang);

[[nodiscard]] view::Team teamSection(const model::TovlinModel& model, bool ours);
// Both teams' curves for the scaling card, whatever the phase; the tip only in champion select.
// None without our team's scaling.
[[nodiscard]] std::optional<view::ScalingCard> scalingCard(const model::TovlinModel& model);

}  // namespace tovlin::shell
