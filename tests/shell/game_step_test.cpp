/*
 * Drives a shell test model through the seams in model::test and checks the view data built from
 * it for the game step, the build page and the honor card. The GameInPlay fixture sets up one
 * running game, and its tests change one part of it, call page() again and check the new result,
 * because a page already returned does not follow the model. Row and line helpers such as
 * coreItemRows and nextItemPartRows are also called directly with small cases. The expected
 * figures are worked out from the fixture's prices, points and gold, so a change there shifts
 * texts in several tests.
 */
#include "model/gameflow_seam.h"
#include "model/live_game_seam.h"
#include "model/navigation.h"
#include "shell/builders/game_step.h"

#include "model/client_connection_seam.h"
#include "model/phase_groups.h"
#include "shell/builders/build_step.h"
#include "shell/builders/game_gold.h"
#include "shell/builders/game_items.h"
#include "shell/builders/game_skills.h"
#include "shell/builders/honor_card.h"
#include "shell/builders/snapshot_assembly.h"
#include "shell_test_model.h"
#include "view/snapshot_encoding.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

// The tests pass 0 as the time of an objective that is up, and a point on the game clock for one
// that has yet to spawn.
records::Objective timer(records::Objective::Kind kind, records::Objective::State state, double at) {
    records::Objective o;
    o.kind = kind;
    o.state = state;
    o.at = at;
    return o;
}

// Passing nullptr keeps the default puuid. The honor tests use that for an ally who must not count
// as eligible.
client::Ballot::Ally ally(const char* puuid, std::optional<std::int64_t> champion, std::optional<QString> name,
                          bool bot) {
    client::Ballot::Ally a;
    if (puuid) a.puuid = QString::fromUtf8(puuid);
    a.championId = champion;
    a.championName = std::move(name);
    a.botPlayer = bot;
    return a;
}

TEST(GamePage, EndOfGameTreeWithTimersAndHonor) {
    test::ShellModel m;
    auto& model = m.model();
    model::test::runningOf(model).set(true);
    model::test::phaseOf(model).set(model::phases::endOfGame);
    m.match().unsupported.set(false);
    // With the clock at 1140.5, baron at 1200 is 59.5 away and dragon needs no countdown, so the
    // golden tree holds both states.
    model::test::LiveGameSeam::gameTime(model.liveGame()).set(1140.5);
    using K = records::Objective::Kind;
    using S = records::Objective::State;
    model::test::LiveGameSeam::objectives(model.liveGame()).set({timer(K::baron, S::spawns, 1200), timer(K::dragon, S::up, 0)});

    client::Ballot ballot;
    // Bots and allies without a player id are not on the ballot's list of allies.
    ballot.eligibleAllies = std::vector<client::Ballot::Ally>{
        ally("p1", 103, QStringLiteral("Ahri"), false), ally("b1", 1, QStringLiteral("Annie"), true),
        ally(nullptr, 238, QStringLiteral("Zed"), false)};
    // One vote names p1 and the other has no player id, so the encoding also meets a vote that
    // belongs to no listed ally.
    ballot.honoredPlayers = std::vector<client::Ballot::Vote>{{QStringLiteral("p1")}, {std::nullopt}};
    ballot.votePool = client::Ballot::Pool{2};
    m.match().ballot.set(ballot);
    m.match().honoring.set(1);

    const view::ViewState state = viewState(model);
    const auto dumped = [](const auto& value) { return json::dump(json::encode(value)); };
    // The filled-in values are taken from this same model and state. They follow any rewording,
    // and only the rest of the tree is held to the fixed text of the golden file.
    const std::string expected = test::golden(QStringLiteral("end_of_game.json"),
                                              {{"status", test::jsonText(model.navigation().phaseLabel())},
                                               {"pages", dumped(state.shell.pages)},
                                               {"steps", dumped(state.shell.steps)},
                                               {"labels", dumped(state.shell.labels)},
                                               {"menu", dumped(state.shell.menu)},
                                               {"open", dumped(state.shell.open)}});
    EXPECT_EQ(view::encodeViewState(state), expected);
}

