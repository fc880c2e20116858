// The round's open-game duties: a game asked to open from elsewhere opens on the first round
// that finds it in the match list, the summary opens the ended game once the history has it,
// and a game due for analysis is analysed automatically once per run.
#include "model/champ_select_seam.h"
#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/navigation.h"
#include "model/recordings.h"
#include "shell/protocol/page_duties.h"

#include "coach/claude_runner.h"
#include "model/coach.h"
#include "model/matches_page.h"
#include "model/matches_page_seam.h"
#include "model/model_rig.h"
#include "model/phase_groups.h"
#include "model/stored_games_seam.h"
#include "settings/app_settings.h"
#include "shell/builders/open_game_view.h"
#include "support/coro_test.h"
#include "support/fake_claude.h"

#include <gtest/gtest.h>

#include <QFile>

namespace tovlin::shell {
namespace {

// Only the id differs between games, so a test can tell which one was opened and nothing else sets
// them apart.
client::RecentGame openGameDutiesGame(std::int64_t id) {
    client::RecentGame g;
    g.gameId = id;
    g.championId = 103;
    g.queueId = 420;
    return g;
}

// The order of the members matters: the reference binds to the rig's model and the duties are
// built on that reference, so the rig has to come first.
struct OpenGameDuties : testing::Test {
    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    model::TovlinModel& m = rig.model();
    PageDuties duties{m};
};

// The first round finds only game 1, so the request for game 2 stays pending and nothing opens.
// Once the list holds game 2, one round opens it, clears the request and hands its id to the
// coach.
TEST_F(OpenGameDuties, AGameAskedForOpensOnceTheMatchListHoldsIt) {
    client::Profile profile;
    profile.name = QStringLiteral("Me#EUW");
    model::test::profileOf(m).set(profile);
    model::test::StoredGamesSeam::games(m.storedGames()).set({openGameDutiesGame(1)});
    m.matchesPage().openGame(2);
    duties.beforeBuild();
    EXPECT_EQ(m.matchesPage().pendingGame(), 2);
    EXPECT_EQ(m.matchesPage().view().open, std::nullopt);

    model::test::StoredGamesSeam::games(m.storedGames()).set({openGameDutiesGame(2), openGameDutiesGame(1)});
    duties.beforeBuild();
    EXPECT_EQ(m.matchesPage().pendingGame(), std::nullopt);
    EXPECT_EQ(m.coach().autoGameId(), 2);
    EXPECT_EQ(m.matchesPage().view().open, 2);
}

// The ended game has id 5. The first round finds only game 1 in the history and must leave the
// page closed instead of opening the latest game it has.
TEST_F(OpenGameDuties, TheSummaryOpensTheEndedGameOnceItIsInTheHistory) {
    model::test::runningOf(m).set(true);
    model::test::editMatch(m).unsupported.set(false);
    model::test::phaseOf(m).set(model::phases::endOfGame);
    m.navigation().showPage(view::Page::live);
    model::test::gameEndOf(m).set(model::GameEnd{5, 420, std::nullopt});
    model::test::StoredGamesSeam::games(m.storedGames()).set({openGameDutiesGame(1)});
    duties.afterBuild(view::ViewState{});
    EXPECT_EQ(m.matchesPage().view().open, std::nullopt);

    model::test::StoredGamesSeam::games(m.storedGames()).set({openGameDutiesGame(5), openGameDutiesGame(1)});
    duties.afterBuild(view::ViewState{});
    EXPECT_EQ(m.matchesPage().view().open, 5);
    duties.afterBuild(view::ViewState{});  // still loading: it is not opened again, which would close it
    EXPECT_EQ(m.matchesPage().view().open, 5);
}

// The place the list was read for is compared with the key of the present state. A newer game
// changes that key, and leaving the matches tab clears the place.
TEST_F(OpenGameDuties, TheRecordingsListFollowsTheMatchesTab) {
    client::Profile profile;
    profile.name = QStringLiteral("Me#EUW");
    model::test::profileOf(m).set(profile);
    model::test::StoredGamesSeam::games(m.storedGames()).set({openGameDutiesGame(1)});
    m.navigation().showPage(view::Page::profile);
    m.navigation().showProfileTab(model::ProfileTab::matches);
    duties.afterBuild(view::ViewState{});
    // The value is dereferenced below, so an empty one has to stop the test here.
    ASSERT_TRUE(m.recordings().recordingsAt());
    EXPECT_EQ(m.recordings().recordingsAt(), m.recordings().recordingsKey());
    // Kept as a copy, because the next round replaces the stored value.
    const QString first = *m.recordings().recordingsAt();

    // A newer game: the list is read again.
    model::test::StoredGamesSeam::games(m.storedGames()).set({openGameDutiesGame(2), openGameDutiesGame(1)});
    duties.afterBuild(view::ViewState{});
    EXPECT_NE(m.recordings().recordingsAt(), first);

    m.navigation().showProfileTab(model::ProfileTab::progress);
    duties.afterBuild(view::ViewState{});
    EXPECT_EQ(m.recordings().recordingsAt(), std::nullopt);
}

// The summary showing game 5 with its detail loaded (the player's line, a gold timeline), the
// on-device coach reviewing automatically; the reviews asked are counted.
struct AutoAnalysis : OpenGameDuties {
    // The order counts. The ended game has to be opened by a round first, and only then does it
    // get a detail. That first round runs with the coach already on but no gold timeline, so it
    // asks for no review and the counter starts at 0.
    AutoAnalysis() {
        model::test::runningOf(m).set(true);
        model::test::editMatch(m).unsupported.set(false);
        model::test::phaseOf(m).set(model::phases::endOfGame);
        m.navigation().showPage(view::Page::live);
        model::test::gameEndOf(m).set(model::GameEnd{5, 420, std::nullopt});
        model::test::StoredGamesSeam::games(m.storedGames()).set({openGameDutiesGame(5)});
        m.settings().setCoach(coach::Engine::apple);
        m.settings().setCoachAuto(true);
        // The captured pointer lives in the lambda object, not in the coroutine's frame, so the
        // function stored in the model has to stay in place while a review runs.
        m.functions.appleAnalysis = [this](QString, Lang) -> QCoro::Task<coach::Review> {
            ++asked;
            co_return coach::Review{};
        };
        duties.afterBuild(view::ViewState{});  // opens the ended game
        records::MatchDetail detail;
        records::MatchDetail::Line own;
        own.id = 1;
        own.championId = 103;
        own.me = true;
        detail.lines = {own};
        detail.gold = {{1, 100}, {2, 250}};
        // Changing the view in place keeps the open game that the round above has set.
        model::test::MatchesPageSeam::view(m.matchesPage()).mutate([&](model::MatchesView& v) { v.detail = detail; });
    }
    // Initialised before the constructor's body runs, so the count covers the rounds made there
    // too.
    int asked = 0;
};

// Two rounds follow each other without waiting, so the second must not ask again while the first
// review may still be running. Once the analysis is stored, the game is no longer due at all.
TEST_F(AutoAnalysis, ADueGameIsAnalysedOnceAndNeverAgainOnceItHasAReview) {
    ASSERT_EQ(m.matchesPage().view().open, 5);
    EXPECT_EQ(autoAnalysisTarget(m), 5);
    duties.afterBuild(view::ViewState{});
    duties.afterBuild(view::ViewState{});
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return m.coach().reviews().count(5) && m.coach().reviews().at(5).analysis; }));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(autoAnalysisTarget(m), std::nullopt) << "a stored review is never asked again";
}

