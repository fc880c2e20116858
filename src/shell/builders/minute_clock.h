// "m:ss": game lengths, death times and video lengths.
#pragma once

#include <QString>

#include <cstdint>

namespace tovlin::shell {

// Whole seconds; below 0 is 0:00.
[[nodiscard]] QString minuteClock(std::int64_t seconds);
// Seconds as a number, the fraction dropped; below 0 or not a finite number is 0:00.
[[nodiscard]] QString minuteClock(double seconds);

}  // namespace tovlin::shell