// Starts in a phase that shows the card, with two eligible allies and no vote pool. Each test gets
// a new fixture object from gtest, so votes and phases set in one test do not reach the next.
class HonorTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::test::phaseOf(model()).set(model::phases::preEndOfGame);
        client::Ballot ballot;
        ballot.eligibleAllies = std::vector<client::Ballot::Ally>{ally("p1", 103, QStringLiteral("Ahri"), false),
                                                                  ally("p2", 999, QStringLiteral("Nobody"), false)};
        m.match().ballot.set(ballot);
    }
    model::TovlinModel& model() { return m.model(); }
    test::ShellModel m;
};

TEST_F(HonorTest, OneVoteWithoutAPool) {
    auto card = honorSection(model());
    // An ASSERT leaves the test at once, which keeps the lines below from dereferencing an empty
    // card.
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->open);
    EXPECT_FALSE(card->allies[0].done);
    EXPECT_FALSE(card->allies[1].done);
    // A champion the data do not know: the "#" name and no icon.
    EXPECT_EQ(card->allies[1].champion.id, 999);
    EXPECT_EQ(card->allies[1].champion.name, "#999");
    EXPECT_FALSE(card->allies[1].champion.icon);
    EXPECT_FALSE(card->busy);
    EXPECT_FALSE(card->line);

    // Done is decided per ally by player id, while open depends on the votes left: without a pool
    // the single vote for p1 closes the card for p2 as well.
    m.match().honoredHere.set({QStringLiteral("p1")});
    card = honorSection(model());
    EXPECT_TRUE(card->allies[0].done);
    EXPECT_FALSE(card->open);

    // The failure only adds a line telling the player what to do; the rows of both allies stay.
    m.match().honorFailed.set(true);
    card = honorSection(model());
    EXPECT_EQ(card->line, "Couldn't honor. Honor them in the client.");
    EXPECT_EQ(card->allies.size(), 2u);
}

TEST_F(HonorTest, OnlyInBallotPhasesWithEligibleAllies) {
    // The ballot is unchanged from SetUp, so these checks show that a ballot with eligible allies
    // is not enough outside its phases.
    for (const QString& phase : {model::phases::waitingForStats, model::phases::inProgress, model::phases::lobby}) {
        model::test::phaseOf(model()).set(phase);
        EXPECT_FALSE(honorSection(model())) << phase.toStdString();
    }
    model::test::phaseOf(model()).set(model::phases::endOfGame);
    EXPECT_TRUE(honorSection(model()));

    client::Ballot nobody;
    // An ally without a player id cannot be honored. With no other ally on the ballot the result
    // is no card at all, not a card with no rows.
    nobody.eligibleAllies = std::vector<client::Ballot::Ally>{ally(nullptr, 103, QStringLiteral("Ahri"), false)};
    m.match().ballot.set(nobody);
    EXPECT_FALSE(honorSection(model()));
    m.match().ballot.set(std::nullopt);
    EXPECT_FALSE(honorSection(model()));
}

TEST(GamePage, CardsReconnectAndCaption) {
    test::ShellModel m;
    auto& model = m.model();
    model::test::phaseOf(model).set(model::phases::reconnect);
    m.settings().setInGameMode(settings::InGameMode::hold);
    view::Game page = gameStep(model);
    EXPECT_EQ(page.cards, "In-game cards · While held");
    EXPECT_EQ(page.reconnect, "Reconnect");
    EXPECT_TRUE(page.objectives.empty());  // no game time
    EXPECT_FALSE(page.champion);
    EXPECT_EQ(page.caption, "");

    // The hold mode is still set, but the cards line now depends on the missing native parts. The
    // phase change below is what removes the reconnect text.
    model.setNativeParts(false);
    model::test::phaseOf(model).set(model::phases::inProgress);
    page = gameStep(model);
    EXPECT_EQ(page.cards, "In-game cards: coming later");
    EXPECT_FALSE(page.reconnect);

    // A pick of any lane without a build: the live level alone.
    m.match().pick.set(client::MyPick{103, QStringLiteral("all"), 4, 14, true});
    EXPECT_EQ(championLevelText(model, *m.match().pick.get()), QString());
    records::ActivePlayer live;
    live.level = 9;
    // Until this is set there is no level to show. After it, "all" gives the level alone and "mid"
    // gives the lane and the level.
    model::test::LiveGameSeam::active(model.liveGame()).set(live);
    EXPECT_EQ(championLevelText(model, *m.match().pick.get()), QStringLiteral("level 9"));
    EXPECT_EQ(championLevelText(model, client::MyPick{103, QStringLiteral("mid"), 4, 14, true}), QStringLiteral("Mid · level 9"));
    page = gameStep(model);
    ASSERT_TRUE(page.champion);
    EXPECT_EQ(page.champion->id, 103);
    EXPECT_EQ(page.champion->icon, "https://ddragon.test/cdn/14.1.1/img/champion/Ahri.png");
}

