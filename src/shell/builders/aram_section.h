// The ARAM part of champion select: the player's champion, the team, the shared bench with each
// champion's ARAM numbers, the hint line, and the offered champions while an offer is open.
#pragma once

#include "view/view_state_aram.h"

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

[[nodiscard]] view::Aram aramSection(const model::TovlinModel& model);

}  // namespace tovlin::shell
