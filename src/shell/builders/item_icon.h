// An item of a stored game as an icon: the static data's name and picture, "#" and the id for
// an item the data lacks.
#pragma once

#include "view/view_state_band.h"

#include <cstdint>

namespace tovlin::gamedata {
class GameData;
}

namespace tovlin::shell {

[[nodiscard]] view::Icon itemIcon(const gamedata::GameData& data, std::int64_t id);

}  // namespace tovlin::shell
