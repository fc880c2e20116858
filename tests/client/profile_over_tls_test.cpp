// The profile's reads through the real session, against the loopback stand-in.
#include "client/champion_skins.h"
#include "client/profile.h"

#include "support/coro_test.h"
#include "support/fake_league_client.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace tovlin::client {
namespace {

using test::FakeLeagueClient;
using test::HttpAnswer;

// The name is a path within the fixture directory, and the file's content becomes the body of a
// JSON answer.
HttpAnswer fixtureReply(const char* name) { return HttpAnswer::json(test::fixture(QString::fromLatin1(name))); }

TEST(ProfileOverTls, LoadAgainstTheClient) {
    FakeLeagueClient fake;
    ASSERT_TRUE(fake.start());
    fake.route("GET", "/lol-summoner/v1/current-summoner", fixtureReply("client/current-summoner.json"));
    fake.route("GET", "/lol-ranked/v1/current-ranked-stats", fixtureReply("client/ranked-stats.json"));
    fake.route("GET", "/lol-champion-mastery/v1/local-player/champion-mastery",
               fixtureReply("client/champion-mastery.json"));
    // The query is part of the route, so the load has to ask for exactly this range of matches.
    fake.route("GET", "/lol-match-history/v1/products/lol/current-summoner/matches?begIndex=0&endIndex=20",
               fixtureReply("client/match-history-15.json"));
    // Owned champions left unrouted: the fake answers 404.
    const LCUClient client{fake.port(), fake.password(), LCUClient::leagueTimeout};

    // The outer layer tells whether the load succeeded, the inner one whether there is a profile
    // to show.
    const auto profile = test::runTask(Profile::load(client));
    ASSERT_TRUE(profile && *profile);
    const Profile& p = **profile;
    EXPECT_EQ(p.name, QStringLiteral("Tovlo#EUW"));
    EXPECT_EQ(p.games.size(), 15u);
    // The recent list is a shorter cut of the history: 10 of the 15 games.
    EXPECT_EQ(p.recent.size(), 10u);
    // Compared as a vector, so the order of the champions matters as well as their ids.
    EXPECT_EQ(p.poolChampionIds(), (std::vector<std::int64_t>{103, 64, 157, 238, 266, 84}));
    // The 404 for the owned champions leaves only this part absent; the rest of the profile still
    // loads.
    EXPECT_FALSE(p.owned);

    std::vector<QByteArray> paths;
    for (const auto& r : fake.requests()) paths.push_back(r.target);
    // This fixes the order of the requests and that each is sent once; the failed one is last and
    // is not repeated.
    EXPECT_EQ(paths, (std::vector<QByteArray>{
                         "/lol-summoner/v1/current-summoner", "/lol-ranked/v1/current-ranked-stats",
                         "/lol-champion-mastery/v1/local-player/champion-mastery",
                         "/lol-match-history/v1/products/lol/current-summoner/matches?begIndex=0&endIndex=20",
                         "/lol-champions/v1/owned-champions-minimal"}));
}

TEST(ProfileOverTls, NamelessSummonerAndSkinsWithoutId) {
    FakeLeagueClient fake;
    ASSERT_TRUE(fake.start());
    // The answer carries neither a name nor a summoner id, which the two calls below need in turn.
    fake.route("GET", "/lol-summoner/v1/current-summoner", HttpAnswer::json(R"({"puuid":"p","profileIconId":1})"));
    const LCUClient client{fake.port(), fake.password(), LCUClient::leagueTimeout};

    const auto profile = test::runTask(Profile::load(client));
    ASSERT_TRUE(profile);
    // A summoner without a name is no error: the load succeeds with nothing in it.
    EXPECT_FALSE(*profile);
    // The load stops after the summoner, so no ranked, mastery or history request follows.
    EXPECT_EQ(fake.requests().size(), 1u);

    // Cleared so that the count at the end covers the skins call alone.
    fake.clearRequests();
    const auto skins = test::runTask(championSkins(client, 103));
    ASSERT_TRUE(skins);
    EXPECT_FALSE(*skins);
    // Without a summoner id there is nothing to ask skins for, so the call ends empty after one
    // request.
    EXPECT_EQ(fake.requests().size(), 1u);
}

}  // namespace
}  // namespace tovlin::client