TEST_F(AutoAnalysis, AFailedAutomaticReviewIsNotAskedAgainInTheSameRun) {
    m.functions.appleAnalysis = [this](QString, Lang) -> QCoro::Task<coach::Review> {
        ++asked;
        throw std::runtime_error("no model");
        // Never reached, but it makes the lambda a coroutine. Without it the exception would leave
        // the call directly instead of arriving through the task.
        co_return coach::Review{};
    };
    for (int round = 0; round < 3; ++round) {
        duties.afterBuild(view::ViewState{});
        // Waits until the failed review has stopped working, so the next round is held back by the
        // memory of the attempt and not by a review in progress.
        tovlin::test::spinUntil([&] { return m.coach().reviews().count(5) && !m.coach().reviews().at(5).working; });
    }
    EXPECT_EQ(autoAnalysisTarget(m), 5) << "still due: only the run's memory holds it back";
    EXPECT_EQ(asked, 1);
}

// Each case breaks one condition and restores it afterwards, so a case cannot pass because of an
// earlier one.
TEST_F(AutoAnalysis, NotDueWithTheCoachOffWithoutAGoldTimelineOrInAPreview) {
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"the coach is off", [&] { m.settings().setCoach(coach::Engine::off); }},
        {"automatic review off", [&] { m.settings().setCoachAuto(false); }},
        {"no gold timeline",
         [&] {
             model::test::MatchesPageSeam::view(m.matchesPage()).mutate([](model::MatchesView& v) {
                 v.detail->gold.clear();
             });
         }},
        {"another tab",
         [&] {
             model::test::MatchesPageSeam::view(m.matchesPage()).mutate([](model::MatchesView& v) {
                 v.detailTab = model::MatchesView::DetailTab::damage;
             });
         }},
        {"a preview", [&] { m.setPreview(true); }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        // The whole view is copied, so the detail and the tab that a case changes come back in one
        // step.
        const model::MatchesView before = m.matchesPage().view();
        const bool wasPreview = m.preview();
        change();
        EXPECT_EQ(autoAnalysisTarget(m), std::nullopt);
        duties.afterBuild(view::ViewState{});
        model::test::MatchesPageSeam::view(m.matchesPage()).set(before);
        m.setPreview(wasPreview);
        m.settings().setCoach(coach::Engine::apple);
        m.settings().setCoachAuto(true);
    }
    // The condition is never true, so this waits the full 50 ms and gives a review started by
    // mistake the time to be counted.
    tovlin::test::spinUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_EQ(asked, 0);
}

