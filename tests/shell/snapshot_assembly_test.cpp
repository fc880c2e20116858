/*
 * Puts a model without a client into one client and navigation state at a time, then checks which
 * parts of the view state are present and which commands are on offer. State goes in through the
 * test seams, the match and the navigation; results come back from viewState and from predicates
 * that take the model alone. The first test runs a table of combinations, and the later ones take
 * the stay-here, lobby and build offers one rule at a time.
 */
#include "shell/builders/snapshot_assembly.h"

#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/lobby_plan.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "model/static_data_seam.h"
#include "shell/builders/chips.h"
#include "shell/commands/command_dispatch.h"
#include "shell_test_model.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

// One table row: the fields up to gameEnd are written to the model, the last six flags are what
// must come out. Rows are filled by position, and two swapped flags still compile, so keep the
// field order and the rows in step.
struct Situation {
    const char* name;
    bool running;
    QString phase;
    std::optional<view::Step> manual;
    // Three states: empty means support is not known yet, false means supported, true means
    // unsupported. The lobby part needs a definite false, while the home part also appears with
    // empty.
    std::optional<bool> unsupported;
    std::optional<QString> queueMode;
    view::Page page;
    bool gameEnd;
    bool game, settings, build, stay, lobby, home;
};

TEST(SnapshotAssembly, PartsForEachSituation) {
    using P = view::Page;
    using S = view::Step;
    const QString none;
    const std::optional<QString> ranked = QStringLiteral("ranked");
    // Reading a row: "in game, settings page" ends in false, true, true, false, true, false,
    // false. That is no game end, then game, settings and stay expected, but no build, lobby or
    // home: opening the settings does not remove the game part. The two summary rows differ in the
    // game end alone, and the game part stays until it is set.
    const std::vector<Situation> cases{
        {"no client, live", false, none, {}, {}, {}, P::live, false, false, false, false, false, false, false},
        {"no client, settings", false, none, {}, {}, {}, P::settings, false, false, true, false, false, false, false},
        {"lobby, support unknown", true, model::phases::lobby, {}, {}, {}, P::live, false, false, false, false, false,
         false, false},
        {"lobby", true, model::phases::lobby, {}, false, ranked, P::live, false, false, false, false, false, true,
         false},
        {"in game", true, model::phases::inProgress, {}, false, {}, P::live, false, true, false, false, false, false,
         false},
        {"in game, unsupported", true, model::phases::inProgress, {}, true, {}, P::live, false, false, false, false,
         false, false, false},
        {"summary, no game end", true, model::phases::endOfGame, {}, false, {}, P::live, false, true, false, false,
         false, false, false},
        {"summary, game end", true, model::phases::endOfGame, {}, false, {}, P::live, true, false, false, false,
         false, false, false},
        {"aram champion select", true, model::phases::champSelect, {}, false, QStringLiteral("aram"), P::live, false,
         false, false, true, false, false, false},
        {"manual build in lobby", true, model::phases::lobby, S::build, false, {}, P::live, false, false, false, true,
         false, false, false},
        {"in game, settings page", true, model::phases::inProgress, {}, false, {}, P::settings, false, true, true,
         false, true, false, false},
        {"no phase step, profile page", true, model::phases::none, {}, false, {}, P::profile, false, false, false,
         false, false, false, true},
        {"no phase step, support unknown", true, model::phases::none, {}, {}, {}, P::live, false, false, false,
         false, false, false, true},
        {"no phase step, unsupported", true, model::phases::none, {}, true, {}, P::live, false, false, false, false,
         false, false, false},
        {"no phase step, manual lobby", true, model::phases::none, S::lobby, false, ranked, P::live, false, false,
         false, false, false, true, false},
    };
    for (const Situation& c : cases) {
        // A fresh model for each row, because a game end is set below but never cleared and would
        // carry over into the rows after it.
        test::ShellModel m;
        auto& model = m.model();
        model::test::runningOf(model).set(c.running);
        model::test::phaseOf(model).set(c.phase);
        model.navigation().setManualStep(c.manual);
        m.match().unsupported.set(c.unsupported);
        m.match().queueMode.set(c.queueMode);
        model.navigation().showPage(c.page);
        if (c.gameEnd) model::test::gameEndOf(model).set(model::GameEnd{1, {}, {}});

        const view::ViewState state = viewState(model);
        EXPECT_EQ(state.game.has_value(), c.game) << c.name;
        EXPECT_EQ(state.settings.has_value(), c.settings) << c.name;
        // The predicate and the assembled part (state.build below) are held to the same expected
        // flag, so they cannot drift apart unnoticed.
        EXPECT_EQ(buildPageShown(model), c.build) << c.name;
        EXPECT_EQ(stayHereOffered(model), c.stay) << c.name;
        EXPECT_EQ(state.lobby.has_value(), c.lobby) << c.name;
        EXPECT_EQ(state.home.has_value(), c.home) << c.name;
        EXPECT_EQ(state.build.has_value(), c.build) << c.name;
        // The profile part depends on the page alone in these rows, so it is worked out here
        // instead of having its own column.
        EXPECT_EQ(state.profile.has_value(), c.page == view::Page::profile) << c.name;
        // The summary and coach parts follow their presence; the one champion select here is
        // ARAM's, which carries the draft beside its build; no situation is the champions page.
        const view::ShownParts shown = view::shownParts(presenceInput(model));
        // The expected value comes from shownParts over the same model, so this checks that the
        // assembly follows the presence rule, not what the rule says.
        EXPECT_EQ(state.summary.has_value(), shown.summary) << c.name;
        EXPECT_EQ(state.coach.has_value(), shown.coach) << c.name;
        EXPECT_EQ(state.draft.has_value(), c.phase == model::phases::champSelect) << c.name;
        EXPECT_FALSE(state.champions) << c.name;
    }
}

