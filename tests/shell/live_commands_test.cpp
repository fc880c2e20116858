// The live page's writes and after-game actions, the erase of the stored data and the rune
// editor, dispatched against a model wired to the League client stand-in.
#include "shell/commands/command_dispatch.h"

#include "model/champ_select_seam.h"
#include "model/champion_page_seam.h"
#include "model/client_connection_seam.h"
#include "model/coach_seam.h"
#include "model/gameflow_seam.h"
#include "model/model_rig.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "model/pick_build.h"
#include "model/static_data_seam.h"
#include "model/stored_games_seam.h"
#include "settings/app_settings.h"
#include "support/coro_test.h"
#include "support/text_literals.h"

#include <gtest/gtest.h>

#include <functional>

namespace tovlin::shell {
namespace {

using tovlin::test::q;

namespace c = commands;
using model::TovlinModel;
using LiveCommandsKind = model::ApplyState::Kind;
namespace phases = model::phases;

using LiveCommandsSetup = std::function<void(TovlinModel&)>;
using Check = std::function<void(model::test::ModelRig&, TovlinModel&)>;

// One dispatch: `given` prepares the model, `command` is executed, `refusal` is the exact text
// expected back, and `then` checks the effects. The empty default lets refused cases leave `then`
// out.
struct LiveCommandsCase {
    const char* what;
    Command command;
    LiveCommandsSetup given;
    std::optional<QString> refusal;  // none: carried out
    Check then = [](model::test::ModelRig&, TovlinModel&) {};
};

// Two honorable teammates (one already honored when `honored`) and a bot; two votes.
client::Ballot ballot(bool honored = false) {
    client::Ballot b;
    b.eligibleAllies = std::vector<client::Ballot::Ally>{
        {q("p-1"), 103, q("Ahri"), false}, {q("p-2"), 64, q("Lee Sin"), false}, {q("bot"), 1, q("Annie"), true}};
    // An empty list rather than an absent one: the votes are known and none has been cast.
    b.honoredPlayers = std::vector<client::Ballot::Vote>{};
    if (honored) b.honoredPlayers->push_back({q("p-1")});
    // With one teammate honored, one of the two votes is still left, so a refusal to honor that
    // teammate again cannot come from a lack of votes.
    b.votePool = client::Ballot::Pool{2};
    return b;
}

league::Build electrocute() {
    league::Build build;
    build.position = q("mid");
    build.primaryStyleId = 8100;
    build.subStyleId = 8300;
    // The order matters to the rune tests: indices 0 to 3 are the primary tree's runes, 4 and 5
    // the secondary tree's, and 6 to 8 the shards of rows 0 to 2.
    build.perkIds = {8112, 8143, 8138, 8135, 8304, 8347, 5008, 5008, 5011};
    return build;
}

// The client runs and the match is supported: what every live-page offer starts from.
void live(TovlinModel& m, const QString& phase) {
    model::test::runningOf(m).set(true);
    model::test::editMatch(m).unsupported.set(false);
    model::test::phaseOf(m).set(phase);
}

// The game's end with a recorded game end: the summary is shown.
void summary(TovlinModel& m) {
    live(m, phases::endOfGame);
    // The game end is kept apart from the match, so tables that use this clear it themselves
    // between cases.
    model::test::gameEndOf(m).set(model::GameEnd{42, 420, std::nullopt});
}

// Champion select with the pick's build and the rune trees of the build page.
void pickWithBuild(TovlinModel& m) {
    live(m, phases::champSelect);
    auto data = std::make_shared<gamedata::GameData>(m.gameData());
    // Each tree has four rows, and the runes of electrocute() must all be found here: 8112, 8143,
    // 8138 and 8135 in rows 0 to 3 of tree 8100, then 8304 and 8347 in rows 1 and 2 of tree 8300.
    // Tree 8000 is in neither role, so tests can switch to it.
    data->trees = {{8100, {{8112, 8128}, {8126, 8139, 8143}, {8136, 8138}, {8135, 8105}}},
                   {8300, {{8351, 8369}, {8306, 8304}, {8345, 8347}, {8410, 8352}}},
                   {8000, {{8005, 8008}, {9111, 8009}, {9104, 9105}, {8014, 8017}}}};
    data->styles = {{8300, q("Inspiration")}, {8100, q("Domination")}, {8000, q("Precision")}};
    gamedata::GameData::Champion ahri;
    ahri.alias = ahri.name = ahri.english = q("Ahri");
    data->champions[103] = ahri;
    model::test::setGameData(m, data);
    const client::MyPick pick{103, q("mid"), 4, 14, true};
    model::test::editMatch(m).pick.set(pick);
    // The pick recorded for the build equals the current pick, so the build belongs to the
    // champion being played.
    model::test::editMatch(m).buildPick = pick;
    model::test::editMatch(m).build.set(electrocute());
}

void onBuildPage(TovlinModel& m) {
    pickWithBuild(m);
    // Champion select alone does not bring up the build page; without this step the rune commands
    // are refused.
    m.navigation().setManualStep(view::Step::build);
}

// Eight half-hour games today in the coming game's queue: the break hint shows.
void longDay(model::test::ModelRig& rig, TovlinModel& m) {
    live(m, phases::lobby);
    // Fixes the zone in which days are counted, so that the number of games today does not depend
    // on the machine's own zone.
    model::test::CoachSeam::dayZone(m.coach()) = QTimeZone::utc();
    client::Profile profile;
    for (int i = 0; i < 8; ++i) {
        client::RecentGame g;
        g.win = true;
        g.queueId = 420;
        g.duration = 1800;
        // The games lie half an hour apart, the latest a minute ago. The oldest, i = 7, was played
        // 60 + 12600 = 12660 seconds ago, about three and a half hours, so the rig's clock must be
        // past 03:31 UTC for all eight to fall on one day.
        g.played = Date{rig.now().sinceReference - 60 - 1800.0 * i};
        g.gameId = 100 + i;
        profile.games.push_back(g);
    }
    model::test::profileOf(m).set(profile);
    // The same id as the queueId of the games above: the hint concerns the queue about to be
    // played.
    model::test::queueNameIdOf(m).set(420);
}

class LiveCommands : public ::testing::Test {
protected:
    void SetUp() override {
        m = &rig.model();
        // Connects the model to the rig's client, so that commands which are carried out send
        // their requests there.
        model::test::clientOf(*m) = rig.lcuClient();
    }
    // Resets nothing itself: the tests that loop over a table must clear what the case before left
    // behind.
    void run(const LiveCommandsCase& c) {
        SCOPED_TRACE(c.what);
        c.given(*m);
        // Both the fact of a refusal and its wording are compared; nullopt means the command was
        // carried out. `then` runs after either outcome.
        EXPECT_EQ(Dispatch::execute(c.command, *m), c.refusal);
        c.then(rig, *m);
    }

