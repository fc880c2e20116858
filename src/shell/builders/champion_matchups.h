// The matchups tab of the champion page: the opponents of the loaded build with their win
// rates, the two sortable heads, and the guide of the chosen opponent.
#pragma once

#include "gamedata/champion_detail.h"
#include "league/build.h"
#include "view/view_state_champions.h"

#include <cstdint>
#include <optional>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

[[nodiscard]] view::ChampionMatchups championMatchups(const model::TovlinModel& model,
                                                      const gamedata::ChampionDetail& detail,
                                                      const league::Build& build);
[[nodiscard]] view::ChampionMatchups::Row matchupRow(const model::TovlinModel& model, const league::Counter& counter,
                                                     const std::optional<league::Counter>& chosen);
// The header from the table row's games and wins; the facts, tip and build once the guide for
// the current opponent is stored.
[[nodiscard]] view::ChampionMatchups::Guide matchupGuide(const model::TovlinModel& model,
                                                         const gamedata::ChampionDetail& detail,
                                                         std::int64_t opponent, std::int64_t games,
                                                         std::int64_t wins);

}  // namespace tovlin::shell
