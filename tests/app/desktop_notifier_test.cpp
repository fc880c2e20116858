// Desktop notices: the freedesktop form against a notification service on a private session
// bus, and the raise moments of the model turned into notices.
#include "app/desktop_notifier.h"
#include "app/raise_notices.h"

#include "model/model_rig.h"
#include "model/phase_groups.h"
#include "settings/app_settings.h"
#include "support/coro_test.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <memory>

namespace tovlin::app {
namespace {

using tovlin::test::spinUntil;

// A dbus-daemon of its own for one test, listening in a temporary folder.
class PrivateBus {
public:
    // Each early return leaves m_address empty, which running() reports as false, so a missing or
    // failing daemon makes the tests skip instead of fail.
    PrivateBus() {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) return;
        // --nofork keeps the daemon a direct child, so that kill() in the destructor reaches it.
        // --print-address=1 writes the chosen address to standard output, where the first line is
        // read below.
        m_process.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                                 QStringLiteral("--print-address=1"), QStringLiteral("--address=unix:dir=") + m_dir.path()});
        if (!m_process.waitForStarted(5000)) return;
        spinUntil([&] { return m_process.canReadLine(); }, std::chrono::seconds(5));
        m_address = QString::fromUtf8(m_process.readLine()).trimmed();
    }
    ~PrivateBus() {
        // Qt keeps connections by name for the whole process. Without this, the next test asking
        // for "service" would get the connection to this test's dead bus.
        for (const QString& name : m_names) QDBusConnection::disconnectFromBus(name);
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    [[nodiscard]] bool running() const { return !m_address.isEmpty(); }
    // Asking again for a name that is already open returns the same connection, so messages sent
    // through either handle keep their order. A new name opens a separate connection to the
    // daemon.
    QDBusConnection connect(const QString& name) {
        m_names.push_back(name);
        return QDBusConnection::connectToBus(m_address, name);
    }

private:
    tovlin::test::TempDir m_dir;
    QProcess m_process;
    QString m_address;
    QStringList m_names;
};

// The notification service's side: records each Notify call and answers ids from 7 on.
class FakeNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Call {
        QString app;
        QString summary;
        QString body;
        QStringList actions;
    };
    std::vector<Call> calls;

public Q_SLOTS:
    // The unnamed parameters must keep their types and places: a D-Bus call finds its slot by the
    // argument types, and a changed list would no longer match.
    uint Notify(const QString& app, uint, const QString&, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap&, int) {
        calls.push_back({app, summary, body, actions});
        // The size is taken after the push, so the first call answers 7 and the second 8; the
        // tests emit signals with these ids.
        return static_cast<uint>(6 + calls.size());
    }

Q_SIGNALS:
    void ActionInvoked(uint id, const QString& action);
    void NotificationClosed(uint id, uint reason);
};

class FreedesktopNotices : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so `notifier` is never used while
        // null.
        if (!bus.running()) GTEST_SKIP() << "dbus-daemon is not installed (Debian package dbus): no private bus";
        server = bus.connect(QStringLiteral("service"));
        // The object and its name are registered before the notifier exists, so its first post
        // already finds a service. Exporting the signals is what sends the Q_EMIT lines of the
        // tests out on the bus.
        ASSERT_TRUE(server.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                                          QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        ASSERT_TRUE(server.registerService(QStringLiteral("org.freedesktop.Notifications")));
        // The program gets its own connection, so calls and signals really pass through the daemon
        // between two peers.
        notifier = std::make_unique<FreedesktopNotifier>(bus.connect(QStringLiteral("program")));
        QObject::connect(notifier.get(), &DesktopNotifier::actionInvoked,
                         [this](const QString& action) { actions.push_back(action); });
    }

    // Declared first and so destroyed last: the notifier and the service are gone before the
    // daemon is killed.
    PrivateBus bus;
    // QDBusConnection has no default constructor; this unconnected one holds the place until SetUp
    // assigns the real one.
    QDBusConnection server{QString()};
    FakeNotificationService service;
    std::unique_ptr<FreedesktopNotifier> notifier;
    QStringList actions;
};

