// Reading a file that came from outside the program (a lockfile, a settings file, a cache
// entry) without ever blocking: a named pipe, a device or a socket in its place is refused
// instead of waited on, and the size is capped.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tovlin::files {

enum class ReadFailure { missing, notRegular, tooLarge, unreadable };

struct ReadResult {
    std::optional<QByteArray> bytes;   // set when the read succeeded
    ReadFailure failure = ReadFailure::unreadable;  // meaningful only without bytes
    QString message;                   // a short reason for a log line, without bytes
};

struct ReadOptions {
    qint64 maxBytes = 64 * 1024 * 1024;
    bool followLinks = true;  // false: a symbolic link in the last component is refused
};

// Opens with O_NONBLOCK (and O_NOFOLLOW when links are not followed), checks that the open
// file is a regular one, then reads at most `maxBytes` (one more byte is a failure).
[[nodiscard]] ReadResult readRegularFile(const QString& path, ReadOptions options = {});

}  // namespace tovlin::files
