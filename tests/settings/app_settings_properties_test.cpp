/*
 * Checks AppSettings as Qt's meta-object system sees it: settings are readable, writable
 * properties with change signals, and a ChangeHub gathers their changes into one report per turn
 * of the event loop. SignalLog finds the notify signals by reflection and records them as they
 * arrive, within the setter call, while HubCount counts what the hub emits later. The tests
 * therefore check the log and the pending hub first, then call nextTurn and check the count.
 */
#include "settings/app_settings.h"

#include "foundation/observed.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

namespace tovlin::settings {
namespace {

// Records the name of every property whose change signal reaches it.
class SignalLog : public QObject {
    Q_OBJECT
public:
    // Starting at propertyOffset leaves out what QObject itself declares, such as objectName.
    explicit SignalLog(AppSettings& settings) {
        const QMetaObject* meta = settings.metaObject();
        // The signals are known only at run time, so the slot is needed as a QMetaMethod; the
        // string must match its signature exactly or the lookup gives -1.
        const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("hit()"));
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            // This is the same index that senderSignalIndex returns in hit. Two properties sharing
            // a signal would leave only the later name here.
            m_names.insert(p.notifySignalIndex(), QString::fromLatin1(p.name()));
            QObject::connect(&settings, p.notifySignal(), this, slot);
        }
    }
    QStringList seen;

public Q_SLOTS:
    void hit() { seen << m_names.value(senderSignalIndex()); }

private:
    QHash<int, QString> m_names;
};

// Counts the hub's coalesced changes.
struct HubCount {
    // The connection has no context object and captures this, so the counter must stay in place
    // and alive while the hub can emit.
    explicit HubCount(ChangeHub& hub) {
        QObject::connect(&hub, &ChangeHub::changed, [this] { ++changes; });
    }
    int changes = 0;
};

void nextTurn() { QCoreApplication::processEvents(); }

TEST(AppSettingsProperties, EverySettingIsAWritablePropertyWithItsOwnSignal) {
    AppSettings s(nullptr, std::nullopt, std::nullopt);
    const QMetaObject* meta = s.metaObject();
    QStringList names;
// The table macro expands this once per setting; challenge is not in the table and is added by
// hand.
#define TOVLIN_SETTING_NAME(Type, name, Name, key, fallback) names << QStringLiteral(#name);
    TOVLIN_SETTINGS(TOVLIN_SETTING_NAME)
#undef TOVLIN_SETTING_NAME
    names << QStringLiteral("challenge");
    // Equal counts catch a property missing from the table; the loop catches a table entry without
    // a property.
    EXPECT_EQ(meta->propertyCount() - meta->propertyOffset(), names.size());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const int index = meta->indexOfProperty(name.toLatin1().constData());
        ASSERT_GE(index, 0);
        const QMetaProperty p = meta->property(index);
        EXPECT_TRUE(p.isReadable() && p.isWritable());
        ASSERT_TRUE(p.hasNotifySignal());
        EXPECT_EQ(QString::fromLatin1(p.notifySignal().name()), name + QStringLiteral("Changed"));
        EXPECT_EQ(p.notifySignal().parameterCount(), 0);
    }
}

TEST(AppSettingsProperties, AChangeEmitsOnlyItsOwnSignalAndMarksTheHubOncePerTurn) {
    ChangeHub hub;
    // The hub is declared before the settings that point to it, so it is destroyed after them.
    HubCount count(hub);
    AppSettings s(DefaultsStore::inMemory(), std::nullopt, std::nullopt);
    s.setChangeHub(&hub);
    SignalLog log(s);

    s.setAutoApply(true);
    EXPECT_EQ(log.seen, QStringList{QStringLiteral("autoApply")});
    s.setFlashKey(client::FlashKey::f);
    s.setBanList({103});
    s.setChallenge(coach::Challenge{records::Rating::Area::vision, 60, 123, std::nullopt});
    EXPECT_EQ(log.seen, (QStringList{QStringLiteral("autoApply"), QStringLiteral("flashKey"),
                                     QStringLiteral("banList"), QStringLiteral("challenge")}));
    // Four changes have marked the hub and none is delivered yet; one turn makes a single report
    // of them.
    EXPECT_TRUE(hub.isPending());
    EXPECT_EQ(count.changes, 0);
    nextTurn();
    EXPECT_EQ(count.changes, 1);

    // The same values again: nothing is announced and the hub stays quiet.
    s.setAutoApply(true);
    s.setBanList({103});
    s.setChallenge(coach::Challenge{records::Rating::Area::vision, 60, 123, std::nullopt});
    EXPECT_FALSE(hub.isPending());
    nextTurn();
    EXPECT_EQ(count.changes, 1);
    EXPECT_EQ(log.seen.size(), 4);

    // The quiet store announces nothing either.
    s.storeCardScale(2.0);
    EXPECT_FALSE(hub.isPending());

    // Clearing announces what it changed, through the same signals and the hub.
    s.clear();
    // The first four names are skipped. cardScale appears because the quiet store did change it,
    // from 1.0 to 2.0, and challenge comes last although it was set earlier.
    EXPECT_EQ(log.seen.mid(4), (QStringList{QStringLiteral("autoApply"), QStringLiteral("flashKey"),
                                            QStringLiteral("banList"), QStringLiteral("cardScale"),
                                            QStringLiteral("challenge")}));
    nextTurn();
    EXPECT_EQ(count.changes, 2);
}

