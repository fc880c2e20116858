// The five-game challenge card of the progress tab: the running challenge with its result dots,
// the outcome of a decided one, and the suggested next challenge.
#pragma once

#include "view/view_state_progress.h"

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

[[nodiscard]] view::ChallengeCard challengeCard(const model::TovlinModel& model);

}  // namespace tovlin::shell
