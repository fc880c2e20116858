// Numbers from outside (downloads, stored games) into integers: a value that is not finite or
// does not fit the target type gives nothing instead of undefined behaviour.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>

namespace tovlin {

// The value with its fraction dropped (toward zero), or nothing when it is NaN, infinite or
// outside T's range.
template <std::integral T = std::int64_t>
[[nodiscard]] constexpr std::optional<T> truncatedInteger(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double t = std::trunc(value);
    // The bounds as doubles: min is exact (a power of two), max + 1 is exact as well.
    constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
    constexpr double hiExclusive = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
    if (t < lo || t >= hiExclusive) return std::nullopt;
    return static_cast<T>(t);
}

// The value rounded half away from zero, or nothing as above.
template <std::integral T = std::int64_t>
[[nodiscard]] constexpr std::optional<T> roundedInteger(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    return truncatedInteger<T>(std::round(value));
}

// The rounded value held to T's range; NaN gives 0.
template <std::integral T = std::int64_t>
[[nodiscard]] constexpr T clampedInteger(double value) {
    if (std::isnan(value)) return 0;
    if (auto v = roundedInteger<T>(value)) return *v;
    return value < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// The value, or 0 when it is NaN or infinite.
[[nodiscard]] inline double finiteOr0(double value) { return std::isfinite(value) ? value : 0; }

}  // namespace tovlin
