// The round's open-game duties: a game asked to open from elsewhere opens on the first round
// that finds it in the match list, and the summary opens the ended game once the history has it.
#include "shell/page_duties.h"

#include "model/model_rig.h"
#include "model/phase_groups.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

client::RecentGame game(std::int64_t id) {
    client::RecentGame g;
    g.gameId = id;
    g.championId = 103;
    g.queueId = 420;
    return g;
}

struct OpenGameDuties : testing::Test {
    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    model::TovlinModel& m = rig.model();
    PageDuties duties{m};
};

TEST_F(OpenGameDuties, AGameAskedForOpensOnceTheMatchListHoldsIt) {
    client::Profile profile;
    profile.name = QStringLiteral("Me#EUW");
    m.profile.set(profile);
    m.storedMatches.set({game(1)});
    m.openGame(2);
    duties.beforeBuild();
    EXPECT_EQ(m.openGameId.get(), 2);
    EXPECT_EQ(m.matchesView->open, std::nullopt);

    m.storedMatches.set({game(2), game(1)});
    duties.beforeBuild();
    EXPECT_EQ(m.openGameId.get(), std::nullopt);
    EXPECT_EQ(m.autoGameId.get(), 2);
    EXPECT_EQ(m.matchesView->open, 2);
}

TEST_F(OpenGameDuties, TheSummaryOpensTheEndedGameOnceItIsInTheHistory) {
    m.clientRunning.set(true);
    m.current().unsupported.set(false);
    m.phase.set(model::phases::endOfGame);
    m.page.set(view::Page::live);
    m.gameEnd.set(model::GameEnd{5, 420, std::nullopt});
    m.storedMatches.set({game(1)});
    duties.afterBuild(view::ViewState{});
    EXPECT_EQ(m.matchesView->open, std::nullopt);

    m.storedMatches.set({game(5), game(1)});
    duties.afterBuild(view::ViewState{});
    EXPECT_EQ(m.matchesView->open, 5);
    duties.afterBuild(view::ViewState{});  // still loading: it is not opened again, which would close it
    EXPECT_EQ(m.matchesView->open, 5);
}

}  // namespace
}  // namespace tovlin::shell
