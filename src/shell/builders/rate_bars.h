// The bar fills of outside rates, 0 to 1, to four decimals (so 58 % fills the win-rate bar
// although 0.58 − 0.44 is a hair under 0.14 in binary). A rate that is not a number fills
// nothing, so no bar carries a value the snapshot cannot write.
#pragma once

#include <algorithm>
#include <cmath>

namespace tovlin::shell {

[[nodiscard]] inline double heldBar(double fill) {
    if (std::isnan(fill)) return 0.0;
    return std::clamp(std::round(std::clamp(fill, 0.0, 1.0) * 10000.0) / 10000.0, 0.0, 1.0);
}

// 44 % fills nothing, 58 % and more fills the bar.
[[nodiscard]] inline double winRateBar(double winRate) { return heldBar((winRate - 0.44) / 0.14); }
// 20 % and more fills the bar.
[[nodiscard]] inline double pickRateBar(double pickRate) { return heldBar(pickRate / 0.2); }

}  // namespace tovlin::shell
