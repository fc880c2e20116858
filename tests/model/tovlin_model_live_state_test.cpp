/*
 * Sets live values straight into the model, without polling, and checks what it derives from them:
 * the next skill point, the headline to show, the next core item, gold differences, player cards
 * and the respawn time. The shared fixture puts the model into a running, supported game with a
 * build and a few item prices; a test then changes only what it is about. Several tests end by
 * taking the mode judgement, the build or the own row away, since the derived values depend on
 * these as well.
 */
#include "model_rig.h"

#include "model/champ_select_seam.h"
#include "support/qt_print.h"
#include "support/text_literals.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tovlin::model {
namespace {

using Player = records::LiveClient::Player;
using Item = records::LiveClient::Player::Item;
using tovlin::test::q;

// One entry per level, 18 in all: five each for Q, W and E and three for R, which comes at 6, 11
// and 16. The expected skill steps below are read off this order.
const std::vector<QString> maxOrder = {q("Q"), q("W"), q("E"), q("Q"), q("Q"), q("R"), q("Q"), q("W"), q("Q"),
                                       q("W"), q("R"), q("W"), q("W"), q("E"), q("E"), q("R"), q("E"), q("E")};

// The Riot ID is stored whole and in parts. The card lookup needs the tag part, so a row can lose
// its card while riotId is still complete.
Player liveStateRow(const char* name, const char* team, const char* position, std::vector<Item> items = {}) {
    Player p;
    const QString riotId = q(name) + q("#EUW");
    p.riotId = riotId;
    p.summonerName = riotId;
    p.riotIdGameName = q(name);
    p.riotIdTagLine = q("EUW");
    p.championName = q("Annie");
    p.team = q(team);
    p.position = q(position);
    p.items = std::move(items);
    return p;
}

// Level and ranks are independent here; the level minus the sum of the ranks is the number of
// points still free.
records::ActivePlayer active(std::int64_t level, std::int64_t q1, std::int64_t w, std::int64_t e, std::int64_t r) {
    records::ActivePlayer a;
    a.level = level;
    a.skills = {{q("Q"), q1}, {q("W"), w}, {q("E"), e}, {q("R"), r}};
    return a;
}

// A model in a running, supported game with a build whose core items are `core`.
struct InGame {
    // Has to be declared before `m`, which is bound to the model inside it: members are
    // initialised in the order of their declaration.
    test::ModelRig rig{test::ModelRigOptions{.withStore = false, .withClient = false}};
    TovlinModel& m = rig.model();

