/*
 * Maps relative names to files beneath a root and reads, writes or dates them without following
 * symbolic links inside it. These operations start in entryPath, which checks the name as text and
 * then the folders on disk; the entry itself is examined after that. Only a write creates folders.
 * Nothing but the root is remembered, so the disk is consulted afresh on each call.
 */
#include "foundation/disk_cache.h"

#include "foundation/log.h"
#include "foundation/paths.h"
#include "foundation/private_files.h"
#include "foundation/regular_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace tovlin {

namespace {

enum class Kind { missing, folder, link, other };

// Uses lstat, which describes a link itself and not its target, so a dangling link is still a
// link. Errors other than ENOENT give `other`: a path that cannot be examined must not pass for a
// missing one, which foldersReady would try to create.
Kind kindOf(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return errno == ENOENT ? Kind::missing : Kind::other;
    if (S_ISLNK(info.st_mode)) return Kind::link;
    return S_ISDIR(info.st_mode) ? Kind::folder : Kind::other;
}

}  // namespace

DiskCache::DiskCache(const QString& root) : m_root(QDir::cleanPath(root)) {}

QString DiskCache::defaultRoot() { return paths::caches(); }

bool DiskCache::validName(const QString& name) {
    if (name.isEmpty() || name.startsWith(QLatin1Char('/'))) return false;
    if (name.contains(QLatin1Char('\\')) || name.contains(QChar(0))) return false;
    // The split keeps empty parts, so "a//b" and "a/" are refused. Only whole parts are compared:
    // "a..b" is a valid name.
    for (const auto& part : QStringView(name).split(QLatin1Char('/')))
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")) return false;
    return true;
}

// Checks the text alone and does not touch the disk; use entryPath before opening anything.
std::optional<QString> DiskCache::path(const QString& name) const {
    if (!validName(name)) return std::nullopt;
    return m_root + QLatin1Char('/') + name;
}

bool DiskCache::foldersReady(const QString& name, bool create) const {
    QString folder = m_root;
    if (create && !files::makePrivateFolder(m_root)) return false;
    const auto parts = QStringView(name).split(QLatin1Char('/'));
    // Stops before the last part, which is the entry: for "a/b/c.png" it checks "a", then "a/b".
    // Parents come first, so each mkdir finds its parent in place.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        folder += QLatin1Char('/') + parts[i].toString();
        switch (kindOf(folder)) {
        case Kind::folder: break;
        case Kind::missing:
            if (!create) return false;
            // Another writer may have made it meanwhile.
            if (::mkdir(QFile::encodeName(folder).constData(), files::privateFolderMode) != 0 && !(errno == EEXIST && kindOf(folder) == Kind::folder))
                return false;
            break;
        case Kind::link:
            log(QStringLiteral("disk cache: ") + folder + QStringLiteral(" is a symbolic link, not used"));
            return false;
        case Kind::other: return false;  // a file where a folder belongs
        }
    }
    return true;
}

std::optional<QString> DiskCache::entryPath(const QString& name, bool create) const {
    const auto target = path(name);
    if (!target || !foldersReady(name, create)) return std::nullopt;
    return target;
}

std::optional<QDateTime> DiskCache::modified(const QString& name) const {
    const auto target = entryPath(name, false);
    if (!target) return std::nullopt;
    const QFileInfo info(*target);
    // isFile follows links and would accept a link to a file, hence the separate test.
    if (info.isSymLink() || !info.isFile()) return std::nullopt;
    const QDateTime when = info.lastModified();
    if (!when.isValid()) return std::nullopt;
    return when;
}

bool DiskCache::write(const QByteArray& data, const QString& name) const {
    const auto target = entryPath(name, true);
    if (!target) return false;
    // QSaveFile would write through a link to wherever it points: the link goes first.
    if (kindOf(*target) == Kind::link) {
        log(QStringLiteral("disk cache: ") + *target + QStringLiteral(" was a symbolic link, replaced by the file"));
        if (::unlink(QFile::encodeName(*target).constData()) != 0) return false;
    }
    QSaveFile file(*target);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // Done before any data is written, while the file still has its temporary name.
    files::keepFilePrivate(file.handle());
    if (file.write(data) != data.size()) {
        // After a short write the temporary file is dropped and an existing entry stays as it was.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<QByteArray> DiskCache::read(const QString& name) const {
    const auto target = entryPath(name, false);
    if (!target) return std::nullopt;
    // foldersReady looked only at the folders, so a link in the entry's own place has to be
    // refused here.
    auto result = files::readRegularFile(*target, {.maxBytes = maxReadBytes, .followLinks = false});
    return std::move(result.bytes);
}

}  // namespace tovlin
