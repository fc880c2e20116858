// The stable key of a coach pattern: what the coach page's rows carry and the open pattern is
// named by.
#pragma once

#include "coach/overview.h"

#include <QString>

namespace tovlin::model {

// The kind's word, the champion id in decimal ("0" without one), then the area's word, joined
// without separators ("matchup0laning").
[[nodiscard]] QString coachPatternKey(const coach::Pattern& pattern);

}  // namespace tovlin::model
