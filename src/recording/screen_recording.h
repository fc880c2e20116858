// A capture session of the media module: the game's window on the X server, drawn at its
// place on its display (black where it is not, and while it is hidden), with the cursor, the
// desktop's sound when a sound server gives it, H.264 or MPEG-4 and AAC into a fragmented MP4,
// so that a file cut short by a crash still plays. Opening the first one loads the module.
#pragma once

#include "recording/capture_backend.h"
#include "recording/media_engine.h"

#include <memory>

namespace tovlin::recording {

class ScreenRecording final : public CaptureSession, public std::enable_shared_from_this<ScreenRecording> {
public:
    // Opens the inputs, the encoders and the file and starts capturing; blocks (call it off the
    // main thread). `display` empty: $DISPLAY. Throws FileError (MediaUnavailable without the
    // module).
    [[nodiscard]] static std::shared_ptr<ScreenRecording> open(const CaptureConfig& config, SessionEvents events,
                                                               const QString& display = {});
    explicit ScreenRecording(std::unique_ptr<EngineCapture> capture) : m_capture(std::move(capture)) {}

    QCoro::Task<> stop() override;
    [[nodiscard]] double recordedDuration() const override { return m_capture->recordedDuration(); }
    [[nodiscard]] bool hasSound() const { return m_capture->hasSound(); }

    // Ends the capture and finishes the file now (blocking); the end is reported as usual.
    void finish() { m_capture->finish(); }

private:
    std::unique_ptr<EngineCapture> m_capture;
};

}  // namespace tovlin::recording
