// The live game on its own: a services bundle over stand-ins, the stand-in of the game's data
// interface on loopback and the read interface of plain fields that counts the operations a
// read starts.
#include "model/feature_services.h"
#include "model/live_game.h"
#include "model/live_game_fields.h"
#include "model/live_game_seam.h"

#include "foundation/http_transport.h"
#include "model/match.h"
#include "support/coro_test.h"
#include "support/fake_live_client.h"
#include "support/fixtures.h"
#include "support/live_game_capture.h"
#include "support/log_capture.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <memory>

namespace tovlin::model::test {
namespace {

using Json = json::Json;
using tovlin::test::capturedLiveGame;
using tovlin::test::HttpAnswer;
using tovlin::test::jsonText;

tovlin::test::FakeLiveClient& startedGame(tovlin::test::FakeLiveClient& game) {
    EXPECT_TRUE(game.start());
    return game;
}

// The real Practice Tool game at 500 s, its three first events seen, read by a live game whose
// match is supported.
struct LiveGameBench : FeatureServices {
    LiveGameBench() {
        game.setActive(tovlin::test::activePlayerAt(1, 0, 0, 0));
        game.setPlayers(jsonText(capturedLiveGame()["allPlayers"]));
        game.setGameMode(QStringLiteral("PRACTICETOOL"));
        game.setGameTime(500);
        game.addEvent(R"({"EventName":"GameStart","EventTime":0})");
        game.addEvent(R"({"EventName":"MinionsSpawning","EventTime":65})");
        game.addEvent(R"({"EventName":"DragonKill","EventTime":400,"DragonType":"Fire","KillerName":"Holmes#LOCK"})");
    }

    static constexpr const char* endpoints[] = {"activeplayer", "playerlist", "eventdata", "gamestats"};
    void poll() { EXPECT_TRUE(tovlin::test::runTask(live.poll())); }
    void silence(const char* endpoint) { game.override(endpoint, HttpAnswer::json("{}", 404)); }
    void silenceAll() {
        for (const char* e : endpoints) silence(e);
    }
    void restore(const char* endpoint) { game.override(endpoint, std::nullopt); }

    // What the kill participation needs besides a supported match in a timed mode: a League
    // client (each game read answers 404 at once), five benchmarked games of the player on the
    // pick, and the pick an adopted champion becomes.
    void allowKillParticipation() {
        client::LCUClient league;
        league.transport = [](http::Request) -> QCoro::Task<http::Reply> { co_return http::Reply{404, {}, {}}; };
        FeatureServices::client = league;
        for (std::int64_t id = 1; id <= 5; ++id) {
            client::RecentGame played;
            played.championId = livePick.championId;
            played.position = livePick.position;
            played.gameId = id;
            played.bench = client::Benchmark{};
            reads.player->games.push_back(played);
        }
        reads.adoptAs = livePick;
    }
    [[nodiscard]] bool killParticipationStarted() const { return !reads.current->kpTask.task().isEmpty(); }

    const client::MyPick livePick{268, QStringLiteral("mid"), 0, 0, true};
    tovlin::test::FakeLiveClient game;
    records::LiveClient client =
        tovlin::test::FakeLiveClient::answering(records::LiveClient::atPort(startedGame(game).port()));
    LiveGameFields reads{hub, staticData.dragon};
    LiveGame live{services(), reads, client};
};

TEST(LiveGame, SwitchingOnTwiceKeepsOneTaskAndWipesOnce) {
    LiveGameBench b;
    LiveGameSeam::gold(b.live).set(400.0);
    LiveGameSeam::liveFails(b.live).set(3);
    LiveGameSeam::levelUps(b.live).set(2);

    b.live.setFollowing(true);
    const TaskHandle first = b.live.loop().task();
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(first.name(), QStringLiteral("live-client"));
    EXPECT_EQ(b.live.gold(), std::nullopt);
    EXPECT_EQ(b.live.liveFails(), std::nullopt);
    EXPECT_EQ(b.live.levelUps(), 2);

    LiveGameSeam::gold(b.live).set(100.0);
    b.live.setFollowing(true);
    EXPECT_TRUE(b.live.loop().task() == first);
    EXPECT_EQ(b.live.gold(), 100.0);  // not wiped again

    b.live.setFollowing(false);
    EXPECT_TRUE(b.live.loop().task().isEmpty());
    EXPECT_TRUE(first.isCancelled());
    EXPECT_EQ(b.live.gold(), std::nullopt);

    // Off without a task changes nothing.
    LiveGameSeam::gold(b.live).set(50.0);
    b.live.setFollowing(false);
    EXPECT_EQ(b.live.gold(), 50.0);
}

TEST(LiveGame, ANewGameCountsItsMissesFromZero) {
    LiveGameBench b;
    LiveGameSeam::missed(b.live) = {7, 6, 9};
    LiveGameSeam::incomplete(b.live) = 8;
    b.live.setFollowing(true);
    EXPECT_EQ(b.live.missed().active, 0);
    EXPECT_EQ(b.live.missed().list, 0);
    EXPECT_EQ(b.live.missed().own, 0);
    EXPECT_EQ(b.live.incomplete(), 0);
    b.live.setFollowing(false);
}

TEST(LiveGame, AReadFillsTheInGameState) {
    LiveGameBench b;
    b.poll();
    const LiveGame& live = b.live;
    ASSERT_TRUE(live.active());
    EXPECT_EQ(live.active()->level, 1);
    ASSERT_TRUE(live.me());
    EXPECT_EQ(live.me()->riotId, QStringLiteral("Holmes#LOCK"));
    EXPECT_TRUE(live.ownSeen());
    EXPECT_EQ(live.gold(), 500.0);
    EXPECT_EQ(live.gameTime(), 500.0);
    EXPECT_EQ(live.gameMode(), QStringLiteral("PRACTICETOOL"));
    EXPECT_TRUE(live.minionsSpawned());
    EXPECT_EQ(live.events().size(), 3u);
    EXPECT_EQ(live.players().size(), 1u);
    EXPECT_FALSE(live.objectives().empty());  // lower/upper case of the mode word both count
    EXPECT_EQ(live.liveFails(), 0);
    EXPECT_EQ(b.reads.seatUpdates, 1);
}

TEST(LiveGame, UnknownSupportEmptiesTheListsButKeepsThePlayer) {
    LiveGameBench b;
    b.reads.unsupportedNow = std::nullopt;
    b.poll();
    EXPECT_TRUE(b.live.events().empty());
    EXPECT_TRUE(b.live.players().empty());
    EXPECT_TRUE(b.live.objectives().empty());
    EXPECT_TRUE(b.live.me());
    EXPECT_EQ(b.live.gold(), 500.0);
    EXPECT_EQ(b.reads.seatUpdates, 0);
}

TEST(LiveGame, FiveSilentPollsWithTheClientRunningClearThePlayer) {
    LiveGameBench b;
    const LiveGame& live = b.live;
    b.poll();
    ASSERT_TRUE(live.me());
    b.silenceAll();
    for (int i = 1; i <= 4; ++i) {
        b.poll();
        EXPECT_EQ(live.liveFails(), i);
        EXPECT_TRUE(live.me());
        EXPECT_TRUE(live.active());
        EXPECT_EQ(live.players().size(), 1u);
    }
    b.poll();
    EXPECT_EQ(live.active(), std::nullopt);
    EXPECT_EQ(live.me(), std::nullopt);
    EXPECT_EQ(live.gold(), std::nullopt);
    EXPECT_EQ(live.gameTime(), std::nullopt);
    EXPECT_TRUE(live.players().empty());
    EXPECT_EQ(b.reads.forgets, 0);
    EXPECT_TRUE(live.ownSeen());

    for (const char* e : LiveGameBench::endpoints) b.restore(e);
    b.poll();
    EXPECT_EQ(live.liveFails(), 0);
    EXPECT_TRUE(live.me());
}

TEST(LiveGame, FiveSilentPollsWithTheClientGoneForgetTheSession) {
    LiveGameBench b;
    tovlin::test::LogCapture logs;
    b.reads.running = false;
    b.silenceAll();
    for (int i = 1; i <= 4; ++i) b.poll();
    EXPECT_EQ(b.reads.forgets, 0);
    b.poll();
    EXPECT_EQ(b.reads.forgets, 1);
    EXPECT_TRUE(logs.contains("live game gone with the client closed: the game's end was not seen"));
    // Nothing after the session is forgotten: no build load.
    EXPECT_EQ(b.reads.kicks, 4);
}

// The read that forgets the session starts no kill participation for the match that follows.
TEST(LiveGame, AForgottenSessionStartsNoKillParticipation) {
    LiveGameBench b;
    b.allowKillParticipation();
    b.reads.pickNow = b.livePick;
    b.reads.checked = true;
    b.reads.running = false;
    for (const char* e : {"activeplayer", "playerlist", "eventdata"}) b.silence(e);  // the mode still shows
    b.poll();
    EXPECT_TRUE(b.killParticipationStarted());
    for (int i = 2; i <= 5; ++i) b.poll();
    ASSERT_EQ(b.reads.forgets, 1);
    EXPECT_FALSE(b.killParticipationStarted());
}

TEST(LiveGame, ObjectiveTimersHideAfterFiveIncompleteReads) {
    LiveGameBench b;
    tovlin::test::LogCapture logs;
    const LiveGame& live = b.live;
    const std::string hidden = "objective timers hidden: five incomplete reads in a row (eventdata, activeplayer)";

    b.poll();
    ASSERT_FALSE(live.objectives().empty());
    b.silence("eventdata");
    b.silence("activeplayer");
    for (int i = 0; i < 4; ++i) b.poll();
    EXPECT_FALSE(live.objectives().empty());
    EXPECT_EQ(live.incomplete(), 4);
    // A complete read in between: the count starts again.
    b.restore("eventdata");
    b.restore("activeplayer");
    b.poll();
    EXPECT_EQ(live.incomplete(), 0);

    b.silence("eventdata");
    b.silence("activeplayer");
    for (int i = 0; i < 5; ++i) b.poll();
    EXPECT_TRUE(live.objectives().empty());
    EXPECT_EQ(logs.count(hidden), 1) << ::testing::PrintToString(logs.messages());
    b.poll();
    EXPECT_EQ(logs.count(hidden), 1);
}

TEST(LiveGame, AnotherMapShowsNoTimersAndLeavesTheCount) {
    LiveGameBench b;
    b.game.override("gamestats", HttpAnswer::json(R"({"gameTime":300,"gameMode":"ARAM","mapNumber":12})"));
    LiveGameSeam::incomplete(b.live) = 2;
    b.poll();
    EXPECT_TRUE(b.live.objectives().empty());
    EXPECT_EQ(b.live.incomplete(), 2);
    EXPECT_EQ(b.live.gameMode(), QStringLiteral("ARAM"));
}

TEST(LiveGame, NoRowWithTheOwnRiotIdLeavesMeAbsent) {
    LiveGameBench b;
    Json players = capturedLiveGame()["allPlayers"];
    players[0]["riotId"] = "Someone#ELSE";
    players[0]["riotIdGameName"] = "Someone";
    players[0]["riotIdTagLine"] = "ELSE";
    players[0]["summonerName"] = "Someone";
    b.game.setPlayers(jsonText(players));
    b.poll();
    EXPECT_EQ(b.live.me(), std::nullopt);
    EXPECT_FALSE(b.live.ownSeen());
    EXPECT_EQ(b.live.missed().own, 0);
    EXPECT_TRUE(b.reads.adopted.empty());  // no own row: no champion to adopt
}

TEST(LiveGame, LevelUpsCountOncePerTransition) {
    LiveGameBench b;
    league::Build build;  // a free point shows only with a skill order to follow
    build.champion = QStringLiteral("AZIR");
    for (const char* key : {"Q", "W", "E", "Q", "Q", "R", "Q", "W", "Q", "W", "R", "W", "W", "E", "E", "R", "E", "E"})
        build.skillOrder.push_back(QString::fromLatin1(key));
    b.reads.buildNow = build;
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
        b.game.setActive(tovlin::test::activePlayerAt(s.level, s.q, s.w, s.e));
        b.poll();
        EXPECT_EQ(b.live.levelUps(), s.levelUps) << "level " << s.level;
    }
}

// What one read starts: the champion of the own row is adopted while there is no pick or it was
// not compared yet; the build load is asked and the kill participation started each time,
// unless the match was replaced while the champion was adopted.
TEST(LiveGame, AReadAdoptsTheChampionAndStartsTheLoads) {
    struct Case {
        const char* what;
        bool pick, checked, replaced;
        std::size_t adopted;
        int loads;
    };
    const Case cases[] = {
        {"no pick", false, false, false, 1, 1},
        {"a pick not compared yet", true, false, false, 1, 1},
        {"a pick compared once", true, true, false, 0, 1},
        {"the match replaced meanwhile", false, false, true, 1, 0},
    };
    for (const Case& c : cases) {
        LiveGameBench b;
        b.allowKillParticipation();
        if (c.pick) b.reads.pickNow = b.livePick;
        b.reads.checked = c.checked;
        b.reads.replaceOnAdopt = c.replaced;
        b.poll();
        EXPECT_EQ(b.reads.adopted.size(), c.adopted) << c.what;
        EXPECT_EQ(b.reads.kicks, c.loads) << c.what;
        EXPECT_EQ(b.killParticipationStarted(), c.loads == 1) << c.what;
        if (c.adopted) {
            ASSERT_TRUE(b.live.me()) << c.what;
            EXPECT_EQ(b.reads.adopted.front(), b.live.me()->championKey()) << c.what;
        }
    }
}

TEST(LiveGame, FollowingReadsOncePerIntervalAndStartsEachGameEmpty) {
    LiveGameBench b;
    const auto reads = [&] {
        int n = 0;
        for (const auto& request : b.game.requests())
            if (request.path().endsWith("/activeplayer")) ++n;
        return n;
    };
    b.live.setFollowing(true);
    ASSERT_TRUE(tovlin::test::spinUntil(
        [&] { return reads() == 1 && b.live.me().has_value() && b.clock.pendingTimers() > 0; }));
    b.clock.advance(b.timing.liveInterval);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return reads() == 2 && b.clock.pendingTimers() > 0; }));
    b.live.setFollowing(false);
    EXPECT_TRUE(b.live.loop().task().isEmpty());
    EXPECT_EQ(b.live.me(), std::nullopt);
    EXPECT_TRUE(b.live.players().empty());
    b.clock.advance(b.timing.liveInterval);
    tovlin::test::drainEvents();
    EXPECT_EQ(reads(), 2);
}

}  // namespace
}  // namespace tovlin::model::test
