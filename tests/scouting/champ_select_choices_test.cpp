/*
 * Checks the choices offered in champion select: the best lane, the order of champions, bans, pool
 * slots, what to fetch, and the verdicts and strong picks from the meta tables. Each function gets
 * its whole input as arguments and the tests share no state, so every expectation can be worked
 * out from the literals beside it. Most cases sit right at a limit, such as 29 against 30 games,
 * so a changed threshold shows up here. Where results are lists, their order is part of the check.
 */
#include "scouting/champ_select_choices.h"

#include <gtest/gtest.h>

namespace tovlin::scouting {
namespace {

// The defaults of 5000 games and a role rate of 0.9 lie above the limits for too little data and
// for a side role, so a row counts in full unless a test lowers them.
opgg::MetaChampion meta(const char* name, double pick, std::int64_t tier, std::int64_t rank, std::int64_t games = 5000,
                        double role = 0.9, std::optional<std::int64_t> prev = std::nullopt) {
    opgg::MetaChampion m;
    m.name = QString::fromLatin1(name);
    m.pickRate = pick;
    m.tier = tier;
    m.rank = rank;
    m.games = games;
    m.roleRate = role;
    m.rankPrevPatch = prev;
    return m;
}

TEST(ChampionLists, BestByScoreAndOrderByStats) {
    const opgg::LaneTables lanes{{QStringLiteral("mid"), {meta("Ahri", 0.08, 1, 1)}},
                         {QStringLiteral("support"), {meta("Ahri", 0.02, 3, 20)}}};
    EXPECT_EQ(bestByScore(QStringLiteral("Ahri"), lanes), QStringLiteral("mid"));
    EXPECT_EQ(bestByScore(QStringLiteral("Zed"), lanes), std::nullopt);

    std::map<std::int64_t, league::PositionStats> stats;
    stats[1] = league::PositionStats{800, 0.52, 0, 0, 1, 0};
    stats[2] = league::PositionStats{2000, 0.51, 0, 0, 1, 0};
    stats[3] = league::PositionStats{5000, 0.60, 0, 0, 2, 0};
    // The fifth value weighs more than the first two: champion 3 has the largest of those yet
    // follows 1 and 2. Champion 2 precedes 1 in spite of 0.51 against 0.52. 9 and 8 have no stats
    // and go last, in the order given.
    EXPECT_EQ(orderByStats({9, 1, 3, 2, 8}, stats), (std::vector<std::int64_t>{2, 1, 3, 9, 8}));
    EXPECT_EQ(orderByStats({3, 2, 1}, {}), (std::vector<std::int64_t>{3, 2, 1}));
}

TEST(ChampionLists, BanSuggestions) {
    using ChampSelect::BanReason;
    using Out = std::vector<std::pair<std::int64_t, BanReason>>;
    // The player's own list gives at most three bans, taken from its front.
    EXPECT_EQ(banSuggestions({1, 2, 3, 4, 5}, {}, {}, {}),
              (Out{{1, BanReason::list}, {2, BanReason::list}, {3, BanReason::list}}));
    // 10 falls out with 29 games, one short of 30, and 11 with a rate of 0.5, which is not above
    // half. 13 is excluded by the last argument. The rest keep their order, so 12 with 0.51 stays
    // ahead of 14 with 0.6.
    const std::vector<league::Counter> counters{{10, {}, 29, 20, 0.7}, {11, {}, 100, 50, 0.5}, {12, {}, 30, 20, 0.51},
                                              {13, {}, 40, 30, 0.6},  {14, {}, 40, 30, 0.6}, {15, {}, 40, 30, 0.6}};
    EXPECT_EQ(banSuggestions({}, counters, {}, {13}),
              (Out{{12, BanReason::hard}, {14, BanReason::hard}, {15, BanReason::hard}}));
    // Meta champions alone fill the suggestions up to six.
    EXPECT_EQ(banSuggestions({}, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}).size(), 6u);
    // Champion 1 is in all three sources but appears once, with the reason of the first source
    // that names it.
    EXPECT_EQ(banSuggestions({1}, {{1, {}, 40, 30, 0.6}}, {1, 2}, {}), (Out{{1, BanReason::list}, {2, BanReason::meta}}));
}

TEST(ChampionLists, FreeSlotsAndFetchPlans) {
    const std::set<std::int64_t> owned{1, 2, 3, 4, 5, 6};
    // Five champions fill the pool, so even an owned sixth has no slot. With four, as below, there
    // is room, and an unknown set of owned champions blocks nothing.
    EXPECT_FALSE(isFreeSlot(6, {1, 2, 3, 4, 5}, owned));
    EXPECT_TRUE(isFreeSlot(9, {1, 2, 3, 4}, std::nullopt));
    // Room is left, but 9 is not owned. In the next line the champion is already in the pool.
    EXPECT_FALSE(isFreeSlot(9, {1}, owned));
    EXPECT_FALSE(isFreeSlot(1, {1}, std::nullopt));

    const std::map<QString, std::vector<std::int64_t>> lists{{QStringLiteral("mid"), {1, 2, 3, 4}},
                                                             {QStringLiteral("top"), {}},
                                                             {QStringLiteral("support"), {7, 8}}};
    using Plan = std::vector<std::pair<std::int64_t, QString>>;
    // The lane's own list is cut to its first three, and the fallback 50 is not used.
    EXPECT_EQ(poolFetchPlan({QStringLiteral("mid")}, false, false, lists, {50}),
              (Plan{{1, QStringLiteral("mid")}, {2, QStringLiteral("mid")}, {3, QStringLiteral("mid")}}));
    // Here the fallback champions come first, under "all", followed by the first champion of each
    // list. The empty top list adds nothing.
    EXPECT_EQ(poolFetchPlan({QStringLiteral("top")}, true, true, lists, {50, 51}),
              (Plan{{50, QStringLiteral("all")}, {51, QStringLiteral("all")}, {1, QStringLiteral("mid")}, {7, QStringLiteral("support")}}));
    // A lane without a list takes the fallback, under its own lane name.
    EXPECT_EQ(poolFetchPlan({QStringLiteral("adc")}, false, false, lists, {50}), (Plan{{50, QStringLiteral("adc")}}));
}

TEST(ChampionLists, MetaForPicksVerdictsAndStrongPicks) {
    const opgg::LaneTables lanes{{QStringLiteral("mid"), {meta("Zed", 0.1, 1, 3), meta("Ahri", 0.1, 1, 1), meta("Syndra", 0.1, 1, 2)}}};
    // The opponents are sorted by rank, not by table order: Syndra with 2 before Zed with 3, and
    // Ahri is not set against herself. The pick without a name and the lane without a table give
    // nothing.
    EXPECT_EQ(metaForPicks({{QStringLiteral("Ahri"), QStringLiteral("mid")}, {QString(), QStringLiteral("mid")},
                            {QStringLiteral("Lux"), QStringLiteral("top")}},
                           lanes, 2),
              (std::vector<MetaMatchup>{{QStringLiteral("Ahri"), QStringLiteral("Syndra"), QStringLiteral("mid")},
                                        {QStringLiteral("Ahri"), QStringLiteral("Zed"), QStringLiteral("mid")}}));

    using ChampSelect::Verdict;
    EXPECT_EQ(ChampSelect::verdict(std::nullopt), Verdict::rare);
    // 999 games count as too little data, which outweighs tier 1.
    EXPECT_EQ(ChampSelect::verdict(meta("A", 0, 1, 1, 999)), Verdict::lowData);
    EXPECT_EQ(ChampSelect::verdict(meta("A", 0, 5, 14, 5000, 1, 10)), Verdict::weak);  // dropped exactly four
    // From rank 10 to 15 is a drop of five, one more than in the line above, and that is enough
    // for the fall.
    EXPECT_EQ(ChampSelect::verdict(meta("A", 0, 3, 15, 5000, 1, 10)), Verdict::fell);
    EXPECT_EQ(ChampSelect::verdict(meta("A", 0, 0, 1)), Verdict::strong);
    EXPECT_EQ(ChampSelect::verdict(meta("A", 0, 2, 1)), std::nullopt);
    // This verdict has no text key, so at() must not be called for it.
    EXPECT_EQ(ChampSelect::verdictKeys().count(Verdict::rare), 0u);
    EXPECT_EQ(L10n::text(ChampSelect::verdictKeys().at(Verdict::fell), Lang::en), QStringLiteral("fell off"));

    const std::vector<std::pair<std::int64_t, opgg::MetaChampion>> entries{
        {1, meta("A", 0, 2, 5)}, {2, meta("B", 0, 1, 9)}, {3, meta("C", 0, 1, 2)},
        {4, meta("D", 0, 1, 1, 5000, 0.49)}, {5, meta("E", 0, 1, 3)}, {6, meta("F", 0, 3, 1)}};
    std::vector<std::int64_t> ids;
    for (const auto& e : strongMetaPicks(entries, {5}, std::set<std::int64_t>{2})) ids.push_back(e.first);
    // The owned champion 2 goes first despite its rank of 9, then 3 and 1 by tier. 5 is excluded
    // by the second argument and 4 by its role rate of 0.49.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 3, 1}));
    ids.clear();
    for (const auto& e : strongMetaPicks(entries, {}, std::nullopt)) ids.push_back(e.first);
    // Without a known set of owned champions the rank decides inside tier 1: 2, 3, 9. The list
    // stops at three, so champion 1 of tier 2 is left out.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{3, 5, 2}));
}

}  // namespace
}  // namespace tovlin::scouting
