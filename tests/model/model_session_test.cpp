// One whole session of the player against the League client stand-in, as the model follows it
// by itself: lobby, matchmaking, ready check accepted on a click, champion select (ban, hover,
// pick, lock-in), the game, its end and back to the lobby. Once with the event socket, once with
// the socket refused (the poll alone), and once with the client restarting on another port.
#include "model_rig.h"

#include "model/client_script.h"

#include "foundation/json_record.h"
#include "model/champ_select_seam.h"
#include "model/client_connection.h"
#include "model/gameflow.h"
#include "model/lobby_plan.h"
#include "model/matches_page.h"
#include "model/stored_games.h"
#include "support/coro_test.h"
#include "support/fixtures.h"
#include "support/log_capture.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tovlin::model {
namespace {

using json::Json;
using namespace std::chrono_literals;
using test::gameflowJson;
using test::gameflowPath;
using test::readyCheckJson;
using test::scriptedChampSelect;
using test::scriptedPhase;
using test::scriptedReadyCheck;

constexpr std::int64_t gameId = 7401000000;

// Five against five; the player (cell 2, mid) has a ban and then a pick.
Json champSelectJson(std::optional<std::int64_t> banOn, bool banDone, std::optional<std::int64_t> pickOn, bool pickDone,
                     std::int64_t nowMs) {
    Json s = Json::parse(R"({"localPlayerCellId":2,"id":"e2e-session","hasSimultaneousPicks":false,
        "bans":{"myTeamBans":[],"theirTeamBans":[]},
        "myTeam":[{"cellId":0,"assignedPosition":"top","team":1},{"cellId":1,"assignedPosition":"jungle","team":1},
                  {"cellId":2,"assignedPosition":"middle","team":1,"spell1Id":4,"spell2Id":14},
                  {"cellId":3,"assignedPosition":"bottom","team":1},{"cellId":4,"assignedPosition":"utility","team":1}],
        "theirTeam":[{"cellId":5,"team":2},{"cellId":6,"team":2},{"cellId":7,"team":2},{"cellId":8,"team":2},
                     {"cellId":9,"team":2}]})");
    Json ban = {{"id", 1}, {"actorCellId", 2}, {"type", "ban"}, {"completed", banDone}, {"isInProgress", !banDone}};
    if (banOn) ban["championId"] = *banOn;
    Json pick = {{"id", 2}, {"actorCellId", 2}, {"type", "pick"}, {"completed", pickDone},
                 {"isInProgress", banDone && !pickDone}};
    if (pickOn) pick["championId"] = *pickOn;
    s["actions"] = Json::array({Json::array({ban}), Json::array({pick})});
    s["myTeam"][2]["championId"] = pickDone && pickOn ? *pickOn : 0;
    if (pickOn) s["myTeam"][2]["championPickIntent"] = *pickOn;
    s["timer"] = {{"phase", "BAN_PICK"}, {"adjustedTimeLeftInPhase", 25000}, {"internalNowInEpochMs", nowMs},
                  {"isInfinite", false}};
    return s;
}

struct Session {
    test::ModelRig rig;
    test::ClientScript script{rig};
    tovlin::test::LogCapture logs;
    int phaseReadsAtOpen = 0;

    // Runs the model until `done`: what is on its way arrives first, then fake time moves
    // 100 ms a step.
    bool until(const std::function<bool()>& done, int steps = 600) {
        return tovlin::test::stepUntil(done, [this] { rig.advance(100ms); }, steps);
    }

    TovlinModel& m() { return rig.model(); }
    bool inPhase(const char* phase) { return m().gameflow().phase() == QLatin1String(phase); }

    void toPhase(const char* phase) {
        script.set(scriptedPhase, Json(phase));
        ASSERT_TRUE(until([&] { return inPhase(phase); })) << phase;
    }

