// The ARAM augments tab of the champion page: OP.GG's popular augments in order, the
// champions most like the shown one, and the item changes of the current patch.
#pragma once

#include "gamedata/champion_detail.h"
#include "gamedata/patch_changes.h"
#include "view/view_state_champions.h"

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

[[nodiscard]] view::ChampionAugments championAugments(const model::TovlinModel& model,
                                                      const gamedata::ChampionDetail& detail);
// The changed item with its lines and, with exactly the old and the new price, the price line
// (an arrow only when the price moved).
[[nodiscard]] view::ChampionAugments::ItemRow itemChangeRow(const model::TovlinModel& model,
                                                            const gamedata::ItemChange& change);

}  // namespace tovlin::shell
