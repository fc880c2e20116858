// Still pictures of a video: the frame at a moment, scaled down to fit a square, as JPEG.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace tovlin::recording::av {

// One JPEG per time, in order (seconds of video; the frame shown then, within half a second),
// scaled to fit `maxSide` × `maxSide`, at `quality` (0 to 1); nothing for a time that gives
// no picture. A video that does not open gives nothing for every time.
[[nodiscard]] std::vector<std::optional<QByteArray>> stillJpegs(const QString& path, const std::vector<double>& times,
                                                                int maxSide, double quality);

}  // namespace tovlin::recording::av