using Player = records::LiveClient::Player;

// Builds a level 4 player whose id name is the champion plus "Main", so "Ahri" becomes "AhriMain".
// The position and team strings must be the live client's own words, such as "MIDDLE" and "ORDER".
Player livePlayer(const char* champion, const char* position, const char* team, std::vector<std::int64_t> items) {
    Player p;
    p.championName = QString::fromUtf8(champion);
    p.riotIdGameName = QString::fromUtf8(champion) + QStringLiteral("Main");
    p.riotIdTagLine = QStringLiteral("EUW");
    p.position = QString::fromUtf8(position);
    p.team = QString::fromUtf8(team);
    p.level = 4;
    std::vector<Player::Item> held;
    // The last field of each item is its index in the list, so two items get 0 and 1. An empty
    // list leaves p.items unset instead of storing an empty vector.
    for (std::size_t i = 0; i < items.size(); ++i)
        held.push_back(Player::Item{items[i], {}, static_cast<std::int64_t>(i)});
    if (!held.empty()) p.items = std::move(held);
    return p;
}

// Ahri mid in a running game against Zed, with the OP.GG build of the pick: three points spent
// at level 4, 1000 gold in hand, a Doran's-like starter bought.
class GameInPlay : public ::testing::Test {
protected:
    // Everything the page needs is filled in here, so a test that wants a block to vanish has to
    // take its source away.
    void SetUp() override {
        auto& model = m.model();
        model::test::runningOf(model).set(true);
        model::test::phaseOf(model).set(model::phases::inProgress);
        m.match().unsupported.set(false);
        const client::MyPick pick{103, QStringLiteral("mid"), 4, 14, true};
        m.match().pick.set(pick);
        m.match().buildPick = pick;
        league::Build build;
        build.champion = QStringLiteral("Ahri");
        build.position = QStringLiteral("mid");
        // These 15 keys give Q and W five points each, E three and R two. A full order has 18
        // cells, so the last three, two for E and one for R, are not in the list.
        for (const char* key : {"Q", "W", "E", "Q", "Q", "R", "Q", "W", "Q", "W", "R", "W", "W", "E", "E"})
            build.skillOrder.push_back(QString::fromLatin1(key));
        build.starterItemIds = {1055};
        // The page joins these two lists: the core items come first and the boots last, which
        // makes three core rows.
        build.coreItemIds = {6655, 1001};
        build.bootsId = 3006;
        m.match().build.set(build);
        // Level 4 with one point each in Q, W and E leaves 4 - 3 = 1 point to spend, the level-up
        // case.
        live(4, 1, 1, 1);
        // The fraction checks the rounding: 2900 - 1000.4 is 1899.6, and the page shows 1,900 gold
        // to go.
        model::test::LiveGameSeam::gold(model.liveGame()).set(1000.4);
        // The own player is stored twice, alone and in the list of players. A test that moves them
        // to another lane must set both, as GoldRowsByLane does.
        const Player me = livePlayer("Ahri", "MIDDLE", "ORDER", {1055});  // 450
        model::test::LiveGameSeam::me(model.liveGame()).set(me);
        model::test::LiveGameSeam::players(model.liveGame()).set({me, livePlayer("Zed", "MIDDLE", "CHAOS", {6655}),  // 2900
                           livePlayer("Lux", "UTILITY", "ORDER", {1001}),      // 300
                           livePlayer("Jinx", "BOTTOM", "CHAOS", {3006})});    // 1100
    }
    // Replaces the whole live record. R stays at 0, so the points spent are q + w + e and the
    // points free are level minus that sum.
    void live(std::int64_t level, std::int64_t q, std::int64_t w, std::int64_t e) {
        records::ActivePlayer active;
        active.level = level;
        active.skills = {{QStringLiteral("Q"), q}, {QStringLiteral("W"), w}, {QStringLiteral("E"), e}, {QStringLiteral("R"), 0}};
        model::test::LiveGameSeam::active(m.model().liveGame()).set(active);
    }
    // Reduces a row of keys to its states, so that a whole row can be compared at once and a
    // failure prints all of it.
    static std::vector<std::string> states(const std::vector<view::Key>& keys) {
        std::vector<std::string> out;
        for (const auto& k : keys) out.push_back(k.state);
        return out;
    }
    // Builds the page anew from the model on each call; keep the result only as long as the model
    // stays the same.
    view::Game page() { return gameStep(m.model()); }
    test::ShellModel m;
};

