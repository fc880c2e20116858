// The system alerts over the rig's model: which change raises which notice, badge, raise and
// announcement, and what the notice's actions do.
#include "model/gameflow_seam.h"
#include "model/recordings_seam.h"
#include "ui/system_alerts.h"

#include "model/client_connection_seam.h"
#include "model/model_rig.h"
#include "model/phase_groups.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "support/coro_test.h"
#include "support/log_capture.h"
#include "support/qt_print.h"
#include "support/private_bus.h"

#include <gtest/gtest.h>

#include <memory>

namespace tovlin::ui {
namespace {

using tovlin::test::drainEvents;
using tovlin::test::spinUntil;
using State = model::ReadyCheckState;

// Keeps what it is asked to show and to close.
class RecordingNotifier : public model::DesktopNotifier {
public:
    // The journal holds posts and withdrawals together in call order, so a test can check their
    // sequence. The posted list holds the whole notices and is not emptied when a test clears the
    // journal.
    void post(const Notice& notice) override { journal.push_back(QStringLiteral("post ") + notice.tag); posted.push_back(notice); }
    void withdraw(const QString& tag) override { journal.push_back(QStringLiteral("withdraw ") + tag); }
    // Stands in for the desktop reporting a clicked action, and runs the connected handlers before
    // it returns.
    void choose(const QString& action) { Q_EMIT actionInvoked(action); }
    std::vector<Notice> posted;
    QStringList journal;
};

// Joins the alerts to a rig model and a notifier that only records. A test sets model state
// through the seams, calls settle(), then reads the journal, the counters and the spoken texts.
class SystemAlertsTest : public ::testing::Test {
protected:
    // The signals are connected before start(), so whatever the alerts emit from their first
    // moment is counted. The window callback reads inFront when it is called, which lets a test
    // change it later.
    void SetUp() override {
        m = &rig.model();
        model::test::clientOf(*m) = rig.lcuClient();
        m->setShellNotices(true);
        alerts = std::make_unique<SystemAlerts>(*m, notifier);
        alerts->setWindowInFront([this] { return inFront; });
        QObject::connect(alerts.get(), &SystemAlerts::raiseRequested, [this] { ++raises; });
        QObject::connect(alerts.get(), &SystemAlerts::openWindowRequested, [this] { ++opens; });
        QObject::connect(alerts.get(), &SystemAlerts::announced, [this](const QString& t) { spoken.push_back(t); });
        alerts->start();
    }
    // The model's coalesced change reaches the alerts in the next turn.
    void settle() { drainEvents(); }
    // Counts exact entries, so a withdrawal of the same tag is not counted as a post.
    [[nodiscard]] int readyNotices() const {
        return static_cast<int>(notifier->journal.count(QStringLiteral("post ready-check")));
    }

