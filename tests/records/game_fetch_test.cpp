// The game and timeline requests against the League client stand-in.
#include "records/game_fetch.h"

#include "support/coro_test.h"
#include "support/fake_league_client.h"

#include <gtest/gtest.h>

namespace tovlin::records {
namespace {

TEST(GameFetch, TheGameDecidesTheTimelineMayFail) {
    test::FakeLeagueClient league;
    ASSERT_TRUE(league.start());
    const client::LCUClient client{league.port(), league.password(), client::LCUClient::leagueTimeout};
    // The uneven spacing lets the comparison notice a body that was parsed and written again
    // instead of passed on byte for byte.
    const QByteArray game = R"({"gameId": 42,  "mapId":11})";
    league.route("GET", "/lol-match-history/v1/games/42", test::HttpAnswer::json(game));
    league.route("GET", "/lol-match-history/v1/game-timelines/42", test::HttpAnswer::json("{\"frames\":[]}"));
    EXPECT_EQ(test::runTask(gameAndTimeline(client, 42)).value(),
              (std::optional<GameTexts>{GameTexts{game, QByteArray("{\"frames\":[]}")}}));

    // Routing the same path again replaces its earlier answer. A failed timeline leaves the game
    // text in place and is itself absent.
    league.route("GET", "/lol-match-history/v1/game-timelines/42", test::HttpAnswer::json("{}", 404));
    EXPECT_EQ(test::runTask(gameAndTimeline(client, 42)).value(), (std::optional<GameTexts>{GameTexts{game, std::nullopt}}));

    league.route("GET", "/lol-match-history/v1/games/43", test::HttpAnswer::json("{}", 500));
    league.route("GET", "/lol-match-history/v1/game-timelines/43", test::HttpAnswer::json("{}"));
    // Without the game the whole result is absent, although this timeline was answered. The count
    // below shows that the timeline was requested once anyway, so its request does not hang on the
    // game's success.
    EXPECT_EQ(test::runTask(gameAndTimeline(client, 43)).value(), std::nullopt);
    EXPECT_EQ(league.requestsTo("/lol-match-history/v1/game-timelines/43").size(), 1u);
}

}  // namespace
}  // namespace tovlin::records
