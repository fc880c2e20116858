// The live page while a game runs.
#pragma once

#include "client/champ_select_snapshot.h"
#include "view/view_state_game.h"

#include <QString>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// The pick's lane (or the build's, for a pick of any lane) and the live level, joined with
// " · "; the empty text when neither is known.
[[nodiscard]] QString championLevelText(const model::TovlinModel& model, const client::MyPick& pick);

[[nodiscard]] view::Game gameStep(const model::TovlinModel& model);

}  // namespace tovlin::shell
