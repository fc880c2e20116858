// The tabs of an opened game: the tab bar, the chosen tab, and on the rating or damage tab
// that tab in place of the overview's parts.
#pragma once

#include "client/recent_games.h"
#include "records/match_detail.h"
#include "view/view_state_open_game.h"

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// Completes `open` once its overview parts are built; nothing without the player's line.
// Until the earlier games load, the rating and damage tabs are built from the game alone.
void openGameExtras(view::OpenGame& open, const client::RecentGame& row, const records::MatchDetail& detail,
                    const model::TovlinModel& model);

}  // namespace tovlin::shell
