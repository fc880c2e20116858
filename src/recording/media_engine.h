// The narrow interface between the program and the media module, the shared library that
// holds every use of FFmpeg (capture, probes, cuts). The program opens the module on the
// first media operation, checks its interface version and asks its factory for one engine.
// Both sides are built from this header by the same build.
#pragma once

#include "recording/capture_config.h"
#include "recording/media_probe.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tovlin::recording {

// Raised on every change to the classes below, the host record or the entry points.
inline constexpr int mediaEngineVersion = 3;

// One capture writing one file, on threads of its own.
class EngineCapture {
public:
    virtual ~EngineCapture() = default;
    // Ends the capture and finishes the file (blocking); the end is reported through the
    // session's events. Idempotent.
    virtual void finish() = 0;
    [[nodiscard]] virtual double recordedDuration() const = 0;
    [[nodiscard]] virtual bool hasSound() const = 0;
};

class MediaEngine {
public:
    virtual ~MediaEngine() = default;
    // Opens the inputs, the encoders and the file and starts capturing; blocking. `display`
    // empty: $DISPLAY. Throws FileError.
    [[nodiscard]] virtual std::unique_ptr<EngineCapture> capture(const CaptureConfig& config, SessionEvents events,
                                                                 const QString& display) = 0;
    // As `isPlayable`, `probeMedia`, `checkCuttable` and `streamCopy` say.
    [[nodiscard]] virtual bool isPlayable(const QString& path) = 0;
    [[nodiscard]] virtual std::optional<MediaInfo> probe(const QString& path) = 0;
    virtual void checkCuttable(const QString& source) = 0;
    virtual void streamCopy(const QString& source, const QString& target, double start, double end) = 0;
    // As `stillJpegs` says; an engine without pictures gives none.
    [[nodiscard]] virtual std::vector<std::optional<QByteArray>> stills(const QString& path,
                                                                        const std::vector<double>& times, int maxSide,
                                                                        double quality) {
        (void)path;
        (void)maxSide;
        (void)quality;
        return std::vector<std::optional<QByteArray>>(times.size());
    }
};

// What the program lends the module.
struct MediaHost {
    void (*log)(const QString& line) = nullptr;  // one line of the program's log; any thread
};

}  // namespace tovlin::recording

// The module's two entry points, looked up by these names.
extern "C" {
using TovlinMediaVersion = int (*)();
// An engine that lives as long as the process; nothing when it cannot be made.
using TovlinMediaCreate = tovlin::recording::MediaEngine* (*)(const tovlin::recording::MediaHost* host);
}

namespace tovlin::recording {
inline constexpr char mediaVersionSymbol[] = "tovlin_media_engine_version";
inline constexpr char mediaCreateSymbol[] = "tovlin_media_engine_create";
}  // namespace tovlin::recording
