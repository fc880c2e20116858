// The team tables of an opened game: one row per player with score, damage, gold, farm,
// vision and items, the top damage of the team marked.
#pragma once

#include "records/match_detail.h"
#include "view/view_state_open_game.h"

#include <optional>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// `mine`: the player's team (true), the other (false), or unknown without the player's line.
[[nodiscard]] view::MatchTeam matchTeam(const model::TovlinModel& model,
                                        const std::vector<records::MatchDetail::Line>& lines, std::optional<bool> mine);

}  // namespace tovlin::shell
