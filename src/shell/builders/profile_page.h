// The profile page: the own band, the tab row, a looked-up player and the section of the chosen
// tab only; the player search, which the shell carries.
#pragma once

#include "view/view_state_profile.h"
#include "view/view_state_search.h"

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// The search form: labels, the region codes with the player's region (else "EUNE"), and the
// suggestions of the typed text, none while a lookup runs.
[[nodiscard]] view::Search playerSearch(const model::TovlinModel& model);
[[nodiscard]] view::ProfilePage profilePage(const model::TovlinModel& model);

}  // namespace tovlin::shell
