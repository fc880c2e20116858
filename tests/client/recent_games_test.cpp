#include "client/profile.h"

#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace tovlin::client {
namespace {

std::vector<RecentGame> convertFixture(const char* name) {
    return Profile::recentGames(
        json::decodeBytes<std::optional<lcu::History>>(test::fixture(QString::fromLatin1(name))));
}

std::map<std::int64_t, RecentGame> byId(const std::vector<RecentGame>& games) {
    std::map<std::int64_t, RecentGame> out;
    for (const auto& g : games) out.emplace(g.gameId.value_or(-1), g);
    return out;
}

TEST(RecentGames, FullGameConverts) {
    const auto games = byId(convertFixture("client/match-history-rules.json"));
    ASSERT_TRUE(games.contains(7123456789));
    const RecentGame& g = games.at(7123456789);
    EXPECT_EQ(g.championId, 103);
    EXPECT_TRUE(g.win);
    EXPECT_EQ(g.kda, QStringLiteral("7/3/9"));
    EXPECT_FALSE(g.offPool);
    EXPECT_FALSE(g.practice);
    EXPECT_EQ(g.position, QStringLiteral("mid"));
    ASSERT_TRUE(g.played);
    EXPECT_DOUBLE_EQ(g.played->unix(), 1750442591.0);
    EXPECT_EQ(g.queueId, 420);
    EXPECT_EQ(g.duration, 1800);
    EXPECT_EQ(g.cs, 192);
    EXPECT_EQ(g.items, (ItemSlots{3020, 6655, 4645, 3089, 3135, 1058, 3340}));
    const OwnBuild build{8100, 8200, {8112, 8143, 8138, 8135, 8226, 8210}, {4, 14},
                         {3020, 6655, 4645, 3089, 3135, 1058}, 3340};
    EXPECT_EQ(g.build, build);
    ASSERT_TRUE(g.bench);
    EXPECT_DOUBLE_EQ(g.bench->cs, 192.0 / 30.0);
    EXPECT_DOUBLE_EQ(g.bench->gold, 11850.0 / 30.0);
    EXPECT_DOUBLE_EQ(g.bench->vision, 24.5 / 30.0);
    EXPECT_FALSE(g.bench->kp);
}

// One game per rule of the conversion, told apart by game id.
TEST(RecentGames, ConversionRules) {
    const auto games = byId(convertFixture("client/match-history-rules.json"));
    for (std::int64_t dropped : {1002, 1003, 1005, 1006, 1007})
        EXPECT_FALSE(games.contains(dropped)) << dropped;

    struct Case {
        std::int64_t gameId;
        std::function<void(const RecentGame&)> check;
    };
    const std::vector<Case> cases{
        {1004, [](const RecentGame& g) { EXPECT_EQ(g.duration, 300); }},  // exactly 300 s stays
        {1008,
         [](const RecentGame& g) {  // no statistics
             EXPECT_EQ(g.kda, QStringLiteral("0/0/0"));
             EXPECT_FALSE(g.win);
             EXPECT_EQ(g.cs, 0);
             EXPECT_TRUE(g.items.empty());
             EXPECT_FALSE(g.build);
             EXPECT_FALSE(g.bench);
             EXPECT_EQ(g.championId, 103);
         }},
        {1009,
         [](const RecentGame& g) {  // five positive runes
             EXPECT_FALSE(g.build);
             EXPECT_EQ(g.items.size(), 7u);
             EXPECT_TRUE(g.bench);
         }},
        {1010, [](const RecentGame& g) { EXPECT_FALSE(g.build); }},  // no perkSubStyle
        {1011,
         [](const RecentGame& g) {  // empty slots and a trinket of 0
             EXPECT_EQ(g.items, (ItemSlots{3020, 6655, 3089, 1058}));
             ASSERT_TRUE(g.build);
             EXPECT_EQ(g.build->itemIds, (std::vector<std::int64_t>{3020, 6655, 3089, 1058}));
             EXPECT_FALSE(g.build->trinketId);
         }},
        {1012, [](const RecentGame& g) { EXPECT_EQ(g.position, QStringLiteral("support")); }},
        {1013, [](const RecentGame& g) { EXPECT_EQ(g.position, QStringLiteral("adc")); }},
        {1014, [](const RecentGame& g) { EXPECT_EQ(g.position, QStringLiteral("all")); }},
        {1015,
         [](const RecentGame& g) {  // custom game
             EXPECT_TRUE(g.offPool);
             EXPECT_TRUE(g.bench);  // queue 0 is not excluded from benchmarks
         }},
        {1016,
         [](const RecentGame& g) {  // ARAM
             EXPECT_TRUE(g.offPool);
             EXPECT_FALSE(g.bench);
         }},
        {1017,
         [](const RecentGame& g) {  // practice tool
             EXPECT_TRUE(g.practice);
             EXPECT_FALSE(g.offPool);
             EXPECT_FALSE(g.bench);
         }},
        {1018,
         [](const RecentGame& g) {  // quick play
             EXPECT_FALSE(g.offPool);
             EXPECT_FALSE(g.bench);
         }},
        {1019, [](const RecentGame& g) { EXPECT_FALSE(g.played); }},
        {1020, [](const RecentGame& g) { EXPECT_EQ(g.championId, 103); }},  // "abort" is not "Abort"
        {1021, [](const RecentGame& g) { EXPECT_FALSE(g.bench); }},         // co-op vs. AI
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gameId);
        ASSERT_TRUE(games.contains(c.gameId));
        c.check(games.at(c.gameId));
    }
    EXPECT_EQ(games.size(), 1 + cases.size());
}

