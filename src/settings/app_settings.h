// The settings of a running process: every preference and list of the player, each a typed
// value with a fixed default, written into the user-defaults store at once on assignment.
//
// Lives on the main thread. Every setting (and the challenge) is a Qt property with its own
// change signal, so C++ and QML bind to the same notifications. Every setter stores its key,
// also for an unchanged value; only a real change is announced: aboutToChange(key), then the
// new value is stored, then the setting's signal, and the attached ChangeHub is marked. The
// challenge is written only when it changes. Without a store the values live in memory only.
// With a store and a mirror file, every write also rewrites the file as an XML property list
// of the known keys that have a value, and construction first copies the file's known keys
// into the store. A stored value of the wrong type, or an unknown raw string, reads as the
// default.
#pragma once

#include "coach/challenge.h"
#include "foundation/lang.h"
#include "foundation/observed.h"
#include "foundation/property_list.h"
#include "settings/defaults_store.h"
#include "settings/settings_fields.h"
#include "settings/settings_types.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <set>

namespace tovlin::settings {

// One Qt property per setting: the getter, the setter and the setting's change signal.
#define TOVLIN_SETTING_PROPERTY(Type, name, Name, key, fallback) \
    Q_PROPERTY(Type name READ name WRITE set##Name NOTIFY name##Changed)

class AppSettings final : public QObject {
    Q_OBJECT
    TOVLIN_SETTINGS(TOVLIN_SETTING_PROPERTY)
    Q_PROPERTY(std::optional<coach::Challenge> challenge READ challenge WRITE setChallenge NOTIFY challengeChanged)
public:
    AppSettings(std::shared_ptr<DefaultsStore> store, std::optional<QString> domain,
                std::optional<QString> file, QObject* parent = nullptr);
    ~AppSettings() override;

    // The 50 keys this object knows, in table order: the settings, "challenge" and the four
    // retired keys "qaMode", "inGameCorner", "timersCorner" and "recordClipsOnly".
    [[nodiscard]] static const QStringList& knownKeys();
    [[nodiscard]] static bool isKnownKey(const QString& key);

#define TOVLIN_SETTING_ACCESSORS(Type, name, Name, key, fallback) \
    [[nodiscard]] const Type& name() const { return m_##name; } \
    void set##Name(Type value);                                 \
    void store##Name(Type value);
    TOVLIN_SETTINGS(TOVLIN_SETTING_ACCESSORS)
#undef TOVLIN_SETTING_ACCESSORS

    [[nodiscard]] const std::optional<coach::Challenge>& challenge() const { return m_challenge; }
    void setChallenge(std::optional<coach::Challenge> value);
    void storeChallenge(std::optional<coach::Challenge> value);

    // Persists one stored value (none removes the key), then the mirror; the field and the
    // announcements are the setters' job.
    void write(std::optional<plist::Value> value, const QString& key);

    // Every announced change also marks this hub (none detaches); the hub coalesces the marks
    // into one change per event-loop turn.
    void setChangeHub(ChangeHub* hub);

    // Erases the persisted settings (the whole domain when there is one, else the known keys)
    // and the mirror, and reads every setting again, announcing each one that changed. The
    // object stays the same, so connections to it survive; callers that keep some settings
    // across an erase read them before and set them again after.
    void clear();

    // The keys whose last write did not reach the disk: their values hold in memory only, until
    // a write of the key is kept. A change marks the hub.
    [[nodiscard]] const std::set<QString>& unsavedKeys() const { return m_unsavedKeys; }

    [[nodiscard]] const std::shared_ptr<DefaultsStore>& store() const { return m_store; }
    [[nodiscard]] const std::optional<QString>& domain() const { return m_domain; }
    [[nodiscard]] const std::optional<QString>& file() const { return m_file; }

Q_SIGNALS:
    // Before a real change is stored, with the setting's key.
    void aboutToChange(const QString& key);

#define TOVLIN_SETTING_SIGNAL(Type, name, Name, key, fallback) void name##Changed();
    TOVLIN_SETTINGS(TOVLIN_SETTING_SIGNAL)
#undef TOVLIN_SETTING_SIGNAL
    void challengeChanged();

private:
    void restore();
    void load(bool announce);
    [[nodiscard]] bool writeMirror();
    void clearMirror();
    void noteKept(const QString& key, bool kept);
    void persistChallenge(const std::optional<coach::Challenge>& value);
    template <class T>
    void assign(T& field, T value, const QString& key, void (AppSettings::*announce)());
    void announced(void (AppSettings::*signal)());
    template <class T>
    void quietStore(T& field, T value, const QString& key);
    template <class T>
    [[nodiscard]] T read(const QString& key, const T& fallback) const;
    [[nodiscard]] std::optional<coach::Challenge> readChallenge() const;
    void checkThread() const;

    std::shared_ptr<DefaultsStore> m_store;
    std::optional<QString> m_domain;
    std::optional<QString> m_file;
    QPointer<ChangeHub> m_hub;
    std::set<QString> m_unsavedKeys;

#define TOVLIN_SETTING_FIELD(Type, name, Name, key, fallback) Type m_##name = fallback;
    TOVLIN_SETTINGS(TOVLIN_SETTING_FIELD)
#undef TOVLIN_SETTING_FIELD

    std::optional<coach::Challenge> m_challenge;
};

#undef TOVLIN_SETTING_PROPERTY

}  // namespace tovlin::settings
