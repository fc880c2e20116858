/*
 * Checks the lookup tables built from lists in which a key can repeat. Champion counters and skins
 * keep the entry that came first, while the English-name table settles a repeated name by the
 * smaller champion id, wherever it stands. Each test feeds a short list with a repeat and compares
 * what is left.
 */
#include "model/keyed_tables.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

league::Counter keyedTablesCounter(std::int64_t id, std::int64_t games) {
    // The third member is the row's games, by which the test tells two rows of one champion apart;
    // the fourth is its half by integer division.
    return league::Counter{id, QStringLiteral("c%1").arg(id), games, games / 2, 0.5};
}

TEST(KeyedTables, FirstCounterOfAChampionStays) {
    // The second row for 7 has more games (900 against 100), so neither a last-wins nor a
    // most-games rule would pass.
    const auto table = firstCounterByChampion({{7, keyedTablesCounter(7, 100)}, {8, keyedTablesCounter(8, 50)}, {7, keyedTablesCounter(7, 900)}});
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at(7).games, 100);
    EXPECT_EQ(table.at(8).games, 50);
    EXPECT_TRUE(firstCounterByChampion({}).empty());
}

TEST(KeyedTables, SmallerIdKeepsASharedEnglishName) {
    // Twin comes as 900, 12, 40: the smallest id stands in the middle, so keeping the first or the
    // last would fail. Ahri and ahri stay separate keys.
    const auto table = championIdsByEnglishName({{QStringLiteral("Nunu & Willump"), 20},
                                                 {QStringLiteral("Twin"), 900},
                                                 {QStringLiteral("Ahri"), 103},
                                                 {QStringLiteral("Twin"), 12},
                                                 {QStringLiteral("Twin"), 40},
                                                 {QStringLiteral("ahri"), 1}});
    EXPECT_EQ(table, (std::map<QString, int>{{QStringLiteral("Nunu & Willump"), 20},
                                              {QStringLiteral("Twin"), 12},
                                              {QStringLiteral("Ahri"), 103},
                                              {QStringLiteral("ahri"), 1}}));
}

TEST(KeyedTables, FirstSkinOfAnIdStays) {
    client::LCUClient::InventorySkin first, later, other;
    first.id = later.id = 103001;
    first.rarityGemPath = QStringLiteral("first");
    later.rarityGemPath = QStringLiteral("later");
    other.id = 103002;
    const auto table = skinsById({{103001, first}, {103002, other}, {103001, later}});
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at(103001).rarityGemPath, QStringLiteral("first"));
    EXPECT_EQ(table.at(103002).id, 103002);
}

}  // namespace
}  // namespace tovlin::model
