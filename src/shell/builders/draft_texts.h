// The words of champion select that the native draft panel shows too: the headline, the side
// line, the picks still to come, the state of the player's ban and pick, the hovered champion of
// a turn, the line shown while no build is there, and the help of the win-rate colours.
#pragma once

#include "foundation/lang.h"
#include "view/view_state_common.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tovlin::client {
struct ChampSelectSnapshot;
}

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// "You're picking · Mid", "Locked in · Mid", "Bans · Mid", "Draft"…
[[nodiscard]] QString draftHeadline(const model::TovlinModel& model);
// "Red side · the enemy picks first"; none without a session whose first member names side 1 or 2.
[[nodiscard]] std::optional<QString> draftSessionLines(const model::TovlinModel& model);
// The picks still to come on both teams; none until the player's pick is locked.
[[nodiscard]] std::optional<QString> picksLeftText(const model::TovlinModel& model);

struct TurnState {
    QString text;
    view::Tint tint = view::Tint::mist;
    bool bold = false;
    bool done = false;
    bool operator==(const TurnState&) const = default;
};
[[nodiscard]] TurnState draftTurnState(const model::TovlinModel& model, bool ban);

// The champion the client shows on the player's own ban or pick while it is his turn; none
// when it is taken (or, for a ban, banned by a teammate).
[[nodiscard]] std::optional<std::int64_t> turnHover(const model::TovlinModel& model, bool ban);

// The session's timer is past planning and some ban is in progress.
[[nodiscard]] bool sessionIsBanPhase(const client::ChampSelectSnapshot& session);

// What the draft shows while no build is there and nothing loads.
[[nodiscard]] view::Line previewLine(const model::TovlinModel& model);

}  // namespace tovlin::shell
