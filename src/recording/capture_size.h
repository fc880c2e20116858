// The capture scale and the even frame size that follows from it.
#pragma once

#include <cstdint>

namespace tovlin::recording {

struct FrameSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
    friend bool operator==(const FrameSize&, const FrameSize&) = default;
};

// A setting above 0 as it is; else the first of 1, 0.75 and 0.5 that keeps the width at
// most 2560 pixels, else one third.
[[nodiscard]] double captureScale(std::int64_t displayWidth, double recordScale);

// Width and height times the scale, truncated and rounded down to even values.
[[nodiscard]] FrameSize evenSize(std::int64_t width, std::int64_t height, double scale);

}  // namespace tovlin::recording
