// The live game's read-outs on their own: the services bundle over stand-ins and the read
// interface of plain fields, with a build and item prices of its own.
#include "model/feature_services.h"
#include "model/live_game.h"
#include "model/live_game_fields.h"
#include "model/live_game_seam.h"

#include "support/qt_print.h"
#include "support/text_literals.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tovlin::model::test {
namespace {

using Player = records::LiveClient::Player;
using Item = records::LiveClient::Player::Item;

// One skill per level, 18 in all: Q, W and E come five times each and R at levels 6, 11 and 16.
// The expected steps below are read from this order.
const std::vector<QString> maxOrder = [] {
    std::vector<QString> order;
    for (const char* key : {"Q", "W", "E", "Q", "Q", "R", "Q", "W", "Q", "W", "R", "W", "W", "E", "E", "R", "E", "E"})
        order.push_back(QString::fromLatin1(key));
    return order;
}();

// The Riot ID is given both whole and as name and tag line, because the card lookup is tested with
// the parts changed. Every row plays Annie, so rows differ only by name, team, position and items.
Player liveStateRow(const char* name, const char* team, const char* position, std::vector<Item> items = {}) {
    Player p;
    const QString riotId = tovlin::test::q(name) + tovlin::test::q("#EUW");
    p.riotId = riotId;
    p.summonerName = riotId;
    p.riotIdGameName = tovlin::test::q(name);
    p.riotIdTagLine = tovlin::test::q("EUW");
    p.championName = tovlin::test::q("Annie");
    p.team = tovlin::test::q(team);
    p.position = tovlin::test::q(position);
    p.items = std::move(items);
    return p;
}

// The level is not derived from the points: a level above their sum stands for points still free
// to spend.
records::ActivePlayer active(std::int64_t level, std::int64_t q1, std::int64_t w, std::int64_t e, std::int64_t r) {
    records::ActivePlayer a;
    a.level = level;
    a.skills = {{tovlin::test::q("Q"), q1}, {tovlin::test::q("W"), w}, {tovlin::test::q("E"), e}, {tovlin::test::q("R"), r}};
    return a;
}

// A live game in a running, supported game with a build whose core items are `core`; nothing
// answers its live data.
struct ReadOutBench : FeatureServices {
    explicit ReadOutBench(std::vector<std::int64_t> core = {}) {
        league::Build build;
        build.champion = tovlin::test::q("ANNIE");
        build.skillOrder = maxOrder;
        build.coreItemIds = std::move(core);
        reads.buildNow = build;
        // Items: 1001 (300), 3006 (1100, upgraded from 1001), 3031 (3100), 9000 (no price).
        reads.data.itemPrices = {{1001, 300}, {3006, 1100}, {3031, 3100}, {1036, 350}};
        // Holding 3006 therefore also counts 1001 as owned.
        reads.data.itemBases = {{3006, 1001}};
    }

