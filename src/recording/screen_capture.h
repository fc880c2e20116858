// The screen-capture permission and the main display's size, as three replaceable
// operations; the live form asks the X server.
#pragma once

#include "recording/capture_backend.h"

#include <functional>
#include <optional>

namespace tovlin::recording {

struct ScreenCapture {
    std::function<bool()> permitted;  // may the process capture the screen now
    std::function<void()> request;    // asks for the permission
    std::function<std::optional<PixelSize>()> display;  // the main display's size in pixels

    // X11 has no permission to ask for: permitted while an X server answers, a request does
    // nothing, and the display is the primary monitor (else the screen); nothing without one.
    [[nodiscard]] static ScreenCapture live();
};

}  // namespace tovlin::recording