    // The whole session; `events` tells whether the socket is up.
    void play(bool events) {
        script.pushing = events;
        rig.client->setRefuseUpgrades(!events);
        m().start();
        ASSERT_TRUE(until([&] { return inPhase("Lobby") && m().gameflow().profile().has_value(); }));
        if (events) {
            ASSERT_TRUE(until([&] { return m().connection().pushed().has_value() && !m().connection().ticking(); }));
        }
        phaseReadsAtOpen = rig.requestsTo("/lol-gameflow/v1/gameflow-phase");
        const std::shared_ptr<Match> lobbyMatch = test::heldMatch(m());
        ASSERT_TRUE(until([&] { return !m().lobbyPlan().positions().empty(); }));
        EXPECT_EQ(m().lobbyPlan().positions(), (std::vector<QString>{QStringLiteral("mid"), QStringLiteral("support")}));

        toPhase("Matchmaking");
        EXPECT_EQ(test::heldMatch(m()), lobbyMatch);

        script.set(scriptedReadyCheck, readyCheckJson("None"));
        toPhase("ReadyCheck");
        ASSERT_TRUE(until([&] { return m().gameflow().readyCheck() == ReadyCheckState::open; }));
        EXPECT_EQ(test::heldMatch(m()), lobbyMatch);
        EXPECT_EQ(script.accepts, 0);  // never by itself
        ASSERT_TRUE(tovlin::test::runTask(m().gameflow().acceptMatch()));
        ASSERT_TRUE(until([&] { return m().gameflow().readyCheck() == ReadyCheckState::accepted; }));
        EXPECT_EQ(script.accepts, 1);

        const std::int64_t nowMs = static_cast<std::int64_t>(rig.now().unix() * 1000);
        script.set(gameflowPath, gameflowJson("ChampSelect", 0));
        script.set(scriptedChampSelect, champSelectJson(std::nullopt, false, std::nullopt, false, nowMs));
        script.set(scriptedReadyCheck, std::nullopt);
        toPhase("ChampSelect");
        const std::shared_ptr<Match> draftMatch = test::heldMatch(m());
        EXPECT_NE(draftMatch, lobbyMatch);
        ASSERT_TRUE(until([&] { return m().current().banTurn.get(); }));
        EXPECT_EQ(m().current().myLane, QStringLiteral("mid"));
        EXPECT_EQ(m().gameflow().presence(), Presence::yourTurn);

        script.set(scriptedChampSelect, champSelectJson(11, false, std::nullopt, false, nowMs));  // ban hover
        ASSERT_TRUE(until([&] { return m().current().marks->banOn == 11; }));
        script.set(scriptedChampSelect, champSelectJson(11, true, std::nullopt, false, nowMs));  // ban locked
        ASSERT_TRUE(until([&] { return m().current().pickTurn.get(); }));
        script.set(scriptedChampSelect, champSelectJson(11, true, 103, false, nowMs));  // pick hover
        ASSERT_TRUE(until([&] { return m().current().marks->pickOn == 103; }));
        script.set(scriptedChampSelect, champSelectJson(11, true, 103, true, nowMs));  // locked in
        ASSERT_TRUE(until([&] {
            const auto& pick = m().current().pick.get();
            return pick && pick->championId == 103 && pick->locked;
        }));
        EXPECT_EQ(m().gameflow().presence(), Presence::locked);

        script.set(gameflowPath, gameflowJson("InProgress", gameId));
        toPhase("InProgress");
        EXPECT_EQ(test::heldMatch(m()), draftMatch);  // the game keeps the champion select's match
        ASSERT_TRUE(until([&] { return rig.store->ongoing(gameId).has_value(); }));
        const auto ongoing = rig.store->ongoing(gameId);
        EXPECT_EQ(ongoing->championId, 103);
        EXPECT_EQ(ongoing->position, QStringLiteral("mid"));
        EXPECT_EQ(ongoing->choice, QStringLiteral("opgg"));
        EXPECT_EQ(m().gameflow().presence(), Presence::inGame);

        script.afterGame(gameId);
        script.set(gameflowPath, gameflowJson("EndOfGame", gameId));
        toPhase("EndOfGame");
        EXPECT_EQ(test::heldMatch(m()), draftMatch);
        ASSERT_TRUE(m().gameflow().gameEnd().has_value());
        EXPECT_EQ(m().gameflow().gameEnd()->gameId, gameId);
        EXPECT_EQ(m().matchesPage().pendingGame(), gameId);
        ASSERT_TRUE(until([&] { return !m().storedGames().writer().writing(); }));
        EXPECT_FALSE(rig.store->ongoing(gameId).has_value());  // the end clears the kept choice
        const QString account = QStringLiteral("5f0b6e0c-3c1e-5d0a-9a5e-2d7f9f1c0a11");
        ASSERT_TRUE(until([&] {
            const auto lp = rig.store->lpHistory(account);
            return !lp.empty() && lp.front().after.has_value();
        }, 1200));
        const auto lp = rig.store->lpHistory(account);
        ASSERT_EQ(lp.size(), 1u);
        EXPECT_EQ(lp.front().gameId, gameId);
        EXPECT_EQ(lp.front().queueId, 420);
        ASSERT_TRUE(lp.front().before);
        EXPECT_EQ(lp.front().before->lp, 45);
        EXPECT_EQ(lp.front().after->lp, 63);
        EXPECT_EQ(m().gameflow().presence(), Presence::gameOver);

        script.set(gameflowPath, gameflowJson("Lobby", 0));
        toPhase("Lobby");
        EXPECT_NE(test::heldMatch(m()), draftMatch);
    }

    std::vector<std::string> phaseAndAcceptLines() const {
        std::vector<std::string> out;
        for (const std::string& line : test::ModelRig::modelLines(logs)) {
            if (line.rfind("phase ", 0) == 0 || line.rfind("accept", 0) == 0 || line.rfind("LCU events: ", 0) == 0 ||
                line.rfind("client found", 0) == 0)
                out.push_back(line);
        }
        return out;
    }
};

std::vector<std::string> expectedPhases() {
    return {"phase  -> Lobby",         "phase Lobby -> Matchmaking", "phase Matchmaking -> ReadyCheck",
            "accepted the match on a click", "phase ReadyCheck -> ChampSelect", "phase ChampSelect -> InProgress",
            "phase InProgress -> EndOfGame", "phase EndOfGame -> Lobby"};
}

