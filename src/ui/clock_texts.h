// The arithmetic of the running clocks: the "m:ss" text, the seconds left before a deadline at a
// shown date, the aligned start of a countdown, the queue time, and the countdown ring's fill and
// number size. Dates are wall-clock seconds.
#pragma once

#include "foundation/date.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tovlin::client {
struct ChampSelectSnapshot;
}

namespace tovlin::ui {

// Minutes without padding, a colon, two-digit seconds: 0 → "0:00", 75 → "1:15", 600 → "10:00".
// A negative count reads as 0.
[[nodiscard]] QString clockText(std::int64_t seconds);

// The whole seconds strictly left before `deadline` at the shown date: max(0, ⌊(deadline − d) − 1⌋).
[[nodiscard]] std::int64_t secondsLeft(Date deadline, Date shown);

// The first tick date of a countdown: the deadline less the whole seconds left from now,
// rounded up; the deadline itself once it has passed. Ticks from it fall on whole seconds
// before the deadline.
[[nodiscard]] Date alignedStart(Date deadline, Date now);

// The whole seconds from `since` to `shown`, truncated, at least 0.
[[nodiscard]] std::int64_t secondsSince(Date since, Date shown);

// The ring's fill for `left` seconds of a phase `total` seconds long: min(1, left / (total − 1));
// none without a total of more than one second (the countdown then shows a clock instead).
[[nodiscard]] std::optional<double> ringFill(std::int64_t left, std::optional<double> total);

// The point size of the ring's number: 15 from a 44-point ring up, 12 below.
[[nodiscard]] int ringNumberPointSize(double ringSize);

// The length of the champion-select phase in seconds, from the session's timer; none when the
// timer is missing, infinite or shorter than one millisecond.
[[nodiscard]] std::optional<double> phaseTotal(const client::ChampSelectSnapshot& session);

}  // namespace tovlin::ui
