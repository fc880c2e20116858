/*
 * Checks what the model reads from the game client in each phase and what it keeps from the
 * answers. A test puts the model into a phase, sets canned answers by route, runs a read to its
 * end and then compares the match, the number of requests and the log lines. The gameflow session
 * settles the mode first and supplies the game id later, and what is already settled decides
 * whether another request goes out. Ready-check state and its logging belong to the phase, while
 * mode, game id, read count and ballot flag belong to the match and start afresh with resetMatch.
 */
#include "model_rig.h"

#include "model/champ_select_seam.h"
#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/phase_groups.h"
#include "support/client_paths.h"
#include "support/coro_test.h"
#include "support/fixtures.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

namespace routes = tovlin::test::routes;

// The real end-of-game session of a normal game with its phase, game id and mode replaced.
QByteArray sessionReadsSessionJson(std::optional<const char*> phase, std::optional<std::int64_t> gameId,
                       const char* mapMode = "CLASSIC", std::int64_t mapId = 11) {
    // Starting from a captured session keeps the rest of the fields realistic; a test varies just
    // the ones it is about.
    const QByteArray captured =
        tovlin::test::fixture(QStringLiteral("model/gameflow_session_normal430_endofgame.json"));
    json::Json s = json::parseOrThrow(captured.toStdString());
    // Without a value the key is removed, not set to null, so that a session lacking the field can
    // be tested. The game id below works the same way.
    if (phase) s["phase"] = *phase;
    else s.erase("phase");
    if (gameId) s["gameData"]["gameId"] = *gameId;
    else s["gameData"].erase("gameId");
    s["map"]["gameMode"] = mapMode;
    s["map"]["id"] = mapId;
    return QByteArray::fromStdString(json::dump(s));
}

// Without a timer the key is left out altogether.
QByteArray sessionReadsReadyCheckJson(const char* state, const char* response, std::optional<double> timer) {
    json::Json r = {{"state", state}, {"playerResponse", response}, {"declinerIds", json::Json::array()}};
    if (timer) r["timer"] = *timer;
    return QByteArray::fromStdString(json::dump(r));
}

// A model in `phase` with a match whose mode is `unsupported` (none: not settled yet).
TovlinModel& inPhase(test::ModelRig& rig, const QString& phase, std::optional<bool> unsupported) {
    TovlinModel& m = rig.model();
    // The client and the phase are put in place directly, without phaseChanged, so none of the
    // effects of a phase change take part in the test.
    test::clientOf(m) = rig.lcuClient();
    test::phaseOf(m).set(phase);
    // The value steers readForPhase: none lets the session be read to settle the mode, false goes
    // straight on to the game id, and true stops further reads.
    test::editMatch(m).unsupported.set(unsupported);
    return m;
}

// The result is true even when the client answers with an error, so a test must also look at the
// model or the requests to learn what was read.
bool sessionReadsRead(test::ModelRig& rig, const QString& phase) {
    return tovlin::test::runTask(rig.model().readForPhase(phase, rig.lcuClient()));
}

TEST(ReadForPhase, LobbyPhasesReadTheReadyCheckOnlyInTheReadyCheck) {
    struct Case {
        QString phase;
        std::vector<QByteArray> paths;
    };
    // The lobby read of the ready check only loads the plan's build from the kept lobby.
    const Case cases[] = {
        {phases::readyCheck, {routes::readyCheck}},
        {phases::lobby, {routes::lobby}},
        {phases::matchmaking, {routes::lobby}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase.toStdString());
        // A new rig for each case, so that requests and match state do not carry over.
        test::ModelRig rig;
        // Both routes have an answer in each case, so a wrong read shows up as an extra path
        // instead of a failed request.
        rig.answer(routes::readyCheck, tovlin::test::fixture(QStringLiteral("model/ready_check_inprogress.json")));
        rig.answer(routes::lobby, tovlin::test::fixture(QStringLiteral("model/lobby_normal430.json")));
        test::queueNameIdOf(inPhase(rig, c.phase, std::nullopt)).set(430);  // the queue's name is known
        ASSERT_TRUE(sessionReadsRead(rig, c.phase));
        std::vector<QByteArray> paths;
        for (const auto& r : rig.client->requests()) paths.push_back(r.target);
        EXPECT_EQ(paths, c.paths);
    }
}

