/*
 * Moves files into a freedesktop.org trash and back out. A file's path is first freed of links in
 * its folder part, then its mount point is compared with that of the home trash to pick the trash
 * folder. There the ".trashinfo" entry is created first, which claims the name, and the file
 * follows. Putting back runs the other way: the file first, then its entry.
 */
#include "recording/trash.h"

#include "foundation/log.h"
#include "recording/file_error.h"
#include "recording/file_moves.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tovlin::recording {

namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// Uses lstat, so a link to a folder fails the test even when its target would pass.
bool isOwnDirectory(const QString& path) {
    struct stat st {};
    return ::lstat(native(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
}

// A folder that already exists is fine, but the second look refuses a file or a link in its place.
void makeFolder(const QString& path) {
    if (::mkdir(native(path).constData(), 0700) != 0 && errno != EEXIST) throw FileError::posix(errno, path);
    struct stat st {};
    if (::lstat(native(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) throw FileError::posix(ENOTDIR, path);
}

// The folder, made when missing, is the user's own real folder (no link), as are its
// "files" and "info".
bool usableTrash(const QString& folder) {
    // The parent comes first because mkdir makes one level only. Its result is ignored, as the
    // check after it decides for new and old folders alike.
    for (const QString& path : {folder, folder + QStringLiteral("/files"), folder + QStringLiteral("/info")}) {
        ::mkdir(native(path).constData(), 0700);
        if (!isOwnDirectory(path)) return false;
    }
    return true;
}

std::optional<dev_t> deviceOf(const QString& path) {
    struct stat st {};
    if (::lstat(native(path).constData(), &st) != 0) return std::nullopt;
    return st.st_dev;
}

// The nearest folder at or above `path` that exists, without links.
QString existingFolder(const QString& path) {
    // With only "/a" present, "/a/b/c.mp4" climbs to "/a"; the root ends the climb.
    QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    while (!QFileInfo(folder).isDir() && folder != QStringLiteral("/")) folder = QFileInfo(folder).path();
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? folder : canonical;
}

// The file in its folder without links (a link itself is what goes to the trash).
QString locate(const QString& file) {
    // Only the folder part is resolved, so that a link as the last component is itself moved and
    // not the file it points to.
    const QFileInfo info(QDir::cleanPath(QFileInfo(file).absoluteFilePath()));
    const QString folder = QFileInfo(info.path()).canonicalFilePath();
    if (folder.isEmpty()) throw FileError::posix(ENOENT, file);
    const QString path = folder == QStringLiteral("/") ? folder + info.fileName() : folder + QLatin1Char('/') + info.fileName();
    if (!deviceOf(path)) throw FileError::posix(ENOENT, path);
    return path;
}

// For n = 2, "a.mp4" becomes "a.2.mp4" and "a" becomes "a.2"; a leading dot starts no suffix, so
// ".a" becomes ".a.2".
QString nameCandidate(const QString& name, int n) {
    if (n == 1) return name;
    const int dot = static_cast<int>(name.lastIndexOf(QLatin1Char('.')));
    if (dot <= 0) return name + QLatin1Char('.') + QString::number(n);
    return name.left(dot) + QLatin1Char('.') + QString::number(n) + name.mid(dot);
}

// Slashes stay as they are and other special characters are escaped: "my game.mp4" is written as
// "my%20game.mp4". The date is local time.
QByteArray trashInfo(const QString& path) {
    return "[Trash Info]\nPath=" + QUrl::toPercentEncoding(path, "/") +
           "\nDeletionDate=" + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() + "\n";
}

}  // namespace

Trash::Trash(QString homeTrash, MountPointOf mountPointOf)
    : m_homeTrash(std::move(homeTrash)), m_mountPointOf(std::move(mountPointOf)) {}

Trash Trash::user() {
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the base directory specification asks.
    if (data.isEmpty() || !QDir::isAbsolutePath(data)) data = QDir::homePath() + QStringLiteral("/.local/share");
    return Trash(data + QStringLiteral("/Trash"));
}

QString Trash::standardMountPoint(const QString& path) {
    QString top = existingFolder(path);
    const auto device = deviceOf(top);
    if (!device) return top;
    while (top != QStringLiteral("/")) {
        const QString parent = QFileInfo(top).path();
        // If "/media/disk" is a mount, "/media" has another device number and the walk ends at
        // "/media/disk".
        if (deviceOf(parent) != device) break;
        top = parent;
    }
    return top;
}

std::optional<TrashPlace> Trash::volumeTrash(const QString& topdir) {
    const QString uid = QString::number(::getuid());
    // Empty for the root, so that the paths begin with one slash and not two.
    const QString base = topdir == QStringLiteral("/") ? QString() : topdir;
    const QString shared = base + QStringLiteral("/.Trash");
    struct stat st {};
    if (::lstat(native(shared).constData(), &st) == 0) {
        // The sticky bit keeps users from removing or renaming each other's entries in the shared
        // folder.
        if (S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
            const QString own = shared + QLatin1Char('/') + uid;
            if (usableTrash(own)) return TrashPlace{own, topdir};
        } else {
            log(QStringLiteral("recording: a volume's .Trash is not a folder with the sticky bit, not used"));
        }
    }
    const QString own = base + QStringLiteral("/.Trash-") + uid;
    if (usableTrash(own)) return TrashPlace{own, topdir};
    return std::nullopt;
}

std::optional<TrashPlace> Trash::placeFor(const QString& file) const {
    const QString path = locate(file);
    // The home trash may not exist yet, so its nearest existing folder stands in for it.
    if (m_mountPointOf(path) != m_mountPointOf(existingFolder(m_homeTrash))) return volumeTrash(m_mountPointOf(path));
    // Makes the parents, which makeFolder cannot do as it adds a single level.
    QDir().mkpath(QFileInfo(m_homeTrash).path());
    makeFolder(m_homeTrash);
    makeFolder(m_homeTrash + QStringLiteral("/files"));
    makeFolder(m_homeTrash + QStringLiteral("/info"));
    return TrashPlace{m_homeTrash, {}};
}

QString Trash::trash(const QString& file) const {
    const QString path = locate(file);
    const std::optional<TrashPlace> found = placeFor(path);
    if (!found) throw FileError::noTrash(path);
    const TrashPlace& place = *found;

    QString recorded = path;
    const QString top = place.topdir == QStringLiteral("/") ? QString() : place.topdir;
    // With the top folder "/media/disk", "/media/disk/rec/a.mp4" is recorded as "rec/a.mp4", which
    // stays right when the volume is mounted elsewhere. For the home trash the path stays
    // absolute.
    if (!place.topdir.isEmpty() && path.startsWith(top + QLatin1Char('/'))) recorded = path.mid(top.size() + 1);
    const QString name = QFileInfo(path).fileName();
    for (int n = 1; n < 10000; ++n) {
        const QString candidate = nameCandidate(name, n);
        const QString info = place.trash + QStringLiteral("/info/") + candidate + QStringLiteral(".trashinfo");
        const QString target = place.trash + QStringLiteral("/files/") + candidate;
        // O_EXCL makes creating the entry the claim on the name: of two processes trashing "a.mp4"
        // at once, one gets it and the other goes on to "a.2.mp4".
        const int fd = ::open(native(info).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            throw FileError::posix(errno, info);
        }
        const QByteArray text = trashInfo(recorded);
        // The entry is flushed to disk before the file moves, so that the old path is on record by
        // then.
        const bool written = ::write(fd, text.constData(), static_cast<size_t>(text.size())) == text.size() && ::fsync(fd) == 0;
        ::close(fd);
        try {
            if (!written) throw FileError::posix(EIO, info);
            moveFile(path, target);
            return target;
        } catch (const FileError& error) {
            ::unlink(native(info).constData());
            // The name was free in "info" but not in "files"; the entry just made is gone by now,
            // and the next candidate is tried.
            if (error.domain() == QLatin1String("posix") && error.code() == EEXIST) continue;  // taken in files/
            throw;
        }
    }
    // Reached when all 9999 candidates are taken.
    throw FileError::fileExists(path);
}

std::optional<QString> trash(const QString& file) { return Trash::user().trash(file); }

void putBack(const QString& trashed, const QString& original) {
    // Moved first: if this throws, the entry stays and the trashed file still has its record.
    moveFile(trashed, original);
    const QFileInfo info(trashed);
    // The entry is looked for only beside a "files" folder: ".../Trash/files/a.mp4" leads to
    // ".../Trash/info/a.mp4.trashinfo".
    if (QFileInfo(info.path()).fileName() == QLatin1String("files")) {
        const QString entry = QFileInfo(info.path()).path() + QStringLiteral("/info/") + info.fileName() + QStringLiteral(".trashinfo");
        ::unlink(native(entry).constData());
    }
}

}  // namespace tovlin::recording
