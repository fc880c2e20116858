/*
 * Keeps the application's settings in memory, in a defaults store and, when a path is given, in a
 * mirror file. At start the known keys of the mirror go into the store and the fields are loaded
 * from there. A setter changes the field, writes the store and then rewrites the mirror from it;
 * the announcing setters send aboutToChange before and the changed signal after. Keys whose last
 * write failed are held in a set, and the change hub is marked when that set changes.
 */
#include "settings/app_settings.h"

#include "foundation/log.h"
#include "foundation/private_files.h"
#include "foundation/regular_file.h"
#include "settings/settings_codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QThread>

namespace tovlin::settings {
namespace {

const QString challengeKey = QStringLiteral("challenge");

void notSaved(const QString& why) { log(QStringLiteral("settings not saved: ") + why); }

// Writes the bytes whole through a temporary file; the reason when that fails.
std::optional<QString> writeAtomically(const QString& path, const QByteArray& bytes) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) return QStringLiteral("cannot create the folder %1").arg(folder);
    // Until commit() succeeds the old file stays in place, so a failed write leaves the earlier
    // settings readable.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    // Done after open, which creates the temporary file, and before any byte of the settings is in
    // it.
    files::keepFilePrivate(file.handle());
    if (file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return std::nullopt;
}

}  // namespace

// Bounds what restore() takes in, what writeMirror() puts out and what clear() removes when there
// is no domain. A setting whose key is missing here can still be loaded and stored, but does not
// pass through the mirror file.
const QStringList& AppSettings::knownKeys() {
    static const QStringList keys = {
        QStringLiteral("language"), QStringLiteral("autoApply"), QStringLiteral("optRunes"),
        QStringLiteral("optSpells"), QStringLiteral("optItems"), QStringLiteral("swiftRunes"),
        QStringLiteral("swiftSpells"), QStringLiteral("flashKey"), QStringLiteral("banList"),
        QStringLiteral("pickLists"), QStringLiteral("favouriteSkins"), QStringLiteral("notes"),
        QStringLiteral("proBuild"), QStringLiteral("raiseOnStart"), QStringLiteral("raiseOnLockIn"),
        QStringLiteral("raiseOnReadyCheck"), QStringLiteral("inGameMode"), QStringLiteral("cardPlaces"),
        QStringLiteral("cardScale"), QStringLiteral("cardTimers"), QStringLiteral("cardGold"),
        QStringLiteral("cardItems"), QStringLiteral("cardSkills"), QStringLiteral("cardMatchup"),
        QStringLiteral("cardAugments"), QStringLiteral("cardEnemies"), QStringLiteral("cardOpacity"),
        QStringLiteral("tipsOpen"), QStringLiteral("enemyTipsOpen"), QStringLiteral("recordGames"),
        QStringLiteral("recordFolder"), QStringLiteral("recordFellBack"), QStringLiteral("recordScale"),
        QStringLiteral("recordBackupFolder"), QStringLiteral("recordLimitGB"),
        QStringLiteral("recordLimitNotified"), QStringLiteral("coach"), QStringLiteral("raiseOnGameEnd"),
        QStringLiteral("coachAuto"), QStringLiteral("breakHint"), QStringLiteral("breakHidden"),
        QStringLiteral("skin"), QStringLiteral("challenge"), QStringLiteral("discordPresence"),
        QStringLiteral("discordRank"), QStringLiteral("discordStats"), QStringLiteral("qaMode"),
        QStringLiteral("inGameCorner"), QStringLiteral("timersCorner"), QStringLiteral("recordClipsOnly"),
    };
    return keys;
}

bool AppSettings::isKnownKey(const QString& key) {
    // Both iterators must come from one list, which holds because knownKeys() returns a reference
    // to its static.
    static const QSet<QString> set(knownKeys().begin(), knownKeys().end());
    return set.contains(key);
}

AppSettings::AppSettings(std::shared_ptr<DefaultsStore> store, std::optional<QString> domain,
                         std::optional<QString> file, QObject* parent)
    : QObject(parent), m_store(std::move(store)), m_domain(std::move(domain)), m_file(std::move(file)) {
    // The mirror goes into the store first so that load() reads its values. Nobody can be
    // connected to the signals yet, so the load is silent.
    restore();
    load(false);
}