TEST(AppSettingsProperties, AHubThatIsGoneOrDetachedIsNotMarked) {
    AppSettings s(nullptr, std::nullopt, std::nullopt);
    auto hub = std::make_unique<ChangeHub>();
    s.setChangeHub(hub.get());
    hub.reset();
    s.setAutoApply(true);  // must not reach the destroyed hub

    ChangeHub other;
    s.setChangeHub(&other);
    s.setChangeHub(nullptr);
    // optRunes is true by default, so this is a real change and would mark a hub still attached.
    s.setOptRunes(false);
    EXPECT_FALSE(other.isPending());
}

TEST(AppSettingsProperties, EveryKindOfValueRoundTripsThroughQtProperties) {
    AppSettings s(DefaultsStore::inMemory(), std::nullopt, std::nullopt);
    // Each value must differ from the default, as 120 does from 50 for recordLimitGB, and have the
    // property's exact type: the challenge is wrapped as an optional.
    const std::vector<std::pair<const char*, QVariant>> cases = {
        {"lang", QVariant::fromValue(Lang::hu)},
        {"autoApply", QVariant(true)},
        {"recordLimitGB", QVariant(120)},
        {"cardOpacity", QVariant(0.5)},
        {"recordFolder", QVariant(QStringLiteral("/media/Felvételek"))},
        {"flashKey", QVariant::fromValue(client::FlashKey::f)},
        {"coach", QVariant::fromValue(coach::Engine::off)},
        {"inGameMode", QVariant::fromValue(settings::InGameMode::toggle)},
        {"skin", QVariant::fromValue(settings::Skin::b)},
        {"banList", QVariant::fromValue(settings::ChampionList{103, 238})},
        {"pickLists", QVariant::fromValue(settings::PickLists{{QStringLiteral("mid"), {103, 7}}})},
        {"favouriteSkins", QVariant::fromValue(settings::FavouriteSkins{{QStringLiteral("103"), 103015}})},
        {"notes", QVariant::fromValue(settings::Notes{{QStringLiteral("103-238"), QStringLiteral("roam")}})},
        {"cardPlaces", QVariant::fromValue(settings::CardPlaces{{QStringLiteral("build"), {0.25, 0.0}}})},
        {"challenge", QVariant::fromValue(std::optional<coach::Challenge>(
                          coach::Challenge{records::Rating::Area::objectives, 70, 9, {}}))},
    };
    SignalLog log(s);
    for (const auto& [name, value] : cases) {
        SCOPED_TRACE(name);
        const QVariant before = s.property(name);
        // An unknown name gives an invalid variant here, and setProperty would then merely add a
        // dynamic property and return false.
        ASSERT_TRUE(before.isValid());
        EXPECT_EQ(before.metaType(), value.metaType());
        EXPECT_NE(before, value);
        ASSERT_TRUE(s.setProperty(name, value));
        EXPECT_EQ(s.property(name), value);
        // The names are distinct, so a silent write would leave the previous case's name at the
        // end.
        EXPECT_EQ(log.seen.last(), QString::fromLatin1(name));
    }
    EXPECT_EQ(s.lang(), Lang::hu);
    EXPECT_EQ(s.banList(), (settings::ChampionList{103, 238}));
    EXPECT_EQ(s.coach(), coach::Engine::off);
    EXPECT_EQ(log.seen.size(), static_cast<qsizetype>(cases.size()));

    // Writing back what each property holds changes and announces nothing.
    const QMetaObject* meta = s.metaObject();
    // This covers the properties without a case above too; the log must stay at 15 entries.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        EXPECT_TRUE(p.write(&s, p.read(&s))) << p.name();
    }
    EXPECT_EQ(log.seen.size(), static_cast<qsizetype>(cases.size()));
}

}  // namespace
}  // namespace tovlin::settings

#include "app_settings_properties_test.moc"