TEST(RecentGames, KeepsTheClientsOrder) {
    const auto games = convertFixture("client/match-history-15.json");
    ASSERT_EQ(games.size(), 15u);
    for (std::size_t i = 0; i < games.size(); ++i) EXPECT_EQ(games[i].gameId, 7400000000 - std::int64_t(i) * 1000);
    EXPECT_TRUE(Profile::recentGames(std::optional<lcu::History>{}).empty());
    EXPECT_TRUE(Profile::recentGames(json::decodeText<lcu::History>(R"({"games":{}})")).empty());
}

TEST(RecentGames, LanePosition) {
    struct Case {
        const char* lane;
        const char* role;
        const char* position;
    };
    for (const Case& c : std::vector<Case>{{"BOTTOM", "DUO_SUPPORT", "support"},
                                            {"BOTTOM", "duo_support", "support"},
                                            {"bottom", "SUPPORT", "support"},
                                            {"BOTTOM", "DUO_CARRY", "adc"},
                                            {"BOTTOM", "", "adc"},
                                            {"MIDDLE", "DUO_SUPPORT", "mid"},
                                            {"JUNGLE", "NONE", "jungle"},
                                            {"TOP", "SOLO", "top"},
                                            {"UTILITY", "", "support"},
                                            {"BOT", "DUO_SUPPORT", "all"},
                                            {"NONE", "NONE", "all"},
                                            {"", "", "all"}})
        EXPECT_EQ(Profile::lanePosition(QString::fromLatin1(c.lane), QString::fromLatin1(c.role)),
                  QString::fromLatin1(c.position))
            << c.lane << " " << c.role;
}

RecentGame queueGame(bool win, std::optional<std::int64_t> queue = 420, std::optional<double> unixPlayed = 2000.0) {
    RecentGame g;
    g.win = win;
    g.queueId = queue;
    if (unixPlayed) g.played = Date::fromUnix(*unixPlayed);
    return g;
}

TEST(RecentGames, QueueRecordSince) {
    const Date since = Date::fromUnix(1000);
    struct Case {
        const char* what;
        std::vector<RecentGame> games;
        QueueRecord record;
    };
    const std::vector<Case> cases{
        {"W W L", {queueGame(true), queueGame(true), queueGame(false)}, {2, 1, 2}},
        {"L W", {queueGame(false), queueGame(true)}, {1, 1, 0}},
        {"L L L W", {queueGame(false), queueGame(false), queueGame(false), queueGame(true)}, {1, 3, -3}},
        {"W alone", {queueGame(true)}, {1, 0, 0}},
        {"empty", {}, {0, 0, 0}},
        {"other queues and old games skipped",
         {queueGame(false, 440), queueGame(true), queueGame(false, std::nullopt), queueGame(true, 420, 999.0),
          queueGame(true, 420, std::nullopt), queueGame(true, 420, 1000.0)},
         {2, 0, 2}},
    };
    for (const auto& c : cases) EXPECT_EQ(Profile::queueRecordSince(c.games, 420, since), c.record) << c.what;
}

}  // namespace
}  // namespace tovlin::client
