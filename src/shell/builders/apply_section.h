// The apply block under a build in champion select: the three tick boxes, the Apply button
// with its state, the applied line, the failure text and the question when rune pages are full.
#pragma once

#include "view/view_state_build.h"

#include <optional>
#include <string>

namespace tovlin::model {
class TovlinModel;
struct ApplyState;
}  // namespace tovlin::model

namespace tovlin::shell {

// "idle", "applying", "applied", "pagesFull", "declined" or "failed".
[[nodiscard]] std::string applyStateWord(const model::ApplyState& state);
// None outside champion select or before the pick's build is there.
[[nodiscard]] std::optional<view::Apply> applySection(const model::TovlinModel& model);

}  // namespace tovlin::shell
