/*
 * Checks the build page as a whole and the rows of its build switch, as they follow from the match
 * state. The fixture sets up a ranked champion select; a test then changes match fields, settings
 * or the manual step and reads the outcome from buildRows, ownGameEntry or a new call to
 * buildPage. The page is a value computed from the model at the time of the call, so a test must
 * ask again after each change. Switch rows depend on the choice and on how many games the meta
 * build has, while the ARAM parts depend on the mode, the session and the step shown.
 */
#include "shell/builders/build_step.h"

#include "client/recent_games.h"
#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "shell/builders/build_rows.h"
#include "shell/builders/shell_texts.h"
#include "shell_test_model.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

using Choice = model::Match::Choice;

league::Build buildPageBuild(std::int64_t games, double winRate = 0.53) {
    league::Build b;
    b.champion = QStringLiteral("Ahri");
    b.position = QStringLiteral("mid");
    b.games = games;
    b.winRate = winRate;
    return b;
}

// Reduces rows to their keys in order, so a comparison checks both which rows exist and their
// sequence.
std::vector<std::string> buildPageKeys(const std::vector<BuildRow>& rows) {
    std::vector<std::string> keys;
    for (const BuildRow& row : rows) keys.push_back(row.key.toStdString());
    return keys;
}

// Ranked champion select with the enemy seats 5 (Zed, the lane opponent) and 6 (an unknown id).
class BuildPage : public ::testing::Test {
protected:
    // The queue's mode and the build's mode are separate fields and both start as ranked; ARAM
    // tests change one or both. Champion 238 is an enemy seat and the lane opponent at once, which
    // keeps it out of the foes list later.
    BuildPage() {
        model::test::runningOf(m.model()).set(true);
        model::test::phaseOf(m.model()).set(model::phases::champSelect);
        model::Match& match = m.match();
        match.unsupported.set(false);
        match.queueMode.set(QStringLiteral("ranked"));
        match.mode.set(QStringLiteral("ranked"));
        model::Match::Marks marks;
        client::ChampSelectSnapshot::Member zed;
        zed.cellId = 5;
        zed.championId = 238;
        client::ChampSelectSnapshot::Member unknown;
        unknown.cellId = 6;
        unknown.championId = 64;
        marks.theirTeam = {zed, unknown};
        match.marks.set(marks);
        match.laneOpponent.set(238);
    }
    // Builds a new page on each call, so two calls around a change can be compared.
    view::BuildPage page() { return buildPage(m.model()); }

    test::ShellModel m;
};

TEST_F(BuildPage, ThickMetaStopsTheCandidateList) {
    m.match().meta.set(buildPageBuild(250));
    league::Build previous = buildPageBuild(900);
    previous.patch = QStringLiteral("15.23.1");
    m.match().previous.set(previous);
    // The previous build is set but has no row, because 250 games end the list before it.
    EXPECT_EQ(buildPageKeys(buildRows(m.model())), (std::vector<std::string>{"meta", "pro", "foes"}));

    // A thin meta build lets the further rows through.
    m.match().meta.set(buildPageBuild(57));
    const std::vector<BuildRow> rows = buildRows(m.model());
    EXPECT_EQ(buildPageKeys(rows), (std::vector<std::string>{"meta", "pro", "foes", "previous"}));
    EXPECT_EQ(rows[0].sub, QStringLiteral("low data · rune page games: 57"));
    EXPECT_TRUE(rows[0].on);
    EXPECT_EQ(rows[2].kind, view::BuildRow::Kind::foes);
    // The title shows patch 15.23.1 as 25.23: ten is added to the first number and the last part
    // is dropped.
    EXPECT_EQ(rows[3].title, QStringLiteral("Previous patch: 25.23"));
    EXPECT_EQ(rows[3].sub, QStringLiteral("900 games"));

    // Moving away from the meta choice shows them too.
    m.match().meta.set(buildPageBuild(250));
    // The meta build is full again, so the previous row now appears because of the choice.
    // Otherwise the chosen row would vanish from the list.
    m.match().choice.set(Choice::of(Choice::Kind::previous));
    EXPECT_EQ(buildPageKeys(buildRows(m.model())), (std::vector<std::string>{"meta", "pro", "foes", "previous"}));
}

