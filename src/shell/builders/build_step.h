// The build page: the pick's build card, the candidate builds with the player's own games and
// the enemies whose builds can be chosen, the apply block, ARAM augments, and the loading flag
// and hint while no build is there.
#pragma once

#include "foundation/lang.h"
#include "view/view_state_build_page.h"

#include <QString>

#include <cstddef>
#include <optional>

namespace tovlin::client {
struct MyPick;
struct RecentGame;
}

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// "Mar 5 · W"; only the result for a game without a date.
[[nodiscard]] QString recentGameDate(const client::RecentGame& game, Lang lang);
// One of the pick's own games, which has an id; "own:<game id>" is its key.
[[nodiscard]] view::OwnGame ownGameEntry(const model::TovlinModel& model, const client::RecentGame& game);
// A build is shown: the pick's display and the match's build are there.
[[nodiscard]] bool buildDisplayed(const model::TovlinModel& model);
// The pick the build page is about: the build's pick, else the session's.
[[nodiscard]] std::optional<client::MyPick> buildPagePick(const model::TovlinModel& model);
[[nodiscard]] view::BuildPage buildPage(const model::TovlinModel& model);

}  // namespace tovlin::shell
