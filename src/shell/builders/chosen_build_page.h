// The build page of a build chosen on a champion page: its card, its details and its hard and
// easy matchups, with the apply block only while that build is the one of the player's pick in
// champion select.
#pragma once

#include "gamedata/champion_detail.h"
#include "league/build.h"
#include "view/view_state_build_page.h"

namespace tovlin::model {
class TovlinModel;
struct BuildDisplay;
}  // namespace tovlin::model

namespace tovlin::shell {

// The pick in the session is the detail's champion.
[[nodiscard]] bool isPickedChampion(const model::TovlinModel& model, const gamedata::ChampionDetail& detail);

// `detail` may be null.
[[nodiscard]] view::BuildPage chosenBuildPage(const model::TovlinModel& model, const league::Build& build,
                                              const model::BuildDisplay& display,
                                              const gamedata::ChampionDetail* detail);

}  // namespace tovlin::shell
