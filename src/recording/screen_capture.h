// The screen-capture permission and the size of the game's display, as three replaceable
// operations; the live form asks the X server.
#pragma once

#include "recording/capture_backend.h"
#include "recording/game_process.h"

#include <functional>
#include <optional>

namespace tovlin::recording {

struct ScreenCapture {
    std::function<bool()> permitted;  // may the process capture the screen now
    std::function<void()> request;    // asks for the permission
    std::function<std::optional<PixelSize>()> display;  // the game's display's size in pixels

    // X11 has no permission to ask for: permitted while an X server answers (`display` empty:
    // $DISPLAY) and the media module is usable, a request does nothing, and the display is the monitor at the middle of the
    // game's largest window, else the primary monitor (else the screen); nothing without one.
    [[nodiscard]] static ScreenCapture live(const QString& display = {}, const QString& processName = gameProcessName);
};

}  // namespace tovlin::recording
