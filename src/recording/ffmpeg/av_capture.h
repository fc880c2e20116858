// A capture session on FFmpeg's libraries: the game's window through x11grab with the cursor
// drawn, scaled to its place in a picture of its display and followed as it hides, moves or
// changes size (a black frame a second while nothing of it shows), the desktop's sound from the
// PulseAudio monitor source when there is one, H.264 (libx264, else FFmpeg's MPEG-4 encoder)
// and AAC into a fragmented MP4, so that a file cut short by a crash still plays.
#pragma once

#include "recording/media_engine.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

struct AVPacket;

namespace tovlin::recording::av {

class AvCapture final : public EngineCapture {
public:
    struct Parts;

    // Opens the inputs, the encoders and the file and starts capturing; blocks. `display`
    // empty: $DISPLAY. Throws FileError.
    [[nodiscard]] static std::unique_ptr<AvCapture> open(const CaptureConfig& config, SessionEvents events,
                                                         const QString& display);
    ~AvCapture() override;

    void finish() override;
    [[nodiscard]] double recordedDuration() const override { return m_duration.load(); }
    [[nodiscard]] bool hasSound() const override;

    AvCapture(std::unique_ptr<Parts> parts, SessionEvents events);

private:
    void runVideo();
    void runSound();
    bool write(::AVPacket* packet);

    std::unique_ptr<Parts> m_parts;
    SessionEvents m_events;
    std::atomic<bool> m_stopping{false};
    std::atomic<double> m_duration{0};
    std::atomic<std::int64_t> m_stoppedAt{0};  // wall clock, microseconds: when the picture ended
    std::mutex m_muxing;  // the output is written by both threads
    std::once_flag m_joined;
    std::thread m_video;
    std::thread m_sound;
};

}  // namespace tovlin::recording::av
