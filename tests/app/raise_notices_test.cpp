// The raise moments of the model turned into desktop notices.
#include "app/raise_notices.h"

#include "model/champ_select_seam.h"
#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/model_rig.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "settings/app_settings.h"
#include "support/coro_test.h"

#include <gtest/gtest.h>

#include <memory>

namespace tovlin::app {
namespace {

using tovlin::test::spinUntil;

// Keeps what it is asked to show.
class RecordingNotifier : public model::DesktopNotifier {
public:
    // Notices stay in the order they were posted, so the tests can count them and read one by its
    // index.
    void post(const Notice& notice) override { posted.push_back(notice); }
    void withdraw(const QString&) override {}
    // Plays the part of a pressed notice button: the signal carries the action's key, not its
    // label.
    void choose(const QString& action) { Q_EMIT actionInvoked(action); }
    std::vector<Notice> posted;
};

// The fixture builds the notices but leaves them unstarted. Each test calls start() itself, which
// lets one of them raise a moment beforehand.
class RaiseNoticesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m = &rig.model();
        model::test::clientOf(*m) = rig.lcuClient();
        notices = std::make_unique<RaiseNotices>(*m, notifier);
        m->navigation().takeRaise();  // the first look only notes the moment
    }
    // The sender's round: a new moment becomes a raise, announced in the next turn.
    void round() {
        m->navigation().takeRaise();
        tovlin::test::drainEvents();
    }

    // Members are destroyed in reverse order, so the notices go first, while the notifier and the
    // rig that owns the model they refer to still exist. Keep the rig on top.
    model::test::ModelRig rig;
    model::TovlinModel* m = nullptr;
    std::shared_ptr<RecordingNotifier> notifier = std::make_shared<RecordingNotifier>();
    std::unique_ptr<RaiseNotices> notices;
};

TEST_F(RaiseNoticesTest, EachRaiseMomentPostsOneNotice) {
    rig.settings->setRaiseOnReadyCheck(true);
    rig.settings->setRaiseOnGameEnd(true);
    notices->start();

    model::test::phaseOf(*m).set(model::phases::readyCheck);
    round();
    round();  // the same moment again: no second notice
    ASSERT_EQ(notifier->posted.size(), 1u);
    // The whole notice is compared, so an extra action or a changed key fails here as well as a
    // changed text.
    EXPECT_EQ(notifier->posted[0], (model::DesktopNotifier::Notice{.summary = QStringLiteral("Match found!"),
                                                            .body = QStringLiteral("Accept it here or in the client."),
                                                            .actions = {{QStringLiteral("accept"), QStringLiteral("Accept")}}}));

    model::test::phaseOf(*m).set(model::phases::endOfGame);
    model::test::editMatch(*m).unsupported.set(false);
    round();
    ASSERT_EQ(notifier->posted.size(), 2u);
    EXPECT_EQ(notifier->posted[1].summary, QStringLiteral("Game over: see it on the Matches page"));
    EXPECT_TRUE(notifier->posted[1].actions.empty());

    // The language changes after start(), so the Hungarian summary shows that the text is chosen
    // when a notice is posted. The phase comes from the end of the game, which makes this ready
    // check a new moment.
    rig.settings->setLang(Lang::hu);
    model::test::phaseOf(*m).set(model::phases::readyCheck);
    round();
    ASSERT_EQ(notifier->posted.size(), 3u);
    EXPECT_EQ(notifier->posted[2].summary, QStringLiteral("Létrejött a meccs!"));
}

TEST_F(RaiseNoticesTest, NothingBeforeStartOrForAMomentSwitchedOff) {
    rig.settings->setRaiseOnReadyCheck(true);
    model::test::phaseOf(*m).set(model::phases::readyCheck);
    round();  // before start
    notices->start();
    rig.settings->setRaiseOnReadyCheck(false);
    // Leaving for the lobby makes the next ready check a new moment. Without this round the phase
    // would not change, and the silence would prove nothing about the switch.
    model::test::phaseOf(*m).set(model::phases::lobby);
    round();
    model::test::phaseOf(*m).set(model::phases::readyCheck);
    round();
    EXPECT_TRUE(notifier->posted.empty());
}

TEST_F(RaiseNoticesTest, TheAcceptActionAcceptsTheReadyCheck) {
    notices->start();
    model::test::phaseOf(*m).set(model::phases::readyCheck);
    model::test::readyCheckOf(*m).set(model::ReadyCheckState::open);
    notifier->choose(QStringLiteral("default"));
    EXPECT_EQ(m->gameflow().readyCheck(), model::ReadyCheckState::open) << "only the accept action accepts";
    notifier->choose(QStringLiteral("accept"));
    // Checked without turning the event loop: the state moves to accepting within the signal
    // itself, while the request is only waited for below.
    EXPECT_EQ(m->gameflow().readyCheck(), model::ReadyCheckState::accepting);
    EXPECT_TRUE(spinUntil([&] { return rig.requestsTo("/lol-matchmaking/v1/ready-check") > 0; }));
}

}  // namespace
}  // namespace tovlin::app
