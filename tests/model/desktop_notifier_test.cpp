// Desktop notices in their freedesktop form, against a notification service on a private
// session bus.
#include "model/desktop_notifier.h"

#include "support/coro_test.h"
#include "support/log_capture.h"
#include "support/private_bus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

#include <gtest/gtest.h>

#include <memory>

namespace tovlin::model {
namespace {

using tovlin::test::spinUntil;
using tovlin::test::FakeNotificationService;
using tovlin::test::PrivateBus;

// Puts a notification service and the notifier on two connections of one private bus, so notices
// and signals travel as real messages without touching the desktop's own session. Invoked actions
// are collected by key in the order they arrive. Without dbus-daemon the tests are skipped, not
// failed.
class FreedesktopNotices : public ::testing::Test {
protected:
    void SetUp() override {
        if (!bus.running()) GTEST_SKIP() << "dbus-daemon is not installed (Debian package dbus): no private bus";
        server = bus.connect(QStringLiteral("service"));
        // The service is on the bus before the notifier exists, so the first post finds someone to
        // answer it.
        ASSERT_TRUE(service.serve(server));
        notifier = std::make_unique<FreedesktopNotifier>(bus.connect(QStringLiteral("program")));
        QObject::connect(notifier.get(), &DesktopNotifier::actionInvoked,
                         [this](const QString& action) { actions.push_back(action); });
    }

