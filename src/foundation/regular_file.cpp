/*
 * Turns a path into either the file's bytes or a failure kind with a short reason. The type and
 * size checks run on the open descriptor, not on the path, so the file that was checked is the one
 * that gets read. The size is tested before reading and again during it, because the file can grow
 * in between.
 */
#include "foundation/regular_file.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovlin::files {
namespace {

ReadResult failed(ReadFailure failure, QString message) {
    ReadResult result;
    result.failure = failure;
    result.message = std::move(message);
    return result;
}

QString errnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

}  // namespace

ReadResult readRegularFile(const QString& path, ReadOptions options) {
    // Without O_NONBLOCK, opening a named pipe that has no writer would wait here and never reach
    // the type check.
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
    if (!options.followLinks) flags |= O_NOFOLLOW;
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return failed(ReadFailure::missing, QStringLiteral("no such file"));
        if (error == ELOOP) return failed(ReadFailure::notRegular, QStringLiteral("a symbolic link"));
        return failed(ReadFailure::unreadable, errnoText(error));
    }
    // Declared right after the open succeeds, so every return below closes the descriptor.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat info {};
    if (::fstat(fd, &info) != 0) return failed(ReadFailure::unreadable, errnoText(errno));
    if (!S_ISREG(info.st_mode)) return failed(ReadFailure::notRegular, QStringLiteral("not a regular file"));
    if (info.st_size > options.maxBytes)
        return failed(ReadFailure::tooLarge, QStringLiteral("larger than %1 bytes").arg(options.maxBytes));
    // Back to blocking reads: a regular file never blocks for long, and EAGAIN is not wanted.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return failed(ReadFailure::unreadable, errnoText(errno));
        }
        if (got == 0) break;
        // With a limit of 100000 and 65536 bytes held, a read of 34464 still fits, while 34465
        // fails and drops everything read so far.
        if (bytes.size() + got > options.maxBytes)
            return failed(ReadFailure::tooLarge, QStringLiteral("larger than %1 bytes").arg(options.maxBytes));
        bytes.append(buffer, static_cast<qsizetype>(got));
    }
    ReadResult result;
    result.bytes = std::move(bytes);
    return result;
}

}  // namespace tovlin::files
