// Lane pairs, lane and team differences and item gold.
#include "records/item_gold.h"

#include <gtest/gtest.h>

#include <unordered_map>
#include <vector>

namespace tovlin::records {
namespace {

using Player = LiveClient::Player;

Player player(const char* name, const char* team, const char* position) {
    Player p;
    p.riotId = QString::fromLatin1(name);
    p.team = QString::fromLatin1(team);
    p.position = QString::fromLatin1(position);
    return p;
}

// Own team at 0 to 4 and enemies at 5 to 9 in the same lane order, so the opponent of player i is
// player i + 5. Names repeat across the teams; the team tells such players apart.
std::vector<Player> tenPlayers() {
    std::vector<Player> players;
    const char* positions[] = {"TOP", "JUNGLE", "MIDDLE", "BOTTOM", "UTILITY"};
    for (const char* team : {"ORDER", "CHAOS"}) {
        for (const char* position : positions) players.push_back(player(position, team, position));
    }
    return players;
}

TEST(LanePairs, ByLaneOrByListOrder) {
    const auto players = tenPlayers();
    // The player passed in decides which side is ours. Pairs come in lane order, and BOTTOM is
    // reported as "adc".
    const auto pairs = LiveClient::lanePairs(players, players[2]);
    ASSERT_EQ(pairs.size(), 5u);
    EXPECT_EQ(pairs[3].lane, QStringLiteral("adc"));
    EXPECT_EQ(pairs[3].ours, players[3]);
    EXPECT_EQ(pairs[3].theirs, players[8]);

    auto unknown = players;
    // One unknown position is enough to give up lanes for the whole game: the pairs then follow
    // the list order and carry no lane, so the third own player meets the third enemy.
    unknown[7].position = QString();
    const auto byOrder = LiveClient::lanePairs(unknown, unknown[0]);
    ASSERT_EQ(byOrder.size(), 5u);
    EXPECT_EQ(byOrder[2].lane, QString());
    EXPECT_EQ(byOrder[2].theirs, unknown[7]);

    // Three own players, two enemies with distinct known positions.
    const std::vector<Player> few = {player("a", "ORDER", "TOP"), player("b", "ORDER", "MIDDLE"),
                                     player("c", "ORDER", "JUNGLE"), player("d", "CHAOS", "TOP"),
                                     player("e", "CHAOS", "MIDDLE")};
    const auto uneven = LiveClient::lanePairs(few, few[0]);
    ASSERT_EQ(uneven.size(), 3u);
    // With known positions the order is by lane, so "c" comes second although listed third. No
    // enemy jungler exists, and the pair keeps an empty side instead of borrowing another enemy.
    EXPECT_EQ(uneven[1].lane, QStringLiteral("jungle"));
    EXPECT_FALSE(uneven[1].theirs.has_value());
    // An empty list holds no unknown position.
    EXPECT_TRUE(LiveClient::positionsKnown({}));
}

TEST(LanePairs, DifferencesOfASupportAndOfAnUnknownPosition) {
    auto players = tenPlayers();
    // Levels 1 to 10 by index make each sum show which players went into it.
    for (std::size_t i = 0; i < players.size(); ++i) players[i].level = static_cast<std::int64_t>(i + 1);
    const auto level = [](const Player& p) { return p.level.value_or(0); };
    const auto support = LiveClient::laneAndTeamDifference(players, players[4], level);
    // A support is measured together with the bottom lane partner, both against both: 9 - 19 =
    // -10.
    EXPECT_EQ(support.lane, (4 + 5) - (9 + 10));
    EXPECT_EQ(support.team, 15 - 40);
    players[0].position = QString();
    const auto unknown = LiveClient::laneAndTeamDifference(players, players[0], level);
    // Without a position there is no lane to compare, but the team difference does not need one
    // and stays the same.
    EXPECT_FALSE(unknown.lane.has_value());
    EXPECT_EQ(unknown.team, -25);
}

TEST(ItemGold, ValuesAndRemainingCosts) {
    gamedata::GameData data;
    data.itemPrices = {{1001, 50}, {1036, 350}, {3000, 3000}, {1100, 1100}, {1300, 1300}, {4000, 900}, {4001, 3000}};
    data.itemParts = {{3000, {1100, 1300}}, {4000, {1036, 1036}}};
    data.itemBases = {{4001, 3000}};
    // Three of 1001 are worth 150. An item without a price adds nothing and does not spoil the
    // sum.
    EXPECT_EQ(itemGoldValue({{1001, 3, 0}, {9999, std::nullopt, 1}}, data), 150);
    // A count of 0 is taken literally, while an absent count means one piece.
    EXPECT_EQ(itemGoldValue({{1036, 0, 0}, {1036, std::nullopt, 1}}, data), 350);
    EXPECT_EQ(itemRemainingCost(3000, {1100}, data), 1900);
    EXPECT_EQ(itemRemainingCost(3000, {3000}, data), 0);
    // 4001 has 3000 as its base, so holding it counts as already having 3000.
    EXPECT_EQ(itemRemainingCost(3000, {4001}, data), 0);
    // An unknown price gives no answer, which is different from a cost of 0.
    EXPECT_EQ(itemRemainingCost(9999, {}, data), std::nullopt);
    // The recipe needs two of 1036 and one is held. It covers the first part and is used up, so
    // the second still costs 350.
    EXPECT_EQ(itemRemainingCosts(4000, {1036}, data), (std::vector<std::pair<int, std::int64_t>>{{1036, 0}, {1036, 350}}));
    EXPECT_TRUE(itemRemainingCosts(1001, {}, data).empty());
}

// Recipe tables that loop or explode: before, each of these overflowed the stack or never ended.
TEST(ItemGold, RecipeLoopsAndHugeTablesGiveAFiniteAnswer) {
    struct Case {
        const char* name;
        std::unordered_map<int, std::vector<int>> parts;
        int item;
        std::vector<int> owned;
        std::int64_t covered;
    };
    // The chain tests depth, as a call per item would nest 100,000 deep. The doubling recipe has
    // few items but 2 to the 64th paths through them, so visiting each path would not end.
    std::unordered_map<int, std::vector<int>> chain, doubling;
    for (int i = 0; i < 100000; ++i) chain[5000 + i] = {5000 + i + 1};
    for (int i = 0; i < 64; ++i) doubling[6000 + i] = {6000 + i + 1, 6000 + i + 1};
    const Case cases[] = {
        {"its own part", {{3000, {3000, 1100}}}, 3000, {1100}, 1100},
        {"its own part, nothing held", {{3000, {3000}}}, 3000, {}, 0},
        {"two items listing each other", {{3000, {4000, 1100}}, {4000, {3000, 1036}}}, 3000, {1036, 1100}, 350 + 1100},
        {"a longer loop", {{1, {2}}, {2, {3}}, {3, {1, 1036}}}, 1, {1036}, 350},
        {"a chain of 100,000 items", chain, 5000, {}, 0},
        {"a recipe doubling 64 times", doubling, 6000, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gamedata::GameData data;
        data.itemPrices = {{1036, 350}, {1100, 1100}, {3000, 3000}, {4000, 900}};
        data.itemParts = c.parts;
        // A copy, because itemCoveredGold removes the parts it uses from the pool, and the calls
        // below need the held items unchanged. An empty pool afterwards shows that the held parts
        // were found despite the loop.
        std::vector<int> pool = c.owned;
        EXPECT_EQ(itemCoveredGold(c.item, pool, data), c.covered);
        EXPECT_TRUE(pool.empty());
        (void)itemRemainingCost(c.item, c.owned, data);
        (void)itemRemainingCosts(c.item, c.owned, data);
    }
}

}  // namespace
}  // namespace tovlin::records
