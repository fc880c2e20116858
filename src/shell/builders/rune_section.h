// The whole rune page beside the build card: the primary and secondary trees row by row, the
// shard rows, the rows still waiting for a pick, and the edit block of the offered build page.
#pragma once

#include "view/view_state_build.h"

#include <optional>

namespace tovlin::model {
class TovlinModel;
struct BuildDisplay;
}  // namespace tovlin::model

namespace tovlin::shell {

// None without a primary tree; `matchupHovers` adds the rune's note against the lane opponent.
[[nodiscard]] std::optional<view::Runes> runeSection(const model::TovlinModel& model,
                                                     const model::BuildDisplay& display, bool matchupHovers);

}  // namespace tovlin::shell
