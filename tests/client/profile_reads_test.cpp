// The profile's reads, against a client answering from fixture replies.
#include "client/champion_skins.h"
#include "client/profile.h"

#include "support/caught.h"
#include "scripted_client.h"
#include "support/coro_test.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace tovlin::client {
namespace {

const QString summonerPath = QStringLiteral("/lol-summoner/v1/current-summoner");
const QString rankedPath = QStringLiteral("/lol-ranked/v1/current-ranked-stats");
const QString masteryPath = QStringLiteral("/lol-champion-mastery/v1/local-player/champion-mastery");
const QString firstPagePath =
    QStringLiteral("/lol-match-history/v1/products/lol/current-summoner/matches?begIndex=0&endIndex=20");
const QString ownedPath = QStringLiteral("/lol-champions/v1/owned-champions-minimal");

std::shared_ptr<test::ScriptedRoutes> fullClient() {
    auto routes = std::make_shared<test::ScriptedRoutes>();
    routes->answer(summonerPath, test::fixture(QStringLiteral("client/current-summoner.json")));
    routes->answer(rankedPath, test::fixture(QStringLiteral("client/ranked-stats.json")));
    routes->answer(masteryPath, test::fixture(QStringLiteral("client/champion-mastery.json")));
    routes->answer(firstPagePath, test::fixture(QStringLiteral("client/match-history-15.json")));
    routes->answer(ownedPath, test::fixture(QStringLiteral("client/owned-champions-minimal.json")));
    return routes;
}

TEST(ProfileReads, LoadReadsFivePartsInOrder) {
    auto routes = fullClient();
    const auto profile = test::runTask(Profile::load(test::scriptedClient(routes)));
    ASSERT_TRUE(profile && *profile);
    EXPECT_EQ(routes->asked, (std::vector<QString>{summonerPath, rankedPath, masteryPath, firstPagePath, ownedPath}));
    EXPECT_EQ((*profile)->name, QStringLiteral("Tovlo#EUW"));
    EXPECT_EQ((*profile)->games.size(), 15u);
    EXPECT_EQ((*profile)->recent.size(), 10u);
    EXPECT_EQ((*profile)->rank->tier, QStringLiteral("GOLD"));
    EXPECT_EQ((*profile)->owned, (std::set<std::int64_t>{64, 103}));
}

TEST(ProfileReads, LoadWithoutSummonerAsksNothingMore) {
    for (const QByteArray& reply : {QByteArrayLiteral("null"), QByteArrayLiteral(R"({"puuid":"p","tagLine":"EUW"})"),
                                    QByteArrayLiteral(R"({"gameName":7})"), QByteArray()}) {
        auto routes = fullClient();
        routes->answer(summonerPath, reply);
        const auto profile = test::runTask(Profile::load(test::scriptedClient(routes)));
        ASSERT_TRUE(profile);
        EXPECT_FALSE(*profile) << reply.constData();
        EXPECT_EQ(routes->asked, std::vector<QString>{summonerPath});
    }
    auto routes = fullClient();
    routes->replies.erase(summonerPath);  // 404
    EXPECT_FALSE(*test::runTask(Profile::load(test::scriptedClient(routes))));
    EXPECT_EQ(routes->asked.size(), 1u);
}

TEST(ProfileReads, FailedPartsLeaveTheirPartEmpty) {
    auto routes = fullClient();
    routes->answer(rankedPath, QByteArrayLiteral(R"({"queues":[{"queueType":"RANKED_SOLO_5x5","leaguePoints":"12"}]})"));
    routes->answer(masteryPath, QByteArrayLiteral("null"));
    routes->answer(firstPagePath, QByteArrayLiteral("oops"), 500);
    routes->replies.erase(ownedPath);
    const auto profile = test::runTask(Profile::load(test::scriptedClient(routes)));
    ASSERT_TRUE(profile && *profile);
    const Profile& p = **profile;
    EXPECT_EQ(routes->asked.size(), 5u);
    EXPECT_FALSE(p.rank || p.flex);
    EXPECT_FALSE(p.ranksKnown);
    EXPECT_TRUE(p.mastery.empty());
    EXPECT_TRUE(p.games.empty() && p.recent.empty());
    EXPECT_FALSE(p.owned);
    EXPECT_EQ(p.name, QStringLiteral("Tovlo#EUW"));
}

TEST(ProfileReads, HistoryPage) {
    auto routes = std::make_shared<test::ScriptedRoutes>();
    const QString path =
        QStringLiteral("/lol-match-history/v1/products/lol/current-summoner/matches?begIndex=20&endIndex=40");
    routes->answer(path, test::fixture(QStringLiteral("client/match-history-rules.json")));
    const auto client = test::scriptedClient(routes);
    const auto page = test::runTask(Profile::historyPage(client, 20, 40));
    ASSERT_TRUE(page && *page);
    EXPECT_EQ((*page)->size(), 16u);
    EXPECT_EQ(routes->asked, std::vector<QString>{path});

    routes->answer(path, QByteArrayLiteral("null"));
    EXPECT_FALSE(*test::runTask(Profile::historyPage(client, 20, 40)));
    routes->answer(path, QByteArrayLiteral(R"({"games":{}})"));
    EXPECT_TRUE(test::runTask(Profile::historyPage(client, 20, 40))->value().empty());
    // Failures reach the caller.
    routes->answer(path, QByteArrayLiteral(R"({"games":[]})"));
    EXPECT_TRUE(test::runTask(test::caught(Profile::historyPage(client, 20, 40)))->as<json::DecodeError>());
    EXPECT_TRUE(test::runTask(test::caught(Profile::historyPage(client, 0, 5)))->as<LCUError>()->isHttp(404));
}

TEST(ProfileReads, KillParticipations) {
    auto routes = std::make_shared<test::ScriptedRoutes>();
    routes->answer(QStringLiteral("/lol-match-history/v1/games/7123456789"), test::fixture(QStringLiteral("client/game-detail.json")));
    routes->answer(QStringLiteral("/lol-match-history/v1/games/7123456790"),
                   test::fixture(QStringLiteral("client/game-detail-no-kills.json")));
    routes->answer(QStringLiteral("/lol-match-history/v1/games/3"), QByteArrayLiteral("null"));
    routes->answer(QStringLiteral("/lol-match-history/v1/games/4"), QByteArrayLiteral(R"({"participants":{}})"));
    const auto client = test::scriptedClient(routes);
    const QString me = QStringLiteral("5f0b6e0c-3c1e-5d0a-9a5e-2d7f9f1c0a11");

    const auto kps = test::runTask(Profile::killParticipations(client, {7123456790, 3, 7123456789, 4, 5, 7123456789}, me));
    ASSERT_TRUE(kps);
    EXPECT_EQ(*kps, (std::vector<double>{0.4, 0.4}));
    EXPECT_EQ(routes->asked.size(), 6u);

    routes->asked.clear();
    EXPECT_TRUE(test::runTask(Profile::killParticipations(client, {}, me))->empty());
    EXPECT_TRUE(routes->asked.empty());
}

TEST(ProfileReads, ChampionSkins) {
    auto routes = std::make_shared<test::ScriptedRoutes>();
    routes->answer(summonerPath, test::fixture(QStringLiteral("client/current-summoner.json")));
    const QString skinsPath = QStringLiteral("/lol-champions/v1/inventories/4823190/champions/103/skins");
    routes->answer(skinsPath, test::fixture(QStringLiteral("client/champion-skins.json")));
    const auto client = test::scriptedClient(routes);

    const auto skins = test::runTask(championSkins(client, 103));
    ASSERT_TRUE(skins && *skins);
    EXPECT_EQ((*skins)->size(), 3u);
    EXPECT_EQ(routes->asked, (std::vector<QString>{summonerPath, skinsPath}));

    routes->answer(skinsPath, QByteArrayLiteral("null"));
    EXPECT_FALSE(*test::runTask(championSkins(client, 103)));
    routes->answer(skinsPath, QByteArrayLiteral(R"([{"id":1,"chromas":[{"name":"no id"}]}])"));
    EXPECT_TRUE(test::runTask(test::caught(championSkins(client, 103)))->as<json::DecodeError>());

    // No summoner id: nothing after the one request.
    routes->asked.clear();
    routes->answer(summonerPath, QByteArrayLiteral(R"({"gameName":"Tovlo"})"));
    EXPECT_FALSE(*test::runTask(championSkins(client, 103)));
    EXPECT_EQ(routes->asked, std::vector<QString>{summonerPath});
    routes->answer(summonerPath, QByteArrayLiteral("nope"), 503);
    EXPECT_TRUE(test::runTask(test::caught(championSkins(client, 103)))->as<LCUError>()->isHttp(503));
}

}  // namespace
}  // namespace tovlin::client
