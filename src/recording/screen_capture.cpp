/*
 * Answers, from the X server's state at the moment of each call, whether capture can start and how
 * large the game's display is.
 */
#include "recording/screen_capture.h"

#include "recording/game_window.h"
#include "recording/media_module.h"

namespace tovlin::recording {

namespace {

std::optional<PixelSize> gameDisplaySize(const QString& name, const QString& processName) {
    const XScreen screen(name);
    if (!screen.connected()) return std::nullopt;
    const std::vector<CaptureDisplay> displays = screen.displays();
    if (displays.empty()) return std::nullopt;
    const CaptureDisplay* chosen = &displays.front();
    if (const std::optional<ScreenWindow> game = largestGameWindow(screen.windows(), processName)) {
        // The window's middle decides, not its corner: a window at x 1800 and 1280 wide has its
        // middle at 2440, so it counts for a second monitor spanning 1920 to 3840. When no monitor
        // contains the middle, the first one stays chosen.
        const double cx = game->frame.x + game->frame.width / 2.0;
        const double cy = game->frame.y + game->frame.height / 2.0;
        for (const CaptureDisplay& d : displays)
            if (d.frame.contains(cx, cy)) {
                chosen = &d;
                break;
            }
    }
    return PixelSize{chosen->frame.width, chosen->frame.height};
}

}  // namespace

ScreenCapture ScreenCapture::live(const QString& display, const QString& processName) {
    // The closures copy both strings, so the result may outlive the arguments.
    ScreenCapture capture;
    // A missing media module (or one that failed to load) blocks recording as a missing X
    // server does; checking for it loads nothing.
    capture.permitted = [display] { return XScreen(display).connected() && !mediaUnavailable(); };
    capture.request = [] {};
    capture.display = [display, processName] { return gameDisplaySize(display, processName); };
    return capture;
}

}  // namespace tovlin::recording