// In Hungarian every grouped figure of the game, build and matchup texts keeps the formatter's
// no-break space: no builder turns it into a narrow one, so no screen mixes the two.
TEST_F(GameInPlay, HungarianFiguresKeepOneGroupingSpace) {
    m.settings().setLang(Lang::hu);
    // The matchup needs an opponent. Both the name and the id point at Zed, whose entry in the
    // counters below supplies the 1200 games looked for at the end.
    m.match().counterTarget.set(QStringLiteral("Zed"));
    m.match().laneOpponent.set(238);
    league::Build build = *m.match().build.get();
    // Grouping starts at four digits in these figures, so each number here is large enough to get
    // a separator.
    build.games = 12345;
    build.positionStats = league::PositionStats{23456, 0.52, 0.1, 0, 2, 3};
    build.counters = {{238, QStringLiteral("Zed"), 1200, 600, 0.5}};
    build.easyMatchups = {{7, QStringLiteral("LeBlanc"), 3400, 1900, 0.56}};
    m.match().build.set(build);
    const auto dumped = [](const auto& value) { return json::dump(json::encode(value)); };
    const std::string game = dumped(page());
    const std::string buildText = dumped(buildPage(m.model()));
    const std::string whole = dumped(viewState(m.model()));
    // Finding no narrow space proves little by itself. The checks after it look for the no-break
    // space in raw form, which shows that the game and build dumps do contain grouped figures and
    // do not escape them.
    for (const std::string* text : {&game, &buildText, &whole})
        EXPECT_EQ(text->find("\u202F"), std::string::npos) << *text;
    EXPECT_NE(buildText.find("12\u00a0345"), std::string::npos) << "the build's games";
    EXPECT_NE(game.find("1\u00a0900"), std::string::npos) << "the next item's gold to go";
    EXPECT_NE(game.find("1\u00a0200"), std::string::npos) << "the matchup's games";
}

TEST_F(GameInPlay, SkillsAtALevelUp) {
    const view::Game p = page();
    ASSERT_TRUE(p.skills);
    const view::Skills& skills = *p.skills;
    EXPECT_EQ(skills.lead, "levelUp");
    EXPECT_EQ(skills.points, "Skill points to spend: 1");
    EXPECT_EQ(skills.levelUp, "Q");
    EXPECT_EQ(skills.levelUpText, "Level up: Q");
    EXPECT_TRUE(skills.then);
    EXPECT_FALSE(skills.next);
    ASSERT_TRUE(skills.order);
    const view::Order& order = *skills.order;
    // The order in which the skills get their fifth point: Q at level 9, W at level 13 and E last.
    // R is left out.
    EXPECT_EQ(order.max, (std::vector<std::string>{"Q", "W", "E"}));
    EXPECT_FALSE(order.loading);
    EXPECT_EQ(states(order.start), (std::vector<std::string>{"done", "done", "done"}));
    ASSERT_GE(order.grid.size(), 5u);
    // Three points are spent, so cells 0 to 2 are done, cell 3 is the point to place now and cell
    // 4 waits. The size check above keeps begin() + 5 inside the grid.
    EXPECT_EQ(states({order.grid.begin(), order.grid.begin() + 5}),
              (std::vector<std::string>{"done", "done", "done", "now", "later"}));
    EXPECT_EQ(order.grid[3].key, "Q");
    ASSERT_EQ(order.legend.size(), 3u);
    EXPECT_EQ(order.legend[1].key, "now");
    EXPECT_EQ(order.legend[1].title, "now");
}

