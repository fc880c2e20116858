#include "recording/screen_capture.h"

#include "recording/game_window.h"

namespace tovlin::recording {

ScreenCapture ScreenCapture::live() {
    ScreenCapture capture;
    capture.permitted = [] { return XScreen().connected(); };
    capture.request = [] {};
    capture.display = []() -> std::optional<PixelSize> {
        const XScreen screen;
        const std::vector<CaptureDisplay> displays = screen.displays();
        if (displays.empty()) return std::nullopt;
        return PixelSize{displays.front().frame.width, displays.front().frame.height};
    };
    return capture;
}

}  // namespace tovlin::recording