TEST(ModelSession, FollowsAWholeSessionThroughTheEventSocket) {
    Session s;
    s.play(true);
    if (::testing::Test::HasFatalFailure()) return;
    std::vector<std::string> lines = s.phaseAndAcceptLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "client found on port " + std::to_string(s.rig.client->port()));
    lines.erase(lines.begin());
    // The subscription and the first phase read run side by side: either may be logged first.
    const auto subscribed = std::find(lines.begin(), lines.end(), "LCU events: subscribed");
    ASSERT_NE(subscribed, lines.end());
    EXPECT_LE(subscribed - lines.begin(), 1);
    lines.erase(subscribed);
    EXPECT_EQ(lines, expectedPhases());
    // Pushed-first: once the socket is open the phase is never asked of the client again.
    EXPECT_EQ(s.rig.requestsTo("/lol-gameflow/v1/gameflow-phase"), s.phaseReadsAtOpen);
}

TEST(ModelSession, FollowsAWholeSessionByPollingWhenTheSocketIsRefused) {
    Session s;
    s.play(false);
    if (::testing::Test::HasFatalFailure()) return;
    std::vector<std::string> lines = s.phaseAndAcceptLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "client found on port " + std::to_string(s.rig.client->port()));
    ASSERT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("LCU events: no socket, the poll alone (", 0) == 0; }),
              1);
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const std::string& l) { return l.rfind("LCU events: ", 0) == 0 || l.rfind("client found", 0) == 0; }),
                lines.end());
    EXPECT_EQ(lines, expectedPhases());
    EXPECT_GT(s.rig.requestsTo("/lol-gameflow/v1/gameflow-phase"), 8);
}

TEST(ModelSession, FindsTheClientAgainAfterItRestartsOnAnotherPort) {
    Session s;
    s.m().start();
    ASSERT_TRUE(s.until([&] { return s.m().connection().pushed().has_value() && s.m().connection().running(); }));
    const int firstPort = s.rig.client->port();

    // The client restarts: the old one goes away, a new one writes its own lockfile.
    auto restarted = std::make_unique<tovlin::test::FakeLeagueClient>();
    ASSERT_TRUE(restarted->start());
    restarted->route("GET", "/lol-gameflow/v1/gameflow-phase", tovlin::test::HttpAnswer::json("\"Lobby\""));
    s.rig.lockfile = restarted->lockfilePath();
    s.rig.client = std::move(restarted);

    const std::string found = "client found on port " + std::to_string(s.rig.client->port());
    ASSERT_NE(s.rig.client->port(), firstPort);
    ASSERT_TRUE(s.until([&] { return s.logs.contains(found) && s.m().connection().client() && s.m().connection().client()->port == s.rig.client->port(); }));
    ASSERT_TRUE(s.until([&] { return s.rig.client->subscriptionCount() == 1; }));
}

// The client's REST stalls while its event socket stays open, and answers again just after
// the profile's first read went out: that read still waits for its time-out (5 s on the real
// clock), and the wait before the next read counts from the start of this one, so the
// player's masteries are back about 10 s after the client answers again, not 15.
TEST(ModelSession, MasteriesComeBackSoonAfterAStalledClientAnswersAgain) {
    Session s;
    const QByteArray summonerPath = "/lol-summoner/v1/current-summoner";
    s.rig.client->route("GET", summonerPath, tovlin::test::HttpAnswer::silence());
    s.m().start();
    // The first tick reads the profile at once; the model's clock stays where it is meanwhile.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return s.rig.requestsTo(summonerPath) >= 1; }));
    s.rig.answer(summonerPath, tovlin::test::fixture(QStringLiteral("client/current-summoner.json")));
    // The read under way waits for its time-out; the model's clock goes along with the real one
    // (never ahead of it) until the read has given up.
    QElapsedTimer stalled;
    stalled.start();
    while (stalled.elapsed() < 5300 || (s.rig.client->heldConnections() > 0 && stalled.elapsed() < 30000)) {
        tovlin::test::spinUntil([] { return false; }, 100ms);
        s.rig.advance(100ms);
    }
    ASSERT_EQ(s.rig.client->heldConnections(), 0);
    EXPECT_FALSE(s.m().gameflow().profile().has_value());
    EXPECT_EQ(s.rig.requestsTo(summonerPath), 1) << "no second read while the first one waits";
    // 6 s more on the model's clock: 11.3 s after the client answered again. A read begun by
    // then may still take its real time to come back.
    const auto masteries = [&] {
        const auto& profile = s.m().gameflow().profile();
        return profile && !profile->mastery.empty();
    };
    (void)s.until(masteries, 60);
    EXPECT_TRUE(tovlin::test::spinUntil(masteries)) << "no masteries 11 s after the client answered again";
    EXPECT_EQ(s.rig.requestsTo(summonerPath), 2);
}

}  // namespace
}  // namespace tovlin::model