TEST(ReadForPhase, TheFirstSessionReadSettlesTheMode) {
    // The program starts while a game runs: the first read goes to the client and settles all.
    test::ModelRig rig;
    rig.answer(routes::gameflowSession, tovlin::test::fixture(QStringLiteral("model/gameflow_session_aram450_inprogress.json")));
    // No mode is settled, as for a program started in the middle of a game.
    TovlinModel& m = inPhase(rig, phases::inProgress, std::nullopt);
    ASSERT_TRUE(sessionReadsRead(rig, phases::inProgress));
    const Match& match = m.current();
    EXPECT_EQ(match.unsupported.get(), false);
    EXPECT_EQ(match.queueMode.get(), QStringLiteral("aram"));
    EXPECT_EQ(match.modeKind.get(), client::ChampSelect::ModeKind::other);
    EXPECT_EQ(match.queueId.get(), 450);
    EXPECT_EQ(m.gameflow().queueNameId(), 450);
    EXPECT_EQ(m.gameflow().queueName(), QStringLiteral("极地大乱斗"));
    // One request does both jobs: it settles the mode and counts as the first read for the game
    // id.
    EXPECT_EQ(match.gameIdReads, 1);
    EXPECT_EQ(match.gameId.get(), 8709264597);

    // With the id known no more sessions are read.
    ASSERT_TRUE(sessionReadsRead(rig, phases::inProgress));
    EXPECT_EQ(rig.requestsTo(routes::gameflowSession), 1);
}

TEST(ReadForPhase, ChampionSelectReadsTheSessionUntilTheModeIsSettled) {
    test::ModelRig rig;
    // The session already names game 4242, yet in champion select the id is not taken over. The
    // read is there for the mode alone, and once that is settled the second call sends nothing.
    rig.answer(routes::gameflowSession, sessionReadsSessionJson("ChampSelect", 4242));
    TovlinModel& m = inPhase(rig, phases::champSelect, std::nullopt);
    ASSERT_TRUE(sessionReadsRead(rig, phases::champSelect));
    EXPECT_EQ(m.current().unsupported.get(), false);
    EXPECT_FALSE(m.current().gameId->has_value());
    ASSERT_TRUE(sessionReadsRead(rig, phases::champSelect));
    EXPECT_EQ(rig.requestsTo(routes::gameflowSession), 1);
    EXPECT_EQ(m.current().gameIdReads, 0);  // champion select does not count
}