TEST_F(BuildPage, ProFallbackAndClientSuggestion) {
    // The setting asks for the pro build while the match says there is not enough data for it. The
    // pro row then fades, and the meta row is the one marked on.
    m.settings().setProBuild(true);
    m.match().proFallback.set(true);
    m.match().meta.set(buildPageBuild(250));
    std::vector<BuildRow> rows = buildRows(m.model());
    EXPECT_TRUE(rows[0].on) << "the meta build stands in";
    EXPECT_TRUE(rows[1].faded);
    EXPECT_FALSE(rows[1].on);
    EXPECT_EQ(rows[1].sub, QStringLiteral("no Master+ data"));
    EXPECT_EQ(page().source, "Not enough Master+ data, showing the meta build");
    EXPECT_TRUE(page().sourceFallback);
    // Clearing the fallback flag alone changes the note, since the setting still asks for the pro
    // build.
    m.match().proFallback.set(false);
    EXPECT_EQ(page().source, "Master+ players' build");
    EXPECT_FALSE(page().sourceFallback);
    m.match().proFallback.set(true);

    // The client's suggestion gets no win rate and a games value of 0 even though the build holds
    // 3,000. The count survives only in the row's sub text.
    league::Build riot = buildPageBuild(3000);
    riot.fromRiot = true;
    m.match().meta.set(riot);
    // The shown build has to be the suggestion too, as that is what withdraws the choices and
    // leaves all three lists of the page empty.
    m.match().build.set(riot);
    rows = buildRows(m.model());
    EXPECT_FALSE(rows[0].rate);
    EXPECT_EQ(rows[0].games, 0);
    EXPECT_EQ(rows[0].sub, QStringLiteral("3,000 games"));
    EXPECT_FALSE(buildChoicesOffered(m.model()));
    const view::BuildPage p = page();
    EXPECT_TRUE(p.choices.empty() && p.own.empty() && p.foes.empty());
}

TEST_F(BuildPage, ChoicesAndFoes) {
    m.match().meta.set(buildPageBuild(2500, 0.531));
    // A build against enemy 64 is chosen, so the meta row is listed but not on, and the matching
    // foe entry is.
    m.match().choice.set(Choice::foe(64));
    const view::BuildPage p = page();
    ASSERT_FALSE(p.choices.empty());
    EXPECT_EQ(p.choices[0].key, "meta");
    EXPECT_EQ(p.choices[0].rate, "53.1%");
    EXPECT_EQ(p.choices[0].tone, "positive");
    EXPECT_EQ(p.choices[0].kind, "pick");
    EXPECT_FALSE(p.choices[0].on);
    EXPECT_EQ(p.choicesTitle, "Builds");
    // The lane opponent has its own row; the other enemy is listed, unknown to the static data.
    ASSERT_EQ(p.foes.size(), 1u);
    // The key is made from the champion id. With no static data for 64, the name falls back to the
    // id behind a hash and there is no icon.
    EXPECT_EQ(p.foes[0].key, "foe:64");
    EXPECT_EQ(p.foes[0].champion.name, "#64");
    EXPECT_FALSE(p.foes[0].champion.icon);
    EXPECT_TRUE(p.foes[0].on);
    EXPECT_EQ(p.source, "") << "the meta build chosen: no note beside the switch";
}

