// The live capture service on X11: the game's process from /proc, its windows through the X
// server, and sessions that record with FFmpeg.
#pragma once

#include "foundation/clock.h"
#include "recording/capture_backend.h"
#include "recording/game_process.h"
#include "recording/game_window.h"

namespace tovlin::recording {

class X11Capture final : public CaptureBackend {
public:
    struct Options {
        QString display;  // empty: $DISPLAY
        QString processName = gameProcessName;  // the game's process, also its windows'
        Clock* clock = &Clock::system();
    };

    X11Capture() : X11Capture(Options{}) {}
    explicit X11Capture(Options options);

    [[nodiscard]] bool gameRunning() override { return m_process.running(); }
    // An X server answers; there is no other permission to ask for.
    [[nodiscard]] bool permitted() override;
    QCoro::Task<std::optional<CaptureContent>> gameContent() override;
    [[nodiscard]] std::optional<PixelSize> displayMode(const CaptureDisplay& display) override;
    QCoro::Task<std::shared_ptr<CaptureSession>> start(CaptureConfig config, SessionEvents events) override;

private:
    Options m_options;
    GameProcessWatch m_process;
};

}  // namespace tovlin::recording
