// The JSON sidecar beside each recording: what is known of the game and the markers of its
// moments. Compact UTF-8; optional fields left out; null read as absent; unknown keys ignored.
#pragma once

#include "foundation/date.h"
#include "foundation/json_record.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace tovlin::recording {

struct Marker {
    enum class Kind { kill, death, assist, multikill, dragon, baron, herald, turret };

    Kind kind = Kind::kill;
    double time = 0;      // seconds from the start of the video
    double gameTime = 0;  // the game clock when it happened
    std::optional<bool> ally;  // objectives only: whether the player's team took it

    TOVLIN_RECORD(kind, time, gameTime, ally)
    friend bool operator==(const Marker&, const Marker&) = default;
};

struct Sidecar {
    std::optional<std::int64_t> gameId;
    Date start;
    std::optional<std::int64_t> championId;
    std::optional<double> duration;
    std::vector<Marker> markers;

    TOVLIN_RECORD(gameId, start, championId, duration, markers)
    friend bool operator==(const Sidecar&, const Sidecar&) = default;
};

// The sidecar's text, or nothing when it is not a readable sidecar.
[[nodiscard]] std::optional<Sidecar> decodeSidecar(const QByteArray& text);
[[nodiscard]] QByteArray encodeSidecar(const Sidecar& sidecar);

// The largest sidecar read. A real one is far smaller: each marker takes at most about 110
// bytes and comes from one event of the game's Live Client Data, whose whole answer is capped
// at 4 MiB, so even a marker for every event of a maximal answer stays near 10 MiB, and a
// long game's few hundred markers take some tens of kilobytes.
inline constexpr qint64 sidecarMaxBytes = 16 * 1024 * 1024;

// Nothing when the file cannot be read or is no readable sidecar: only a regular file (a link
// is followed) of at most `sidecarMaxBytes` is read, opened without blocking, so a named pipe,
// a device or an endless file in its place reads as unreadable at once.
[[nodiscard]] std::optional<Sidecar> readSidecar(const QString& path);
// Replaces the whole file atomically; throws FileError.
void writeSidecar(const QString& path, const Sidecar& sidecar);

}  // namespace tovlin::recording

TOVLIN_ENUM_WORDS(tovlin::recording::Marker::Kind, {tovlin::recording::Marker::Kind::kill, "kill"},
                  {tovlin::recording::Marker::Kind::death, "death"},
                  {tovlin::recording::Marker::Kind::assist, "assist"},
                  {tovlin::recording::Marker::Kind::multikill, "multikill"},
                  {tovlin::recording::Marker::Kind::dragon, "dragon"},
                  {tovlin::recording::Marker::Kind::baron, "baron"},
                  {tovlin::recording::Marker::Kind::herald, "herald"},
                  {tovlin::recording::Marker::Kind::turret, "turret"});
