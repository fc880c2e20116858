/*
 * Finds the game and its windows through X and the process list, and opens the sessions that
 * record it. Each query makes its own XScreen from the display option, so no X connection is kept
 * between calls. gameContent and start run their work through offMain, while permitted and
 * displayMode ask the X server on the calling thread.
 */
#include "recording/x11_capture.h"

#include "foundation/off_main.h"
#include "recording/screen_recording.h"
#include "recording/start_failure.h"
#include "recording/window_follow.h"

namespace tovlin::recording {

// m_options has to stay declared before m_process: members are initialised in declaration order,
// and m_process reads its name and clock from m_options because `options` has already been moved
// from. The clock is dereferenced here, so it must not be null.
X11Capture::X11Capture(Options options)
    : m_options(std::move(options)), m_process(m_options.processName, *m_options.clock) {}

bool X11Capture::permitted() { return XScreen(m_options.display).connected(); }

QCoro::Task<std::optional<CaptureContent>> X11Capture::gameContent() {
    // Captures copies instead of `this`, so the work does not depend on this object while it runs
    // elsewhere.
    auto look = [display = m_options.display, name = m_options.processName]() -> std::optional<CaptureContent> {
        const XScreen screen(display);
        if (!screen.connected()) throw Failure(Failure::Kind::noX11);
        CaptureContent content;
        for (const ScreenWindow& w : gameWindows(screen.windows(), name)) content.windows.push_back({w.id, w.frame});
        // The game is listed once its process runs, with or without a window yet.
        if (content.windows.empty() && !processRuns(name)) return std::nullopt;
        content.displays = screen.displays();
        return content;
    };
    auto looking = offMain(std::move(look));
    co_return co_await std::move(looking);
}

std::optional<PixelSize> X11Capture::displayMode(const CaptureDisplay& display) {
    const XScreen screen(m_options.display);
    for (const CaptureDisplay& d : screen.displays())
        if (d == display) return PixelSize{d.frame.width, d.frame.height};
    return std::nullopt;
}

QCoro::Task<std::shared_ptr<CaptureSession>> X11Capture::start(CaptureConfig config, SessionEvents events) {
    // A follow function set by the caller is kept. Otherwise the WindowFollow is shared, so that
    // copies of the config use one window and one check count.
    if (!config.follow) {
        auto follow = std::make_shared<WindowFollow>(m_options.display, m_options.processName, config.window);
        config.follow = [follow] { return follow->now(); };
    }
    auto open = [config, events, display = m_options.display]() -> std::shared_ptr<CaptureSession> {
        return ScreenRecording::open(config, events, display);
    };
    auto opening = offMain(std::move(open));
    co_return co_await std::move(opening);
}

}  // namespace tovlin::recording
