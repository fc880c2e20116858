// Names of a recording's files: the base name from the start time and the game id, and the
// video's name reserved on disk so that two recordings never share one.
#pragma once

#include "foundation/date.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tovlin::recording {

// "yyyy-MM-dd_HH-mm-ss" in local time, then "_" and the game id when known.
[[nodiscard]] QString fileName(Date start, std::optional<std::int64_t> gameId);

// The sidecar of a video: the same path with the extension "json".
[[nodiscard]] QString sidecarPathOf(const QString& video);

// Creates the empty video "<base>.mp4" in the folder exclusively and returns its path. When
// the base name is taken (its video or sidecar exists), " (2)", " (3)" … follow it; the
// clip pattern "<base>-" and the game id stay unambiguous. Throws FileError.
[[nodiscard]] QString reserveVideo(const QString& folder, Date start, std::optional<std::int64_t> gameId);

}  // namespace tovlin::recording
