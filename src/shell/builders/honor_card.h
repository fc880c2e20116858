// The honor ballot after a game: the eligible teammates, who is honored, whether another
// honor may still be given, the request under way and the last failure.
#pragma once

#include "view/view_state_match.h"

#include <optional>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// Absent outside the ballot phases, without a ballot, or with no eligible ally.
[[nodiscard]] std::optional<view::Honor> honorSection(const model::TovlinModel& model);

}  // namespace tovlin::shell
