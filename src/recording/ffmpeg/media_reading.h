// Reading media files: whether a video plays (a frame decodes), and its streams and length.
#pragma once

#include "recording/media_probe.h"

#include <QString>

#include <optional>

namespace tovlin::recording::av {

[[nodiscard]] bool playable(const QString& path);
[[nodiscard]] std::optional<MediaInfo> probe(const QString& path);

}  // namespace tovlin::recording::av
