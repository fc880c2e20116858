// The byte limit of the recordings folder from its setting in decimal gigabytes.
#pragma once

#include <cstdint>
#include <optional>

namespace tovlin::model {

// `gigabytes` × 1,000,000,000; none (no limit, never reached) for a setting of 0 or below
// and for one whose bytes do not fit in 64 bits.
[[nodiscard]] constexpr std::optional<std::int64_t> recordLimitBytes(std::int64_t gigabytes) {
    if (gigabytes <= 0) return std::nullopt;
    std::int64_t bytes = 0;
    if (__builtin_mul_overflow(gigabytes, std::int64_t{1'000'000'000}, &bytes)) return std::nullopt;
    return bytes;
}

}  // namespace tovlin::model
