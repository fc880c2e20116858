// The page of one champion: identity, modes, lane chips, statistics, tabs and the contents of
// the chosen tab, the splash art, the pick-list toggle and the player's own record.
#pragma once

#include "model/model_pages.h"
#include "view/view_state_champions.h"

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

[[nodiscard]] view::ChampionPage championPageView(const model::TovlinModel& model,
                                                  const gamedata::ChampionDetail& detail,
                                                  const model::ChampionPageData& data);

}  // namespace tovlin::shell
