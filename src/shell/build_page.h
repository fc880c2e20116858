// The build page: the pick's build card, the candidate builds with the player's own games and
// the enemies whose builds can be chosen, the apply block, ARAM augments, and the loading flag
// and hint while no build is there.
#pragma once

#include "foundation/lang.h"
#include "view/view_state_build_page.h"

#include <QString>

#include <cstddef>

namespace tovlin::client {
struct RecentGame;
}

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// "Mar 5 · W"; only the result for a game without a date.
[[nodiscard]] QString recentGameDate(const client::RecentGame& game, Lang lang);
// The own game at `index` of the pick's games; "own:<index>" is its key.
[[nodiscard]] view::OwnGame ownGameEntry(const model::TovlinModel& model, const client::RecentGame& game,
                                         std::size_t index);
[[nodiscard]] view::BuildPage buildPage(const model::TovlinModel& model);

}  // namespace tovlin::shell
