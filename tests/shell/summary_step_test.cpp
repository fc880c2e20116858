// The after-game summary: waiting for the client's history, then the ended game opened without
// its replay; the new overview's line; and the snapshot's summary part only while it shows.
#include "shell/builders/summary_step.h"

#include "model/champ_select_seam.h"
#include "model/client_connection_seam.h"
#include "model/coach_seam.h"
#include "model/gameflow_seam.h"
#include "model/matches_page.h"
#include "model/matches_page_seam.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "model/stored_games_seam.h"
#include "open_game_fixture.h"
#include "shell/builders/open_game.h"
#include "shell/builders/snapshot_assembly.h"
#include "shell_test_model.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

using L10n::Key;

class SummaryPage : public ::testing::Test {
protected:
    SummaryPage() {
        model::TovlinModel& model = m.model();
        model::test::runningOf(model).set(true);
        model::test::editMatch(model).unsupported.set(false);
        model::test::phaseOf(model).set(model::phases::endOfGame);
        model.navigation().showPage(view::Page::live);
        model::test::gameEndOf(model).set(model::GameEnd{42, 420, std::nullopt});
    }
    void inHistoryAndOpened(bool detailLoaded) {
        model::test::StoredGamesSeam::games(m.model().storedGames()).set({test::openGameRow(42), test::openGameRow(41)});
        model::test::MatchesPageSeam::view(m.model().matchesPage()).mutate([&](model::MatchesView& v) {
            v.open = 42;
            if (detailLoaded) v.detail = test::riftDetail();
            v.replay = client::ReplayState{QStringLiteral("watch"), std::nullopt};
        });
    }
    test::ShellModel m;
};

TEST_F(SummaryPage, WaitsForTheHistoryThenOpensTheGameWithoutItsReplay) {
    view::Summary s = summaryStep(m.model());
    EXPECT_EQ(s.details, L10n::text(Key::summaryDetails, Lang::en).toStdString());
    EXPECT_EQ(s.lobby, L10n::text(Key::summaryLobby, Lang::en).toStdString());
    EXPECT_FALSE(s.open);
    ASSERT_TRUE(s.pending);
    EXPECT_EQ(s.pending->text, L10n::text(Key::summaryLoading, Lang::en).toStdString());
    EXPECT_EQ(s.pending->tint, view::Tint::haze);
    EXPECT_FALSE(s.pending->mark || s.pending->busy);
    EXPECT_EQ(json::encodeText(s),
              R"({"details":"Match details","lobby":"Back to the lobby",)"
              R"("pending":{"text":"The summary comes with the client's match history…","tint":"haze"}})");

    inHistoryAndOpened(false);  // opened, its detail still loading
    EXPECT_TRUE(summaryStep(m.model()).pending);

    inHistoryAndOpened(true);
    s = summaryStep(m.model());
    EXPECT_FALSE(s.pending);
    ASSERT_TRUE(s.open);
    EXPECT_EQ(s.open->game, 42);
    EXPECT_FALSE(s.open->replay);
    EXPECT_TRUE(s.open->end);
    EXPECT_FALSE(s.open->playable);
    view::OpenGame withReplay = openGame(m.model(), test::openGameRow(42));
    ASSERT_TRUE(withReplay.replay);  // the matches list would offer it
    withReplay.replay.reset();
    EXPECT_EQ(*s.open, withReplay);

    // The snapshot carries it, also for a mode without advice and once the client has quit.
    EXPECT_EQ(viewState(m.model()).summary, s);
    model::test::editMatch(m.model()).unsupported.set(true);
    EXPECT_EQ(viewState(m.model()).summary, s);
    model::test::runningOf(m.model()).set(false);
    EXPECT_EQ(viewState(m.model()).summary, s);
    EXPECT_TRUE(summaryShown(m.model()));
}

// An ended game's summary needs no data of the match: with the client gone and the mode not
// known, the step by hand still builds the page, waiting for the history.
TEST(SummaryWithoutMatch, IsBuiltFromTheGameEndAlone) {
    test::ShellModel m;
    model::TovlinModel& model = m.model();
    model.navigation().showPage(view::Page::live);
    model::test::gameEndOf(model).set(model::GameEnd{42, std::nullopt, std::nullopt});
    model.navigation().setManualStep(view::Step::summary);
    ASSERT_FALSE(model.connection().running());
    ASSERT_FALSE(model.current().unsupported.get().has_value());
    EXPECT_TRUE(summaryShown(model));
    const std::optional<view::Summary> shown = viewState(model).summary;
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->pending);
    EXPECT_FALSE(shown->open);
    EXPECT_FALSE(shown->honor);
    EXPECT_FALSE(viewState(model).lobby || viewState(model).game) << "nothing else of the live steps";
}

TEST_F(SummaryPage, TheNewOverviewLine) {
    EXPECT_FALSE(summaryStep(m.model()).coachNew);
    coach::Overview overview;
    overview.position = QStringLiteral("mid");
    overview.games = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    model::test::CoachSeam::newOverview(m.model().coach()).set(overview);
    EXPECT_EQ(summaryStep(m.model()).coachNew,
              L10n::text(Key::coachNewOverview, Lang::en, {QStringLiteral("Mid"), 11}).toStdString() + " \u203A");
}

}  // namespace
}  // namespace tovlin::shell
