// A game of the match list as the recording lists read it.
#pragma once

#include "foundation/date.h"

#include <cstdint>
#include <optional>

namespace tovlin::recording {

struct ListedGame {
    std::optional<std::int64_t> gameId;
    std::optional<Date> played;  // when the game started
    std::int64_t duration = 0;   // whole seconds
};

}  // namespace tovlin::recording
