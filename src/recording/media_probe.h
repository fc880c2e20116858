// What a media file holds: whether its video plays (a frame decodes) and its length.
#pragma once

#include <QString>

#include <optional>

namespace tovlin::recording {

struct MediaInfo {
    double duration = 0;  // seconds, as far as the video's frames reach
    int width = 0;
    int height = 0;
    bool hasAudio = false;
};

// Opens the file, finds its video stream and decodes one frame; false on any failure (the
// media module missing too).
[[nodiscard]] bool isPlayable(const QString& path);

// The file's streams and length, or nothing when it does not open as media (or the media
// module is missing).
[[nodiscard]] std::optional<MediaInfo> probeMedia(const QString& path);

}  // namespace tovlin::recording
