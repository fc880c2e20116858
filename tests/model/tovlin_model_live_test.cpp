#include "model_rig.h"

#include "model/champ_select_seam.h"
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
using tovlin::test::HttpAnswer;
using tovlin::test::capturedLiveGame;
using tovlin::test::jsonText;
using tovlin::test::runTask;

QByteArray activeAt(int level, int q, int w, int e, double gold = 500) {
    Json a = capturedLiveGame()["activePlayer"];
    a["level"] = level;
    a["abilities"]["Q"]["abilityLevel"] = q;
    a["abilities"]["W"]["abilityLevel"] = w;
    a["abilities"]["E"]["abilityLevel"] = e;
    a["currentGold"] = gold;
    return jsonText(a);
}

// The real Practice Tool game at 500 s, its three first events seen.
void feedPracticeTool(tovlin::test::FakeLiveClient& game) {
    game.setActive(activeAt(1, 0, 0, 0));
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

TEST(ModelLivePoll, AReadFillsTheInGameState) {
    LiveRig r;
    r.poll();
    TovlinModel& model = *r.model;
    ASSERT_TRUE(model.live.get());
    EXPECT_EQ(model.live.get()->level, 1);
    ASSERT_TRUE(model.me.get());
    EXPECT_EQ(model.me.get()->riotId, QStringLiteral("Holmes#LOCK"));
    EXPECT_TRUE(model.ownSeen.get());
    EXPECT_EQ(model.gold.get(), 500.0);
    EXPECT_EQ(model.gameTime.get(), 500.0);
    EXPECT_EQ(model.gameMode.get(), QStringLiteral("PRACTICETOOL"));
    EXPECT_TRUE(model.minionsSpawned.get());
    EXPECT_EQ(model.events.get().size(), 3u);
    EXPECT_EQ(model.players.get().size(), 1u);
    EXPECT_FALSE(model.objectives.get().empty());  // lower/upper case of the mode word both count
    EXPECT_EQ(model.liveFails.get(), 0);
}

TEST(ModelLivePoll, UnknownSupportEmptiesTheListsButKeepsThePlayer) {
    LiveRig r;
    test::editMatch(*r.model).unsupported.set(std::nullopt);
    r.poll();
    EXPECT_TRUE(r.model->events.get().empty());
    EXPECT_TRUE(r.model->players.get().empty());
    EXPECT_TRUE(r.model->objectives.get().empty());
    EXPECT_TRUE(r.model->me.get());
    EXPECT_EQ(r.model->gold.get(), 500.0);
}

TEST(ModelLivePoll, FiveSilentPollsWithTheClientGoneEndTheGame) {
    LiveRig r;
    tovlin::test::LogCapture logs;
    TovlinModel& model = *r.model;
    model.clientRunning.set(false);
    test::editMatch(model).gameId.set(4242);
    model.setLiveFollowing(true);
    r.silenceAll();
    for (int i = 1; i <= 4; ++i) {
        r.poll();
        EXPECT_EQ(model.liveMissed.active, i);
        EXPECT_EQ(model.phase.get(), QStringLiteral("InProgress"));
        EXPECT_EQ(model.liveFails.get(), std::nullopt);  // never answered since following began
    }
    EXPECT_FALSE(model.liveLoop.task().isEmpty());
    r.poll();
    EXPECT_EQ(model.phase.get(), QString());
    EXPECT_EQ(model.endedGameId, 4242);
    EXPECT_TRUE(model.liveLoop.task().isEmpty());
    EXPECT_TRUE(logs.contains("live game gone with the client closed: the game's end was not seen"));

    // Following the next game starts the counts again: its first miss ends nothing.
    model.phase.set(QStringLiteral("InProgress"));
    model.setLiveFollowing(true);
    r.poll();
    EXPECT_EQ(model.liveMissed.active, 1);
    EXPECT_EQ(model.phase.get(), QStringLiteral("InProgress"));
    model.setLiveFollowing(false);
}

TEST(ModelLivePoll, FiveSilentPollsWithTheClientRunningClearThePlayer) {
    LiveRig r;
    TovlinModel& model = *r.model;
    r.poll();
    ASSERT_TRUE(model.me.get());
    r.silenceAll();
    for (int i = 1; i <= 4; ++i) {
        r.poll();
        EXPECT_EQ(model.liveFails.get(), i);
        EXPECT_TRUE(model.me.get());
        EXPECT_TRUE(model.live.get());
        EXPECT_EQ(model.players.get().size(), 1u);
    }
    r.poll();
    EXPECT_EQ(model.live.get(), std::nullopt);
    EXPECT_EQ(model.me.get(), std::nullopt);
    EXPECT_EQ(model.gold.get(), std::nullopt);
    EXPECT_EQ(model.gameTime.get(), std::nullopt);
    EXPECT_TRUE(model.players.get().empty());
    EXPECT_EQ(model.phase.get(), QStringLiteral("InProgress"));
    EXPECT_TRUE(model.ownSeen.get());

    for (const char* e : LiveRig::endpoints) r.restore(e);
    r.poll();
    EXPECT_EQ(model.liveFails.get(), 0);
    EXPECT_TRUE(model.me.get());
}

TEST(ModelLivePoll, ObjectiveTimersHideAfterFiveIncompleteReads) {
    LiveRig r;
    tovlin::test::LogCapture logs;
    TovlinModel& model = *r.model;
    const std::string hidden = "objective timers hidden: five incomplete reads in a row (eventdata, activeplayer)";

    r.poll();
    ASSERT_FALSE(model.objectives.get().empty());
    r.silence("eventdata");
    r.silence("activeplayer");
    for (int i = 0; i < 4; ++i) r.poll();
    EXPECT_FALSE(model.objectives.get().empty());
    EXPECT_EQ(model.incomplete, 4);
    // A complete read in between: the count starts again.
    r.restore("eventdata");
    r.restore("activeplayer");
    r.poll();
    EXPECT_EQ(model.incomplete, 0);

    r.silence("eventdata");
    r.silence("activeplayer");
    for (int i = 0; i < 5; ++i) r.poll();
    EXPECT_TRUE(model.objectives.get().empty());
    EXPECT_EQ(logs.count(hidden), 1) << ::testing::PrintToString(logs.messages());
    r.poll();
    EXPECT_EQ(logs.count(hidden), 1);
}

TEST(ModelLivePoll, AnotherMapShowsNoTimersAndLeavesTheCount) {
    LiveRig r;
    r.game.override("gamestats", HttpAnswer::json(R"({"gameTime":300,"gameMode":"ARAM","mapNumber":12})"));
    r.model->incomplete = 2;
    r.poll();
    EXPECT_TRUE(r.model->objectives.get().empty());
    EXPECT_EQ(r.model->incomplete, 2);
    EXPECT_EQ(r.model->gameMode.get(), QStringLiteral("ARAM"));
}

TEST(ModelLivePoll, NoRowWithTheOwnRiotIdLeavesMeAbsent) {
    LiveRig r;
    Json players = capturedLiveGame()["allPlayers"];
    players[0]["riotId"] = "Someone#ELSE";
    players[0]["riotIdGameName"] = "Someone";
    players[0]["riotIdTagLine"] = "ELSE";
    players[0]["summonerName"] = "Someone";
    r.game.setPlayers(jsonText(players));
    r.poll();
    EXPECT_EQ(r.model->me.get(), std::nullopt);
    EXPECT_FALSE(r.model->ownSeen.get());
    EXPECT_EQ(r.model->liveMissed.own, 0);
}

TEST(ModelLivePoll, LevelUpsCountOncePerTransition) {
    LiveRig r;
    TovlinModel& model = *r.model;
    league::Build build;  // a free point shows only with a skill order to follow
    build.champion = QStringLiteral("AZIR");
    for (const char* key : {"Q", "W", "E", "Q", "Q", "R", "Q", "W", "Q", "W", "R", "W", "W", "E", "E", "R", "E", "E"})
        build.skillOrder.push_back(QString::fromLatin1(key));
    test::editMatch(model).build.set(build);
    struct Step {
        int level, q, w, e;
        int levelUps;
    };
    const Step steps[] = {
        {1, 0, 0, 0, 0},  // start
        {4, 1, 1, 1, 1},  // a point to spend
        {4, 1, 1, 1, 1},  // still the same lead: counted once
        {4, 2, 1, 1, 1},  // spent
        {5, 2, 1, 1, 2},  // the next level
    };
    for (const Step& s : steps) {
        r.game.setActive(activeAt(s.level, s.q, s.w, s.e));
        r.poll();
        EXPECT_EQ(model.levelUps.get(), s.levelUps) << "level " << s.level;
    }
}

TEST(ModelLivePoll, TheLoopReadsOncePerInterval) {
    LiveRig r;
    TovlinModel& model = *r.model;
    model.setLiveFollowing(true);
    const auto reads = [&] {
        int n = 0;
        for (const auto& request : r.game.requests())
            if (request.path().endsWith("/activeplayer")) ++n;
        return n;
    };
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return reads() == 1 && r.rig->clock.pendingTimers() > 0; }));
    r.rig->advance(std::chrono::milliseconds(1000));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return reads() == 2 && r.rig->clock.pendingTimers() > 0; }));
    model.setLiveFollowing(false);
    r.rig->advance(std::chrono::milliseconds(1000));
    tovlin::test::drainEvents();
    EXPECT_EQ(reads(), 2);
}

}  // namespace
}  // namespace tovlin::model