// The overlay card's line under the name puts the level first, then the build's position; the
// panel's header keeps the lane first; the wide build card adds the creep score last. Without
// live data the position stands alone.
TEST_F(GameInPlay, TheCardCaptionLevelThenPosition) {
    view::Game p = page();
    EXPECT_EQ(p.caption, "Mid · level 4");
    EXPECT_EQ(p.cardCaption, "level 4 · Mid");
    EXPECT_EQ(p.wideCaption, "level 4 · Mid");  // no scores yet
    Player me = *m.model().liveGame().me();
    // The scores are optional and unset in the fixture, so they must be created before a creep
    // score can be written through them.
    me.scores = Player::Scores{};
    me.scores->creepScore = 87;
    model::test::LiveGameSeam::me(m.model().liveGame()).set(me);
    p = page();
    EXPECT_EQ(p.wideCaption, "level 4 · Mid · 87 CS");
    // The player record still says level 4, yet the level disappears: the captions read it from
    // the active player only. The creep score stays because it comes from the player record.
    model::test::LiveGameSeam::active(m.model().liveGame()).set(std::nullopt);
    p = page();
    EXPECT_EQ(p.cardCaption, "Mid");
    EXPECT_EQ(p.wideCaption, "Mid · 87 CS");
}

TEST_F(GameInPlay, SkillsWithoutAPointOrLiveData) {
    // Three points at level 3 leave none to spend, so nothing is marked "now". Cell 3 turns to
    // "later" and the legend loses that entry.
    live(3, 1, 1, 1);  // every point spent: the next level's skill
    view::Game p = page();
    ASSERT_TRUE(p.skills && p.skills->order);
    EXPECT_EQ(p.skills->lead, "next");
    EXPECT_FALSE(p.skills->points);
    EXPECT_FALSE(p.skills->levelUp);
    EXPECT_FALSE(p.skills->levelUpText);
    EXPECT_TRUE(p.skills->next);
    EXPECT_EQ(p.skills->order->grid[3].state, "later");
    ASSERT_EQ(p.skills->order->legend.size(), 2u);
    EXPECT_EQ(p.skills->order->legend[1].key, "later");

    // Without live data the spent points are unknown, which differs from having spent none. No
    // skill is recommended, and the order is shown as a plan with no legend.
    model::test::LiveGameSeam::active(m.model().liveGame()).set(std::nullopt);
    p = page();
    ASSERT_TRUE(p.skills && p.skills->order);
    EXPECT_EQ(p.skills->lead, "loading");
    EXPECT_EQ(p.skills->order->loading, "Loading · your first points");
    EXPECT_FALSE(p.skills->points || p.skills->then || p.skills->next || p.skills->levelUp);
    EXPECT_TRUE(p.skills->order->legend.empty());
    // Planned cells: the start row the build's first keys, the grid its full order.
    EXPECT_EQ(states(p.skills->order->start), (std::vector<std::string>{"plan", "plan", "plan"}));
    EXPECT_EQ(p.skills->order->start[2].key, "E");
    // The build lists 15 keys, so the grid has filled in the three remaining points itself.
    EXPECT_EQ(p.skills->order->grid.size(), 18u);
    for (const auto& cell : p.skills->order->grid) EXPECT_EQ(cell.state, "plan");

    // A build without a max order keeps the block and drops the order.
    league::Build build = *m.match().build.get();
    // The skills block and the order inside it are separate: an empty skillOrder removes only the
    // order.
    build.skillOrder.clear();
    m.match().build.set(build);
    p = page();
    ASSERT_TRUE(p.skills);
    EXPECT_FALSE(p.skills->order);
}

TEST_F(GameInPlay, ItemsCoreBootsAndTheNextItem) {
    view::Game p = page();
    ASSERT_TRUE(p.items);
    EXPECT_EQ(p.items->starterTitle, "Starting items");
    // The fixture has a free skill point, and a level-up takes precedence over the starting items.
    // The list is empty while its title stays.
    EXPECT_TRUE(p.items->starter.empty()) << "a level-up hides the starting items";
    ASSERT_EQ(p.items->core.size(), 3u);
    EXPECT_EQ(p.items->core[0].item.name, "Item 6655");
    EXPECT_EQ(p.items->core[0].item.detail, "2,900 gold");
    // The only item held is 1055, which is not a core item, so the first core item is next. At
    // most one row is marked next, here 6655.
    EXPECT_TRUE(p.items->core[0].next);
    EXPECT_FALSE(p.items->core[0].owned);
    EXPECT_FALSE(p.items->core[1].next);
    EXPECT_EQ(p.items->core[2].item.name, "Item 3006");  // the boots last
    EXPECT_FALSE(p.items->core[2].next);
    EXPECT_EQ(p.items->next, "Next item: Item 6655 · 1,900 gold to go");

    model::test::LiveGameSeam::active(m.model().liveGame()).set(std::nullopt);  // loading: the starter shows with its price
    Player me = *m.model().liveGame().me();
    // The starter is listed although it is already held, and the boots count as owned in the last
    // core row.
    me.items = std::vector<Player::Item>{{1055, {}, 0}, {3006, {}, 1}};
    model::test::LiveGameSeam::me(m.model().liveGame()).set(me);
    p = page();
    ASSERT_EQ(p.items->starter.size(), 1u);
    EXPECT_EQ(p.items->starter[0].detail, "450 gold");
    EXPECT_TRUE(p.items->core[2].owned);
}

