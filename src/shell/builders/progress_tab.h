// The progress tab of the profile page: the scores of each area in one position against the
// player's median, the focus candidates, the challenge card, the lane opponents and the LP block.
#pragma once

#include "records/rating.h"
#include "view/view_state_progress.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

[[nodiscard]] view::Progress::Tile progressTile(records::Rating::Area area,
                                                const std::vector<std::optional<std::int64_t>>& scores, Lang lang);
[[nodiscard]] view::Progress progressTab(const model::TovlinModel& model);

}  // namespace tovlin::shell
