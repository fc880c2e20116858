/*
 * Chooses a video scale from the display's width and computes even frame sides.
 */
#include "recording/capture_size.h"

#include <initializer_list>

namespace tovlin::recording {

double captureScale(std::int64_t displayWidth, double recordScale) {
    if (recordScale > 0) return recordScale;
    // A width of 3840 gives 3840, 2880, then 1920, so 0.5 is chosen; beyond 5120 it is a third.
    for (double scale : {1.0, 0.75, 0.5})
        if (scale * static_cast<double>(displayWidth) <= 2560) return scale;
    return 1.0 / 3.0;
}

FrameSize evenSize(std::int64_t width, std::int64_t height, double scale) {
    auto even = [scale](std::int64_t side) {
        // Truncates, then clears the lowest bit: 1921 becomes 1920.
        return static_cast<std::int64_t>(static_cast<double>(side) * scale) & ~std::int64_t{1};
    };
    return {even(width), even(height)};
}

}  // namespace tovlin::recording