TEST(ReadForPhase, AcceptsOnlyTheIdOfTheRunningGame) {
    struct Case {
        const char* name;
        std::optional<const char*> sessionPhase;
        std::optional<std::int64_t> gameId;
        std::optional<std::int64_t> endedGameId;
        std::optional<std::int64_t> accepted;
        std::optional<std::string> line;
    };
    // An id is accepted if it is present, not zero, not that of the ended game, and the session is
    // not still in champion select. A missing phase is no obstacle: 4242 without a phase is taken,
    // 4100 is refused because that game has ended. A missing or zero id is refused silently, the
    // other refusals log a line.
    const Case cases[] = {
        {"running game", "InProgress", 4242, 4100, 4242, std::nullopt},
        {"no phase", std::nullopt, 4242, std::nullopt, 4242, std::nullopt},
        {"reconnect", "Reconnect", 4242, std::nullopt, 4242, std::nullopt},
        {"id zero", "InProgress", 0, std::nullopt, std::nullopt, std::nullopt},
        {"no id", "InProgress", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"the ended game", "InProgress", 4100, 4100, std::nullopt,
         "game id: the session (InProgress) names another game, read again"},
        {"still champion select", "ChampSelect", 4242, std::nullopt, std::nullopt,
         "game id: the session (ChampSelect) names another game, read again"},
        {"the ended game without phase", std::nullopt, 4100, 4100, std::nullopt,
         "game id: the session (no phase) names another game, read again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ModelRig rig;
        rig.answer(routes::gameflowSession, sessionReadsSessionJson(c.sessionPhase, c.gameId));
        // The mode is settled beforehand, so the game id is the one reason left to read the
        // session.
        TovlinModel& m = inPhase(rig, phases::gameStart, false);
        // Must be set before the read, which compares the session's id with it.
        test::endedGameIdOf(m) = c.endedGameId;
        tovlin::test::LogCapture logs;
        ASSERT_TRUE(sessionReadsRead(rig, phases::gameStart));
        EXPECT_EQ(m.current().gameId.get(), c.accepted);
        EXPECT_EQ(m.current().gameIdReads, 1);
        ASSERT_TRUE(sessionReadsRead(rig, phases::gameStart));  // read again only while no id is accepted
        // An accepted id ends the reading after one request; a refused one leads to a second
        // request on the second call.
        EXPECT_EQ(rig.requestsTo(routes::gameflowSession), c.accepted ? 1 : 2);
        std::vector<std::string> expected;
        if (c.line) expected.push_back(*c.line);
        // Two refused reads still give one line, so a session that lags behind does not fill the
        // log on each tick.
        EXPECT_EQ(test::ModelRig::modelLines(logs), expected);
    }
}

TEST(ReadForPhase, TheIdReadsStopAfterThreeHundred) {
    test::ModelRig rig;
    // A session still in champion select has its id refused, so the reads go on until the limit
    // ends them.
    rig.answer(routes::gameflowSession, sessionReadsSessionJson("ChampSelect", 4242));
    TovlinModel& m = inPhase(rig, phases::inProgress, false);
    // One below the limit: the next read raises the count to 300, and the call after it sends no
    // request.
    test::editMatch(m).gameIdReads = 299;
    ASSERT_TRUE(sessionReadsRead(rig, phases::inProgress));
    EXPECT_EQ(rig.requestsTo(routes::gameflowSession), 1);
    EXPECT_EQ(m.current().gameIdReads, 300);
    ASSERT_TRUE(sessionReadsRead(rig, phases::inProgress));
    EXPECT_EQ(rig.requestsTo(routes::gameflowSession), 1);
    EXPECT_FALSE(m.current().gameId->has_value());

    // A new match reads again.
    m.resetMatch();
    // With the mode settled by hand, the request that follows can come only from the search for
    // the id, which shows that the new match has its own count.
    test::editMatch(m).unsupported.set(false);
    ASSERT_TRUE(sessionReadsRead(rig, phases::inProgress));
    EXPECT_EQ(rig.requestsTo(routes::gameflowSession), 2);
}

TEST(ReadForPhase, AFailedOrEmptySessionChangesNothing) {
    struct Case {
        const char* name;
        tovlin::test::HttpAnswer answer;
    };
    // Three ways to get no usable session: an error status, a JSON null and a phase of the wrong
    // type. All are treated alike.
    const Case cases[] = {
        {"not found", tovlin::test::HttpAnswer::json(R"({"message":"none"})", 404)},
        {"null", tovlin::test::HttpAnswer::json("null")},
        {"undecodable", tovlin::test::HttpAnswer::json(R"({"phase":7})")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ModelRig rig;
        rig.client->route("GET", routes::gameflowSession, c.answer);
        TovlinModel& m = inPhase(rig, phases::gameStart, std::nullopt);
        tovlin::test::LogCapture logs;
        ASSERT_TRUE(sessionReadsRead(rig, phases::gameStart));
        ASSERT_TRUE(sessionReadsRead(rig, phases::gameStart));  // tried again on the next tick
        EXPECT_EQ(rig.requestsTo(routes::gameflowSession), 2);
        EXPECT_FALSE(m.current().unsupported->has_value());
        // These reads do not use up the limit of three hundred, so a client that is slow to
        // provide a session costs the match nothing.
        EXPECT_EQ(m.current().gameIdReads, 0);
        EXPECT_TRUE(test::ModelRig::modelLines(logs).empty());
    }
}

TEST(ReadForPhase, AnUnsupportedModeReadsNothingMore) {
    test::ModelRig rig;
    // This mode and map are settled as arena, which is unsupported. The match then has a mode kind
    // but no queue mode.
    rig.answer(routes::gameflowSession, sessionReadsSessionJson("ChampSelect", 0, "CHERRY", 30));
    TovlinModel& m = inPhase(rig, phases::champSelect, std::nullopt);
    ASSERT_TRUE(sessionReadsRead(rig, phases::champSelect));
    EXPECT_EQ(m.current().unsupported.get(), true);
    EXPECT_FALSE(m.current().queueMode->has_value());
    EXPECT_EQ(m.current().modeKind.get(), client::ChampSelect::ModeKind::arena);

    // Goes through the phases that would otherwise sync champion select, look for the game id or
    // ask for the ballot. The session count stays at the one read that settled the mode.
    for (const QString& p : {phases::champSelect, phases::gameStart, phases::inProgress, phases::endOfGame}) {
        test::phaseOf(m).set(p);
        ASSERT_TRUE(sessionReadsRead(rig, p));
    }
    EXPECT_EQ(rig.requestsTo(routes::gameflowSession), 1);
    EXPECT_EQ(rig.requestsTo(routes::champSelectSession), 0);  // no champion-select sync
    EXPECT_FALSE(m.current().ballotAsked);
}

TEST(ReadForPhase, TheBallotIsAskedOncePerMatch) {
    test::ModelRig rig;
    TovlinModel& m = inPhase(rig, phases::preEndOfGame, false);
    ASSERT_TRUE(sessionReadsRead(rig, phases::preEndOfGame));
    // The flag records that the ballot was asked for, not that an answer came; this test sets up
    // none.
    EXPECT_TRUE(m.current().ballotAsked);
    test::phaseOf(m).set(phases::waitingForStats);  // not a ballot phase: nothing asked, nothing reset here
    ASSERT_TRUE(sessionReadsRead(rig, phases::waitingForStats));
    EXPECT_TRUE(m.current().ballotAsked);

    // A match not yet settled asks nothing; a new supported one asks again.
    m.resetMatch();
    // After the reset the mode is open again, and a phase at the end of a game does not read the
    // session to settle it. The ballot therefore waits until the mode is set below.
    ASSERT_TRUE(sessionReadsRead(rig, phases::endOfGame));
    EXPECT_FALSE(m.current().ballotAsked);
    test::editMatch(m).unsupported.set(false);
    ASSERT_TRUE(sessionReadsRead(rig, phases::endOfGame));
    EXPECT_TRUE(m.current().ballotAsked);
    EXPECT_EQ(rig.requestsTo(routes::gameflowSession), 0);  // no session reads at the end of a game
}

TEST(ReadForPhase, ASessionReadForAReplacedMatchLeavesTheNewOneAlone) {
    test::ModelRig rig;
    rig.client->route("GET", routes::gameflowSession, [](const tovlin::test::HttpRequestSeen&) {
        tovlin::test::HttpAnswer a = tovlin::test::HttpAnswer::json(sessionReadsSessionJson("InProgress", 4242));
        // The delay keeps the answer outstanding while the match is replaced.
        a.delayMs = 50;
        return a;
    });
    TovlinModel& m = inPhase(rig, phases::inProgress, false);
    // Held here because resetMatch gives the model another match, and the old one is checked
    // afterwards.
    const std::shared_ptr<Match> old = test::heldMatch(m);
    // A QCoro task starts running when it is called, so this read has picked its match before the
    // reset. Awaiting it later only waits for the end.
    QCoro::Task<> pending = m.readForPhase(phases::inProgress, rig.lcuClient());
    m.resetMatch();
    ASSERT_TRUE(tovlin::test::runTask(std::move(pending)));
    // The id goes to the match the read was started for. Looking up the current match after the
    // wait would put 4242 on the new one.
    EXPECT_EQ(old->gameId.get(), 4242);
    EXPECT_FALSE(m.current().gameId->has_value());
    EXPECT_EQ(m.current().gameIdReads, 0);
}

TEST(ReadReadyCheck, LogsEachChangeOfStateOrResponseOnce) {
    test::ModelRig rig;
    TovlinModel& m = inPhase(rig, phases::readyCheck, std::nullopt);
    tovlin::test::LogCapture logs;
    // Replaces the answer before each read, so that consecutive calls act as consecutive ticks.
    const auto readWith = [&](const QByteArray& json) {
        rig.answer(routes::readyCheck, json);
        return tovlin::test::runTask(m.gameflow().readReadyCheck(rig.lcuClient()));
    };
    ASSERT_TRUE(readWith(tovlin::test::fixture(QStringLiteral("model/ready_check_inprogress.json"))));
    EXPECT_EQ(m.gameflow().readyCheck(), ReadyCheckState::open);
    ASSERT_TRUE(readWith(sessionReadsReadyCheckJson("InProgress", "None", 7.5)));  // the timer alone: no line
    ASSERT_TRUE(readWith(sessionReadsReadyCheckJson("InProgress", "Accepted", 6.25)));
    EXPECT_EQ(m.gameflow().readyCheck(), ReadyCheckState::accepted);
    ASSERT_TRUE(readWith(sessionReadsReadyCheckJson("InProgress", "Accepted", 5.0)));
    // Readable, but with neither state nor response. This clears the kept state and counts as a
    // change, logged with dashes.
    ASSERT_TRUE(readWith(R"({"declinerIds":[]})"));
    EXPECT_FALSE(m.gameflow().readyCheck().has_value());
    // Five reads give three lines. The timers are those of the reads that brought a change, 8.0
    // and 6.25; 7.5 and 5.0 came with an unchanged state and response and do not appear.
    EXPECT_EQ(test::ModelRig::modelLines(logs), (std::vector<std::string>{
                                   "ready check: state InProgress, response None, timer 8.0",
                                   "ready check: state InProgress, response Accepted, timer 6.25",
                                   "ready check: state -, response -, timer -",
                               }));
}

TEST(ReadReadyCheck, AnUnreadableReadyCheckIsLoggedOncePerPhase) {
    test::ModelRig rig;
    // The timer is text where a number is expected, so the whole answer is rejected although state
    // and response are fine.
    rig.answer(routes::readyCheck, R"({"state":"InProgress","playerResponse":"None","timer":"soon"})");
    TovlinModel& m = inPhase(rig, phases::readyCheck, std::nullopt);
    // Set beforehand to show that an unreadable answer leaves the last known state in place.
    test::readyCheckOf(m).set(ReadyCheckState::open);
    tovlin::test::LogCapture logs;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(tovlin::test::runTask(m.gameflow().readReadyCheck(rig.lcuClient())));
    EXPECT_EQ(m.gameflow().readyCheck(), ReadyCheckState::open);
    ASSERT_EQ(test::ModelRig::modelLines(logs).size(), 1u);
    // The line names the JSON path of the field that failed.
    EXPECT_EQ(logs.startingWith("ready check unreadable: $.timer").size(), 1u);

    // Leaving the ready check forgets the line; the next ready check logs again.
    m.phaseChanged(phases::matchmaking);
    m.phaseChanged(phases::readyCheck);
    ASSERT_TRUE(tovlin::test::runTask(m.gameflow().readReadyCheck(rig.lcuClient())));
    // One line from the first ready check and one from the second.
    EXPECT_EQ(logs.startingWith("ready check unreadable: ").size(), 2u);
}

TEST(ReadReadyCheck, AMissingReadyCheckIsSilent) {
    test::ModelRig rig;
    rig.answer(routes::readyCheck, R"({"errorCode":"RPC_ERROR","httpStatus":404})", 404);
    TovlinModel& m = inPhase(rig, phases::readyCheck, std::nullopt);
    // A state in the middle of accepting must survive a 404; clearing it would lose track of the
    // acceptance under way.
    test::readyCheckOf(m).set(ReadyCheckState::accepting);
    tovlin::test::LogCapture logs;
    ASSERT_TRUE(tovlin::test::runTask(m.gameflow().readReadyCheck(rig.lcuClient())));
    EXPECT_EQ(m.gameflow().readyCheck(), ReadyCheckState::accepting);
    EXPECT_TRUE(test::ModelRig::modelLines(logs).empty());
    // Nothing is remembered as logged, so a missing ready check leaves no trace in the comparison
    // that decides on the next line.
    EXPECT_FALSE(test::readyCheckLoggedOf(m));
}

}  // namespace
}  // namespace tovlin::model