// The parts row of the next item: a held part costs nothing, the rest what is left of its price.
TEST_F(GameInPlay, ThePartsOfTheNextItemAgainstTheGoldInHand) {
    // A copy of the model's game data is changed and then handed back through setGameData, so the
    // prices and parts below take effect together.
    auto data = std::make_shared<gamedata::GameData>(m.model().gameData());
    for (const auto& [id, price] : std::vector<std::pair<int, int>>{{3802, 1250}, {1026, 850}}) {
        data->items[id] = gamedata::Described{QStringLiteral("Item %1").arg(id), {}, {}, price};
        data->itemPrices[id] = price;
    }
    // The parts cost 1250 + 850 = 2100 of the item's 2900, and each part is priced by itself in
    // the row.
    data->itemParts[6655] = {3802, 1026};
    model::test::setGameData(m.model(), data);
    Player me = *m.model().liveGame().me();
    me.items = std::vector<Player::Item>{{1026, {}, 0}};
    model::test::LiveGameSeam::me(m.model().liveGame()).set(me);
    view::Game p = page();
    ASSERT_TRUE(p.items);
    ASSERT_EQ(p.items->parts.size(), 2u);
    EXPECT_EQ(p.items->parts[0].item.name, "Item 3802");
    EXPECT_EQ(p.items->parts[0].cost, 1250);
    EXPECT_EQ(p.items->parts[0].text, "1,250");
    // 1250 is more than the 1000 in hand. The held part below has a cost of 0, so it is affordable
    // whatever the gold.
    EXPECT_FALSE(p.items->parts[0].affordable) << "1000 gold in hand";
    EXPECT_EQ(p.items->parts[1].cost, 0) << "held";
    EXPECT_TRUE(p.items->parts[1].affordable);

    // Parts were entered for 6655 only. Once it is held it is no longer next, and the row is empty
    // instead of showing the parts of a finished item.
    me.items = std::vector<Player::Item>{{6655, {}, 0}};  // the next item itself: another one is next
    model::test::LiveGameSeam::me(m.model().liveGame()).set(me);
    EXPECT_TRUE(page().items->parts.empty());
}

// The ids and their described items side by side as far as the shorter list goes; owned and
// next follow the ids.
TEST(CoreItemRows, ZippedToTheShorterList) {
    const auto described = [](std::size_t n) {
        std::vector<gamedata::Described> out;
        for (std::size_t i = 0; i < n; ++i) out.push_back(gamedata::Described{QStringLiteral("Item %1").arg(i), {}, {}, 100});
        return out;
    };
    struct Case {
        const char* what;
        std::vector<std::int64_t> ids;
        std::size_t records;
        std::size_t rows;
    };
    // The row count is the smaller of the two sizes: three ids with one record give one row, and
    // one id with three records also gives one.
    for (const Case& c : {Case{"as many", {1, 2, 3}, 3, 3}, Case{"more ids", {1, 2, 3}, 1, 1},
                          Case{"more records", {1}, 3, 1}, Case{"no ids", {}, 2, 0}}) {
        SCOPED_TRACE(c.what);
        // Id 1 is owned and id 2 is next. Both are given as ids and not as positions, so the flags
        // must land on the rows whose id matches.
        const auto rows = coreItemRows(c.ids, described(c.records), {1}, 2, Lang::en);
        ASSERT_EQ(rows.size(), c.rows);
        if (!rows.empty()) {
            EXPECT_TRUE(rows[0].owned && !rows[0].next);
        }
        // Only the case with three of each gets this far; the size check keeps the shorter cases
        // from reading a second row.
        if (rows.size() > 1) {
            EXPECT_TRUE(!rows[1].owned && rows[1].next);
        }
    }
}

