// The pick-list toggle of a champion row or of the champion page.
#pragma once

#include "view/view_state_champions.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// Adds the champion to, or removes it from, the lane's pick list; `menu` gives the menu
// wording, else the button's. None without a lane or for a word outside the five lanes.
[[nodiscard]] std::optional<view::ListToggle> listToggle(const model::TovlinModel& model, std::int64_t championId,
                                                         const std::optional<QString>& lane, bool menu);

}  // namespace tovlin::shell