    // Declared first and so destroyed last: the notifier, the service and its connection go before
    // the bus they use.
    PrivateBus bus;
    // QDBusConnection has no default constructor; this unnamed one only holds the place until
    // SetUp assigns the real one.
    QDBusConnection server{QString()};
    FakeNotificationService service;
    std::unique_ptr<FreedesktopNotifier> notifier;
    QStringList actions;
};

// Actions travel as one flat list of key and label in turn. Urgency 2 is the specification's
// critical level. A hint is sent only when its flag is set, so each notice must lack the other's
// hint.
TEST_F(FreedesktopNotices, PostsTheNoticeWithItsActionsAndHints) {
    notifier->post({.summary = QStringLiteral("Match found!"), .body = QStringLiteral("Accept it here or in the client."),
                    .actions = {{QStringLiteral("accept"), QStringLiteral("Accept")}}, .urgent = true});
    notifier->post({.summary = QStringLiteral("Full"), .silent = true});
    ASSERT_TRUE(spinUntil([&] { return service.calls.size() == 2; }));
    const FakeNotificationService::Call& call = service.calls.front();
    EXPECT_EQ(call.app, QStringLiteral("Tovlin"));
    EXPECT_EQ(call.summary, QStringLiteral("Match found!"));
    EXPECT_EQ(call.body, QStringLiteral("Accept it here or in the client."));
    EXPECT_EQ(call.actions, (QStringList{QStringLiteral("accept"), QStringLiteral("Accept")}));
    EXPECT_EQ(call.hints.value(QStringLiteral("urgency")).toInt(), 2);
    EXPECT_FALSE(call.hints.contains(QStringLiteral("suppress-sound")));
    EXPECT_FALSE(service.calls[1].hints.contains(QStringLiteral("urgency")));
    EXPECT_TRUE(service.calls[1].hints.value(QStringLiteral("suppress-sound")).toBool());
}

// The service numbers its notices from 7, so the two posts here get 7 and 8. Of the five actions
// sent, only "accept" on 7 while it is shown and "marker" on 8 may arrive.
TEST_F(FreedesktopNotices, OnlyActionsOnItsOwnShownNoticesCount) {
    notifier->post({.summary = QStringLiteral("Match found!"), .actions = {{QStringLiteral("accept"), QStringLiteral("Accept")}}});
    ASSERT_TRUE(spinUntil([&] { return service.calls.size() == 1; }));
    // The service's messages reach the program in order: its reply (id 7) before its signals.
    Q_EMIT service.ActionInvoked(99, QStringLiteral("accept"));  // another program's notice
    Q_EMIT service.ActionInvoked(7, QStringLiteral("accept"));
    Q_EMIT service.NotificationClosed(7, 2);
    Q_EMIT service.ActionInvoked(7, QStringLiteral("late"));  // closed: no longer ours
    notifier->post({.summary = QStringLiteral("Match found!")});
    ASSERT_TRUE(spinUntil([&] { return service.calls.size() == 2; }));
    // An ignored signal leaves nothing to wait for. As messages keep their order, the arrival of
    // this last one proves the earlier ones were dealt with.
    Q_EMIT service.ActionInvoked(8, QStringLiteral("marker"));  // handled after everything above
    ASSERT_TRUE(spinUntil([&] { return actions.contains(QStringLiteral("marker")); }));
    EXPECT_EQ(actions, (QStringList{QStringLiteral("accept"), QStringLiteral("marker")}));
}

// The first post gets id 7, its repeat replaces 7 and keeps that id, and the untagged notice gets
// 8.
TEST_F(FreedesktopNotices, ATaggedNoticeReplacesItsShownOneAndIsWithdrawnByTag) {
    const DesktopNotifier::Notice ready{.summary = QStringLiteral("Match found!"), .tag = QStringLiteral("ready-check")};
    notifier->post(ready);
    ASSERT_TRUE(spinUntil([&] { return service.calls.size() == 1; }));
    // Once an action on id 7 counts, the program has the id.
    Q_EMIT service.ActionInvoked(7, QStringLiteral("probe"));
    // Posting again before the id is known would leave nothing to replace, so the test waits for
    // proof that the reply has come.
    ASSERT_TRUE(spinUntil([&] { return actions.contains(QStringLiteral("probe")); }));
    // Cleared so that the next wait for "probe" can't be met by this one.
    actions.clear();
    notifier->post(ready);
    notifier->post({.summary = QStringLiteral("other")});
    ASSERT_TRUE(spinUntil([&] { return service.calls.size() == 3; }));
    EXPECT_EQ(service.calls[0].replaces, 0u);
    EXPECT_EQ(service.calls[1].replaces, 7u) << "the shown notice of the tag is replaced";
    EXPECT_EQ(service.calls[2].replaces, 0u);
    Q_EMIT service.ActionInvoked(8, QStringLiteral("probe"));  // after both answers
    ASSERT_TRUE(spinUntil([&] { return actions.contains(QStringLiteral("probe")); }));
    actions.clear();

    notifier->withdraw(QStringLiteral("ready-check"));
    notifier->withdraw(QStringLiteral("ready-check"));  // nothing shown any more
    notifier->withdraw(QStringLiteral("recordings-full"));
    ASSERT_TRUE(spinUntil([&] { return !service.closed.empty(); }));
    // Gives a wrong second close time to arrive before the count. Three withdrawals must lead to
    // one close, since the second finds nothing shown and the third names a tag that was not
    // posted.
    tovlin::test::drainEvents();
    EXPECT_EQ(service.closed, (std::vector<uint>{7}));
    Q_EMIT service.ActionInvoked(7, QStringLiteral("accept"));  // a withdrawn notice is no longer ours
    Q_EMIT service.ActionInvoked(8, QStringLiteral("marker"));
    ASSERT_TRUE(spinUntil([&] { return actions.contains(QStringLiteral("marker")); }));
    EXPECT_EQ(actions, (QStringList{QStringLiteral("marker")}));
}

// At the withdrawal the notice has no id yet, so there is nothing to close by. The wish has to be
// kept until the reply names 7 and the close can be sent.
TEST_F(FreedesktopNotices, AWithdrawBeforeTheServiceAnsweredClosesTheNoticeOnceNamed) {
    notifier->post({.summary = QStringLiteral("Match found!"), .tag = QStringLiteral("ready-check")});
    notifier->withdraw(QStringLiteral("ready-check"));
    ASSERT_TRUE(spinUntil([&] { return !service.closed.empty(); }));
    EXPECT_EQ(service.closed, (std::vector<uint>{7}));
}

// Nobody owns the notification name on this bus, so both posts are refused. The withdrawal covers
// a tag whose notice was not shown.
TEST(FreedesktopNoticesWithoutService, AFailedPostIsLoggedOnce) {
    PrivateBus bus;
    if (!bus.running()) GTEST_SKIP() << "dbus-daemon is not installed (Debian package dbus): no private bus";
    tovlin::test::LogCapture logs;
    FreedesktopNotifier notifier(bus.connect(QStringLiteral("alone")));
    notifier.post({.summary = QStringLiteral("one")});
    notifier.post({.summary = QStringLiteral("two"), .tag = QStringLiteral("ready-check")});
    notifier.withdraw(QStringLiteral("ready-check"));
    // The bus answers in order: once this round trip is back, both refusals are in.
    QDBusConnection check = bus.connect(QStringLiteral("alone"));
    (void)check.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications"));
    EXPECT_TRUE(spinUntil([&] { return !logs.startingWith("notification not shown: ").empty(); }));
    // Lets the second refusal be handled before the lines are counted, or a repeated line could be
    // missed.
    tovlin::test::drainEvents();
    EXPECT_EQ(logs.startingWith("notification not shown: ").size(), 1u) << "one line, not one per notice";
}

}  // namespace
}  // namespace tovlin::model