TEST(NextItemPartRows, CostAgainstWholeGold) {
    // Left empty, so the item is unknown and its name falls back to "#" and the id.
    gamedata::GameData data;
    struct Case {
        const char* what;
        std::int64_t remaining;
        std::optional<double> gold;
        Lang lang;
        std::string text;
        bool affordable;
    };
    const std::vector<Case> cases{
        {"gold just enough", 1200, 1200.0, Lang::en, "1,200", true},
        {"one short", 1200, 1199.9, Lang::en, "1,200", false},
        {"no gold known", 1, std::nullopt, Lang::en, "1", false},
        {"gold not a number", 1, std::nan(""), Lang::en, "1", false},
        {"held", 0, 0.0, Lang::en, "0", true},
        {"a cost below 0 is none", -40, 0.0, Lang::en, "0", true},
        {"Hungarian groups with a no-break space", 1200, 0.0, Lang::hu, "1\u00A0200", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto rows = nextItemPartRows({{3802, c.remaining}}, data, c.gold, c.lang);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].text, c.text);
        EXPECT_EQ(rows[0].affordable, c.affordable);
        EXPECT_EQ(rows[0].item.name, "#3802") << "an id missing from the game data";
    }
}

TEST(NextItemLine, GoldMissingOnlyFromOne) {
    // At 0 the separator and the gold part are both left off; from 1 gold on they appear.
    EXPECT_EQ(nextItemLine(QStringLiteral("Luden"), 0, Lang::en), QStringLiteral("Next item: Luden"));
    EXPECT_EQ(nextItemLine(QStringLiteral("Luden"), 1, Lang::en), QStringLiteral("Next item: Luden · 1 gold to go"));
    // The expected text is put together from the translations, so it pins the grouping and the
    // joining and not the Hungarian wording.
    EXPECT_EQ(nextItemLine(QStringLiteral("Luden"), 12345, Lang::hu),
              L10n::text(L10n::Key::nextItem, Lang::hu, {QStringLiteral("Luden")}) + QStringLiteral(" · ") +
                  L10n::text(L10n::Key::goldMissing, Lang::hu, {QStringLiteral("12\u00A0345")}));
}

TEST_F(GameInPlay, GoldRowsByLane) {
    using Row = GoldRow;
    // Each row holds the difference and the sum of both sides' item prices. Mid is 450 - 2900 =
    // -2450 and 450 + 2900 = 3350. The team row is 450 + 300 against 2900 + 1100, a sum of 4750.
    EXPECT_EQ(laneGoldRows(m.model()),
              (std::vector<Row>{{QStringLiteral("Mid"), -2450, 3350}, {QStringLiteral("Team"), 750 - 4000, 4750}}));
    const view::Game p = page();
    ASSERT_TRUE(p.gold);
    EXPECT_EQ(p.gold->title, "Gold difference");
    // The figure uses the true minus sign U+2212, so a plain hyphen would not match.
    EXPECT_EQ(p.gold->rows[0].text, "\u22122,450");
    EXPECT_EQ(p.gold->foot, "← your team's lead · theirs →");

    // A support: no own-lane row without an enemy support, a bottom-lane row with both sides.
    Player me = livePlayer("Ahri", "UTILITY", "ORDER", {1055});
    // The own player is now a support and no enemy plays that position, so an own-lane row would
    // have nobody to compare with.
    model::test::LiveGameSeam::me(m.model().liveGame()).set(me);
    model::test::LiveGameSeam::players(m.model().liveGame()).set({me, livePlayer("Zed", "MIDDLE", "CHAOS", {6655}), livePlayer("Jinx", "BOTTOM", "CHAOS", {3006}),
                           livePlayer("Lux", "BOTTOM", "ORDER", {1001})});
    const auto rows = laneGoldRows(m.model());
    ASSERT_EQ(rows.size(), 2u);
    // Both sides of the bottom lane are added up: 450 + 300 = 750 for the support and Lux against
    // 1100 for Jinx. The sum is 1850, even though the enemy side has one player.
    EXPECT_EQ(rows[0], (Row{QStringLiteral("Bot lane · 2v2"), 750 - 1100, 1850}));
    EXPECT_EQ(rows[1].label, QStringLiteral("Team"));

    // An unsupported match gives no gold rows, although the players and prices are still there.
    m.match().unsupported.set(true);
    EXPECT_TRUE(laneGoldRows(m.model()).empty());
}

