// The menu-bar item on a private bus, as a desktop's tray host sees it: it registers with the
// watcher (and again when the watcher comes back), its icon, tooltip and menu read back with
// the protocols' signatures, and the host's clicks act as the rows do.
#include "ui/tray_menu.h"

#include "ui/dbus_menu.h"
#include "ui/snapshot_host.h"
#include "ui/status_notifier_item.h"

#include "model/model_rig.h"
#include "model/navigation.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "support/coro_test.h"
#include "support/private_bus.h"
#include "support/qt_print.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <QImage>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace tovlin::ui {
namespace {

// The bus name the fake watcher takes. The tests claim and release it themselves, so the item can
// be seen both without a watcher and with one that returns.
const QString watcherName = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString itemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString menuInterface = QStringLiteral("com.canonical.dbusmenu");

// The desktop's watcher. It answers from a thread of its own, since the item's owner asks it
// with a blocking call.
class FakeWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
public:
    // Atomic because a test writes it on the main thread while the watcher's thread reads it to
    // answer a property read.
    std::atomic<bool> host = true;

    [[nodiscard]] bool hostRegistered() const { return host; }
    // Returns a copy made under the lock, so a test can poll it while the watcher's thread
    // appends.
    [[nodiscard]] QStringList registered() const {
        const QMutexLocker lock(&m_mutex);
        return m_registered;
    }

public Q_SLOTS:
    // Runs on the watcher's thread. Duplicates are kept: the same name registered twice gives two
    // entries, which is how a second registration becomes visible.
    void RegisterStatusNotifierItem(const QString& service) {
        const QMutexLocker lock(&m_mutex);
        m_registered << service;
    }

private:
    // Mutable so that the const reader can take the lock.
    mutable QMutex m_mutex;
    QStringList m_registered;
};

// Counts the item's and the menu's signals as a host receives them.
class SignalLog : public QObject {
    Q_OBJECT
public:
    int newIcon = 0;
    int newToolTip = 0;
    std::vector<uint> layoutRevisions;

public Q_SLOTS:
    void onNewIcon() { ++newIcon; }
    void onNewToolTip() { ++newToolTip; }
    void onLayoutUpdated(uint revision, int parent) {
        // Parent 0 is the menu's root, so the signal announces a change of the whole layout rather
        // than of one submenu.
        EXPECT_EQ(parent, 0);
        layoutRevisions.push_back(revision);
    }
};

// A menu shell by hand: a ready check being accepted, a status line and a patch with
// underscores, the settings entry with its chord and Quit.
view::Shell handMadeShell() {
    view::Shell shell;
    shell.labels = {{"name", "Tovlin"}, {"tray.quit", "Quit Tovlin"}};
    // The state "accepting" makes its row a disabled one, which the click test relies on for row
    // 4.
    shell.readyCheck = view::ReadyCheck{"accepting", std::string("Accepting…"), false, std::nullopt, std::nullopt};
    // The underscores in "Recording_on" and "14_1" read back doubled from the bus, as
    // "Recording__on" and "14__1", since a single underscore in a dbusmenu label marks an access
    // key.
    shell.menu = view::Menu{"In the lobby", {"Recording_on"}, std::string("14_1"), std::nullopt,
                            {{"open", "Open Tovlin"}, {"settings", "Settings…"}}, std::nullopt};
    return shell;
}

