/*
 * Keeps one domain's values in m_values and treats m_stamp as the proof that they still match the
 * file. The public reads and key changes call refresh() first, which reloads only when the stamp
 * of the file on disk differs; the key changes then edit m_values and hand the whole dictionary to
 * save(). A file that could not be parsed or read leaves its reason in m_unreadable, which makes
 * the next save() move that file aside before writing. An empty m_folder marks an in-memory store,
 * for which loading and saving do nothing.
 */
#include "settings/defaults_store.h"

#include "foundation/log.h"
#include "foundation/paths.h"
#include "foundation/private_files.h"
#include "foundation/regular_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace tovlin::settings {

DefaultsStore::DefaultsStore(QString domain, QString folder)
    : m_domain(std::move(domain)), m_folder(std::move(folder)) {}

DefaultsStore::~DefaultsStore() = default;

std::shared_ptr<DefaultsStore> DefaultsStore::inMemory() {
    // The constructor is private, so std::make_shared could not reach it.
    return std::shared_ptr<DefaultsStore>(new DefaultsStore({}, {}));
}

bool DefaultsStore::validDomain(const QString& domain) {
    // A leading dot is refused, which also covers "." and "..", while a dot further in is fine:
    // "a.b" passes, ".a" and "a/b" do not.
    if (domain.isEmpty() || domain.startsWith(QLatin1Char('.'))) return false;
    for (const QChar c : domain)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20) return false;
    return true;
}

std::shared_ptr<DefaultsStore> DefaultsStore::open(const QString& domain, const QString& folder) {
    // Callers must be ready for null; no folder is touched for a refused name.
    if (!validDomain(domain)) return nullptr;
    std::shared_ptr<DefaultsStore> store(new DefaultsStore(domain, folder.isEmpty() ? paths::settings() : folder));
    store->refresh();
    return store;
}

QString DefaultsStore::filePath() const {
    if (m_folder.isEmpty()) return {};
    return m_folder + QLatin1Char('/') + m_domain + QLatin1String(".plist");
}

QString DefaultsStore::unreadableCopyPath() const {
    if (m_folder.isEmpty()) return {};
    return filePath() + QLatin1String(".unreadable");
}

namespace {

// Declared ahead because stampOf() needs it before its definition.
DefaultsStore::Stamp stampFrom(const struct stat& info);

}  // namespace

DefaultsStore::Stamp DefaultsStore::stampOf() const {
    struct stat info {};
    // Any stat failure, not just a missing file, gives the default stamp with exists false.
    if (::stat(QFile::encodeName(filePath()).constData(), &info) != 0) return {};
    return stampFrom(info);
}

namespace {

DefaultsStore::Stamp stampFrom(const struct stat& info) {
#ifdef __APPLE__
    const qint64 ns = qint64(info.st_mtimespec.tv_sec) * 1'000'000'000 + info.st_mtimespec.tv_nsec;
#else
    const qint64 ns = qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
#endif
    return DefaultsStore::Stamp{true, static_cast<qint64>(info.st_size), static_cast<qint64>(info.st_ino), ns};
}

}  // namespace

void DefaultsStore::refresh() {
    if (m_folder.isEmpty()) return;
    const Stamp now = stampOf();
    if (now == m_stamp) return;
    // Recorded before the read: a file that changes during it has another stamp at the next call
    // and is loaded again. It also means an unreadable file is tried and logged once per version,
    // not at every access.
    m_stamp = now;
    m_values.clear();
    m_unreadable.reset();
    if (!now.exists) return;
    const auto read = files::readRegularFile(filePath(), {.maxBytes = maxFileBytes});
    // The file vanished between the stat and the read, so this is an empty domain and there is
    // nothing to move aside.
    if (!read.bytes && read.failure == files::ReadFailure::missing) return;
    if (read.bytes) {
        const auto root = plist::parse(*read.bytes);
        if (root && root->dict()) {
            m_values = *root->dict();
            return;
        }
    }
    m_unreadable = read.bytes ? QStringLiteral("not a property-list dictionary") : read.message;
    log(QStringLiteral("settings file %1 not read: %2; the defaults are used").arg(filePath(), *m_unreadable));
}