// The same ended game with this platform's engine, Claude Code, at hand: it spends the
// player's plan, so it never reviews on its own, whatever the stored choice.
struct ClaudeAutoAnalysis : AutoAnalysis {
    // Runs after the base has opened the game and loaded its detail, so everything but the engine
    // is ready for a review. Removing the on-device function leaves Claude Code as the one at
    // hand.
    ClaudeAutoAnalysis() {
        m.functions.appleAnalysis = nullptr;
        m.settings().setCoach(coach::enginePlatform().byDefault());
    }
    tovlin::test::ClaudeAtHome home{tovlin::test::FakeClaude::printLines({QStringLiteral("{}")})};
};

TEST_F(ClaudeAutoAnalysis, ClaudeCodeNeverReviewsAnEndedGameOnItsOwn) {
    struct Case {
        const char* what;
        coach::Engine stored;
        bool automatic;
    };
    const Case cases[] = {
        {"the default engine", coach::Engine::claude, true},
        {"a stored on-device choice", coach::Engine::apple, true},
        {"the automatic coach off", coach::Engine::claude, false},
        {"the coach off", coach::Engine::off, true},
    };
    // The cases below mean nothing if the platform's default is another engine, so the test stops
    // here in that case.
    ASSERT_EQ(m.settings().coach(), coach::Engine::claude);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m.settings().setCoach(c.stored);
        m.settings().setCoachAuto(c.automatic);
        EXPECT_EQ(autoAnalysisTarget(m), std::nullopt);
        duties.afterBuild(view::ViewState{});
        // A review that is running or has failed has an entry too, so no entry means that none was
        // started.
        EXPECT_FALSE(m.coach().reviews().count(5));
        EXPECT_EQ(m.settings().coach(), c.stored) << "the stored choice stays";
    }
    EXPECT_FALSE(QFile::exists(home.fake().file(QStringLiteral("args")))) << "the tool never ran";
    EXPECT_EQ(asked, 0);
}

}  // namespace
}  // namespace tovlin::shell