TEST_F(BuildPage, OwnGameEntries) {
    client::RecentGame game;
    game.win = true;
    client::OwnBuild own;
    // The test data knows item 3006 but not 9999. The unknown one stays in the list as its number
    // with an empty icon, so no item of the game is lost.
    own.itemIds = {3006, 9999};
    game.build = own;
    game.gameId = 7702;
    // The choice holds the game's id, which is what marks the entry as on.
    m.match().choice.set(Choice::own(7702));
    view::OwnGame entry = ownGameEntry(m.model(), game);
    EXPECT_EQ(entry.key, "own:7702") << "keyed by the game, not its place in the list";
    EXPECT_EQ(entry.when, "W");
    EXPECT_TRUE(entry.on);
    EXPECT_FALSE(entry.keystone) << "no perks";
    ASSERT_EQ(entry.items.size(), 2u);
    EXPECT_EQ(entry.items[0].name, "Item 3006");
    EXPECT_EQ(entry.items[0].icon, "https://cdn.test/item/3006.png");
    EXPECT_EQ(entry.items[1], (view::Item{"#9999", "", {}, {}, {}}));
    EXPECT_EQ(entry.spoken, "Win · Item 3006, #9999") << "no date, no keystone: left out";
    EXPECT_EQ(entry.help, "From the client's match history, with the items you ended on. Click one to see it; Apply writes that one.");
    // The same game under another id is no longer the chosen one.
    game.gameId = 7701;
    EXPECT_FALSE(ownGameEntry(m.model(), game).on);

    // With a date present the short text puts it before the result letter, and the spoken text
    // writes the result out in full.
    game.win = false;
    game.played = Date::fromUnix(1772712000);  // 2026-03-05 12:00 UTC
    EXPECT_EQ(wire(recentGameDate(game, Lang::en)), "Mar 5 · L");
    // The perk gives the entry a keystone. The expected text takes the name from the entry itself,
    // so only its place in the sentence is checked here.
    own.perkIds = {8112};
    game.build = own;
    entry = ownGameEntry(m.model(), game);
    ASSERT_TRUE(entry.keystone);
    EXPECT_EQ(entry.spoken, "Mar 5 · Loss · " + entry.keystone->name + " · Item 3006, #9999");
}

TEST_F(BuildPage, LoadingHintAndAugments) {
    m.match().loading.set(true);
    EXPECT_TRUE(page().loading);
    EXPECT_FALSE(page().hint);
    // Loading stays set on purpose: a message takes precedence over it and turns the page's
    // loading flag off.
    m.match().message.set(QStringLiteral("OP.GG is slow"));
    EXPECT_FALSE(page().loading) << "the message reaches the shell through the pending line";
    EXPECT_FALSE(page().hint);
    m.match().loading.set(false);
    m.match().message.set(std::nullopt);
    EXPECT_FALSE(page().hint) << "the draft step is shown";
    // The hint belongs to the build step. The same empty match gave none while the draft step was
    // shown.
    m.model().navigation().setManualStep(view::Step::build);
    EXPECT_EQ(page().hint, "Hover over a champion in the client and its build shows up here right away.");

    EXPECT_FALSE(page().augments);
    EXPECT_FALSE(page().aramMode);
    m.match().mode.set(QStringLiteral("aram"));
    EXPECT_TRUE(page().aramMode) << "the match's mode, not the absence of matchups, says ARAM";
    m.match().pick.set(client::MyPick{103, QStringLiteral("aram"), 4, 14, false});
    m.match().augments.set({opgg::AramAugment{1, QStringLiteral("Tank Engine"), QStringLiteral("Grow"), 1}});
    // The failure flag is set beside one loaded augment, and the page carries both: the row is
    // kept and the error text is added.
    m.match().augmentsFailed.set(true);
    const auto augments = page().augments;
    ASSERT_TRUE(augments);
    EXPECT_EQ(augments->title, "Popular augments") << "the title naming the pick stands beside the ARAM section only";
    ASSERT_EQ(augments->rows.size(), 1u);
    EXPECT_EQ(augments->rows[0], (view::Augments::Augment{1, "Tank Engine", "Grow"}));
    EXPECT_EQ(augments->failed, "Couldn't load the OP.GG data.");
}