TEST_F(FreedesktopNotices, PostsTheNoticeWithItsActions) {
    notifier->post({QStringLiteral("Match found!"), QStringLiteral("Accept it here or in the client."),
                    {{QStringLiteral("accept"), QStringLiteral("Accept")}}});
    ASSERT_TRUE(spinUntil([&] { return !service.calls.empty(); }));
    const FakeNotificationService::Call& call = service.calls.front();
    EXPECT_EQ(call.app, QStringLiteral("Tovlin"));
    EXPECT_EQ(call.summary, QStringLiteral("Match found!"));
    EXPECT_EQ(call.body, QStringLiteral("Accept it here or in the client."));
    // The actions travel as one flat list of key and label in turn, so one action makes two
    // strings.
    EXPECT_EQ(call.actions, (QStringList{QStringLiteral("accept"), QStringLiteral("Accept")}));
}

TEST_F(FreedesktopNotices, OnlyActionsOnItsOwnShownNoticesCount) {
    notifier->post({QStringLiteral("Match found!"), {}, {{QStringLiteral("accept"), QStringLiteral("Accept")}}});
    ASSERT_TRUE(spinUntil([&] { return service.calls.size() == 1; }));
    // The service's messages reach the program in order: its reply (id 7) before its signals.
    Q_EMIT service.ActionInvoked(99, QStringLiteral("accept"));  // another program's notice
    // 7 is the id the service gave the first notice, so this action must be passed on.
    Q_EMIT service.ActionInvoked(7, QStringLiteral("accept"));
    Q_EMIT service.NotificationClosed(7, 2);
    Q_EMIT service.ActionInvoked(7, QStringLiteral("late"));  // closed: no longer ours
    notifier->post({QStringLiteral("Match found!"), {}, {}});
    ASSERT_TRUE(spinUntil([&] { return service.calls.size() == 2; }));
    Q_EMIT service.ActionInvoked(8, QStringLiteral("marker"));  // handled after everything above
    // That an action was ignored can only be judged once a later one has arrived. The marker comes
    // last, so 99 and "late" have had their chance by then.
    ASSERT_TRUE(spinUntil([&] { return actions.contains(QStringLiteral("marker")); }));
    EXPECT_EQ(actions, (QStringList{QStringLiteral("accept"), QStringLiteral("marker")}));
}

TEST(FreedesktopNoticesWithoutService, AFailedPostIsLoggedOnce) {
    PrivateBus bus;
    if (!bus.running()) GTEST_SKIP() << "dbus-daemon is not installed (Debian package dbus): no private bus";
    tovlin::test::LogCapture logs;
    FreedesktopNotifier notifier(bus.connect(QStringLiteral("alone")));
    notifier.post({QStringLiteral("one"), {}, {}});
    notifier.post({QStringLiteral("two"), {}, {}});
    // The bus answers in order: once this round trip is back, both refusals are in.
    QDBusConnection check = bus.connect(QStringLiteral("alone"));
    (void)check.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications"));
    EXPECT_TRUE(spinUntil([&] { return !logs.startingWith("notification not shown: ").empty(); }));
    // The wait above ends at the first line; draining lets a second one appear, if there is one,
    // before they are counted.
    tovlin::test::drainEvents();
    EXPECT_EQ(logs.startingWith("notification not shown: ").size(), 1u) << "one line, not one per notice";
}

// Keeps what it is asked to show.
class RecordingNotifier : public DesktopNotifier {
public:
    void post(const Notice& notice) override { posted.push_back(notice); }
    void choose(const QString& action) { Q_EMIT actionInvoked(action); }
    std::vector<Notice> posted;
};

