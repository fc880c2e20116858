// The home page: the greeting, the strong champions of the meta lane and, once the profile is
// known, the profile band, the coach's focus, the pick lists and the last games.
#pragma once

#include "coach/overview.h"
#include "view/view_state_home.h"

#include <QString>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// A coach pattern's title in the settings language.
[[nodiscard]] QString coachPatternTitle(const model::TovlinModel& model, const coach::Pattern& pattern);
// "pattern: <title> · <hits>/<games>".
[[nodiscard]] QString coachFocusLine(const model::TovlinModel& model, const coach::Pattern& pattern);

[[nodiscard]] view::List homeMetaList(const model::TovlinModel& model, const QString& lane);
[[nodiscard]] view::Picks::Lane pickLane(const model::TovlinModel& model, const QString& lane);
[[nodiscard]] view::Home homePage(const model::TovlinModel& model);

}  // namespace tovlin::shell
