// The user-defaults store: property-list values under text keys, in one domain.
//
// A file-backed store keeps its domain in "<domain>.plist" (an XML property list) in a
// folder, written whole and atomically on every change. It sees what other processes write
// to the same file: a read or write first reloads the file when it changed on disk, and a
// write changes only its own key in what it reloaded. A missing file reads as an empty domain.
// A file that exists but cannot be read (not a regular file, such as a named pipe; larger than
// the cap; no permission; not a property-list dictionary) also reads as an empty domain, with
// one log line, and is never opened for writing: before the next save replaces it, it is moved
// aside to "<domain>.plist.unreadable" (a later one replaces that copy), and when it cannot be
// moved, nothing is saved. An in-memory store keeps the values for the life of the object.
#pragma once

#include "foundation/property_list.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace tovlin::settings {

class DefaultsStore {
public:
    // The outcome of a change: empty when it was saved, else the reason it was not. The new
    // value is kept in memory either way, and the file keeps what it held before.
    using Failure = std::optional<QString>;

    [[nodiscard]] static std::shared_ptr<DefaultsStore> inMemory();

    // The store of `domain` in `folder` (the program's settings folder by default); nothing
    // when the name cannot be a file name (empty, with "/", or starting with ".").
    [[nodiscard]] static std::shared_ptr<DefaultsStore> open(const QString& domain, const QString& folder = {});

    [[nodiscard]] static bool validDomain(const QString& domain);

    // The largest domain file that is read.
    static constexpr qint64 maxFileBytes = 16 * 1024 * 1024;

    ~DefaultsStore();
    DefaultsStore(const DefaultsStore&) = delete;
    DefaultsStore& operator=(const DefaultsStore&) = delete;

    // The domain's name; empty for an in-memory store.
    [[nodiscard]] const QString& domain() const { return m_domain; }
    // The domain file; empty for an in-memory store.
    [[nodiscard]] QString filePath() const;
    // Where a domain file that could not be read is kept.
    [[nodiscard]] QString unreadableCopyPath() const;

    [[nodiscard]] std::optional<plist::Value> object(const QString& key);
    [[nodiscard]] plist::Dict dictionary();

    // Sets or, with no value, removes one key.
    Failure set(const QString& key, std::optional<plist::Value> value);
    // Sets several keys in one write.
    Failure setAll(const plist::Dict& values);
    // Removes several keys in one write.
    Failure removeAll(const QStringList& keys);

    // Removes a whole domain: this store's own (its file is deleted and its values dropped)
    // or another domain's file in the same folder. An in-memory store drops its values when
    // asked for any domain.
    Failure removeDomain(const QString& domain);

    // What identifies one version of the file on disk.
    struct Stamp {
        bool exists = false;
        qint64 size = 0;
        qint64 inode = 0;
        qint64 modifiedNs = 0;
        bool operator==(const Stamp&) const = default;
    };

private:
    DefaultsStore(QString domain, QString folder);
    void refresh();
    Failure save();
    Failure keepUnreadable();
    [[nodiscard]] Stamp stampOf() const;

    QString m_domain;
    QString m_folder;
    plist::Dict m_values;
    Stamp m_stamp;
    std::optional<QString> m_unreadable;  // why the file on disk could not be read
};

}  // namespace tovlin::settings
