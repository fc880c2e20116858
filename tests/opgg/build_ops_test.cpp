/*
 * Checks the helpers that derive values from a league::Build, make one from the client's
 * recommended pages or lay the player's own build over it, and the tone a sample's win rate gets.
 * Tests build their input in memory and copy a base value before changing a field, so cases stay
 * independent.
 */
#include "opgg/build_ops.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tovlin::opgg {
namespace {

std::vector<QString> skills(const char* letters) {
    std::vector<QString> out;
    for (const char* c = letters; *c; ++c) out.push_back(QString(QLatin1Char(*c)));
    return out;
}

TEST(BuildOps, SkillOrders) {
    league::Build b;
    b.champion = QStringLiteral("AHRI");
    b.skillOrder = skills("QEWQQRQEQERCEWW");  // W reaches only 3 points
    // Replaces the C at index 11, giving Q 5, E 5, W 3 and R 2 points: 15 levels. R then takes
    // level 16 and W the last two, reaching 5.
    b.skillOrder[11] = QStringLiteral("E");
    const auto full = fullSkillOrder(b);
    ASSERT_EQ(full.size(), 18u);
    EXPECT_EQ(std::vector<QString>(full.end() - 3, full.end()), skills("RWW"));
    // Q gets its fifth point at index 8 and E at index 12; W never does, so it comes last.
    EXPECT_EQ(skillMaxOrder(b), skills("QEW"));

    league::Build jayce = b;
    jayce.champion = QStringLiteral("JAYCE");
    // The same 15 levels stay 15 for this champion, and an order of 14 comes back unchanged.
    EXPECT_EQ(fullSkillOrder(jayce).size(), 15u);
    league::Build short14 = b;
    short14.skillOrder.pop_back();
    EXPECT_EQ(fullSkillOrder(short14), short14.skillOrder);

    // Q and E maxed, W at 4 points: R, then W, then nothing more.
    league::Build four = b;
    four.skillOrder = skills("QWEQQRQEQEWEEWW");
    EXPECT_EQ(std::count(four.skillOrder.begin(), four.skillOrder.end(), QStringLiteral("W")), 4);
    EXPECT_EQ(fullSkillOrder(four).size(), 17u);

    league::Build masteries;
    masteries.skillMasteries = skills("EQW");
    // Five Q points would put Q first, so the E in front proves that stated masteries win over the
    // order.
    masteries.skillOrder = skills("QQQQQ");
    EXPECT_EQ(skillMaxOrder(masteries), skills("EQW"));
    EXPECT_TRUE(skillMaxOrder(league::Build{}).empty());
    league::Build onlyQ;
    // Q alone is maxed; W and E have one point each and follow in the order they first appear.
    onlyQ.skillOrder = skills("QWQEQQRQ");
    EXPECT_EQ(skillMaxOrder(onlyQ), skills("QWE"));
    league::Build eFirst;
    // W is never skilled here, yet the result still names all three.
    eFirst.skillOrder = skills("EQEEEEQQQQ");
    EXPECT_EQ(skillMaxOrder(eFirst), skills("EQW"));
}

TEST(BuildOps, GamesCountersAndLanes) {
    league::Build b;
    // 25 games at a pick rate of 0.5 make 25 / 0.5 = 50 in total.
    b.starterStats = league::Stats{25, 10, 0.5};
    EXPECT_EQ(totalGames(b), 50);
    b.starterStats.pickRate = 0;
    EXPECT_FALSE(totalGames(b));
    b.starterStats = league::Stats{25, 10, 1e-300};
    EXPECT_FALSE(totalGames(b));  // does not fit
    // The position's own count wins; the starter figures are still the ones that gave no total.
    b.positionStats = league::PositionStats{777, 0, 0, 0, 0, 0};
    EXPECT_EQ(totalGames(b), 777);

    b.counters = {league::Counter{5, QStringLiteral("A"), 1, 1, 0.1}};
    // Id 5 is in both lists, and the entry from counters is returned.
    b.easyMatchups = {league::Counter{5, QStringLiteral("B"), 1, 1, 0.2}, league::Counter{6, QStringLiteral("C"), 1, 1, 0.3}};
    EXPECT_EQ(counterOf(b, 5)->name, QStringLiteral("A"));
    EXPECT_EQ(counterOf(b, 6)->name, QStringLiteral("C"));
    EXPECT_FALSE(counterOf(b, 7));

    league::Build top;
    top.position = QStringLiteral("top");
    // Jungle is passed over for top although it is listed first, and a jungle build gets no second
    // position at all.
    top.positions = {{QStringLiteral("jungle"), {}}, {QStringLiteral("top"), {}}, {QStringLiteral("mid"), {}}};
    EXPECT_EQ(secondPosition(top)->name, QStringLiteral("mid"));
    league::Build jungle = top;
    jungle.position = QStringLiteral("jungle");
    EXPECT_FALSE(secondPosition(jungle));
}

TEST(BuildOps, BuildsFromTheClient) {
    auto page = [](const char* position, int perks) {
        client::RecommendedPage p;
        if (position) p.position = QString::fromUtf8(position);
        p.primaryPerkStyleId = 8100;
        p.secondaryPerkStyleId = 8200;
        for (int i = 0; i < perks; ++i) p.perks.push_back(client::RecommendedPage::Perk{8000 + i});
        return p;
    };
    std::vector<client::RecommendedPage> pages = {page(nullptr, 9), page("MIDDLE", 8), page("MIDDLE", 9)};
    // Only the third page has spells, so finding them below shows which page was picked: the first
    // has no position and the second is one perk short.
    pages[2].summonerSpellIds = std::vector<std::int64_t>{4, 14};
    const auto mid = fromRecommendedPages(pages, QStringLiteral("AHRI"), QStringLiteral("mid"));
    ASSERT_TRUE(mid);
    EXPECT_EQ(mid->perkIds.size(), 9u);
    EXPECT_EQ(mid->spellIds, (std::vector<std::int64_t>{4, 14}));
    EXPECT_TRUE(mid->fromRiot);
    EXPECT_EQ(mid->position, QStringLiteral("mid"));
    EXPECT_FALSE(fromRecommendedPages(pages, QStringLiteral("AHRI"), QStringLiteral("all")));
    EXPECT_TRUE(fromRecommendedPages({page("NONE", 9)}, QStringLiteral("AHRI"), QStringLiteral("all")));

    league::Build base;
    base.champion = QStringLiteral("AHRI");
    // The last three ids survive the merge, because the player's build brings just six.
    base.perkIds = {1, 2, 3, 4, 5, 6, 5008, 5008, 5001};
    base.games = 100;
    base.starterItemIds = {1056};
    client::OwnBuild own;
    own.perkIds = {11, 12, 13, 14, 15, 16};
    own.itemIds = {3089, 3020};
    own.spellIds = {4, 12};
    const league::Build mine = applyingOwnBuild(own, base);
    EXPECT_EQ(mine.perkIds, (std::vector<std::int64_t>{11, 12, 13, 14, 15, 16, 5008, 5008, 5001}));
    EXPECT_EQ(mine.coreItemIds, own.itemIds);
    // Starter items and game counts belong to the base build, so they are dropped while the
    // champion stays.
    EXPECT_TRUE(mine.starterItemIds.empty());
    EXPECT_EQ(mine.games, 0);
    EXPECT_EQ(mine.champion, QStringLiteral("AHRI"));
}

TEST(SampleTone, Thresholds) {
    using T = Sample::Tone;
    EXPECT_EQ(Sample::rated(999, 0.60), T::muted);
    // The lower edge lies between 0.4845 and 0.4855, the upper between 0.5145 and 0.5155.
    EXPECT_EQ(Sample::rated(1000, 0.4855), T::neutral);
    EXPECT_EQ(Sample::rated(1000, 0.4845), T::negative);
    EXPECT_EQ(Sample::rated(1000, 0.5145), T::neutral);
    EXPECT_EQ(Sample::rated(1000, 0.5155), T::positive);
    EXPECT_EQ(Sample::rated(1000, std::nan("")), T::neutral);
    // Neither NaN nor a rate far above 1 may colour the sample, even though 1e300 exceeds the
    // upper edge.
    EXPECT_EQ(Sample::rated(1000, 1e300), T::neutral);
}

}  // namespace
}  // namespace tovlin::opgg
