// The capture service as the recorder sees it: whether the game runs, where its windows and
// the displays are, and a capture session that writes one video file. The live form is the
// X11 backend; tests script their own.
#pragma once

#include "recording/capture_config.h"

#include <QCoroTask>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tovlin::recording {

struct CaptureDisplay {
    QString name;
    ScreenRect frame;
    friend bool operator==(const CaptureDisplay&, const CaptureDisplay&) = default;
};

// What the service lists once the game is there: the game's windows and every display.
struct CaptureContent {
    std::vector<CaptureWindow> windows;
    std::vector<CaptureDisplay> displays;
};

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

class CaptureSession {
public:
    virtual ~CaptureSession() = default;
    // Stops capturing; the file's end is reported through the events. Never throws.
    virtual QCoro::Task<> stop() = 0;
    // The length written so far.
    [[nodiscard]] virtual double recordedDuration() const = 0;
};

class CaptureBackend {
public:
    virtual ~CaptureBackend() = default;
    // Whether the game's process runs; cheap enough for every evaluation.
    [[nodiscard]] virtual bool gameRunning() = 0;
    // Whether this process may capture the screen now, without asking anyone.
    [[nodiscard]] virtual bool permitted() = 0;
    // The content when it lists the game, else nothing; throws the service's error.
    virtual QCoro::Task<std::optional<CaptureContent>> gameContent() = 0;
    // The display's size in pixels; nothing for a display that is gone.
    [[nodiscard]] virtual std::optional<PixelSize> displayMode(const CaptureDisplay& display) = 0;
    // Starts a session writing `config.output`; throws when the capture does not start.
    virtual QCoro::Task<std::shared_ptr<CaptureSession>> start(CaptureConfig config, SessionEvents events) = 0;
};

}  // namespace tovlin::recording