    model::test::ModelRig rig;
    // Points into the rig, which owns the model; valid from SetUp to the end of the test.
    TovlinModel* m = nullptr;
};

TEST_F(LiveCommands, ApplyNeedsChampionSelectABuildAndAValidPage) {
    const std::vector<LiveCommandsCase> cases{
        {"outside champion select", c::Apply{},
         [](TovlinModel& m) {
             // The refused cases start from a state in which apply would be offered and then
             // change one thing, so each refusal has a single cause.
             pickWithBuild(m);
             model::test::phaseOf(m).set(phases::lobby);
         },
         q("apply: not offered now")},
        {"without a build", c::Apply{},
         [](TovlinModel& m) {
             pickWithBuild(m);
             model::test::editMatch(m).build.set(std::nullopt);
         },
         q("apply: not offered now")},
        {"while applying", c::Apply{},
         [](TovlinModel& m) {
             pickWithBuild(m);
             model::test::editMatch(m).applyState.set(model::ApplyState::of(LiveCommandsKind::applying));
         },
         q("apply: not offered now")},
        {"while the pages are full", c::Apply{},
         [](TovlinModel& m) {
             pickWithBuild(m);
             model::test::editMatch(m).applyState.set(model::ApplyState::of(LiveCommandsKind::pagesFull));
         },
         q("apply: not offered now")},
        {"with an edited page that lacks a rune", c::Apply{},
         [](TovlinModel& m) {
             pickWithBuild(m);
             m.pickBuild().pickRune(8347);  // the secondary rune taken out: five runes left
         },
         q("apply: not offered now")},
        {"after a failed apply", c::Apply{},
         [](TovlinModel& m) {
             pickWithBuild(m);
             // A failure does not block the command, unlike applying and pagesFull: the user may
             // try again.
             model::test::editMatch(m).applyState.set(model::ApplyState::failedWith(q("no")));
         },
         std::nullopt,
         [](auto&, TovlinModel& m) {
             // Read straight after the dispatch, with no wait in between, so the state is still
             // applying and not yet a result.
             EXPECT_TRUE(m.current().applyState->is(LiveCommandsKind::applying)) << "the apply task runs";
         }},
    };
    // One model serves the whole table. Without the reset, the rune taken out in the fifth case
    // could still make the page incomplete in the last one, which expects apply to go through.
    for (const LiveCommandsCase& c : cases) {
        m->resetMatch();
        run(c);
    }
}

TEST_F(LiveCommands, OverwriteOnlyInChampionSelectWithFullPages) {
    const std::vector<LiveCommandsCase> cases{
        {"pages not full", c::Overwrite{}, [](TovlinModel& m) { pickWithBuild(m); }, q("overwrite: not offered now")},
        {"full pages after champion select", c::Overwrite{},
         [](TovlinModel& m) {
             // pagesFull, the state that blocks apply, is the one overwrite needs. The later phase
             // shows that the state alone is not enough once champion select is over.
             pickWithBuild(m);
             model::test::editMatch(m).applyState.set(model::ApplyState::of(LiveCommandsKind::pagesFull));
             model::test::phaseOf(m).set(phases::gameStart);
         },
         q("overwrite: not offered now")},
        {"full pages", c::Overwrite{},
         [](TovlinModel& m) {
             pickWithBuild(m);
             model::test::editMatch(m).applyState.set(model::ApplyState::of(LiveCommandsKind::pagesFull));
         },
         std::nullopt},
    };
    for (const LiveCommandsCase& c : cases) {
        m->resetMatch();
        run(c);
    }
}

TEST_F(LiveCommands, ApplySwiftplayNeedsTheOfferedLobby) {
    // No Swiftplay slots: the lobby is not offered, whatever the settings say.
    live(*m, phases::lobby);
    // Switched on so that the setting cannot be the reason for the refusal.
    rig.settings->setSwiftRunes(true);
    EXPECT_EQ(Dispatch::execute(c::ApplySwiftplay{}, *m), q("applySwiftplay: not offered now"));
}

TEST_F(LiveCommands, HonorFollowsTheShownBallot) {
    const std::vector<LiveCommandsCase> cases{
        {"on the game page after the game", c::Honor{1},
         [](TovlinModel& m) {
             // No game end is recorded, so this phase shows the game page and not the summary. The
             // vote is offered on both.
             live(m, phases::endOfGame);
             model::test::editMatch(m).ballot.set(ballot());
         },
         std::nullopt, [](auto&, TovlinModel& m) { EXPECT_EQ(m.current().honoring.get(), 1) << "the vote is under way"; }},
        {"on the summary", c::Honor{0},
         [](TovlinModel& m) {
             summary(m);
             model::test::editMatch(m).ballot.set(ballot());
         },
         std::nullopt, [](auto&, TovlinModel& m) { EXPECT_EQ(m.current().honoring.get(), 0); }},
        {"an index equal to the number of allies", c::Honor{2},
         [](TovlinModel& m) {
             // The ballot lists three allies, but the bot cannot be honored. That leaves indices 0
             // and 1, so 2 is the first one out of range.
             live(m, phases::endOfGame);
             model::test::editMatch(m).ballot.set(ballot());
         },
         q("honor: not offered now")},
        {"a teammate already honored", c::Honor{0},
         [](TovlinModel& m) {
             live(m, phases::endOfGame);
             // The teammate honored here is p-1, at index 0. An honored ally keeps its index, so
             // the command still points at p-1 and not at the next teammate.
             model::test::editMatch(m).ballot.set(ballot(true));
         },
         q("honor: not offered now")},
        {"while a vote is under way", c::Honor{1},
         [](TovlinModel& m) {
             live(m, phases::endOfGame);
             model::test::editMatch(m).ballot.set(ballot());
             // The vote under way is for index 0, yet index 1 is refused too: one vote at a time.
             model::test::editMatch(m).honoring.set(0);
         },
         q("honor: not offered now")},
        {"with every vote used", c::Honor{1},
         [](TovlinModel& m) {
             live(m, phases::endOfGame);
             client::Ballot b = ballot(true);
             // The vote for p-1 uses up a pool of one. Index 1 is p-2, not yet honored, so the
             // refusal comes from the empty pool.
             b.votePool = client::Ballot::Pool{1};
             model::test::editMatch(m).ballot.set(b);
         },
         q("honor: not offered now")},
        {"off the live page", c::Honor{0},
         [](TovlinModel& m) {
             live(m, phases::endOfGame);
             model::test::editMatch(m).ballot.set(ballot());
             m.navigation().showPage(view::Page::settings);
         },
         q("honor: not offered now")},
        {"without a ballot", c::Honor{0}, [](TovlinModel& m) { live(m, phases::endOfGame); }, q("honor: not offered now")},
    };
    for (const LiveCommandsCase& c : cases) {
        m->resetMatch();
        // Page and game end are not part of the match, so resetting it is not enough: the summary
        // case leaves a game end behind, which would change what the cases after it show.
        m->navigation().showPage(view::Page::live);
        model::test::gameEndOf(*m).set(std::nullopt);
        run(c);
    }
}

TEST_F(LiveCommands, ReconnectAndBackToLobbyStartTheirClientCalls) {
    live(*m, phases::inProgress);
    EXPECT_EQ(Dispatch::execute(c::Reconnect{}, *m), q("reconnect: not offered now")) << "no reconnect shown";
    // From here the phase is right and the page is wrong, then both are right, so the two
    // conditions are checked one at a time.
    model::test::phaseOf(*m).set(phases::reconnect);
    m->navigation().showPage(view::Page::profile);
    EXPECT_EQ(Dispatch::execute(c::Reconnect{}, *m), q("reconnect: not offered now")) << "off the live page";
    m->navigation().showPage(view::Page::live);
    EXPECT_EQ(Dispatch::execute(c::Reconnect{}, *m), std::nullopt);
    EXPECT_TRUE(m->connection().reconnecting());
    EXPECT_TRUE(tovlin::test::spinUntil([&] { return rig.requestsTo("/lol-gameflow/v1/gameflow-phase") > 0; }));

    // Starts a second scenario on the same model, clearing the match before the new phase is set.
    m->resetMatch();
    live(*m, phases::endOfGame);
    EXPECT_EQ(Dispatch::execute(c::BackToLobby{}, *m), q("backToLobby: not offered now")) << "no game end recorded";
    summary(*m);
    EXPECT_EQ(Dispatch::execute(c::BackToLobby{}, *m), std::nullopt);
    // Flag and step are both read without waiting, so the page moves to the lobby step before the
    // client has answered.
    EXPECT_TRUE(m->gameflow().backingToLobby());
    EXPECT_EQ(m->navigation().manualStep(), view::Step::lobby);
}

TEST_F(LiveCommands, SummaryOffers) {
    coach::Overview overview;
    // The lane to look for afterwards: opening the new overview must select this position on the
    // coach page.
    overview.position = q("jungle");
    const std::vector<LiveCommandsCase> cases{
        {"openCoachNew without a new overview", c::OpenCoachNew{}, [](TovlinModel& m) { summary(m); },
         q("openCoachNew: not offered now")},
        {"openCoachNew without the summary", c::OpenCoachNew{},
         [overview](TovlinModel& m) {
             // The overview is there but no game end is recorded, so the summary that carries the
             // button is not shown.
             live(m, phases::endOfGame);
             model::test::CoachSeam::newOverview(m.coach()).set(overview);
         },
         q("openCoachNew: not offered now")},
        {"openCoachNew", c::OpenCoachNew{},
         [overview](TovlinModel& m) {
             summary(m);
             model::test::CoachSeam::newOverview(m.coach()).set(overview);
         },
         std::nullopt,
         [](auto&, TovlinModel& m) {
             EXPECT_EQ(m.navigation().page(), view::Page::coach);
             EXPECT_EQ(m.coach().chosenPosition(), q("jungle"));
         }},
        // The summary asks neither about the mode nor whether the client runs; nor do its buttons.
        {"backToLobby while the mode is not known", c::BackToLobby{},
         [](TovlinModel& m) {
             summary(m);
             model::test::editMatch(m).unsupported.set(std::nullopt);
         },
         std::nullopt, [](auto&, TovlinModel& m) { EXPECT_EQ(m.navigation().manualStep(), view::Step::lobby); }},
        {"backToLobby of a mode without advice", c::BackToLobby{},
         [](TovlinModel& m) {
             summary(m);
             model::test::editMatch(m).unsupported.set(true);
         },
         std::nullopt, [](auto&, TovlinModel& m) { EXPECT_EQ(m.navigation().manualStep(), view::Step::lobby); }},
        {"backToLobby off the live page", c::BackToLobby{},
         [](TovlinModel& m) {
             // The game end is still recorded; the page shown is what makes the button
             // unavailable.
             summary(m);
             m.navigation().showPage(view::Page::profile);
         },
         q("backToLobby: not offered now")},
    };
    for (const LiveCommandsCase& c : cases) {
        // Page, game end and new overview outlive a reset of the match. The successful
        // openCoachNew leaves the coach page open, where the backToLobby cases after it would be
        // refused.
        m->navigation().showPage(view::Page::live);
        model::test::gameEndOf(*m).set(std::nullopt);
        model::test::CoachSeam::newOverview(m->coach()).set(std::nullopt);
        m->resetMatch();
        run(c);
    }
}

TEST_F(LiveCommands, BreakHideHidesTheHintUntilTomorrow) {
    longDay(rig, *m);
    // A step chosen by hand overrides the one that follows from the phase, so the hint's step is
    // not shown although the phase is lobby. Setting nullopt below gives control back to the
    // phase.
    m->navigation().setManualStep(view::Step::game);
    EXPECT_EQ(Dispatch::execute(c::BreakHide{}, *m), q("breakHide: not offered now")) << "not on the lobby step";
    m->navigation().setManualStep(std::nullopt);
    rig.settings->setBreakHint(false);
    EXPECT_EQ(Dispatch::execute(c::BreakHide{}, *m), q("breakHide: not offered now")) << "no hint";
    rig.settings->setBreakHint(true);
    // Makes sure there is a hint to hide; without this the empty hint after the command would
    // prove nothing.
    ASSERT_FALSE(m->coach().breakHint().empty());
    EXPECT_EQ(Dispatch::execute(c::BreakHide{}, *m), std::nullopt);
    EXPECT_TRUE(m->coach().breakHint().empty());
    // The setting holds a Unix time, and one later than the rig's clock keeps the hint hidden.
    EXPECT_GT(rig.settings->breakHidden(), rig.now().unix());
}

TEST_F(LiveCommands, EraseAllOnTheSettingsPage) {
    // Fills two kept results of the champion page, so that the test can tell a refused erase,
    // which leaves them, from one carried out, which must drop them.
    model::test::ChampionPageSeam::buildKept(m->championPage()).set(model::ChampionPage::BuildKept{q("mid"), std::nullopt, {}});
    model::test::ChampionPageSeam::records(m->championPage()).set(model::ChampionPage::ChampionRecords{103, {}});

    EXPECT_EQ(Dispatch::execute(c::EraseAll{}, *m), q("eraseAll: not offered now"));
    m->setPreview(true);
    // The preview would refuse the erase too, but off the settings page the answer is still the
    // general one. The preview's own text appears once the right page is open.
    EXPECT_EQ(Dispatch::execute(c::EraseAll{}, *m), q("eraseAll: not offered now")) << "the page is checked first";
    m->navigation().showPage(view::Page::settings);
    EXPECT_EQ(Dispatch::execute(c::EraseAll{}, *m), q("eraseAll: not in a preview"));
    EXPECT_TRUE(m->championPage().buildKept().has_value()) << "a refusal changes nothing";

    m->setPreview(false);
    // Stands for a failure left from an earlier attempt, which a successful erase has to clear.
    model::test::StoredGamesSeam::eraseFailed(m->storedGames()).set(true);
    // Unlike execute, which gives back the refusal alone, run also returns the lines to send, here
    // the single message that the data is erased.
    const DispatchOutcome outcome = Dispatch::run(c::EraseAll{}, *m);
    EXPECT_EQ(outcome.refusal, std::nullopt);
    EXPECT_EQ(outcome.lines, std::vector<std::string>{R"({"t":"erased"})"});
    EXPECT_FALSE(m->storedGames().eraseFailed());
    // The size is optional, so it must first be known; a size that was merely unset would not show
    // that the store is empty.
    ASSERT_TRUE(m->storedGames().size().has_value());
    EXPECT_EQ(m->storedGames().size()->games, 0);
    EXPECT_FALSE(m->championPage().buildKept().has_value());
    EXPECT_FALSE(m->championPage().records().has_value());
}

TEST(EraseCommand, WithoutAStoreTheEraseIsNotOffered) {
    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false}};
    TovlinModel& m = rig.model();
    // The page is the right one and no preview is set, so the missing store is what causes the
    // refusal.
    m.navigation().showPage(view::Page::settings);
    // A mark in the settings: if the refused command had reset them, the language would no longer
    // be Hungarian.
    rig.settings->setLang(Lang::hu);
    EXPECT_EQ(Dispatch::run(c::EraseAll{}, m).refusal, q("eraseAll: not offered now"));
    EXPECT_EQ(m.storedGames().erasures(), 0);
    EXPECT_EQ(rig.settings->lang(), Lang::hu) << "the refusal changes nothing";
}

