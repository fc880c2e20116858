// Whole numbers from doubles without undefined behaviour: a value that is not finite or lies
// outside the 64-bit range gives nothing instead of reaching an integer conversion.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

namespace tovlin {

// The value truncated toward zero, when it is finite and fits 64 bits.
[[nodiscard]] inline std::optional<std::int64_t> wholeNumber(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    // 2^63 is exactly representable; every double below it (and at or above -2^63) fits.
    if (value >= 9223372036854775808.0 || value < -9223372036854775808.0) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

// The nearest whole number, halves away from zero, when it fits.
[[nodiscard]] inline std::optional<std::int64_t> roundedNumber(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    return wholeNumber(std::round(value));
}

}  // namespace tovlin
