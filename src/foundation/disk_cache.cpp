#include "foundation/disk_cache.h"

#include "foundation/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace tovlin {

QString DiskCache::defaultRoot() { return paths::caches(); }

bool DiskCache::validName(const QString& name) {
    if (name.isEmpty() || name.startsWith(QLatin1Char('/'))) return false;
    if (name.contains(QLatin1Char('\\')) || name.contains(QChar(0))) return false;
    for (const auto& part : QStringView(name).split(QLatin1Char('/')))
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")) return false;
    return true;
}

std::optional<QString> DiskCache::path(const QString& name) const {
    if (!validName(name)) return std::nullopt;
    return m_root + QLatin1Char('/') + name;
}

std::optional<QDateTime> DiskCache::modified(const QString& name) const {
    const auto target = path(name);
    if (!target) return std::nullopt;
    const QFileInfo info(*target);
    if (!info.isFile()) return std::nullopt;
    const QDateTime when = info.lastModified();
    if (!when.isValid()) return std::nullopt;
    return when;
}

bool DiskCache::write(const QByteArray& data, const QString& name) const {
    const auto target = path(name);
    if (!target) return false;
    QDir().mkpath(QFileInfo(*target).absolutePath());
    QSaveFile file(*target);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<QByteArray> DiskCache::read(const QString& name) const {
    const auto target = path(name);
    if (!target) return std::nullopt;
    QFile file(*target);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

}  // namespace tovlin
