// A folder of downloaded files under the program's caches folder. The file's modification
// date is its freshness stamp; reading and expiry are left to each user.
//
// Nothing is read or written through a symbolic link inside the folder: a folder on the way
// to an entry that is a link (or not a folder) makes the entry unreadable and unwritable, an
// entry that is a link reads as missing, and a write removes such a link and puts a regular
// file in its place. The root itself may be a link.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace tovlin {

class DiskCache {
public:
    // The root is kept in clean form (no trailing "/", no "." or ".." parts).
    explicit DiskCache(const QString& root);

    // The program's caches folder ("Tovlin"); creates nothing.
    [[nodiscard]] static QString defaultRoot();
    // A sub-folder of the default root, e.g. DiskCache::named("ddragon").
    [[nodiscard]] static DiskCache named(const QString& folder) { return DiskCache(defaultRoot() + QLatin1Char('/') + folder); }

    [[nodiscard]] const QString& root() const { return m_root; }

    // A relative name of "/"-separated parts; names that could leave the folder ("..", ".",
    // empty parts, a leading "/", a backslash or NUL) are refused.
    [[nodiscard]] static bool validName(const QString& name);

    // The full path of a valid name, or nothing.
    [[nodiscard]] std::optional<QString> path(const QString& name) const;

    // The file's content modification date, or nothing when missing or unreadable.
    [[nodiscard]] std::optional<QDateTime> modified(const QString& name) const;

    // Writes the whole file atomically (a reader sees the old or the new file, never a part);
    // failures are silent. Returns whether it was written.
    bool write(const QByteArray& data, const QString& name) const;

    // The file's bytes, or nothing when it cannot be read or is larger than `maxReadBytes`.
    static constexpr qint64 maxReadBytes = 64 * 1024 * 1024;
    [[nodiscard]] std::optional<QByteArray> read(const QString& name) const;

    friend bool operator==(const DiskCache& a, const DiskCache& b) { return a.m_root == b.m_root; }

private:
    // Whether each folder between the root and the entry is a real folder, not a link
    // (missing ones are made when `create`).
    [[nodiscard]] bool foldersReady(const QString& name, bool create) const;
    // The path of a valid name whose folders are all present (created when `create`).
    [[nodiscard]] std::optional<QString> entryPath(const QString& name, bool create) const;

    QString m_root;
};

}  // namespace tovlin
