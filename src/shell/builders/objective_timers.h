// The objective timers of a running game as rows, soonest first; the native in-game panel and
// the overlay use the same order.
#pragma once

#include "foundation/lang.h"
#include "records/objective.h"
#include "view/view_state_game.h"

#include <string>
#include <vector>

namespace tovlin::shell {

// The objectives in display order: those that are up first, then by time; ties keep the
// list's order.
[[nodiscard]] std::vector<records::Objective> objectiveTimers(const std::vector<records::Objective>& objectives);

[[nodiscard]] std::string objectiveKindWord(records::Objective::Kind kind);

// One row per objective, in display order, labelled for the game time `now`.
[[nodiscard]] std::vector<view::Timer> objectiveTimerRows(const std::vector<records::Objective>& objectives,
                                                          Lang lang, double now);

}  // namespace tovlin::shell