    // Declared before the alerts so that it is destroyed after them: they are built on a reference
    // to its model.
    model::test::ModelRig rig;
    model::TovlinModel* m = nullptr;
    std::shared_ptr<RecordingNotifier> notifier = std::make_shared<RecordingNotifier>();
    std::unique_ptr<SystemAlerts> alerts;
    bool inFront = false;
    int raises = 0;
    int opens = 0;
    QStringList spoken;
};

// Only the phase is set here, never the ready check state, so the notice and the raise both come
// from the phase change. With the window in front and raising on, the notice is dropped but the
// raise is still asked for: 0 notices, 1 raise.
TEST_F(SystemAlertsTest, AReadyCheckIsNotifiedUnlessTheWindowIsInFrontEvenWhenRaising) {
    struct Case {
        bool inFront;
        bool raiseOnReadyCheck;
        int notices;
        int raises;
    };
    // A raise may silently fail, so raising does not replace the notice.
    const Case cases[] = {{false, false, 1, 0}, {false, true, 1, 1}, {true, false, 0, 0}, {true, true, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "in front " << c.inFront << ", raise " << c.raiseOnReadyCheck);
        // Back to the lobby first, so that each case enters the ready check as a real change. What
        // this step itself causes is cleared before the case is measured.
        model::test::phaseOf(*m).set(model::phases::lobby);
        settle();
        notifier->journal.clear();
        raises = 0;
        inFront = c.inFront;
        rig.settings->setRaiseOnReadyCheck(c.raiseOnReadyCheck);
        model::test::phaseOf(*m).set(model::phases::readyCheck);
        settle();
        EXPECT_EQ(readyNotices(), c.notices);
        EXPECT_EQ(raises, c.raises);
    }
    // The posted list runs across the cases, so its front is the notice of the first one, with the
    // window behind and raising off.
    const model::DesktopNotifier::Notice& notice = notifier->posted.front();
    EXPECT_EQ(notice.summary, QStringLiteral("Match found!"));
    EXPECT_EQ(notice.body, QStringLiteral("Accept it here or in the client."));
    EXPECT_TRUE(notice.urgent);
    EXPECT_FALSE(notice.silent);
    // An assertion, because the next line indexes the second action.
    ASSERT_EQ(notice.actions.size(), 2u);
    EXPECT_EQ(notice.actions[1], std::make_pair(QStringLiteral("accept"), QStringLiteral("Accept")));
}

// Follows one notice through a failed accept, a successful one and the next phase. The journal is
// cleared between the steps, so each expectation covers that step alone.
TEST_F(SystemAlertsTest, EveryPhaseChangeAndTheAcceptWithdrawTheReadyCheckNotice) {
    model::test::phaseOf(*m).set(model::phases::readyCheck);
    model::test::readyCheckOf(*m).set(State::open);
    settle();
    EXPECT_EQ(alerts->badge(), QStringLiteral("1"));
    // Both changes were made before one settle(), yet there is a single post. The withdrawal comes
    // first because entering any new phase clears the old notice before a new one is shown.
    EXPECT_EQ(notifier->journal, (QStringList{QStringLiteral("withdraw ready-check"), QStringLiteral("post ready-check")}));

    notifier->journal.clear();
    // After a failure the player still has to accept, so neither the notice nor the badge may go.
    model::test::readyCheckOf(*m).set(State::failed);
    settle();
    EXPECT_TRUE(notifier->journal.isEmpty()) << "a failed accept keeps the notice";
    EXPECT_EQ(alerts->badge(), QStringLiteral("1"));

    model::test::readyCheckOf(*m).set(State::accepted);
    settle();
    EXPECT_EQ(notifier->journal, (QStringList{QStringLiteral("withdraw ready-check")}));
    EXPECT_EQ(alerts->badge(), QString());

    notifier->journal.clear();
    model::test::phaseOf(*m).set(model::phases::champSelect);
    settle();
    // The accept has already withdrawn the notice, and the phase change withdraws it again: the
    // withdrawal does not depend on a notice still being up.
    EXPECT_EQ(notifier->journal, (QStringList{QStringLiteral("withdraw ready-check")}));
}

// The steps share one model and must run in this order, since what is said depends on the state
// before. Accepting is silent after open or failed, but after no check at all it is the first sign
// of a new one, so the last step says "Match found!".
TEST_F(SystemAlertsTest, TheReadyCheckIsAnnouncedAtItsTurns) {
    const std::pair<std::optional<State>, const char*> steps[] = {
        {State::open, "Match found!"},
        {State::accepting, nullptr},  // a move between open and accepting says nothing
        {State::failed, "Couldn't accept. Accept it in the client."},
        {State::accepting, nullptr},
        {State::accepted, "Accepted. Waiting for the others."},
        {std::nullopt, nullptr},
        {State::accepting, "Match found!"},
    };
    for (const auto& [state, text] : steps) {
        spoken.clear();
        model::test::readyCheckOf(*m).set(state);
        settle();
        EXPECT_EQ(spoken, text ? QStringList{QString::fromUtf8(text)} : QStringList{});
    }
}

// The alerts follow the model's count of full notices, not the folder's size. Raising the count by
// one posts once, a larger size alone posts nothing, and the next raise posts the second notice.
TEST_F(SystemAlertsTest, AFullRecordingsFolderIsToldOncePerNewNotice) {
    tovlin::model::test::RecordingsSeam::recordingsBytes(m->recordings()).set(60'000'000'000);
    tovlin::model::test::RecordingsSeam::fullNotices(m->recordings()).set(m->recordings().fullNotices() + 1);
    // Taken before the size changes again, so the summary is compared with the text that belonged
    // to the moment of the notice.
    const QString full = m->recordings().recordLimitText();
    settle();
    tovlin::model::test::RecordingsSeam::recordingsBytes(m->recordings()).set(61'000'000'000);  // still full: the model makes no new notice
    settle();
    ASSERT_EQ(notifier->posted.size(), 1u);
    const model::DesktopNotifier::Notice& notice = notifier->posted.front();
    EXPECT_EQ(notice.tag, QStringLiteral("recordings-full"));
    EXPECT_EQ(notice.summary, full);
    EXPECT_EQ(notice.body, QStringLiteral("Tovlin keeps recording; delete or move recordings on Profile › Matches."));
    EXPECT_TRUE(notice.silent);
    EXPECT_TRUE(notice.actions.empty());
    tovlin::model::test::RecordingsSeam::fullNotices(m->recordings()).set(m->recordings().fullNotices() + 1);
    settle();
    EXPECT_EQ(notifier->posted.size(), 2u);
}

// The switch is turned off after start() and still takes effect. An empty journal means that
// withdrawals are held back too, not only posts.
TEST_F(SystemAlertsTest, WithNoticesOffNothingIsPostedButBadgeRaiseAndAnnouncementsFollow) {
    m->setShellNotices(false);  // a preview
    rig.settings->setRaiseOnReadyCheck(true);
    model::test::phaseOf(*m).set(model::phases::readyCheck);
    model::test::readyCheckOf(*m).set(State::open);
    tovlin::model::test::RecordingsSeam::fullNotices(m->recordings()).set(m->recordings().fullNotices() + 1);
    settle();
    model::test::phaseOf(*m).set(model::phases::lobby);
    settle();
    EXPECT_TRUE(notifier->journal.isEmpty());
    // Only the phase went back to the lobby. The ready check state is still open, and the badge
    // follows that state.
    EXPECT_EQ(alerts->badge(), QStringLiteral("1"));
    EXPECT_EQ(raises, 1);
    EXPECT_EQ(spoken, QStringList{QStringLiteral("Match found!")});
}

// The language changes after the alerts have started, so the texts must be looked up when the
// notice is made.
TEST_F(SystemAlertsTest, TheNoticeSpeaksTheSettingsLanguage) {
    rig.settings->setLang(Lang::hu);
    model::test::phaseOf(*m).set(model::phases::readyCheck);
    settle();
    ASSERT_EQ(notifier->posted.size(), 1u);
    EXPECT_EQ(notifier->posted[0].summary, QStringLiteral("Létrejött a meccs!"));
    EXPECT_EQ(notifier->posted[0].actions[1].second, QStringLiteral("Elfogadás"));
}

TEST_F(SystemAlertsTest, OnlyTheExactAcceptActionAcceptsAndTheClickOpensTheWindow) {
    model::test::phaseOf(*m).set(model::phases::readyCheck);
    model::test::readyCheckOf(*m).set(State::open);
    settle();
    // Of these five only "default" opens the window, hence one open. The others differ from
    // "accept" in case, a trailing space or length and must do nothing.
    for (const char* other : {"default", "Accept", "accept ", "", "accept-all"}) notifier->choose(QString::fromUtf8(other));
    EXPECT_EQ(m->gameflow().readyCheck(), State::open);
    EXPECT_EQ(opens, 1);
    notifier->choose(QStringLiteral("accept"));
    // The state moves within the call itself, while the request to the client goes out later and
    // has to be waited for.
    EXPECT_EQ(m->gameflow().readyCheck(), State::accepting);
    EXPECT_TRUE(spinUntil([&] { return rig.requestsTo("/lol-matchmaking/v1/ready-check") > 0; }));
    EXPECT_EQ(opens, 1);
}

// The log capture is made first so that it sees the refusal.
TEST_F(SystemAlertsTest, AnAcceptWhenNoReadyCheckIsOpenIsRefusedAsOnTheInputPath) {
    tovlin::test::LogCapture logs;
    model::test::phaseOf(*m).set(model::phases::lobby);
    settle();
    notifier->choose(QStringLiteral("accept"));
    // Gives a request wrongly queued by the action the chance to go out before the count is
    // expected to be zero.
    drainEvents();
    EXPECT_EQ(m->gameflow().readyCheck(), std::nullopt);
    EXPECT_EQ(rig.requestsTo("/lol-matchmaking/v1/ready-check"), 0);
    EXPECT_EQ(logs.startingWith("notification accept refused: accept: no ready check to accept").size(), 1u);
}

// The same accept, with the real notifier talking to a fake service. Each side has its own
// connection to a private bus, so every effect that crosses it is awaited with spinUntil.
TEST(SystemAlertsOnTheBus, TheServicesAcceptActionAcceptsTheReadyCheck) {
    tovlin::test::PrivateBus bus;
    if (!bus.running()) GTEST_SKIP() << "dbus-daemon is not installed (Debian package dbus): no private bus";
    QDBusConnection server = bus.connect(QStringLiteral("service"));
    tovlin::test::FakeNotificationService service;
    ASSERT_TRUE(service.serve(server));
    model::test::ModelRig rig;
    model::TovlinModel& m = rig.model();
    model::test::clientOf(m) = rig.lcuClient();
    m.setShellNotices(true);
    SystemAlerts alerts(m, std::make_shared<model::FreedesktopNotifier>(bus.connect(QStringLiteral("program"))));
    alerts.start();
    model::test::phaseOf(m).set(model::phases::readyCheck);
    model::test::readyCheckOf(m).set(State::open);
    ASSERT_TRUE(spinUntil([&] { return service.calls.size() == 1; }));
    // The bus carries the actions as one flat list in which each key is followed by its label.
    EXPECT_EQ(service.calls[0].actions, (QStringList{QStringLiteral("default"), QStringLiteral("Open Tovlin"),
                                                     QStringLiteral("accept"), QStringLiteral("Accept")}));
    // The service has seen the call, but its reply with the notice's id may still be on the way.
    // The notifier needs that id to recognise the action sent next.
    drainEvents();
    Q_EMIT service.ActionInvoked(7, QStringLiteral("accept"));
    EXPECT_TRUE(spinUntil([&] { return m.gameflow().readyCheck() == State::accepting; }));
    model::test::readyCheckOf(m).set(State::accepted);
    // Accepting withdraws the notice, which reaches the service as a close of the same id, 7.
    EXPECT_TRUE(spinUntil([&] { return service.closed == std::vector<uint>{7}; }));
}

}  // namespace
}  // namespace tovlin::ui
