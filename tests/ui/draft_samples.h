// A seat of a team in champion select as the draft step shows it, for the interface tests.
#pragma once

#include "view/view_state.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tovlin::ui::test {

// The player's seat captioned as on his turn, another's by its lane; `place` its pick's order.
inline view::Slot sampleSeat(std::int64_t cell, const char* name, bool mine, std::optional<std::int64_t> place) {
    view::Slot s;
    s.cell = cell;
    s.name = name;
    s.mine = mine;
    s.place = place;
    if (place) s.placeText = "pick " + std::to_string(*place);
    s.captions.push_back({mine ? "Your turn" : "Jungle", mine ? view::Tint::lumen : view::Tint::haze, {}, {}});
    return s;
}

}  // namespace tovlin::ui::test