TEST(SnapshotAssembly, StayHereLooksAtThePhaseOnly) {
    test::ShellModel m;
    auto& model = m.model();
    model.navigation().showPage(view::Page::coach);
    model::test::phaseOf(model).set(model::phases::none);
    // A step chosen by hand must not count as the phase's own: with no phase step there is nothing
    // to stay on, even off the Live page.
    model.navigation().setManualStep(view::Step::draft);
    EXPECT_FALSE(stayHereOffered(model));
    model::test::phaseOf(model).set(model::phases::matchmaking);
    EXPECT_TRUE(stayHereOffered(model));
}

// The stay-here chip is built whenever the phase has a step; the dispatch takes its command
// exactly where the bar shows it, off the Live page.
TEST(SnapshotAssembly, StayHereChipAndCommandAgree) {
    test::ShellModel m;
    auto& model = m.model();
    const std::vector<QString> allPhases{
        QString(),                     model::phases::none,         model::phases::lobby,
        model::phases::matchmaking,    model::phases::readyCheck,   model::phases::champSelect,
        model::phases::gameStart,      model::phases::inProgress,   model::phases::reconnect,
        model::phases::preEndOfGame,   model::phases::waitingForStats, model::phases::endOfGame};
    for (const view::Page page : {view::Page::live, view::Page::profile, view::Page::settings}) {
        for (const QString& phase : allPhases) {
            // Page and phase are both set again on each of the 36 passes (3 pages, 12 phases),
            // since the one model is shared and an executed command may have moved it.
            model.navigation().showPage(page);
            model::test::phaseOf(model).set(phase);
            const bool chip = phaseChip(model).has_value();
            // An empty result counts as taken. In the lobby phase the command is taken on the
            // profile and settings pages but not on Live, although the chip exists on all three.
            // The chip is read first, before the command can change the model.
            const bool taken = !Dispatch::execute(commands::StayHere{true}, model).has_value();
            EXPECT_EQ(chip, model.navigation().phaseStep().has_value()) << phase.toStdString();
            EXPECT_EQ(taken, chip && page != view::Page::live) << phase.toStdString() << " on page " << static_cast<int>(page);
        }
    }
}

TEST(SnapshotAssembly, LobbyOfferedNeedsTheLiveLobbyStep) {
    test::ShellModel m;
    auto& model = m.model();
    model::test::runningOf(model).set(true);
    model::test::phaseOf(model).set(model::phases::lobby);
    m.match().unsupported.set(false);
    // Whatever the slots say, no offer off the live page or without support.
    model.navigation().showPage(view::Page::champions);
    EXPECT_FALSE(lobbyOffered(model));
    model.navigation().showPage(view::Page::live);
    // Unknown support is treated like no support: the offer waits for a definite false.
    m.match().unsupported.set(std::nullopt);
    EXPECT_FALSE(lobbyOffered(model));
    m.match().unsupported.set(false);
    // With page, phase and support all in place, the slots alone decide. The expected value is
    // read from the lobby plan, so the test does not depend on what a fresh plan holds.
    EXPECT_EQ(lobbyOffered(model), model.lobbyPlan().hasSlots());
}

// The rune page commands need a shown build with its primary tree, not merely a build.
TEST(SnapshotAssembly, BuildOfferedNeedsADisplayWithAPrimaryTree) {
    test::ShellModel m;
    auto& model = m.model();
    model::test::runningOf(model).set(true);
    model::test::phaseOf(model).set(model::phases::champSelect);
    model.navigation().setManualStep(view::Step::build);
    m.match().unsupported.set(false);
    league::Build build;
    build.primaryStyleId = 8100;
    build.perkIds = {8112};
    m.match().build.set(build);
    EXPECT_FALSE(buildOffered(model)) << "a build without a pick shows nothing";

    // Pick 103 is one of the two champions in the small game data, so the missing tree is what
    // still holds the offer back.
    m.match().buildPick = client::MyPick{103, QStringLiteral("mid"), 4, 14, true};
    EXPECT_FALSE(buildOffered(model)) << "the static data know no tree 8100";

    // The model's static data are shared as const, so the tree is added to a copy, which then
    // replaces the whole set. Tree 8100 matches the build's primaryStyleId and lists its perk
    // 8112.
    auto data = std::make_shared<gamedata::GameData>(model.gameData());
    data->trees[8100] = {{8112, 8124}};
    model::test::setGameData(model, data);
    EXPECT_TRUE(buildOffered(model));
    // Only the page changes here, so leaving Live is enough to withdraw the offer while build,
    // pick and tree remain.
    model.navigation().showPage(view::Page::settings);
    EXPECT_FALSE(buildOffered(model));
}

}  // namespace
}  // namespace tovlin::shell
