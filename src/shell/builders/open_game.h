// The opened game as the snapshot shows it: the end card of the game just ended, the number
// tiles, the coach block, the replay control, the comparison with earlier
// games, the gold curve with its map, both teams and the tabs. Built for the game opened in
// the profile page's match list and for the ended game on the after-game summary.
#pragma once

#include "client/recent_games.h"
#include "records/match_detail.h"
#include "view/view_state_open_game.h"

#include <optional>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// The open game of `row` from the detail, replay state and tab the match list holds for it:
// only the pending line while its detail is missing. Highlights and playable are left to the
// recording's step.
[[nodiscard]] view::OpenGame openGame(const model::TovlinModel& model, const client::RecentGame& row);
// The open game of the shown page: the match list's, through its recording's step, or the
// summary's, without its replay; none while the page shows no open game.
[[nodiscard]] std::optional<view::OpenGame> openGameOf(const model::TovlinModel& model);
// The six tiles of the player's line `me` in `detail`; `seconds` is the game's length.
[[nodiscard]] std::vector<view::Tile> gameTiles(const model::TovlinModel& model, const records::MatchDetail& detail,
                                                const records::MatchDetail::Line& me, std::int64_t seconds);

}  // namespace tovlin::shell
