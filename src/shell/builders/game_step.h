// The live page while a game runs.
#pragma once

#include "client/champ_select_snapshot.h"
#include "view/view_state_game.h"

#include <QString>

namespace tovlin::model {
class TovlinModel;
struct BuildDisplay;
}

namespace tovlin::shell {

// The pick's lane (or the build's, for a pick of any lane) and the live level, joined with
// " · "; the empty text when neither is known.
[[nodiscard]] QString championLevelText(const model::TovlinModel& model, const client::MyPick& pick);

// The wide build card's line under the name: the live level, the build's position and the
// creep score, those known, joined with " · ".
[[nodiscard]] QString wideCardCaption(const model::TovlinModel& model, const model::BuildDisplay& display);

[[nodiscard]] view::Game gameStep(const model::TovlinModel& model);

}  // namespace tovlin::shell