AppSettings::~AppSettings() = default;

// No lock guards the fields; they belong to the object's thread. Q_ASSERT drops out of builds with
// QT_NO_DEBUG.
void AppSettings::checkThread() const { Q_ASSERT(QThread::currentThread() == thread()); }

// The hub is not owned. While it is null, changes go out as signals alone.
void AppSettings::setChangeHub(ChangeHub* hub) {
    checkThread();
    m_hub = hub;
}

// Called once the field has its new value, so slots read that one.
void AppSettings::announced(void (AppSettings::*signal)()) {
    Q_EMIT (this->*signal)();
    if (m_hub) m_hub->markChanged();
}

void AppSettings::restore() {
    if (!m_store || !m_file) return;
    const auto read = files::readRegularFile(*m_file, {.maxBytes = DefaultsStore::maxFileBytes});
    if (!read.bytes) {
        // Something else in the file's place is worth a line; a missing file is not.
        if (read.failure == files::ReadFailure::notRegular || read.failure == files::ReadFailure::tooLarge)
            log(QStringLiteral("settings mirror %1 not read: %2").arg(*m_file, read.message));
        return;
    }
    const auto root = plist::parse(*read.bytes);
    if (!root || !root->dict()) return;
    plist::Dict known;
    for (const auto& [key, value] : *root->dict())
        if (isKnownKey(key)) known.insert_or_assign(key, value);
    // Keys outside the known list were dropped above; with none left the store is not touched.
    if (known.empty()) return;
    if (const auto failure = m_store->setAll(known)) notSaved(*failure);
}

template <class T>
T AppSettings::read(const QString& key, const T& fallback) const {
    if (!m_store) return fallback;
    const auto stored = m_store->object(key);
    if (!stored) return fallback;
    // A stored value of the wrong form gives the fallback, just like a missing store or key.
    auto value = settings::StoredForm<T>::read(*stored);
    return value ? std::move(*value) : fallback;
}

std::optional<coach::Challenge> AppSettings::readChallenge() const {
    if (!m_store) return std::nullopt;
    const auto stored = m_store->object(challengeKey);
    if (!stored || !stored->data()) return std::nullopt;
    return settings::decodeChallenge(*stored->data());
}

