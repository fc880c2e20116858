// Clips: short videos cut around a moment of a recording and saved beside its video as
// "<base>-MMSS.mp4" (then "-2", "-3" … before ".mp4"), named by the game clock.
#pragma once

#include "recording/saved_recordings.h"
#include "recording/sidecar.h"

#include <QCoroTask>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tovlin::recording {

struct ClipRange {
    double start = 0;      // seconds of video
    double end = 0;
    double labelTime = 0;  // seconds of game clock
    friend bool operator==(const ClipRange&, const ClipRange&) = default;
};

// 15 s before to 5 s after the moment, within the video; the label is the moment's game clock.
[[nodiscard]] ClipRange clipRange(double moment, std::optional<double> duration, const std::vector<Marker>& markers);

// "-MMSS" of the whole label seconds ("-1234" for 754.9 s); more digits past 99 minutes.
[[nodiscard]] QString clipNamePart(double labelTime);

// Writes the range of the source video into the target file; runs off the main thread.
using ClipWriter = std::function<void(const QString& source, const QString& target, double start, double end)>;

// Cuts the clip on the main thread's behalf: checks that the video can be cut (else
// FileError::featureUnsupported, before any name is chosen), reserves a free name, writes
// the clip under a hidden temporary name off the main thread and puts it in place only when
// complete, without replacing any file. Returns the clip's path; throws FileError, and then
// leaves no file behind. Logs "clip saved, N s".
[[nodiscard]] QCoro::Task<QString> saveClip(QString video, double start, double end, double labelTime,
                                            ClipWriter writer = {});

// The clips whose export runs now (main thread only).
[[nodiscard]] const QSet<QString>& clipsBeingWritten();

struct ClipLabel {
    QString label;  // the four characters after "<base>-"
    std::optional<Marker> marker;  // the first marker whose game clock reads the same
    friend bool operator==(const ClipLabel&, const ClipLabel&) = default;
};

[[nodiscard]] ClipLabel clipLabel(const QString& clip, const Saved& saved);

}  // namespace tovlin::recording