    explicit InGame(std::vector<std::int64_t> core = {}) {
        m.phase.set(q("InProgress"));
        test::editMatch(m).unsupported.set(false);
        league::Build build;
        build.champion = q("ANNIE");
        build.skillOrder = maxOrder;
        build.coreItemIds = std::move(core);
        test::editMatch(m).build.set(build);
        // Items: 1001 (300), 3006 (1100, upgraded from 1001), 3031 (3100), 9000 (no price).
        auto data = std::make_shared<gamedata::GameData>(m.gameData());
        // 1036 costs 350 and serves the gold test. 9000 is left out on purpose, so that it has no
        // price.
        data->itemPrices = {{1001, 300}, {3006, 1100}, {3031, 3100}, {1036, 350}};
        data->itemBases = {{3006, 1001}};
        m.game.set(data);
    }
};

TEST(ModelLiveState, SkillPointsAndTheLead) {
    struct Case {
        const char* what;
        records::ActivePlayer live;
        std::optional<TovlinModel::SkillStep> next;
        std::optional<TovlinModel::SkillAt> after;
        Lead lead;
    };
    // The flag of a SkillStep tells whether the point can be spent now. In the last case ranks 3 +
    // 1 leave one of five points free; the order's first five entries hold Q three times, W and E
    // once, so E is missing, and the sixth entry puts R at 6. At level 17 all points are spent, so
    // E is shown for level 18 with the flag false.
    const Case cases[] = {
        {"level 18, every point spent", active(18, 5, 5, 5, 3), std::nullopt, std::nullopt, Lead::next},
        {"level 17, every point spent: the point of level 18", active(17, 5, 5, 4, 3),
         TovlinModel::SkillStep{q("E"), false}, std::nullopt, Lead::next},
        {"fewer than three points at level 3 with a point free", active(3, 1, 0, 0, 0),
         TovlinModel::SkillStep{q("W"), true}, TovlinModel::SkillAt{q("E"), 3}, Lead::start},
        {"level 5 with one point free: the next one counted first, so R at 6", active(5, 3, 1, 0, 0),
         TovlinModel::SkillStep{q("E"), true}, TovlinModel::SkillAt{q("R"), 6}, Lead::levelUp},
    };
    for (const Case& c : cases) {
        InGame g;
        g.m.live.set(c.live);
        EXPECT_EQ(g.m.nextSkillLevelUp(), c.next) << c.what;
        EXPECT_EQ(g.m.skillAfterNext(), c.after) << c.what;
        EXPECT_EQ(g.m.inGameLead(), c.lead) << c.what;
    }

    InGame g;
    // No live values have been set, so the game counts as still loading.
    EXPECT_EQ(g.m.inGameLead(), Lead::loading);
    g.m.live.set(active(5, 3, 1, 0, 0));
    test::editMatch(g.m).build.set(std::nullopt);  // no skill order: no point to show, whatever is free
    EXPECT_EQ(g.m.nextSkillLevelUp(), std::nullopt);
    EXPECT_EQ(g.m.inGameLead(), Lead::next);
    // Outside a running game the plan is shown, although live values are still set.
    g.m.phase.set(q("ChampSelect"));
    EXPECT_EQ(g.m.inGameLead(), Lead::plan);
}

TEST(ModelLiveState, OwnedItemsAndTheNextCoreItem) {
    struct Case {
        const char* what;
        std::vector<std::int64_t> core;
        double gold;
        std::optional<TovlinModel::CoreItem> next;
    };
    // The missing gold is the price less the whole gold held: 3100 - 3000 = 100 for 3000.7. It
    // stops at 0 when there is more gold than needed, and NaN counts as 0, which leaves the full
    // 3100. An unpriced item is not skipped in favour of the next one.
    const Case cases[] = {
        // 3006 is held, its base 1001 is owned with it: both are passed over.
        {"owned items and bases are passed over, gold truncated", {1001, 3006, 3031}, 3000.7, TovlinModel::CoreItem{3031, 100}},
        {"more gold than the cost", {3031}, 4000, TovlinModel::CoreItem{3031, 0}},
        {"a core item without a price ends the search", {9000, 3031}, 100, std::nullopt},
        {"every core item owned", {1001, 3006}, 100, std::nullopt},
        {"no core items", {}, 100, std::nullopt},
        {"gold that is not a number counts as none", {3031}, std::nan(""), TovlinModel::CoreItem{3031, 3100}},
    };
    for (const Case& c : cases) {
        InGame g(c.core);
        g.m.me.set(liveStateRow("Me", "ORDER", "MIDDLE", {Item{3006, 1, 0}}));
        g.m.gold.set(c.gold);
        // The same in all cases, since it follows from the items held and not from the build's
        // core.
        EXPECT_EQ(g.m.ownedItemParts(), (std::set<int>{3006, 1001})) << c.what;
        EXPECT_EQ(g.m.nextCoreItem(), c.next) << c.what;
    }

    InGame g({3031});
    g.m.gold.set(100);
    g.m.me.set(liveStateRow("Me", "ORDER", "MIDDLE"));
    test::editMatch(g.m).unsupported.set(std::nullopt);  // a mode not judged yet hides it
    EXPECT_EQ(g.m.nextCoreItem(), std::nullopt);
    g.m.me.set(std::nullopt);
    EXPECT_TRUE(g.m.ownedItemParts().empty());
}

TEST(ModelLiveState, GoldAgainstTheLaneAndTheOtherTeam) {
    InGame g;
    const auto items = [](std::int64_t id, std::int64_t count) { return std::vector<Item>{Item{id, count, 0}}; };
    // A row is worth its item prices times their counts, here 2 x 350.
    const Player me = liveStateRow("Me", "ORDER", "UTILITY", items(1036, 2));  // 700
    const std::vector<Player> rows = {
        me,
        liveStateRow("Adc", "ORDER", "BOTTOM", items(3031, 1)),       // 3100
        liveStateRow("Top", "ORDER", "TOP", items(3006, 1)),          // 1100
        liveStateRow("TheirAdc", "CHAOS", "BOTTOM", items(3006, 2)),  // 2200
        liveStateRow("TheirSup", "CHAOS", "UTILITY", items(1001, 1)), // 300
        liveStateRow("TheirTop", "CHAOS", "TOP", items(9000, 1)),     // no price: 0
    };
    g.m.players.set(rows);
    g.m.me.set(me);
    // Bottom and support count as one lane: 700 + 3100 = 3800 against 2200 + 300 = 2500, a lead of
    // 1300. The whole team has 1100 more, so 4900 against 2500 gives 2400.
    EXPECT_EQ(g.m.laneGoldDiff(), (records::LiveClient::Difference{3800 - 2500, 4900 - 2500}));

    Player unplaced = me;
    unplaced.position = q("NONE");
    std::vector<Player> noLane = rows;
    // The own row is changed in the list and as `me` alike, so that both still describe the same
    // player. Without a lane only the team difference is left.
    noLane[0] = unplaced;
    g.m.players.set(noLane);
    g.m.me.set(unplaced);
    EXPECT_EQ(g.m.laneGoldDiff(), (records::LiveClient::Difference{std::nullopt, 4900 - 2500}));

    g.m.players.set({unplaced});
    EXPECT_EQ(g.m.laneGoldDiff(), std::nullopt);  // fewer than two rows
}

TEST(ModelLiveState, CardsTagsAndRespawnOfARow) {
    InGame g;
    scouting::PlayerCard hidden;
    hidden.riotId = q("Shy#EUW");
    hidden.state = scouting::PlayerCard::State::hidden;
    scouting::PlayerCard shown;
    shown.riotId = q("Open#EUW");
    shown.state = scouting::PlayerCard::State::data;
    // Both cards are in the match, so a missing result for the first comes from its hidden state
    // and not from its absence.
    test::editMatch(g.m).players.set({hidden, shown});

    EXPECT_EQ(g.m.playerCard(liveStateRow("Shy", "CHAOS", "TOP")), std::nullopt);
    EXPECT_EQ(g.m.playerCard(liveStateRow("Open", "CHAOS", "TOP")), shown);
    EXPECT_EQ(g.m.playerCard(liveStateRow("open", "CHAOS", "TOP")), std::nullopt);  // the Riot ID compares exactly
    Player noTag = liveStateRow("Open", "CHAOS", "TOP");
    noTag.riotIdTagLine = QString();
    EXPECT_EQ(g.m.playerCard(noTag), std::nullopt);

    Player dead = liveStateRow("Me", "ORDER", "MIDDLE");
    dead.isDead = true;
    // Part seconds round up, so 12.2 is shown as 13 and the countdown does not end early.
    dead.respawnTimer = 12.2;
    g.m.me.set(dead);
    EXPECT_EQ(g.m.myRespawnSeconds(), 13);
    // The player is still dead; the time is held back only because the mode is not judged.
    test::editMatch(g.m).unsupported.set(std::nullopt);
    EXPECT_EQ(g.m.myRespawnSeconds(), std::nullopt);
}

}  // namespace
}  // namespace tovlin::model