TEST_F(LiveCommands, RunesEditTheShownBuild) {
    using gamedata::RunePage;
    // The cases that reach the build page start from electrocute(), with 8100 as the primary and
    // 8300 as the secondary tree. An edit is kept as a separate page, read through
    // editedRunePage().
    const std::vector<LiveCommandsCase> cases{
        {"off the build page", c::Runes{rune::Pick{8128}}, [](TovlinModel& m) { pickWithBuild(m); },
         q("runes: not offered now")},
        {"a rune of the shown trees", c::Runes{rune::Pick{8128}}, onBuildPage, std::nullopt,
         [](auto&, TovlinModel& m) {
             // 8128 shares the first row of tree 8100 with 8112, so it takes that rune's place at
             // index 0 and the other eight entries stay.
             EXPECT_EQ(m.pickBuild().editedRunePage(), RunePage(8100, 8300, {8128, 8143, 8138, 8135, 8304, 8347, 5008, 5008, 5011}));
         }},
        {"a rune of another tree", c::Runes{rune::Pick{8005}}, onBuildPage, q("runes: not on the trees")},
        {"5001 in row 0", c::Runes{rune::Shard{5001, 0}}, onBuildPage, q("runes: not in that row")},
        {"5001 in row 2", c::Runes{rune::Shard{5001, 2}}, onBuildPage, std::nullopt,
         [](auto&, TovlinModel& m) {
             ASSERT_TRUE(m.pickBuild().editedRunePage());
             // Shard row r is stored at index 6 + r, so row 2 is index 8. The same shard is
             // refused for row 0, because each row has its own choices.
             EXPECT_EQ(m.pickBuild().editedRunePage()->perks()[8], 5001);
             EXPECT_EQ(m.pickBuild().editedRunePage()->perks()[7], 5008) << "the other rows stay";
         }},
        {"5005 in row 0", c::Runes{rune::Shard{5005, 0}}, onBuildPage, std::nullopt,
         [](auto&, TovlinModel& m) {
             ASSERT_TRUE(m.pickBuild().editedRunePage());
             // Row 0 is index 6, where the build had 5008.
             EXPECT_EQ(m.pickBuild().editedRunePage()->perks()[6], 5005);
         }},
        {"a primary tree", c::Runes{rune::Primary{8000}}, onBuildPage, std::nullopt,
         [](auto&, TovlinModel& m) {
             // 8000 is among the trees of the test data and 8400 is not, which is why the next
             // case is refused.
             ASSERT_TRUE(m.pickBuild().editedRunePage());
             EXPECT_EQ(m.pickBuild().editedRunePage()->primary(), 8000);
         }},
        {"an unknown primary tree", c::Runes{rune::Primary{8400}}, onBuildPage, q("runes: unknown tree")},
        {"the primary tree as the secondary", c::Runes{rune::Secondary{8100}}, onBuildPage, q("runes: unknown tree")},
        {"another secondary tree", c::Runes{rune::Secondary{8000}}, onBuildPage, std::nullopt,
         [](auto&, TovlinModel& m) {
             // A secondary tree must differ from the primary: 8100 is refused just above, whereas
             // 8000 is free to replace 8300.
             ASSERT_TRUE(m.pickBuild().editedRunePage());
             EXPECT_EQ(m.pickBuild().editedRunePage()->secondary(), 8000);
         }},
        {"reset without an edit", c::Runes{rune::Reset{}}, onBuildPage, q("runes: nothing to reset")},
        {"reset of an edit", c::Runes{rune::Reset{}},
         [](TovlinModel& m) {
             onBuildPage(m);
             // Makes the edit that reset needs. Afterwards there is no edited page at all, rather
             // than one equal to the build's runes.
             m.pickBuild().pickRune(8128);
         },
         std::nullopt, [](auto&, TovlinModel& m) { EXPECT_FALSE(m.pickBuild().editedRunePage()); }},
    };
    for (const LiveCommandsCase& c : cases) {
        m->resetMatch();
        // Drops the step that onBuildPage sets, so that a case meant to run off the build page
        // does not depend on its place in the table.
        m->navigation().setManualStep(std::nullopt);
        run(c);
    }
}

}  // namespace
}  // namespace tovlin::shell