TEST_F(BuildPage, AramDraftStepCarriesTheAramSection) {
    m.match().mode.set(QStringLiteral("aram"));
    m.match().queueMode.set(QStringLiteral("aram"));
    m.match().pick.set(client::MyPick{103, QStringLiteral("aram"), 4, 14, true});
    client::ChampSelectSnapshot session;
    // Two champions on the bench, but only 238 gets statistics below. The other must still have an
    // entry, without rate or art.
    session.benchChampions = std::vector<client::ChampSelectSnapshot::Benched>{{238}, {1}};
    m.match().session.set(session);
    m.match().benchStats.set({{238, league::PositionStats{1500, 0.51, 0.1, 0, 3, 1}}});
    const view::BuildPage p = page();
    ASSERT_TRUE(p.aram);
    EXPECT_EQ(p.augments->title, "Augments · ranking: Ahri");
    EXPECT_EQ(p.aram->title, "ARAM · your champion: Ahri");
    EXPECT_EQ(p.aram->benchTitle, "Available champions · 2");
    ASSERT_EQ(p.aram->bench.size(), 2u);
    EXPECT_EQ(p.aram->bench[0].champion.name, "Zed");
    EXPECT_EQ(p.aram->bench[0].tierText, "T3");
    EXPECT_EQ(p.aram->bench[0].rate, "51.0%");
    // The bar maps win rates from 44% to 58% onto 0 to 1, so 51% lands halfway at 0.5.
    EXPECT_DOUBLE_EQ(*p.aram->bench[0].bar, (0.51 - 0.44) / 0.14);
    EXPECT_EQ(p.aram->bench[0].games, "1,500 games");
    EXPECT_FALSE(p.aram->bench[1].rate) << "no statistics for the unknown champion";
    EXPECT_EQ(p.aram->bench[1].champion.name, "#1");
    EXPECT_FALSE(p.aram->bench[1].art);
    EXPECT_EQ(p.aram->benchWaiting, false);
    EXPECT_FALSE(p.aram->statsTitle) << "no build shown";
    league::Build build;
    build.champion = QStringLiteral("Ahri");
    // The statistics title follows the shown build, not the pick, which was already set while the
    // title was missing.
    m.match().build.set(build);
    EXPECT_EQ(page().aram->statsTitle, "Ahri in ARAM");

    // On the build step the ARAM section goes away but the augments stay, under the title that
    // does not name the pick.
    m.model().navigation().setManualStep(view::Step::build);
    EXPECT_FALSE(page().aram);
    EXPECT_EQ(page().augments->title, "Popular augments");
}

// Before a pick the ARAM step still has its augments section and its build column says what
// the build waits for: the offered champions in the offer phase; once picked, the build area
// names the pick and still says so until the build loads, then shows the loading line.
TEST_F(BuildPage, AramStepBeforeAPickWaitsWithItsAugmentsAndBuild) {
    // The queue's mode alone is enough for the ARAM step; there is no pick yet.
    m.match().queueMode.set(QStringLiteral("aram"));
    client::ChampSelectSnapshot session;
    // This flag makes the waiting text speak of the offered champions.
    session.allowSubsetChampionPicks = true;
    client::ChampSelectSnapshot::Clock timer;
    timer.phase = QStringLiteral("BAN_PICK");
    session.timer = timer;
    m.match().session.set(session);
    view::BuildPage p = page();
    ASSERT_TRUE(p.aram);
    ASSERT_TRUE(p.augments) << "no build mode known yet, the section stands";
    EXPECT_TRUE(p.augments->rows.empty());
    EXPECT_EQ(p.augments->note, "Popularity order from OP.GG, with no win rates.");
    EXPECT_EQ(p.augments->title, "Augments · ranking: ") << "the ranking's title, its champion not known yet";
    EXPECT_FALSE(p.build);
    const view::Line offered{"Pick one of the offered champions and its build shows up here.", view::Tint::haze, {}, {}};
    // The same line is expected again after the pick: locking in a champion adds the head but does
    // not replace the text while nothing is loading.
    EXPECT_EQ(p.pending, offered);
    EXPECT_FALSE(p.head) << "no pick to name";

    m.match().pick.set(client::MyPick{103, QStringLiteral("aram"), 4, 14, true});
    p = page();
    EXPECT_EQ(p.pending, offered);
    ASSERT_TRUE(p.head);
    EXPECT_EQ(p.head->champion, "Ahri");
    EXPECT_EQ(p.head->caption, std::vector<std::string>{"locked in"});
    // Only the tint is compared here, and the waiting line has that same tint.
    m.match().loading.set(true);
    EXPECT_EQ(page().pending->tint, view::Tint::haze) << "the loading line";
}

}  // namespace
}  // namespace tovlin::shell