void AppSettings::load(bool announce) {
    // When announcing, an unchanged field stays silent. Fields are taken one after another, so a
    // slot run for an early one can still see old values in later ones.
    const auto take = [&](auto& field, auto fresh, const QString& key, void (AppSettings::*signal)()) {
        if (!announce) {
            field = std::move(fresh);
        } else if (!(field == fresh)) {
            Q_EMIT aboutToChange(key);
            field = std::move(fresh);
            announced(signal);
        }
    };
#define TOVLIN_SETTING_LOAD(Type, name, Name, key, fallback)                 \
    {                                                                        \
        static const QString k = QStringLiteral(key);                        \
        take(m_##name, read<Type>(k, fallback), k, &AppSettings::name##Changed); \
    }
    TOVLIN_SETTINGS(TOVLIN_SETTING_LOAD)
#undef TOVLIN_SETTING_LOAD
    take(m_challenge, readChallenge(), challengeKey, &AppSettings::challengeChanged);
}

template <class T>
void AppSettings::quietStore(T& field, T value, const QString& key) {
    checkThread();
    field = std::move(value);
    // Written from the field, as value has already been moved from.
    write(settings::StoredForm<T>::write(field), key);
}

template <class T>
void AppSettings::assign(T& field, T value, const QString& key, void (AppSettings::*signal)()) {
    checkThread();
    // An equal value sends no signals but is still written, which gives a key whose last save
    // failed another try.
    if (field == value) {
        quietStore(field, std::move(value), key);
        return;
    }
    Q_EMIT aboutToChange(key);
    quietStore(field, std::move(value), key);
    announced(signal);
}

// Gives each setting two setters: the set form goes through assign() and its signals, the store
// form changes and saves the value without them.
#define TOVLIN_SETTING_SETTERS(Type, name, Name, key, fallback)                \
    void AppSettings::set##Name(Type value) {                                  \
        static const QString k = QStringLiteral(key);                          \
        assign(m_##name, std::move(value), k, &AppSettings::name##Changed);    \
    }                                                                          \
    void AppSettings::store##Name(Type value) {                                \
        static const QString k = QStringLiteral(key);                          \
        quietStore(m_##name, std::move(value), k);                             \
    }
TOVLIN_SETTINGS(TOVLIN_SETTING_SETTERS)
#undef TOVLIN_SETTING_SETTERS

void AppSettings::setChallenge(std::optional<coach::Challenge> value) {
    checkThread();
    if (m_challenge == value) return;
    Q_EMIT aboutToChange(challengeKey);
    // m_challenge must still hold the old value here: storeChallenge() compares against it and
    // would otherwise take the new one for unchanged and not save it.
    storeChallenge(std::move(value));
    announced(&AppSettings::challengeChanged);
}

void AppSettings::storeChallenge(std::optional<coach::Challenge> value) {
    checkThread();
    // Compared before the move, as afterwards the field holds the new value.
    const bool same = m_challenge == value;
    m_challenge = std::move(value);
    if (!same) persistChallenge(m_challenge);
}

void AppSettings::persistChallenge(const std::optional<coach::Challenge>& value) {
    if (!value) {
        write(std::nullopt, challengeKey);
        return;
    }
    QString why;
    const auto bytes = settings::encodeChallenge(*value, &why);
    if (!bytes) {
        // The stored challenge stays as it was.
        notSaved(QStringLiteral("challenge: ") + why);
        return;
    }
    write(plist::Value(*bytes), challengeKey);
}

void AppSettings::write(std::optional<plist::Value> value, const QString& key) {
    checkThread();
    if (!m_store) return;
    bool kept = true;
    if (const auto failure = m_store->set(key, std::move(value))) {
        notSaved(*failure);
        kept = false;
    }
    // The mirror is built from the store, so the store is set first. A failure there does not stop
    // the mirror, but the key counts as kept only if both steps succeed.
    if (m_file && !writeMirror()) kept = false;
    noteKept(key, kept);
}

// The hub is marked when the key enters or leaves the unsaved set: a first failure marks it, a
// second does not, and the next success does.
void AppSettings::noteKept(const QString& key, bool kept) {
    const bool changed = kept ? m_unsavedKeys.erase(key) > 0 : m_unsavedKeys.insert(key).second;
    if (changed && m_hub) m_hub->markChanged();
}

bool AppSettings::writeMirror() {
    const plist::Dict all = m_store->dictionary();
    plist::Dict mirror;
    // The store can hold other keys too; they stay out of the file, which is rewritten whole each
    // time.
    for (const QString& key : knownKeys())
        if (const auto it = all.find(key); it != all.end()) mirror.insert_or_assign(key, it->second);
    if (const auto failure = writeAtomically(*m_file, plist::toXml(plist::Value(std::move(mirror))))) {
        notSaved(*failure);
        return false;
    }
    return true;
}

void AppSettings::clearMirror() {
    if (!m_file || !QFileInfo::exists(*m_file)) return;
    QFile file(*m_file);
    if (file.remove()) return;
    const QString why = QStringLiteral("cannot remove %1: %2").arg(*m_file, file.errorString());
    // An emptied file serves as well as a removed one: restore() finds no known key in it and
    // stops.
    if (!writeAtomically(*m_file, plist::toXml(plist::Value(plist::Dict{})))) return;
    // The file that is left must not bring the old values back.
    log(QStringLiteral("settings file not cleared: ") + why);
    // Forgetting the path keeps the restore() in clear() from reading the file, and also ends
    // mirroring for the life of this object.
    m_file.reset();
}

// The order matters: the mirror must go before restore(), which would otherwise put the old values
// back into the store. load(true) comes last and announces the fields that differ from what is now
// stored.
void AppSettings::clear() {
    checkThread();
    if (m_store) {
        DefaultsStore::Failure failure;
        if (m_domain) {
            failure = m_store->removeDomain(*m_domain);
        } else {
            failure = m_store->removeAll(knownKeys());
        }
        if (failure) log(QStringLiteral("settings file not cleared: ") + *failure);
        else if (!m_unsavedKeys.empty()) {
            m_unsavedKeys.clear();  // every key is back at what the disk holds
            if (m_hub) m_hub->markChanged();
        }
    }
    clearMirror();
    restore();
    load(true);
}

}  // namespace tovlin::settings
