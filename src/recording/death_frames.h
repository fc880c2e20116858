// Still pictures of a recording at the player's deaths: which moments, and the pictures.
#pragma once

#include "recording/sidecar.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <array>
#include <optional>
#include <vector>

namespace tovlin::recording {

inline constexpr std::size_t deathsPictured = 4;
inline constexpr int stillSide = 1024;
inline constexpr double stillQuality = 0.7;

struct DeathCapture {
    Marker marker;
    // Seconds of video: 6 s before the death, then the death itself; neither below 0.
    std::array<double, 2> times{};
    friend bool operator==(const DeathCapture&, const DeathCapture&) = default;
};

// The first four death markers in the list's order, each with its two times.
[[nodiscard]] std::vector<DeathCapture> deathCaptures(const std::vector<Marker>& markers);

// One JPEG per time, in order, through the media module off the main thread (at most
// 1024 × 1024, quality 0.7); nothing for a time that gives no picture, also when the video
// or the module is missing.
[[nodiscard]] QCoro::Task<std::vector<std::optional<QByteArray>>> stillPictures(QString video, std::vector<double> times);

}  // namespace tovlin::recording
