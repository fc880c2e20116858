// The items block of the game page: the starting items, the core items with the ones held and
// the next to buy, the boots, and the line of the next item with the gold still missing.
#pragma once

#include "foundation/lang.h"
#include "gamedata/described.h"
#include "gamedata/game_data.h"
#include "model/build_display.h"
#include "view/view_state_game.h"

#include <QString>

#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// The core ids and their described items side by side, as far as the shorter list goes.
[[nodiscard]] std::vector<view::Items::Core> coreItemRows(const std::vector<std::int64_t>& coreIds,
                                                          const std::vector<gamedata::Described>& described,
                                                          const std::set<int>& owned, std::optional<int> nextId,
                                                          Lang lang);
// "Next item: …", then the gold still missing when there is any.
[[nodiscard]] QString nextItemLine(const QString& name, std::int64_t missing, Lang lang);
// The components of the next item with the gold each still costs, against `gold` in hand.
[[nodiscard]] std::vector<view::Items::Part> nextItemPartRows(const std::vector<std::pair<int, std::int64_t>>& parts,
                                                              const gamedata::GameData& data,
                                                              std::optional<double> gold, Lang lang);
// The block for the build in play.
[[nodiscard]] view::Items itemsBlock(const model::TovlinModel& model, const league::Build& build,
                                     const model::BuildDisplay& display);

}  // namespace tovlin::shell
