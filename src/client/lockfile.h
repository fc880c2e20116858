// The League client's lockfile: "name:pid:port:password:protocol" on one line.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace tovlin::client {

struct Lockfile {
    std::int32_t pid = 0;
    int port = 0;
    QString password;
};

// Nothing for a malformed text: fewer than five non-empty fields, a pid that is not a 32-bit
// integer, a port outside 1 to 65535.
[[nodiscard]] std::optional<Lockfile> parseLockfile(const QString& text);

// Reads and parses the file without blocking; nothing when it is missing, unreadable, not a
// regular file (a named pipe is never waited on), larger than `lockfileSizeLimit`, not UTF-8
// or malformed. A file that is there but cannot be read is logged once.
inline constexpr qint64 lockfileSizeLimit = 4096;
[[nodiscard]] std::optional<Lockfile> readLockfile(const QString& path);

// Where the lockfile may be, in the order tried: only the file named by TOVLIN_LOCKFILE when
// it is set, else the platform's install folders.
[[nodiscard]] QStringList lockfileCandidates();

// Whether the lockfile's process still runs. On macOS a signal-0 probe; under Wine the pid is
// a Windows one, so it is taken as it stands (the port answering is what counts).
[[nodiscard]] bool lockfileProcessAlive(std::int32_t pid);

}  // namespace tovlin::client