// Drives RaiseNotices with a real model and a notifier that only records. Tests set the phase and
// call round(); nothing is posted until they have called start().
class RaiseNoticesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m = &rig.model();
        // With a client in place, accepting the ready check sends a request that the rig can
        // count.
        m->lcu = rig.lcuClient();
        notices = std::make_unique<RaiseNotices>(*m, notifier);
        m->takeRaise();  // the first look only notes the moment
    }
    // The sender's round: a new moment becomes a raise, announced in the next turn.
    void round() {
        // takeRaise() only compares and marks the raise; the notice is posted while the events are
        // drained, so both calls are needed.
        m->takeRaise();
        tovlin::test::drainEvents();
    }

    model::test::ModelRig rig;
    model::TovlinModel* m = nullptr;
    std::shared_ptr<RecordingNotifier> notifier = std::make_shared<RecordingNotifier>();
    // Declared last and so destroyed first, while the model it refers to still exists.
    std::unique_ptr<RaiseNotices> notices;
};

TEST_F(RaiseNoticesTest, EachRaiseMomentPostsOneNotice) {
    rig.settings->setRaiseOnReadyCheck(true);
    rig.settings->setRaiseOnGameEnd(true);
    notices->start();

    m->phase.set(model::phases::readyCheck);
    round();
    round();  // the same moment again: no second notice
    ASSERT_EQ(notifier->posted.size(), 1u);
    EXPECT_EQ(notifier->posted[0], (DesktopNotifier::Notice{QStringLiteral("Match found!"),
                                                            QStringLiteral("Accept it here or in the client."),
                                                            {{QStringLiteral("accept"), QStringLiteral("Accept")}}}));

    m->phase.set(model::phases::endOfGame);
    m->current().unsupported.set(false);
    round();
    ASSERT_EQ(notifier->posted.size(), 2u);
    EXPECT_EQ(notifier->posted[1].summary, QStringLiteral("Game over: see it on the Matches page"));
    EXPECT_TRUE(notifier->posted[1].actions.empty());

    // The language changes after start(), and the next notice is already Hungarian: the text is
    // chosen when the notice is made. The phase came from the end of the game, so this ready check
    // is a new moment.
    rig.settings->setLang(Lang::hu);
    m->phase.set(model::phases::readyCheck);
    round();
    ASSERT_EQ(notifier->posted.size(), 3u);
    EXPECT_EQ(notifier->posted[2].summary, QStringLiteral("Létrejött a meccs!"));
}

TEST_F(RaiseNoticesTest, NothingBeforeStartOrForAMomentSwitchedOff) {
    rig.settings->setRaiseOnReadyCheck(true);
    m->phase.set(model::phases::readyCheck);
    // This round uses up the moment, so start() must not post it afterwards.
    round();  // before start
    notices->start();
    rig.settings->setRaiseOnReadyCheck(false);
    // Leaving for the lobby makes the next ready check a new moment. Otherwise its silence would
    // prove nothing about the switch.
    m->phase.set(model::phases::lobby);
    round();
    m->phase.set(model::phases::readyCheck);
    round();
    EXPECT_TRUE(notifier->posted.empty());
}

TEST_F(RaiseNoticesTest, TheAcceptActionAcceptsTheReadyCheck) {
    notices->start();
    m->phase.set(model::phases::readyCheck);
    m->readyCheck.set(model::ReadyCheckState::open);
    notifier->choose(QStringLiteral("default"));
    EXPECT_EQ(m->readyCheck.get(), model::ReadyCheckState::open) << "only the accept action accepts";
    notifier->choose(QStringLiteral("accept"));
    // The state changes within the action itself, before the client has answered; the request is
    // only seen later, hence the wait below.
    EXPECT_EQ(m->readyCheck.get(), model::ReadyCheckState::accepting);
    EXPECT_TRUE(spinUntil([&] { return rig.requestsTo("/lol-matchmaking/v1/ready-check") > 0; }));
}

}  // namespace
}  // namespace tovlin::app

#include "desktop_notifier_test.moc"
