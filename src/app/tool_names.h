// Names of game objects for the tools' reports, by the 64-bit ids of OP.GG's answers; an id
// without an entry (or beyond the tables' range) shows as "#" and the id.
#pragma once

#include "gamedata/game_data.h"

#include <cstdint>

namespace tovlin::app {

[[nodiscard]] QString itemName(const GameData& game, std::int64_t id);
[[nodiscard]] QString itemText(const GameData& game, std::int64_t id);
[[nodiscard]] QString runeName(const GameData& game, std::int64_t id);
[[nodiscard]] QString spellName(const GameData& game, std::int64_t id);
[[nodiscard]] QString styleName(const GameData& game, std::int64_t id);

}  // namespace tovlin::app