    // Hides the League client member that FeatureServices has under the same name; this one is the
    // reader of the live game's data.
    records::LiveClient client = records::LiveClient::atPort(1);
    LiveGameFields reads{hub, staticData.dragon};
    // Declared last because members are initialised in declaration order and this one is built
    // from reads and client.
    LiveGame live{services(), reads, client};
};

TEST(LiveGameReadOuts, SkillPointsAndTheLead) {
    struct Case {
        const char* what;
        records::ActivePlayer live;
        std::optional<LiveGame::SkillStep> next;
        std::optional<LiveGame::SkillAt> after;
        Lead lead;
    };
    // The flag of a step is true where the level exceeds the points spent. In the last case four
    // points are spent and the fifth entry of the order is Q, yet E is expected: the first entry
    // the skills fall short of is E at level 3. With E counted, the first five entries are covered
    // and R follows at 6.
    const Case cases[] = {
        {"level 18, every point spent", active(18, 5, 5, 5, 3), std::nullopt, std::nullopt, Lead::next},
        {"level 17, every point spent: the point of level 18", active(17, 5, 5, 4, 3),
         LiveGame::SkillStep{tovlin::test::q("E"), false}, std::nullopt, Lead::next},
        {"fewer than three points at level 3 with a point free", active(3, 1, 0, 0, 0),
         LiveGame::SkillStep{tovlin::test::q("W"), true}, LiveGame::SkillAt{tovlin::test::q("E"), 3}, Lead::start},
        {"level 5 with one point free: the next one counted first, so R at 6", active(5, 3, 1, 0, 0),
         LiveGame::SkillStep{tovlin::test::q("E"), true}, LiveGame::SkillAt{tovlin::test::q("R"), 6}, Lead::levelUp},
    };
    for (const Case& c : cases) {
        // A new bench for each case, so no state carries over from the one before.
        ReadOutBench g;
        LiveGameSeam::active(g.live).set(c.live);
        EXPECT_EQ(g.live.nextSkillLevelUp(), c.next) << c.what;
        EXPECT_EQ(g.live.skillAfterNext(), c.after) << c.what;
        EXPECT_EQ(g.live.inGameLead(), c.lead) << c.what;
    }

    ReadOutBench g;
    // Without an active player there is no level to judge, even though the phase is already in
    // game.
    EXPECT_EQ(g.live.inGameLead(), Lead::loading);
    LiveGameSeam::active(g.live).set(active(5, 3, 1, 0, 0));
    g.reads.buildNow = std::nullopt;  // no skill order: no point to show, whatever is free
    EXPECT_EQ(g.live.nextSkillLevelUp(), std::nullopt);
    EXPECT_EQ(g.live.inGameLead(), Lead::next);
    // The phase decides before the live data: the active player set above is still there.
    g.reads.phaseNow = tovlin::test::q("ChampSelect");
    EXPECT_EQ(g.live.inGameLead(), Lead::plan);
}

TEST(LiveGameReadOuts, OwnedItemsAndTheNextCoreItem) {
    struct Case {
        const char* what;
        std::vector<std::int64_t> core;
        double gold;
        std::optional<LiveGame::CoreItem> next;
    };
    // 3031 costs 3100. With 3000.7 gold the fraction is dropped first, so 3100 - 3000 leaves 100,
    // where rounding to nearest would leave 99. With 4000 the missing gold stops at 0 instead of
    // going negative.
    const Case cases[] = {
        // 3006 is held, its base 1001 is owned with it: both are passed over.
        {"owned items and bases are passed over, gold truncated", {1001, 3006, 3031}, 3000.7, LiveGame::CoreItem{3031, 100}},
        {"more gold than the cost", {3031}, 4000, LiveGame::CoreItem{3031, 0}},
        {"a core item without a price ends the search", {9000, 3031}, 100, std::nullopt},
        {"every core item owned", {1001, 3006}, 100, std::nullopt},
        {"no core items", {}, 100, std::nullopt},
        {"gold that is not a number counts as none", {3031}, std::nan(""), LiveGame::CoreItem{3031, 3100}},
    };
    for (const Case& c : cases) {
        ReadOutBench g(c.core);
        LiveGameSeam::me(g.live).set(liveStateRow("Me", "ORDER", "MIDDLE", {Item{3006, 1, 0}}));
        LiveGameSeam::gold(g.live).set(c.gold);
        // The same in each case, since the owned set depends on the held items and not on the
        // build or the gold.
        EXPECT_EQ(g.live.ownedItemParts(), (std::set<int>{3006, 1001})) << c.what;
        EXPECT_EQ(g.live.nextCoreItem(), c.next) << c.what;
    }

    // With a supported mode this would give 3031 with 3000 missing, so the absent result below
    // comes from the unknown mode alone.
    ReadOutBench g({3031});
    LiveGameSeam::gold(g.live).set(100);
    LiveGameSeam::me(g.live).set(liveStateRow("Me", "ORDER", "MIDDLE"));
    g.reads.unsupportedNow = std::nullopt;  // a mode not judged yet hides it
    EXPECT_EQ(g.live.nextCoreItem(), std::nullopt);
    // Without an own row there are no items to read, and the set is empty rather than an error.
    LiveGameSeam::me(g.live).set(std::nullopt);
    EXPECT_TRUE(g.live.ownedItemParts().empty());
}

TEST(LiveGameReadOuts, GoldAgainstTheLaneAndTheOtherTeam) {
    ReadOutBench g;
    const auto items = [](std::int64_t id, std::int64_t count) { return std::vector<Item>{Item{id, count, 0}}; };
    // Two of 1036 at 350 each: the price is multiplied by the count.
    const Player me = liveStateRow("Me", "ORDER", "UTILITY", items(1036, 2));  // 700
    const std::vector<Player> rows = {
        me,
        liveStateRow("Adc", "ORDER", "BOTTOM", items(3031, 1)),       // 3100
        liveStateRow("Top", "ORDER", "TOP", items(3006, 1)),          // 1100
        liveStateRow("TheirAdc", "CHAOS", "BOTTOM", items(3006, 2)),  // 2200
        liveStateRow("TheirSup", "CHAOS", "UTILITY", items(1001, 1)), // 300
        liveStateRow("TheirTop", "CHAOS", "TOP", items(9000, 1)),     // no price: 0
    };
    LiveGameSeam::players(g.live).set(rows);
    LiveGameSeam::me(g.live).set(me);
    // The first number is the lane, the second the whole team. BOTTOM and UTILITY count as one
    // lane, so 700 + 3100 = 3800 stands against 2200 + 300 = 2500. The team adds the 1100 of TOP
    // for 4900, while the other side gains nothing from its unpriced item.
    EXPECT_EQ(g.live.laneGoldDiff(), (records::LiveClient::Difference{3800 - 2500, 4900 - 2500}));

    Player unplaced = me;
    unplaced.position = tovlin::test::q("NONE");
    std::vector<Player> noLane = rows;
    // The own row is replaced in the list as well, so that the list and the own row agree on the
    // position.
    noLane[0] = unplaced;
    LiveGameSeam::players(g.live).set(noLane);
    LiveGameSeam::me(g.live).set(unplaced);
    // Without a lane of one's own only that half is absent; the team difference is still given.
    EXPECT_EQ(g.live.laneGoldDiff(), (records::LiveClient::Difference{std::nullopt, 4900 - 2500}));

    LiveGameSeam::players(g.live).set({unplaced});
    EXPECT_EQ(g.live.laneGoldDiff(), std::nullopt);  // fewer than two rows
}

TEST(LiveGameReadOuts, CardsTagsAndRespawnOfARow) {
    ReadOutBench g;
    scouting::PlayerCard hidden;
    hidden.riotId = tovlin::test::q("Shy#EUW");
    hidden.state = scouting::PlayerCard::State::hidden;
    scouting::PlayerCard shown;
    shown.riotId = tovlin::test::q("Open#EUW");
    shown.state = scouting::PlayerCard::State::data;
    g.reads.cards = {hidden, shown};

    // A card with this Riot ID exists, but its state is hidden, so the row gets none.
    EXPECT_EQ(g.live.playerCard(liveStateRow("Shy", "CHAOS", "TOP")), std::nullopt);
    EXPECT_EQ(g.live.playerCard(liveStateRow("Open", "CHAOS", "TOP")), shown);
    EXPECT_EQ(g.live.playerCard(liveStateRow("open", "CHAOS", "TOP")), std::nullopt);  // the Riot ID compares exactly
    Player noTag = liveStateRow("Open", "CHAOS", "TOP");
    // Only the tag line is emptied. The whole Riot ID of the row still reads Open#EUW, so a lookup
    // by that field alone would find the card.
    noTag.riotIdTagLine = QString();
    EXPECT_EQ(g.live.playerCard(noTag), std::nullopt);

    Player dead = liveStateRow("Me", "ORDER", "MIDDLE");
    dead.isDead = true;
    dead.respawnTimer = 12.2;
    LiveGameSeam::me(g.live).set(dead);
    // Rounded up: 12.2 seconds show as 13, where rounding to nearest would give 12.
    EXPECT_EQ(g.live.myRespawnSeconds(), 13);
    // As with the next core item, a mode not judged yet hides the timer although the row is still
    // dead.
    g.reads.unsupportedNow = std::nullopt;
    EXPECT_EQ(g.live.myRespawnSeconds(), std::nullopt);
}

}  // namespace
}  // namespace tovlin::model::test
