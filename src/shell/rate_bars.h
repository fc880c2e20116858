// The bar fills of outside rates, 0 to 1. A rate that is not a number fills nothing, so no
// bar carries a value the snapshot cannot write.
#pragma once

#include <algorithm>
#include <cmath>

namespace tovlin::shell {

[[nodiscard]] inline double heldBar(double fill) { return std::isnan(fill) ? 0.0 : std::clamp(fill, 0.0, 1.0); }

// 44 % fills nothing, 58 % and more fills the bar.
[[nodiscard]] inline double winRateBar(double winRate) { return heldBar((winRate - 0.44) / 0.14); }
// 20 % and more fills the bar.
[[nodiscard]] inline double pickRateBar(double pickRate) { return heldBar(pickRate / 0.2); }

}  // namespace tovlin::shell
