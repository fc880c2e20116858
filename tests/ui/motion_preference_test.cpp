// The reduced-motion setting: the environment's word, else the desktop's settings portal on a
// private bus (read at the start, then followed), else full motion; and the window follows it.
#include "ui/motion_preference.h"

#include "ui/frame_fixture.h"
#include "support/private_bus.h"
#include "ui/settings_portal.h"

#include "support/coro_test.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>
#include <QSignalSpy>

#include <QQmlContext>
#include <QQmlExpression>

#include <gtest/gtest.h>

#include <map>

namespace tovlin::ui {
namespace {

TEST(MotionPreference, TheEnvironmentsWordDecides) {
    struct Case {
        const char* word;
        bool reduced;
    };
    for (const Case& c : std::vector<Case>{{"1", true}, {"true", true}, {" YES ", true}, {"0", false}, {"", false}, {"no", false}}) {
        SCOPED_TRACE(c.word);
        const MotionPreference motion(QString::fromLatin1(c.word), QDBusConnection(QStringLiteral("none")));
        EXPECT_EQ(motion.reduced(), c.reduced);
    }
}

TEST(MotionPreference, PortalValuesThatSpeakOfMotion) {
    struct Case {
        const char* group;
        const char* key;
        QVariant value;
        std::optional<bool> reduced;
    };
    for (const Case& c : std::vector<Case>{
             {"org.gnome.desktop.interface", "enable-animations", false, true},
             {"org.gnome.desktop.interface", "enable-animations", true, false},
             {"org.gnome.desktop.interface", "enable-animations", QStringLiteral("false"), std::nullopt},
             {"org.kde.kdeglobals.KDE", "AnimationDurationFactor", 0.0, true},
             {"org.kde.kdeglobals.KDE", "AnimationDurationFactor", 0.5, false},
             {"org.gnome.desktop.interface", "color-scheme", false, std::nullopt},
         }) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value.toString().toStdString());
        EXPECT_EQ(MotionPreference::reducedBy(QString::fromLatin1(c.group), QString::fromLatin1(c.key), c.value), c.reduced);
    }
}

TEST(MotionPreference, FollowsTheDesktopPortal) {
    tovlin::test::PrivateBus bus;
    if (!bus.running()) GTEST_SKIP() << "no dbus-daemon";
    QDBusConnection service = bus.connect(QStringLiteral("portal"));
    test::FakeSettingsPortal portal;
    portal.values[{QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations")}] = false;
    ASSERT_TRUE(portal.serve(service));

    MotionPreference motion(std::nullopt, bus.connect(QStringLiteral("window")));
    QSignalSpy changed(&motion, &MotionPreference::reducedChanged);
    EXPECT_TRUE(tovlin::test::spinUntil([&] { return motion.reduced(); }));
    // The bus connection learns the portal's owner on its own time; until then a change is not
    // matched, so the change is told again until it lands (as a desktop's later change would).
    bool followed = false;
    for (int i = 0; i < 100 && !followed; ++i) {
        portal.change(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations"), true);
        followed = tovlin::test::spinUntil([&] { return !motion.reduced(); }, std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(followed);
    EXPECT_EQ(changed.count(), 2);
}

TEST(MotionPreference, WithoutAPortalTheMotionIsFull) {
    tovlin::test::PrivateBus bus;
    if (!bus.running()) GTEST_SKIP() << "no dbus-daemon";
    MotionPreference motion(std::nullopt, bus.connect(QStringLiteral("alone")));
    // A reply (the service is unknown) comes back before a ping sent after the reads does.
    QDBusConnection probe = bus.connect(QStringLiteral("probe"));
    (void)probe.call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                                    QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")));
    QCoreApplication::processEvents();
    EXPECT_FALSE(motion.reduced());
}

// The window's motion follows the setting (here the environment's word).
class ReducedWindow : public FrameFixture {
protected:
    void SetUp() override {
        qputenv("TOVLIN_REDUCED_MOTION", "1");
        FrameFixture::SetUp();
    }
    void TearDown() override {
        FrameFixture::TearDown();
        qunsetenv("TOVLIN_REDUCED_MOTION");
    }
};

TEST_F(ReducedWindow, TheFrameTakesTheReducedMotion) {
    EXPECT_TRUE(pieces->motion().reduced());
    EXPECT_TRUE(item("rootView")->property("reduced").toBool());
    // Every view reads it from the theme.
    QQmlExpression read(qmlContext(item("topBar")), item("topBar"), QStringLiteral("Theme.reduced"));
    EXPECT_TRUE(read.evaluate().toBool());
    openReadyCheck(model::ReadyCheckState::open);
    QQuickItem* glow = item("readyGlow");
    ASSERT_TRUE(glow);
    EXPECT_FALSE(glow->isVisible());  // no pulse under reduced motion
}

}  // namespace
}  // namespace tovlin::ui
