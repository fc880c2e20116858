/*
 * Plays the end of a live game that nobody announced: the game stops answering while the client is
 * closed, and the fifth missed poll in a row clears the phase. The rig feeds a captured Practice
 * Tool game, then falls silent, and each poll adds to the miss counter that the test follows up to
 * the end. A second round shows that following another game does not inherit the old count.
 */
#include "model/gameflow_seam.h"
#include "model/live_game.h"
#include "model_rig.h"

#include "model/champ_select_seam.h"
#include "model/client_connection_seam.h"
#include "support/coro_test.h"
#include "support/fake_live_client.h"
#include "support/fixtures.h"
#include "support/live_game_capture.h"
#include "support/live_game_rig.h"
#include "support/log_capture.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using Json = json::Json;
using tovlin::test::capturedLiveGame;
using tovlin::test::jsonText;

// The real Practice Tool game at 500 s, its three first events seen.
void feedPracticeTool(tovlin::test::FakeLiveClient& game) {
    game.setActive(tovlin::test::activePlayerAt(1, 0, 0, 0));
    game.setPlayers(jsonText(capturedLiveGame()["allPlayers"]));
    game.setGameMode(QStringLiteral("PRACTICETOOL"));
    game.setGameTime(500);
    game.addEvent(R"({"EventName":"GameStart","EventTime":0})");
    game.addEvent(R"({"EventName":"MinionsSpawning","EventTime":65})");
    game.addEvent(R"({"EventName":"DragonKill","EventTime":400,"DragonType":"Fire","KillerName":"Holmes#LOCK"})");
}

struct LiveRig : test::LiveGameRig {
    LiveRig() : LiveGameRig(feedPracticeTool) {}
};

TEST(ModelLivePoll, FiveSilentPollsWithTheClientGoneEndTheGame) {
    LiveRig r;
    tovlin::test::LogCapture logs;
    TovlinModel& model = *r.model;
    test::runningOf(model).set(false);
    // The id is set so that endedGameId() can later be told from an id that was not known.
    test::editMatch(model).gameId.set(4242);
    // Silence comes before following, so even the first read finds nothing and liveFails() stays
    // empty all through the loop below.
    r.silenceAll();
    // The loop's first read counts as the first miss.
    model.liveGame().setFollowing(true);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return model.liveGame().missed().active == 1; }));
    // The count stands at 1 here, so these three polls bring it to 2, 3 and 4 with the phase
    // unchanged; the fifth miss comes from the single poll after the loop.
    for (int i = 2; i <= 4; ++i) {
        r.poll();
        EXPECT_EQ(model.liveGame().missed().active, i);
        EXPECT_EQ(model.gameflow().phase(), QStringLiteral("InProgress"));
        EXPECT_EQ(model.liveGame().liveFails(), std::nullopt);  // never answered since following began
    }
    EXPECT_FALSE(model.liveGame().loop().task().isEmpty());
    r.poll();
    EXPECT_EQ(model.gameflow().phase(), QString());
    EXPECT_EQ(model.gameflow().endedGameId(), 4242);
    EXPECT_TRUE(model.liveGame().loop().task().isEmpty());
    EXPECT_TRUE(logs.contains("live game gone with the client closed: the game's end was not seen"));

    // Following the next game starts the counts again: its first miss ends nothing.
    test::phaseOf(model).set(QStringLiteral("InProgress"));
    model.liveGame().setFollowing(true);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return model.liveGame().missed().active == 1; }));
    EXPECT_EQ(model.gameflow().phase(), QStringLiteral("InProgress"));
    model.liveGame().setFollowing(false);
}

}  // namespace
}  // namespace tovlin::model
