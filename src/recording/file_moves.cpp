/*
 * Moves a file by renaming it, or by a checked copy when the paths lie on different file systems.
 * moveFile tries the given rename step and turns to copyAcross only on EXDEV. copyAcross fills a
 * temporary file beside the target, compares it, names it with renameNoReplace and removes the
 * source last, so the source outlives any failure before that. renameNoReplace reports errors as
 * errno values, moveFile by throwing FileError.
 */
#include "recording/file_moves.h"

#include "recording/file_error.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace tovlin::recording {

namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    [[nodiscard]] int get() const { return m_fd; }
    // For callers that need the status. The descriptor is given up even on failure, since Linux
    // has released the number by then and closing it twice could hit another file.
    int close() {
        const int status = ::close(m_fd);
        m_fd = -1;
        return status;
    }

private:
    int m_fd;
};

// A write may take less than it was given: if 600 of 1000 bytes go out, the next turn sends the
// remaining 400. On false, errno still holds the reason.
bool writeAll(int fd, const char* data, ssize_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// Copies `from` into the open file `to` and returns the digest of what was copied.
QByteArray copyBytes(int from, int to, const QString& source) {
    QCryptographicHash hash(QCryptographicHash::Blake2b_256);
    std::array<char, 1 << 20> buffer;
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            throw FileError::posix(errno, source);
        }
        if (got == 0) break;
        if (!writeAll(to, buffer.data(), got)) throw FileError::posix(errno, source);
        // Hashes the bytes as read from the source; digestOf later hashes what the copy holds.
        hash.addData(QByteArrayView(buffer.data(), got));
    }
    return hash.result();
}

QByteArray digestOf(int fd, const QString& path) {
    QCryptographicHash hash(QCryptographicHash::Blake2b_256);
    std::array<char, 1 << 20> buffer;
    // Copying left the offset at the end, where a read would return nothing and the digest would
    // be that of no bytes.
    if (::lseek(fd, 0, SEEK_SET) < 0) throw FileError::posix(errno, path);
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            throw FileError::posix(errno, path);
        }
        if (got == 0) break;
        hash.addData(QByteArrayView(buffer.data(), got));
    }
    return hash.result();
}

void copyAcross(const QString& from, const QString& to) {
    Fd source(::open(native(from).constData(), O_RDONLY | O_CLOEXEC));
    if (source.get() < 0) throw FileError::posix(errno, from);
    struct stat st {};
    if (::fstat(source.get(), &st) != 0) throw FileError::posix(errno, from);
    if (!S_ISREG(st.st_mode)) throw FileError::posix(EINVAL, from);

    // Beside the target, so that the final rename stays within one file system and an unfinished
    // copy does not bear the target's name.
    const QString temporary = createTemporaryBeside(to);
    const QByteArray tempName = native(temporary);
    try {
        Fd copy(::open(tempName.constData(), O_RDWR | O_CLOEXEC));
        if (copy.get() < 0) throw FileError::posix(errno, to);
        const QByteArray digest = copyBytes(source.get(), copy.get(), from);
        ::fchmod(copy.get(), st.st_mode & 07777);
        // Set after the last write, which would otherwise change the modification time again.
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::futimens(copy.get(), times);
        // The advice below drops only pages already written out, so the sync has to come first.
        if (::fsync(copy.get()) != 0) throw FileError::posix(errno, to);
        // Read the copy back from the disk, not from the cache.
        ::posix_fadvise(copy.get(), 0, 0, POSIX_FADV_DONTNEED);
        struct stat copied {};
        // The size was taken before copying, so a source that grew or shrank meanwhile fails here
        // too. It is compared before the slower digest.
        if (::fstat(copy.get(), &copied) != 0 || copied.st_size != st.st_size || digestOf(copy.get(), to) != digest)
            throw FileError::posix(EIO, to);
        if (copy.close() != 0) throw FileError::posix(errno, to);
        if (const int error = renameNoReplace(temporary, to); error != 0)
            throw error == EEXIST ? FileError::fileExists(to) : FileError::posix(error, to);
    } catch (...) {
        ::unlink(tempName.constData());
        throw;
    }
    // The new name is an entry in the folder, so the folder is synced before the source goes.
    syncPath(QFileInfo(to).path());
    if (::unlink(native(from).constData()) != 0) {
        // Saved at once, because the next unlink may change errno. Removing the copy again leaves
        // the file in its old place alone.
        const int error = errno;
        ::unlink(native(to).constData());
        throw FileError::posix(error, from);
    }
}

}  // namespace

int renameNoReplace(const QString& from, const QString& to) {
    const QByteArray f = native(from);
    const QByteArray t = native(to);
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0) return 0;
    const int error = errno;
    // These three mean that the flag or the call is not supported. Others, such as EEXIST and
    // EXDEV, are real answers for the caller.
    if (error != EINVAL && error != ENOSYS && error != ENOTSUP) return error;
    // The file system lacks the flag: a hard link cannot replace anything either.
    if (::link(f.constData(), t.constData()) == 0) {
        // For a moment the file has both names; if the old one cannot be removed, the new one is
        // taken back.
        if (::unlink(f.constData()) == 0) return 0;
        const int unlinkError = errno;
        ::unlink(t.constData());
        return unlinkError;
    }
    const int linkError = errno;
    // A file system without hard links answers with one of these two; an occupied target gives
    // EEXIST and returns here.
    if (linkError != EPERM && linkError != ENOTSUP) return linkError;
    struct stat st {};
    // lstat does not follow links, so a dangling symbolic link also counts as an occupied target.
    if (::lstat(t.constData(), &st) == 0) return EEXIST;
    return ::rename(f.constData(), t.constData()) == 0 ? 0 : errno;
}

// The rename step must return 0 or an errno value, with EEXIST for an occupied target and EXDEV
// for another file system.
void moveFile(const QString& from, const QString& to, const RenameStep& rename) {
    const int error = rename(from, to);
    if (error == 0) return;
    if (error == EEXIST) throw FileError::fileExists(to);
    if (error != EXDEV) throw FileError::posix(error, from);
    copyAcross(from, to);
}

QString createTemporaryBeside(const QString& target) {
    const QFileInfo info(target);
    QByteArray pattern = native(info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX.part"));
    // 5 is the length of ".part", which follows the six places to fill. The call writes the chosen
    // name into pattern: clip.mp4 may become .clip.mp4.a1B2c3.part.
    const int fd = ::mkostemps(pattern.data(), 5, O_CLOEXEC);
    if (fd < 0) throw FileError::posix(errno, target);
    ::close(fd);
    return QFile::decodeName(pattern);
}

// Works for folders too, as fsync accepts a descriptor opened for reading.
bool syncPath(const QString& path) {
    Fd fd(::open(native(path).constData(), O_RDONLY | O_CLOEXEC));
    return fd.get() >= 0 && ::fsync(fd.get()) == 0;
}

}  // namespace tovlin::recording
