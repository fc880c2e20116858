// The Live Client Data client: an LCUClient without a password on the game's port, same trust.
#include "client/lcu_client.h"

#include "support/coro_test.h"
#include "support/fake_league_client.h"

#include <gtest/gtest.h>

namespace tovlin::client {
namespace {

struct Stats {
    double gameTime = 0;
    QString gameMode;
    TOVLIN_RECORD(gameTime, gameMode)
};

TEST(LiveClientData, NoAuthorizationSameTrust) {
    test::FakeLeagueClient game({.password = std::nullopt});
    ASSERT_TRUE(game.start());
    // The mapNumber key has no field in Stats, so the decoder has to pass over keys it does not
    // know.
    game.route("GET", "/liveclientdata/gamestats", test::HttpAnswer::json(R"({"gameTime":61.5,"gameMode":"CLASSIC","mapNumber":11})"));
    // A body of null is a valid answer: the call succeeds and only the inner optional stays empty.
    game.route("GET", "/liveclientdata/activeplayer", test::HttpAnswer::json("null"));
    const LCUClient live{game.port(), std::nullopt, LCUClient::liveTimeout};
    // Two layers come back: the outer one tells whether the call gave an answer, the inner one
    // whether the body held a record.
    const auto stats = test::runTask(live.get<std::optional<Stats>>(QStringLiteral("/liveclientdata/gamestats")));
    ASSERT_TRUE(stats && *stats);
    EXPECT_EQ((*stats)->gameTime, 61.5);
    EXPECT_EQ((*stats)->gameMode, QStringLiteral("CLASSIC"));
    const auto active = test::runTask(live.get<std::optional<Stats>>(QStringLiteral("/liveclientdata/activeplayer")));
    ASSERT_TRUE(active);
    EXPECT_FALSE(*active);
    ASSERT_EQ(game.requests().size(), 2u);
    // The client was built with nullopt as password, so it must leave the header out.
    EXPECT_TRUE(game.requests()[0].header("Authorization").isEmpty());
    EXPECT_EQ(LCUClient::livePort, 2999);
    EXPECT_EQ(LCUClient::liveTimeout, std::chrono::milliseconds(2000));
}

}  // namespace
}  // namespace tovlin::client