DefaultsStore::Failure DefaultsStore::keepUnreadable() {
    const QString copy = unreadableCopyPath();
    // A rename never opens the file, so a named pipe in its place cannot block it.
    if (std::rename(QFile::encodeName(filePath()).constData(), QFile::encodeName(copy).constData()) != 0) {
        const int error = errno;
        // ENOENT means the file is already gone, so there is nothing to preserve and saving may go
        // on.
        if (error != ENOENT)
            return QStringLiteral("cannot keep the unreadable %1 as %2: %3")
                .arg(filePath(), copy, QString::fromLocal8Bit(std::strerror(error)));
    } else {
        log(QStringLiteral("settings file %1 kept as %2").arg(filePath(), copy));
    }
    m_unreadable.reset();
    return std::nullopt;
}

DefaultsStore::Failure DefaultsStore::save() {
    if (m_folder.isEmpty()) return std::nullopt;
    if (!files::makePrivateFolder(m_folder)) return QStringLiteral("cannot create the folder %1").arg(m_folder);
    // Must come before the commit below, which would replace the unreadable file; a failed move
    // ends the save with that file still in place.
    if (m_unreadable)
        if (auto failure = keepUnreadable()) return failure;
    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write %1: %2").arg(filePath(), file.errorString());
    files::keepFilePrivate(file.handle());
    const QByteArray bytes = plist::toXml(plist::Value(m_values));
    // Stamped from the new file itself, so a writer that comes in right after the rename is
    // still noticed.
    struct stat info {};
    // The flush comes before fstat so that the stamped size includes buffered bytes; a short size
    // would make the next refresh() reload for nothing. fstat needs the handle, so it runs before
    // commit.
    if (file.write(bytes) != bytes.size() || !file.flush() || ::fstat(file.handle(), &info) != 0 || !file.commit())
        return QStringLiteral("cannot write %1: %2").arg(filePath(), file.errorString());
    // Reached only after a successful commit. After a failed one the old stamp stays, so while the
    // file on disk is unchanged refresh() leaves the unsaved values in memory.
    m_stamp = stampFrom(info);
    return std::nullopt;
}

std::optional<plist::Value> DefaultsStore::object(const QString& key) {
    refresh();
    const auto it = m_values.find(key);
    if (it == m_values.end()) return std::nullopt;
    return it->second;
}

plist::Dict DefaultsStore::dictionary() {
    refresh();
    return m_values;
}

DefaultsStore::Failure DefaultsStore::set(const QString& key, std::optional<plist::Value> value) {
    // Reloading first keeps the keys another process has written, since save() writes the whole
    // dictionary.
    refresh();
    if (value) m_values.insert_or_assign(key, std::move(*value));
    else m_values.erase(key);
    return save();
}

DefaultsStore::Failure DefaultsStore::setAll(const plist::Dict& values) {
    refresh();
    for (const auto& [key, value] : values) m_values.insert_or_assign(key, value);
    return save();
}

DefaultsStore::Failure DefaultsStore::removeAll(const QStringList& keys) {
    refresh();
    // Erasing an absent key does nothing, and the file is still written when no key matched.
    for (const QString& key : keys) m_values.erase(key);
    return save();
}

DefaultsStore::Failure DefaultsStore::removeDomain(const QString& domain) {
    // The name is not checked here, so even an invalid one empties an in-memory store.
    if (m_folder.isEmpty()) {
        m_values.clear();
        return std::nullopt;
    }
    if (!validDomain(domain)) return QStringLiteral("not a domain name: %1").arg(domain);
    const QString path = m_folder + QLatin1Char('/') + domain + QLatin1String(".plist");
    // Emptied before the removal, so that the fallback save() below writes an empty dictionary.
    if (domain == m_domain) m_values.clear();
    QFile file(path);
    // A file that does not exist counts as removed.
    if (file.exists() && !file.remove()) {
        const QString why = QStringLiteral("cannot remove %1: %2").arg(path, file.errorString());
        // Our own domain is emptied in place instead, so the old values cannot come back.
        if (domain == m_domain && !save()) return std::nullopt;
        return why;
    }
    // The old stamp and unreadable mark describe the deleted file; keeping the mark would make the
    // next save() try to move it aside.
    if (domain == m_domain) {
        m_stamp = stampOf();
        m_unreadable.reset();
    }
    return std::nullopt;
}

}  // namespace tovlin::settings
