// The after-game summary: the ended game opened once the client's history holds it, the line
// of a new coach overview and the honor vote.
#pragma once

#include "view/view_state_match.h"
#include "view/view_state_open_game.h"

#include <optional>
#include <string>

namespace tovlin::view {

struct Summary {
    std::string details;
    std::string lobby;
    std::optional<OpenGame> open;
    std::optional<view::Line> pending;  // exactly while `open` is absent
    std::optional<std::string> coachNew;
    std::optional<Honor> honor;
    TOVLIN_RECORD(details, lobby, open, pending, coachNew, honor)
    bool operator==(const Summary&) const = default;
};

}  // namespace tovlin::view
