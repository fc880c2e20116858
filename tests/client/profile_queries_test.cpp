#include "client/profile.h"

#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace tovlin::client {
namespace {

RecentGame game(std::int64_t champion, const char* position, std::int64_t id, bool build = true, bool bench = true,
                bool offPool = false) {
    RecentGame g;
    g.championId = champion;
    g.position = QString::fromLatin1(position);
    g.gameId = id;
    g.offPool = offPool;
    if (build) g.build = OwnBuild{8100, 8200, {1, 2, 3, 4, 5, 6}, {4, 14}, {}, std::nullopt};
    if (bench) g.bench = Benchmark{7, 400, 1, std::nullopt};
    return g;
}

std::vector<std::int64_t> ids(const std::vector<RecentGame>& games) {
    std::vector<std::int64_t> out;
    for (const auto& g : games) out.push_back(g.gameId.value_or(-1));
    return out;
}

TEST(ProfileQueries, BuildAndBenchmarkedGames) {
    Profile p;
    p.games = {game(103, "mid", 1), game(103, "top", 2), game(103, "mid", 3, false), game(103, "mid", 4, true, false),
               game(103, "mid", 5, true, true, true), game(64, "mid", 6)};
    const auto all = QStringLiteral("all");
    const auto mid = QStringLiteral("mid");
    EXPECT_EQ(ids(p.buildGames(103, mid)), (std::vector<std::int64_t>{1, 4}));
    EXPECT_EQ(ids(p.buildGames(103, all)), (std::vector<std::int64_t>{1, 2, 4}));
    EXPECT_EQ(ids(p.benchmarkedGames(103, mid)), (std::vector<std::int64_t>{1, 3}));
    EXPECT_EQ(ids(p.benchmarkedGames(103, all)), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_TRUE(p.buildGames(103, QStringLiteral("MID")).empty());
    EXPECT_TRUE(p.buildGames(1, all).empty());
}

TEST(ProfileQueries, LastFiveBenchmarkedIds) {
    Profile p;
    for (std::int64_t i = 1; i <= 4; ++i) p.games.push_back(game(103, "mid", i));
    p.games.push_back(game(103, "mid", 90, true, true, true));  // off the pool
    EXPECT_TRUE(p.lastFiveBenchmarkedIds(103, QStringLiteral("mid")).empty());
    p.games.push_back(game(103, "mid", 5));
    p.games.push_back(game(103, "mid", 6));
    EXPECT_EQ(p.lastFiveBenchmarkedIds(103, QStringLiteral("mid")), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
    p.games[1].gameId.reset();  // counted, but has no id to give
    EXPECT_EQ(p.lastFiveBenchmarkedIds(103, QStringLiteral("all")), (std::vector<std::int64_t>{1, 3, 4, 5}));
}

TEST(ProfileQueries, MostPlayedChampion) {
    Profile p;
    p.recent = {game(64, "jungle", 1), game(103, "mid", 2), game(157, "mid", 3), game(157, "mid", 4),
                game(103, "mid", 5), game(99, "mid", 6, true, true, true), game(99, "mid", 7, true, true, true),
                game(99, "mid", 8, true, true, true)};
    EXPECT_EQ(p.mostPlayedChampion(QStringLiteral("mid")), 103);  // tie with 157: 103 comes first
    EXPECT_EQ(p.mostPlayedChampion(QStringLiteral("jungle")), 64);
    EXPECT_FALSE(p.mostPlayedChampion(QStringLiteral("all")));  // "all" is a position like any other here
    EXPECT_FALSE(p.mostPlayedChampion(QStringLiteral("top")));
}

TEST(ProfileQueries, PoolFromTheClientsReplies) {
    const auto history = json::decodeBytes<std::optional<lcu::History>>(test::fixture(QStringLiteral("client/match-history-15.json")));
    const auto mastery = json::decodeBytes<std::optional<std::vector<lcu::ChampionMastery>>>(
        test::fixture(QStringLiteral("client/champion-mastery.json")));
    const auto p = Profile::fromReads(lcu::Summoner{QStringLiteral("Tovlo"), {}, {}, {}}, {}, mastery, history, {});
    ASSERT_TRUE(p);
    // Recent: 103, 64, 157 in the pool (Jinx's ARAM game is not); then mastery of 10,000 points
    // or more by points, ties by id: 103 (again), 238 and 266 (90,000 each), 84. Not 1 nor 555.
    EXPECT_EQ(p->poolChampionIds(), (std::vector<std::int64_t>{103, 64, 157, 238, 266, 84}));
}

TEST(ProfileQueries, PoolEdges) {
    Profile p;
    EXPECT_TRUE(p.poolChampionIds().empty());
    p.mastery = {{7, {5, 9999}}, {8, {5, 10000}}};
    EXPECT_EQ(p.poolChampionIds(), (std::vector<std::int64_t>{8}));
    for (std::int64_t c = 1; c <= 8; ++c) p.recent.push_back(game(c, "mid", c));
    EXPECT_EQ(p.poolChampionIds(), (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace tovlin::client
