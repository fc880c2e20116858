#include "foundation/private_files.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovlin::files {

namespace {

bool narrowed(const struct stat& info) { return (info.st_mode & 077) == 0; }

// Makes the missing folders up to `clean`, each 0700; an existing one is left as it is.
bool makeMissing(const QString& clean) {
    const QByteArray native = QFile::encodeName(clean);
    struct stat info {};
    if (::stat(native.constData(), &info) == 0) return S_ISDIR(info.st_mode);
    if (errno != ENOENT) return false;
    const qsizetype slash = clean.lastIndexOf(QLatin1Char('/'));
    if (slash > 0 && !makeMissing(clean.left(slash))) return false;
    if (::mkdir(native.constData(), privateFolderMode) != 0 && errno != EEXIST) return false;
    return ::stat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

bool makePrivateFolder(const QString& folder) {
    const QString clean = QDir::cleanPath(folder);
    if (clean.isEmpty() || !makeMissing(clean)) return false;
    // mkdir took the umask off 0700; the folder itself is narrowed also when it was there before.
    // A link to a folder is followed, as the folder's users follow it, and is not narrowed.
    const QByteArray native = QFile::encodeName(clean);
    struct stat info {};
    if (::lstat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
        (info.st_mode & 07777) != privateFolderMode)
        (void)::chmod(native.constData(), privateFolderMode);
    return true;
}

bool keepFilePrivate(const QString& file) {
    const QByteArray native = QFile::encodeName(file);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0) return errno == ENOENT;
    if (S_ISLNK(info.st_mode) || info.st_uid != ::getuid() || narrowed(info)) return true;
    return ::chmod(native.constData(), info.st_mode & 0700) == 0;
}

bool keepFilePrivate(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return false;
    if (info.st_uid != ::getuid() || narrowed(info)) return true;
    return ::fchmod(fd, info.st_mode & 0700) == 0;
}

bool preparePrivateFile(const QString& file) {
    const QByteArray native = QFile::encodeName(file);
    int fd = -1;
    do {
        fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, privateFileMode);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    if (errno != EEXIST) return false;
    return keepFilePrivate(file);
}

}  // namespace tovlin::files