TEST_F(GameInPlay, EnemyFactsMatchupAndPlayers) {
    // The last number is how many enemy champions the profile rests on, shown as 3/5 in the note;
    // the names in the middle become the frontline line.
    m.match().theirProfile.set(model::Match::TeamProfile{client::ChampSelect::DamageProfile::magic, {QStringLiteral("Zed")}, 3});
    m.match().counterTarget.set(QStringLiteral("Zed"));
    m.match().laneOpponent.set(238);
    view::Game p = page();
    ASSERT_TRUE(p.enemy);
    EXPECT_EQ(p.enemy->title, "Enemy team");
    // The damage profile is the bold label, what it rests on its note; the frontline a line.
    EXPECT_EQ(p.enemy->label, "Mostly magic damage");
    EXPECT_EQ(p.enemy->labelNote, "based on 3/5 champions");
    ASSERT_EQ(p.enemy->lines.size(), 1u);
    EXPECT_EQ(p.enemy->lines[0].text, "Frontline: Zed");
    EXPECT_EQ(p.enemy->lines[0].tint, view::Tint::haze);
    ASSERT_TRUE(p.matchup);
    EXPECT_EQ(p.matchup->title, "Matchup vs Zed");
    ASSERT_TRUE(p.players);
    ASSERT_EQ(p.players->rows.size(), 3u);  // mid, and each bottom laner without an opponent
    // Lanes are paired by position, so Ahri and Zed share a row, while Lux and Jinx play different
    // positions and get a row each.
    EXPECT_EQ(p.players->rows[0].lane, "Mid");
    EXPECT_TRUE(p.players->rows[0].ours->mine);
    EXPECT_TRUE(p.players->rows[0].theirs->opponent);

    // Without a damage profile the label goes and takes its note along, even with five champions
    // counted. An empty frontline is stated as a line of its own.
    m.match().theirProfile.set(model::Match::TeamProfile{std::nullopt, {}, 5});
    p = page();
    EXPECT_FALSE(p.enemy->label);
    EXPECT_FALSE(p.enemy->labelNote);
    ASSERT_EQ(p.enemy->lines.size(), 1u);
    EXPECT_EQ(p.enemy->lines[0].text, "No frontline");
}

// Without the OP.GG build the page keeps what needs no build and shows the loading line.
TEST_F(GameInPlay, WithoutABuildThePendingLineAndNoBuildBlocks) {
    // Only the build is taken away; the gold, players and skill levels of the fixture stay, so the
    // blocks missing below depend on the build.
    m.match().build.set(std::nullopt);
    m.match().loading.set(true);
    // Objectives need a game time; without one the list stays empty even when a timer is set.
    model::test::LiveGameSeam::gameTime(m.model().liveGame()).set(100);
    model::test::LiveGameSeam::objectives(m.model().liveGame()).set({timer(records::Objective::Kind::dragon, records::Objective::State::up, 0)});
    Player me = *m.model().liveGame().me();
    me.isDead = true;
    // The wait is rounded up, from 12.2 to 13 seconds, so the text does not promise a respawn too
    // early.
    me.respawnTimer = 12.2;
    model::test::LiveGameSeam::me(m.model().liveGame()).set(me);
    const view::Game p = page();
    ASSERT_TRUE(p.pending);
    EXPECT_EQ(p.pending->text, "Loading from OP.GG…");
    EXPECT_FALSE(p.build);
    EXPECT_FALSE(p.skills || p.items || p.matchup || p.enemy || p.gold || p.players);
    EXPECT_TRUE(p.champion);
    EXPECT_FALSE(p.objectives.empty());
    EXPECT_EQ(p.respawn, "Respawn in 13 s");
    EXPECT_FALSE(p.cards.empty());

    // Loading is still true here, so the presence of a build, even an empty one, is what removes
    // the pending line.
    m.match().build.set(league::Build{});
    EXPECT_FALSE(page().pending) << "no pending line beside a build";
}

TEST_F(GameInPlay, NoticeOfAGameStartedWithoutChampionSelect) {
    EXPECT_FALSE(page().notice);
    m.match().startedInGame.set(true);
    EXPECT_EQ(page().notice, L10n::text(L10n::Key::midGameStart, Lang::en).toStdString());
    // startedInGame remains true; the notice goes because the phase has moved past the running
    // game.
    model::test::phaseOf(m.model()).set(model::phases::endOfGame);  // no longer the game step
    EXPECT_FALSE(page().notice);
}

}  // namespace
}  // namespace tovlin::shell
