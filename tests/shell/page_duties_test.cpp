// The round's own duties: the recording access asked again while refused, the raise, the
// automatic-open flag, the champions page's data dropped on leaving and the coach page's
// load following its key; and where the sender runs them in its round.
#include "model/gameflow_seam.h"
#include "model/recordings_seam.h"
#include "shell/protocol/page_duties.h"

#include "model/champion_page_seam.h"
#include "model/coach_seam.h"
#include "model/model_rig.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "settings/app_settings.h"
#include "support/coro_test.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

using std::chrono::milliseconds;
using model::TovlinModel;

// Tests the duties on a model without a store or a client. The rig is declared before the duties,
// so it is destroyed after them and the model outlives the object built on it.
class PageDutiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m = &rig.model();
        duties = std::make_unique<PageDuties>(*m);
    }
    // Runs only the last duty of a round, so the tests using it cannot owe their result to the
    // other two.
    void afterSnapshot() { duties->afterSnapshot(view::ViewState{}); }

    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    TovlinModel* m = nullptr;
    std::unique_ptr<PageDuties> duties;
};

TEST_F(PageDutiesTest, RecordingAccessIsAskedAgainEveryTwoSecondsWhileRefused) {
    int asked = 0;
    m->functions.screenCapture = model::ScreenCapture{[&] {
                                                          ++asked;
                                                          return false;
                                                      },
                                                      {}, {}, {}};
    // The longest wait a caller would accept. It comes back unchanged when no duty is waiting, and
    // a shorter time comes back when one is.
    const milliseconds longest{5000};
    EXPECT_EQ(duties->nextDue(longest), longest) << "recording off";

    rig.settings->setRecordGames(true);
    EXPECT_EQ(duties->nextDue(longest), longest) << "permission never asked: nothing to recheck";
    // A refusal is a third state besides permitted and never asked. Only the refusal starts the
    // two-second rechecks.
    tovlin::model::test::RecordingsSeam::recordPermitted(m->recordings()).set(false);
    EXPECT_EQ(duties->nextDue(longest), milliseconds(2000));

    // 1500 of the 2000 ms have passed, which leaves 500. The round run at this point must not ask
    // early.
    rig.advance(milliseconds(1500));
    EXPECT_EQ(duties->nextDue(longest), milliseconds(500));
    duties->beforeBuild();
    EXPECT_EQ(asked, 0) << "not yet due";

    // 1500 + 500 reaches the full 2000 ms, so this round asks once. The wait starts again from
    // here, and a further round at the same moment does not ask.
    rig.advance(milliseconds(500));
    duties->beforeBuild();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(duties->nextDue(longest), milliseconds(2000)) << "counted from this check";
    duties->beforeBuild();
    EXPECT_EQ(asked, 1);

    // 2600 ms is past the 2000 ms wait, so the time left may be negative. Callers must be ready
    // for a value of zero or less.
    rig.advance(milliseconds(2600));
    EXPECT_LE(duties->nextDue(longest), milliseconds(0)) << "overdue: the sender waits its interval";
    // Permission arrives while a check is overdue. The count staying at 1 shows that the
    // permission is looked at before asking, not just the clock.
    tovlin::model::test::RecordingsSeam::recordPermitted(m->recordings()).set(true);
    duties->beforeBuild();
    EXPECT_EQ(asked, 1) << "permitted now: no more asks";
}

TEST_F(PageDutiesTest, ANewRaiseMomentBecomesTheRaise) {
    rig.settings->setRaiseOnReadyCheck(true);
    // A round before the phase changes shows that switching the setting on does not raise by
    // itself.
    duties->beforeBuild();
    EXPECT_EQ(m->navigation().raises(), 0);
    model::test::phaseOf(*m).set(model::phases::readyCheck);
    duties->beforeBuild();
    EXPECT_EQ(m->navigation().raises(), 1);
    EXPECT_EQ(m->navigation().raised(), model::RaiseMoment::readyCheck);
    // The ready check still stands in this round. The counter moves when the moment changes, not
    // for as long as it lasts, or the window would be raised again in each round.
    duties->beforeBuild();
    EXPECT_EQ(m->navigation().raises(), 1) << "the same moment raises once";
}

TEST_F(PageDutiesTest, TheAutomaticallyOpenedGameLastsWhileTheMatchesTabShows) {
    m->navigation().showPage(view::Page::profile);
    m->navigation().showProfileTab(model::ProfileTab::matches);
    // Set through the seam, as if the game had been opened automatically. The first round keeps it
    // because the matches tab shows; the round after the tab change clears it.
    model::test::CoachSeam::autoGameId(m->coach()).set(7);
    duties->afterBuild(view::ViewState{});
    EXPECT_EQ(m->coach().autoGameId(), 7);
    m->navigation().showProfileTab(model::ProfileTab::overview);
    duties->afterBuild(view::ViewState{});
    EXPECT_EQ(m->coach().autoGameId(), std::nullopt);
}

