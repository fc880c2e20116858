#include "recording/trash.h"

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

bool isOwnDirectory(const QString& path) {
    struct stat st {};
    return ::lstat(native(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
}

void makeFolder(const QString& path) {
    if (::mkdir(native(path).constData(), 0700) != 0 && errno != EEXIST) throw FileError::posix(errno, path);
    struct stat st {};
    if (::lstat(native(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) throw FileError::posix(ENOTDIR, path);
}

std::optional<dev_t> deviceOf(const QString& path) {
    struct stat st {};
    if (::lstat(native(path).constData(), &st) != 0) return std::nullopt;
    return st.st_dev;
}

QString nameCandidate(const QString& name, int n) {
    if (n == 1) return name;
    const int dot = static_cast<int>(name.lastIndexOf(QLatin1Char('.')));
    if (dot <= 0) return name + QLatin1Char('.') + QString::number(n);
    return name.left(dot) + QLatin1Char('.') + QString::number(n) + name.mid(dot);
}

QByteArray trashInfo(const QString& path) {
    return "[Trash Info]\nPath=" + QUrl::toPercentEncoding(path, "/") +
           "\nDeletionDate=" + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() + "\n";
}

}  // namespace

Trash::Trash(QString homeTrash, TopTrashFor topTrash) : m_homeTrash(std::move(homeTrash)), m_topTrash(std::move(topTrash)) {}

Trash Trash::user() {
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty() || !QDir::isAbsolutePath(data)) data = QDir::homePath() + QStringLiteral("/.local/share");
    return Trash(data + QStringLiteral("/Trash"));
}

std::optional<TrashPlace> Trash::standardTopTrash(const QString& file) {
    const auto device = deviceOf(file);
    if (!device) return std::nullopt;
    QString top = QFileInfo(file).absolutePath();
    while (top != QStringLiteral("/")) {
        const QString parent = QFileInfo(top).path();
        if (deviceOf(parent) != device) break;
        top = parent;
    }
    const QString uid = QString::number(::getuid());
    const QString shared = top + QStringLiteral("/.Trash");
    struct stat st {};
    if (::lstat(native(shared).constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
        const QString own = shared + QLatin1Char('/') + uid;
        ::mkdir(native(own).constData(), 0700);
        if (isOwnDirectory(own)) return TrashPlace{own, top};
    }
    const QString own = top + QStringLiteral("/.Trash-") + uid;
    ::mkdir(native(own).constData(), 0700);
    if (isOwnDirectory(own)) return TrashPlace{own, top};
    return std::nullopt;
}

QString Trash::trash(const QString& file) const {
    const QString path = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    const auto device = deviceOf(path);
    if (!device) throw FileError::posix(ENOENT, path);

    QDir().mkpath(QFileInfo(m_homeTrash).path());
    makeFolder(m_homeTrash);
    TrashPlace place{m_homeTrash, {}};
    if (deviceOf(m_homeTrash) != device)
        if (auto top = m_topTrash(path)) place = *top;
    makeFolder(place.trash);
    makeFolder(place.trash + QStringLiteral("/files"));
    makeFolder(place.trash + QStringLiteral("/info"));

    QString recorded = path;
    if (!place.topdir.isEmpty() && path.startsWith(place.topdir + QLatin1Char('/')))
        recorded = path.mid(place.topdir.size() + 1);
    const QString name = QFileInfo(path).fileName();
    for (int n = 1; n < 10000; ++n) {
        const QString candidate = nameCandidate(name, n);
        const QString info = place.trash + QStringLiteral("/info/") + candidate + QStringLiteral(".trashinfo");
        const QString target = place.trash + QStringLiteral("/files/") + candidate;
        const int fd = ::open(native(info).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            throw FileError::posix(errno, info);
        }
        const QByteArray text = trashInfo(recorded);
        const bool written = ::write(fd, text.constData(), static_cast<size_t>(text.size())) == text.size() && ::fsync(fd) == 0;
        ::close(fd);
        try {
            if (!written) throw FileError::posix(EIO, info);
            moveFile(path, target);
            return target;
        } catch (const FileError& error) {
            ::unlink(native(info).constData());
            if (error.domain() == QLatin1String("posix") && error.code() == EEXIST) continue;  // taken in files/
            throw;
        }
    }
    throw FileError::fileExists(path);
}

std::optional<QString> trash(const QString& file) { return Trash::user().trash(file); }

void putBack(const QString& trashed, const QString& original) {
    moveFile(trashed, original);
    const QFileInfo info(trashed);
    if (QFileInfo(info.path()).fileName() == QLatin1String("files")) {
        const QString entry = QFileInfo(info.path()).path() + QStringLiteral("/info/") + info.fileName() + QStringLiteral(".trashinfo");
        ::unlink(native(entry).constData());
    }
}

}  // namespace tovlin::recording
