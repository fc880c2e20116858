// Names of game objects for the tools' reports, by the 64-bit ids of OP.GG's answers; an id
// without an entry (or beyond the tables' range) shows as "#" and the id.
#pragma once

#include "gamedata/game_data.h"

#include <cstdint>

namespace tovlin::app {

[[nodiscard]] QString itemName(const gamedata::GameData& game, std::int64_t id);
[[nodiscard]] QString itemText(const gamedata::GameData& game, std::int64_t id);
[[nodiscard]] QString runeName(const gamedata::GameData& game, std::int64_t id);
[[nodiscard]] QString spellName(const gamedata::GameData& game, std::int64_t id);
[[nodiscard]] QString styleName(const gamedata::GameData& game, std::int64_t id);

}  // namespace tovlin::app