TEST_F(PageDutiesTest, LeavingTheChampionsPageDropsItsData) {
    // Fills the page's data without loading anything. It is used twice: once while the page shows
    // and once after it has been left.
    const auto fill = [this] {
        model::test::ChampionPageSeam::partners(m->championPage()).set(model::ChampionPage::KeyedSynergies{QStringLiteral("103@mid"), std::nullopt});
        model::test::ChampionPageSeam::augmentRanks(m->championPage()).set(model::ChampionPage::AugmentRanks{103, Lang::en, std::nullopt});
        model::test::ChampionPageSeam::itemChanges(m->championPage()).set(std::optional<model::ChampionPage::ItemChanges>());
        model::test::ChampionPageSeam::skin(m->championPage()).set(2);
    };
    m->navigation().showPage(view::Page::champions);
    fill();
    afterSnapshot();
    EXPECT_TRUE(m->championPage().partners().has_value()) << "still shown";
    EXPECT_EQ(m->championPage().skin(), 2);

    // Changing the page drops nothing by itself. The data go in the next afterSnapshot, and the
    // chosen skin goes with them.
    m->navigation().showPage(view::Page::live);
    afterSnapshot();
    EXPECT_FALSE(m->championPage().partners().has_value());
    EXPECT_FALSE(m->championPage().augmentRanks().has_value());
    EXPECT_FALSE(m->championPage().itemChanges().has_value());
    EXPECT_EQ(m->championPage().skin(), std::nullopt);

    fill();  // loaded elsewhere while the page is away: dropped again in the next round
    afterSnapshot();
    EXPECT_FALSE(m->championPage().partners().has_value());
}

TEST_F(PageDutiesTest, TheCoachPageLoadsWhenItsKeyChanges) {
    afterSnapshot();
    EXPECT_FALSE(m->coach().pageLoad().key()) << "no coach page";

    m->navigation().showPage(view::Page::coach);
    // The chosen position is the first part of the key. The phase shows in its last part, which
    // turns from false to true in champion select further down.
    m->coach().choosePosition(QStringLiteral("jungle"));
    afterSnapshot();
    EXPECT_EQ(m->coach().pageLoad().key(), QStringLiteral("jungle/0/0/false/false"));
    const TaskHandle first = m->coach().pageLoad().task();
    EXPECT_FALSE(first.isEmpty());

    afterSnapshot();
    // Starting a load cancels the one before it, so an untouched first task shows that this round
    // started nothing.
    EXPECT_FALSE(first.isCancelled()) << "the same key loads nothing again";

    model::test::phaseOf(*m).set(model::phases::champSelect);
    afterSnapshot();
    EXPECT_EQ(m->coach().pageLoad().key(), QStringLiteral("jungle/0/0/false/true"));
    EXPECT_TRUE(first.isCancelled()) << "a new key ends the last load";

    // The open pattern is set just before leaving, so that the round has something to close along
    // with the load's key.
    model::test::CoachSeam::openKey(m->coach()).set(QStringLiteral("deaths"));
    m->navigation().showPage(view::Page::live);
    afterSnapshot();
    EXPECT_FALSE(m->coach().pageLoad().key());
    EXPECT_EQ(m->coach().openKey(), std::nullopt) << "the open pattern closes with the page";
}

// Uses the sender with recording callbacks instead of a model, so the list holds nothing but the
// order of the calls.
TEST(PageDutiesInTheSender, EachRoundRunsTheDutiesAroundTheSnapshot) {
    tovlin::test::FakeClock clock;
    ChangeHub hub;
    std::vector<std::string> order;
    SnapshotSender::Duties duties;
    duties.beforeBuild = [&] { order.emplace_back("before"); };
    duties.afterBuild = [&](const view::ViewState&) { order.emplace_back("built"); };
    duties.afterSnapshot = [&](const view::ViewState&) { order.emplace_back("after"); };
    SnapshotSender sender(
        clock, hub,
        [&] {
            order.emplace_back("build");
            return view::ViewState{};
        },
        [&](std::string) { order.emplace_back("send"); }, SenderTiming{}, duties);
    sender.start();
    // The first round runs inside start, without the clock moving. The last duty comes after the
    // sending, so its work does not hold the snapshot back.
    EXPECT_EQ(order, (std::vector<std::string>{"before", "build", "built", "send", "after"}));
    order.clear();
    // One more round falls due in these 5000 ms. The build returns an equal state, so the sending
    // is skipped, but the three duties still run.
    clock.advance(milliseconds(5000));
    EXPECT_EQ(order, (std::vector<std::string>{"before", "build", "built", "after"})) << "unchanged: nothing sent";
}

}  // namespace
}  // namespace tovlin::shell
