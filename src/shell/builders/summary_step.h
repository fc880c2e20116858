// The after-game summary: the ended game opened as on the match list (without its replay)
// once the client's history holds it and its detail is loaded, else the waiting line; the
// line of a new coach overview and the honor vote.
#pragma once

#include "view/view_state_summary.h"

#include <QString>

#include <optional>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// "Your new overview is ready (…) ›"; none without a new overview.
[[nodiscard]] std::optional<QString> summaryCoachNewLine(const model::TovlinModel& model);
[[nodiscard]] view::Summary summaryStep(const model::TovlinModel& model);

}  // namespace tovlin::shell