// Puts the watcher, the host's side and the tray on three connections to one private bus, so that
// calls and signals pass between separate peers. The tray and the probe live on the test's thread,
// the watcher on its own.
class TrayBus : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip leaves SetUp here with the menu and the host still null and the thread not
        // started. TearDown runs even so and has to cope with that.
        if (!bus.running()) GTEST_SKIP() << "no dbus-daemon";
        watcherBus = bus.connect(QStringLiteral("watcher"));
        probe = bus.connect(QStringLiteral("probe"));
        trayBus = bus.connect(QStringLiteral("tray"));
        // The object is exported but the watcher's name is not yet claimed, so every test starts
        // on a desktop without a watcher. ExportAllProperties is what makes
        // IsStatusNotifierHostRegistered readable over the bus.
        ASSERT_TRUE(watcherBus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher,
                                              QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
        watcherThread.start();
        // The move must be made from the thread that owns the object, which is still this one.
        // From then on Qt runs the watcher's slots on watcherThread, so it can answer while the
        // main thread sits in a blocking call.
        watcher.moveToThread(&watcherThread);

        m = &rig.model();
        rig.settings->setChangeHub(&m->changeHub());
        host = std::make_unique<SnapshotHost>(m);
        // The menu is built on a reference to the snapshot host, so the host is created before it
        // and must outlive it.
        menu = std::make_unique<TrayMenu>(*host, trayBus);
        QObject::connect(menu.get(), &TrayMenu::openWindowRequested, [this] { ++opens; });
        QObject::connect(menu.get(), &TrayMenu::quitRequested, [this] { ++quits; });
    }
    void TearDown() override {
        // Goes first, while the host, the connection and the watcher's thread it may talk to are
        // still there. After a skipped SetUp the pointer is null and this does nothing.
        menu.reset();
        if (!bus.running()) return;
        watcherBus.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
        // Ends the thread's event loop, then waits for the thread to finish, because destroying a
        // QThread that still runs aborts the program. If SetUp stopped before the start, both
        // calls return at once.
        watcherThread.quit();
        watcherThread.wait();
    }

    [[nodiscard]] QString itemService() const {
        // With process id 4242 this gives org.kde.StatusNotifierItem-4242-1. The menu at /MenuBar
        // is reached through the same name.
        return QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(QCoreApplication::applicationPid());
    }

    // A call from the host's side, answered while the loop runs.
    QDBusMessage call(const QString& path, const QString& interface, const QString& method, const QVariantList& arguments = {}) {
        QDBusMessage message = QDBusMessage::createMethodCall(itemService(), path, interface, method);
        message.setArguments(arguments);
        // Asynchronous because the item answers on this very thread: a blocking call would stop
        // the event loop that has to deliver the request, and no reply could come.
        QDBusPendingCall pending = probe.asyncCall(message);
        // A timeout records a failure but does not stop the test. The reply is then an invalid
        // message, which the callers' checks of the reply type catch as well.
        EXPECT_TRUE(tovlin::test::spinUntil([&] { return pending.isFinished(); })) << method.toStdString();
        return pending.reply();
    }
    // An item property as a variant's argument, with its signature.
    QDBusArgument property(const QString& name) {
        const QDBusMessage reply = call(QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.freedesktop.DBus.Properties"),
                                        QStringLiteral("Get"), {itemInterface, name});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        if (reply.arguments().isEmpty()) return {};
        // Get wraps its result in a variant. A compound value inside stays an undecoded
        // QDBusArgument, so the caller can check its signature before casting. This suits
        // IconPixmap and ToolTip; a plain string or bool would arrive already converted.
        return reply.arguments().constFirst().value<QDBusVariant>().variant().value<QDBusArgument>();
    }
    DBusMenuLayout layout(uint* revision = nullptr) {
        // Asks for the root (0) to unlimited depth (-1), with an empty name list meaning all
        // properties.
        const QDBusMessage reply = call(QStringLiteral("/MenuBar"), menuInterface, QStringLiteral("GetLayout"),
                                        {0, -1, QStringList()});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        if (reply.arguments().size() != 2) return {};
        const auto argument = reply.arguments().at(1).value<QDBusArgument>();
        // Read before the cast, since decoding moves through the argument and the signature at its
        // end would no longer be that of the layout.
        EXPECT_EQ(argument.currentSignature(), QStringLiteral("(ia{sv}av)"));
        // Written only for a reply with both parts, so after a failed call the caller keeps its
        // starting value.
        if (revision) *revision = reply.arguments().at(0).toUInt();
        return qdbus_cast<DBusMenuLayout>(argument);
    }
    void click(int id) {
        // The timestamp is 0u because the protocol has an unsigned integer there; a plain 0 would
        // be sent as a signed one. The tests read their counters right after this returns, so the
        // row's action must have run by the time the reply is in.
        const QDBusMessage reply = call(QStringLiteral("/MenuBar"), menuInterface, QStringLiteral("Event"),
                                        {id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }
    bool registeredTimes(qsizetype times) {
        // Counts exact matches of the item's name and stops as soon as the number fits, or returns
        // false when the wait runs out.
        return tovlin::test::spinUntil([&] { return watcher.registered().count(itemService()) == times; });
    }

    // Declared first so that it is destroyed last, after the connections, the watcher and the menu
    // that use it.
    tovlin::test::PrivateBus bus;
    // QDBusConnection has no default constructor, so the three start as unconnected placeholders
    // until SetUp assigns real ones.
    QDBusConnection watcherBus{QStringLiteral("none")};
    QDBusConnection probe{QStringLiteral("none")};
    QDBusConnection trayBus{QStringLiteral("none")};
    FakeWatcher watcher;
    QThread watcherThread;
    model::test::ModelRig rig;
    model::TovlinModel* m = nullptr;
    std::unique_ptr<SnapshotHost> host;
    std::unique_ptr<TrayMenu> menu;
    int opens = 0;
    int quits = 0;
};

TEST_F(TrayBus, RegistersWithTheWatcherAndAgainWhenItComesBack) {
    EXPECT_FALSE(TrayMenu::available(probe)) << "no watcher yet";
    // Shown before any watcher exists, so the later registration has to come from noticing the
    // name appear.
    menu->show();
    tovlin::test::drainEvents();
    EXPECT_TRUE(watcher.registered().isEmpty());

    ASSERT_TRUE(watcherBus.registerService(watcherName));
    EXPECT_TRUE(registeredTimes(1)) << "registers once the watcher shows";
    // This asks the watcher from the main thread, and the answer comes from the watcher's thread.
    EXPECT_TRUE(TrayMenu::available(probe));
    // The name stays owned and only the property turns false, so availability has to depend on
    // both.
    watcher.host = false;
    EXPECT_FALSE(TrayMenu::available(probe)) << "a watcher without a host shows no icons";
    watcher.host = true;

    // Released and claimed again with no events handled in between. The item learns of the changes
    // once registeredTimes runs the loop, and the count must go from 1 to 2.
    ASSERT_TRUE(watcherBus.unregisterService(watcherName));
    ASSERT_TRUE(watcherBus.registerService(watcherName));
    EXPECT_TRUE(registeredTimes(2)) << "registers again with a restarted watcher";
    // Comparing the whole list also rules out a registration under some other name.
    EXPECT_EQ(watcher.registered(), QStringList(2, itemService()));
}

TEST_F(TrayBus, TheIconAndTooltipReadBackAndAChangedPresenceSaysSo) {
    menu->show();
    SignalLog log;
    ASSERT_TRUE(probe.connect(itemService(), QStringLiteral("/StatusNotifierItem"), itemInterface, QStringLiteral("NewIcon"),
                              &log, SLOT(onNewIcon())));
    ASSERT_TRUE(probe.connect(itemService(), QStringLiteral("/StatusNotifierItem"), itemInterface,
                              QStringLiteral("NewToolTip"), &log, SLOT(onNewToolTip())));

    // GetAll returns a map that arrives undecoded, hence the cast below.
    const QDBusMessage all = call(QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.freedesktop.DBus.Properties"),
                                  QStringLiteral("GetAll"), {itemInterface});
    ASSERT_EQ(all.type(), QDBusMessage::ReplyMessage) << all.errorMessage().toStdString();
    const QVariantMap values = qdbus_cast<QVariantMap>(all.arguments().constFirst());
    EXPECT_EQ(values.value(QStringLiteral("Category")), QStringLiteral("ApplicationStatus"));
    EXPECT_EQ(values.value(QStringLiteral("Id")), QStringLiteral("tovlin"));
    EXPECT_EQ(values.value(QStringLiteral("Title")), QStringLiteral("Tovlin"));
    EXPECT_EQ(values.value(QStringLiteral("Status")), QStringLiteral("Active"));
    // False tells the host that a plain click should call Activate rather than open the menu.
    EXPECT_EQ(values.value(QStringLiteral("ItemIsMenu")), false);
    EXPECT_EQ(values.value(QStringLiteral("Menu")).value<QDBusObjectPath>().path(), QStringLiteral("/MenuBar"));

    // Each pixel as alpha, red, green, blue bytes: the presence's dot at the top right.
    const auto pixmaps = [&] {
        const QDBusArgument argument = property(QStringLiteral("IconPixmap"));
        EXPECT_EQ(argument.currentSignature(), QStringLiteral("a(iiay)"));
        return qdbus_cast<SniPixmaps>(argument);
    };
    // For a 50 by 36 image the pixel is in row 28, column 43, so its bytes start at (28 * 50 + 43)
    // * 4 = 5772.
    const auto dot = [](const SniPixmap& pixmap) {
        // The dot's centre: 7 in from the right, 8 up from the bottom (the image is not flipped).
        const qsizetype at = ((pixmap.height - 8) * pixmap.width + pixmap.width - 7) * 4;
        return QByteArray(pixmap.bytes.mid(at, 4)).toHex();
    };
    SniPixmaps icon = pixmaps();
    ASSERT_EQ(icon.size(), 1);
    EXPECT_EQ(icon[0].width, 36) << "no presence: the logo alone, no room for a dot";
    EXPECT_EQ(icon[0].height, 36);
    EXPECT_EQ(icon[0].bytes.size(), 36 * 36 * 4);

    view::Shell shell = handMadeShell();
    shell.presence = "yourTurn";
    shell.badge = "2";
    menu->follow(shell);
    // Waits for both signals, as either may arrive first.
    EXPECT_TRUE(tovlin::test::spinUntil([&] { return log.newIcon == 1 && log.newToolTip == 1; }));
    icon = pixmaps();
    ASSERT_EQ(icon.size(), 1);
    EXPECT_EQ(icon[0].width, 50);
    // Alpha ff, red ff, green 94, blue 66: an opaque pixel, which also proves the byte order.
    EXPECT_EQ(dot(icon[0]), QByteArray("ffff9466"));

    const QDBusArgument tipArgument = property(QStringLiteral("ToolTip"));
    EXPECT_EQ(tipArgument.currentSignature(), QStringLiteral("(sa(iiay)ss)"));
    EXPECT_EQ(qdbus_cast<SniToolTip>(tipArgument).title, QStringLiteral("Tovlin (2)"));

    shell.menu->lines = {"Recording off"};
    menu->follow(shell);
    // Gives an unwanted signal the chance to arrive before the counts are checked.
    tovlin::test::drainEvents();
    EXPECT_EQ(log.newIcon, 1) << "the rows changed, not the icon";
    EXPECT_EQ(log.newToolTip, 1);
}

TEST_F(TrayBus, TheLayoutGivesTheRowsInOrder) {
    menu->show();
    menu->follow(handMadeShell());
    // Disabled rows carry "enabled" as false. Rows that can be clicked leave the property out, as
    // true is the protocol's default.
    const QVariant off = false;
    const QVariant separator = QStringLiteral("separator");
    struct Row {
        QVariantMap properties;
        DBusMenuShortcut shortcut;
    };
    const std::vector<Row> expected{
        {{{QStringLiteral("label"), QStringLiteral("Tovlin · 14__1")}, {QStringLiteral("enabled"), off}}, {}},
        {{{QStringLiteral("type"), separator}}, {}},
        {{{QStringLiteral("label"), QStringLiteral("Match found!")}, {QStringLiteral("enabled"), off}}, {}},
        {{{QStringLiteral("label"), QStringLiteral("Accepting…")}, {QStringLiteral("enabled"), off}}, {}},
        {{{QStringLiteral("type"), separator}}, {}},
        {{{QStringLiteral("label"), QStringLiteral("In the lobby")}, {QStringLiteral("enabled"), off}}, {}},
        {{{QStringLiteral("label"), QStringLiteral("Recording__on")}, {QStringLiteral("enabled"), off}}, {}},
        {{{QStringLiteral("type"), separator}}, {}},
        {{{QStringLiteral("label"), QStringLiteral("Open Tovlin")}}, {}},
        {{{QStringLiteral("label"), QStringLiteral("Settings…")}}, {{QStringLiteral("Control"), QStringLiteral("comma")}}},
        {{{QStringLiteral("type"), separator}}, {}},
        {{{QStringLiteral("label"), QStringLiteral("Quit Tovlin")}}, {{QStringLiteral("Control"), QStringLiteral("q")}}},
    };
    ASSERT_EQ(menu->items().size(), expected.size());

    uint revision = 0;
    const DBusMenuLayout root = layout(&revision);
    EXPECT_EQ(root.id, 0);
    EXPECT_EQ(root.properties.value(QStringLiteral("children-display")), QStringLiteral("submenu"));
    // Fatal, because the loop indexes the children by the expected rows.
    ASSERT_EQ(root.children.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const auto row = root.children[static_cast<qsizetype>(i)].value<DBusMenuLayout>();
        // Ids follow the position from 1, since 0 is the root: "Settings…" at index 9 has id 10
        // and "Quit Tovlin" at index 11 has id 12. The clicks in the next test use these numbers.
        EXPECT_EQ(row.id, static_cast<int>(i) + 1);
        EXPECT_TRUE(row.children.isEmpty());
        QVariantMap properties = row.properties;
        // Taken out of the map because it is still an undecoded argument and cannot be compared by
        // value. What is left is compared as a whole, so an unexpected extra property fails too.
        const QVariant shortcut = properties.take(QStringLiteral("shortcut"));
        // The status row alone carries its picture: the connection dot.
        const QVariant icon = properties.take(QStringLiteral("icon-data"));
        EXPECT_EQ(icon.isValid(), i == 5);
        if (icon.isValid()) {
            EXPECT_FALSE(QImage::fromData(icon.toByteArray(), "PNG").isNull());
        }
        EXPECT_EQ(properties, expected[i].properties) << properties.value(QStringLiteral("label")).toString().toStdString();
        if (expected[i].shortcut.isEmpty()) {
            EXPECT_FALSE(shortcut.isValid());
        } else {
            const auto argument = shortcut.value<QDBusArgument>();
            // A list of key lists: Control and comma make one chord, written as one inner list.
            EXPECT_EQ(argument.currentSignature(), QStringLiteral("aas"));
            EXPECT_EQ(qdbus_cast<DBusMenuShortcut>(argument), expected[i].shortcut);
        }
    }

    // A row asked alone, and an id the menu does not have.
    const QDBusMessage one = call(QStringLiteral("/MenuBar"), menuInterface, QStringLiteral("GetProperty"),
                                  {12, QStringLiteral("label")});
    ASSERT_EQ(one.type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(one.arguments().constFirst().value<QDBusVariant>().variant(), QStringLiteral("Quit Tovlin"));
    const QDBusMessage missing = call(QStringLiteral("/MenuBar"), menuInterface, QStringLiteral("GetLayout"),
                                      {13, -1, QStringList()});
    // Id 13 is one past the last of the twelve rows. It must give an error rather than an empty
    // layout.
    EXPECT_EQ(missing.type(), QDBusMessage::ErrorMessage);
}

TEST_F(TrayBus, ClicksActAsTheRowsDoAndNewRowsComeWithANewRevision) {
    menu->show();
    SignalLog log;
    ASSERT_TRUE(probe.connect(itemService(), QStringLiteral("/MenuBar"), menuInterface, QStringLiteral("LayoutUpdated"),
                              &log, SLOT(onLayoutUpdated(uint, int))));
    uint before = 0;
    layout(&before);
    menu->follow(handMadeShell());
    // Waiting for the signal first means the new rows are in place when the layout is read again.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return log.layoutRevisions.size() == 1; }));
    uint after = 0;
    layout(&after);
    // A host compares the signal's revision with that of its own layout, so the two must agree.
    EXPECT_EQ(log.layoutRevisions.front(), after);
    EXPECT_GT(after, before);
    menu->follow(handMadeShell());
    tovlin::test::drainEvents();
    EXPECT_EQ(log.layoutRevisions.size(), 1u) << "the same rows again are no new revision";

    // The arguments are the click's screen coordinates, x and y.
    const QDBusMessage activate = call(QStringLiteral("/StatusNotifierItem"), itemInterface, QStringLiteral("Activate"), {3, 4});
    EXPECT_EQ(activate.type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(opens, 1) << "a click on the icon opens the window";

    click(10);  // Settings…
    EXPECT_EQ(m->navigation().page(), view::Page::settings);
    // The settings row does two things: it turns to the page and asks for the window, so the count
    // goes from 1 to 2.
    EXPECT_EQ(opens, 2);
    // Both calls still get a normal reply, which click checks; a disabled row is ignored rather
    // than refused.
    click(4);  // the accept being accepted is disabled
    click(1);  // a text row
    EXPECT_EQ(opens, 2);
    EXPECT_EQ(quits, 0);
    // Quit in a group of events, beside an id the menu does not have.
    const DBusMenuEventList events{{99, QStringLiteral("clicked"), QDBusVariant(0), 0}, {12, QStringLiteral("clicked"), QDBusVariant(0), 0}};
    // The unknown id 99 stands first on purpose: Quit, id 12, must still be carried out after it.
    const QDBusMessage group = call(QStringLiteral("/MenuBar"), menuInterface, QStringLiteral("EventGroup"), {QVariant::fromValue(events)});
    ASSERT_EQ(group.type(), QDBusMessage::ReplyMessage) << group.errorMessage().toStdString();
    // The reply lists just the ids that were not found, so 12 is absent from it.
    EXPECT_EQ(qdbus_cast<QList<int>>(group.arguments().constFirst()), QList<int>{99}) << "the unknown id comes back";
    EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace tovlin::ui

#include "tray_bus_test.moc"
