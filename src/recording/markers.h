// Markers of a recording's moments from the game's events, and highlights: short ranges of
// the video around grouped markers. Pure functions.
#pragma once

#include "recording/game_input.h"
#include "recording/sidecar.h"

#include <optional>
#include <vector>

namespace tovlin::recording {

struct Highlight {
    double start = 0;  // seconds of video
    double end = 0;
    std::vector<Marker> markers;  // in time order
    friend bool operator==(const Highlight&, const Highlight&) = default;
};

// One marker per event that matters; `offset` turns the game clock into video time.
[[nodiscard]] std::vector<Marker> markers(const std::vector<GameEvent>& events, const std::optional<GamePlayer>& me,
                                          const std::vector<GamePlayer>& players, double offset);

// The team that destroyed a structure, from the structure's name: "ORDER", "CHAOS" or empty.
[[nodiscard]] QString structureTeam(const QString& structure);

[[nodiscard]] std::vector<Highlight> highlights(const std::vector<Marker>& markers, std::optional<double> duration);

}  // namespace tovlin::recording
