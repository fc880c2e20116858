/*
 * Follows what the model derives from reading the client's lobby: lanes, blindness, queue mode,
 * head count, queue name and the state of applied slots. Captured payloads are edited by small
 * functions, served by the rig and read through readLobby, mostly twice with a changed answer in
 * between. That second read matters most, since it may replace what came from the earlier lobby
 * but has to leave alone what the player chose by hand. Request counts show which phases read the
 * lobby and when the queue name is fetched again.
 */
#include "model_rig.h"

#include "model/champ_select_seam.h"
#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/lobby_plan.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "support/client_paths.h"
#include "support/coro_test.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace tovlin::model {
namespace {

namespace routes = tovlin::test::routes;

json::Json lobbyCapture(const QString& name) {
    return json::parseOrThrow(tovlin::test::fixture(QStringLiteral("model/") + name).toStdString());
}

// The real lobby of a normal game (no position selector), changed by `edit`.
QByteArray lobbyLobbyJson(const std::function<void(json::Json&)>& edit = {}) {
    // The capture is parsed anew on each call, so one edit cannot show up in the next lobby.
    json::Json lobby = lobbyCapture(QStringLiteral("lobby_normal430.json"));
    // Calling an empty std::function throws, and the default argument is an empty one.
    if (edit) edit(lobby);
    return QByteArray::fromStdString(json::dump(lobby));
}

// The returned function keeps the two pointers, not the text, so the arguments must outlive it;
// string literals do. Queue 420 also sets this lobby apart from the capture's queue 430.
std::function<void(json::Json&)> positions(const char* first, const char* second) {
    return [=](json::Json& l) {
        l["gameConfig"]["showPositionSelector"] = true;
        l["gameConfig"]["queueId"] = 420;
        l["localMember"]["firstPositionPreference"] = first;
        l["localMember"]["secondPositionPreference"] = second;
    };
}

// The perks are a string that itself holds JSON, not a nested object, and the tests compare them
// as text.
json::Json slot(std::int64_t champion, const char* position, const char* perks) {
    json::Json s = json::Json::object();
    s["championId"] = champion;
    s["perks"] = perks;
    s["positionPreference"] = position;
    s["skinId"] = 0;
    s["spell1"] = 4;
    s["spell2"] = 14;
    s["skinOwnershipCheck"] = true;  // a key of the client's own
    return s;
}

std::function<void(json::Json&)> swiftplay(json::Json first, json::Json second) {
    return [first = std::move(first), second = std::move(second)](json::Json& l) {
        l["gameConfig"]["queueId"] = 480;
        l["gameConfig"]["gameMode"] = "SWIFTPLAY";
        // Copies the two slots instead of moving them out, so the function can be called more than
        // once.
        l["localMember"]["playerSlots"] = json::Json::array({first, second});
    };
}

// The real session of a normal game, named for the lobby's queue 430.
QByteArray sessionJson(const std::function<void(json::Json&)>& edit = {}) {
    json::Json s = lobbyCapture(QStringLiteral("gameflow_session_normal430_endofgame.json"));
    if (edit) edit(s);
    return QByteArray::fromStdString(json::dump(s));
}

// Goes through phaseChanged instead of writing the phase, so the model also does its own work for
// the new phase. The connection is put in first, so that it is there when this happens.
TovlinModel& inLobbyPhase(test::ModelRig& rig, const QString& phase) {
    TovlinModel& m = rig.model();
    test::clientOf(m) = rig.lcuClient();
    m.phaseChanged(phase);
    return m;
}

// The result tells that the task ended, not that a lobby came back: a read answered with 404 gives
// true as well. What was read has to be checked on the model.
bool readLobby(test::ModelRig& rig) { return tovlin::test::runTask(rig.model().lobbyPlan().readLobby(rig.lcuClient())); }

// Three reads: the first sets both lanes, the second brings the same lobby, and the third changes
// one position.
TEST(ReadLobby, ThePositionsSetTheMetaLanesOnlyWhenTheyChange) {
    test::ModelRig rig;
    rig.answer(routes::lobby, lobbyLobbyJson(positions("MIDDLE", "UTILITY")));
    TovlinModel& m = inLobbyPhase(rig, phases::lobby);
    ASSERT_TRUE(readLobby(rig));
    const std::vector<QString> midSupport{QStringLiteral("mid"), QStringLiteral("support")};
    EXPECT_EQ(m.lobbyPlan().laneList(), midSupport);
    EXPECT_EQ(m.lobbyPlan().positions(), midSupport);
    EXPECT_FALSE(m.lobbyPlan().blind());
    EXPECT_EQ(m.gameflow().metaLane(), QStringLiteral("mid"));
    EXPECT_EQ(m.lobbyPlan().secondMetaLane(), QStringLiteral("support"));

    // Lanes chosen by hand survive reads of the same lobby.
    test::metaLaneOf(m).set(QStringLiteral("adc"));
    m.lobbyPlan().chooseSecondMetaLane(QStringLiteral("jungle"));
    ASSERT_TRUE(readLobby(rig));
    EXPECT_EQ(m.gameflow().metaLane(), QStringLiteral("adc"));
    EXPECT_EQ(m.lobbyPlan().secondMetaLane(), QStringLiteral("jungle"));

    // A change of the second position moves only the second lane.
    rig.answer(routes::lobby, lobbyLobbyJson(positions("MIDDLE", "JUNGLE")));
    // The hand-chosen top gives way to jungle, because the second position went from UTILITY to
    // JUNGLE. The first position is still MIDDLE, so the hand-chosen adc stays.
    m.lobbyPlan().chooseSecondMetaLane(QStringLiteral("top"));
    ASSERT_TRUE(readLobby(rig));
    EXPECT_EQ(m.gameflow().metaLane(), QStringLiteral("adc"));
    EXPECT_EQ(m.lobbyPlan().secondMetaLane(), QStringLiteral("jungle"));
}

// An empty second preference counts as no position, which leaves a single entry in positions().
// The lobby is still not blind, as one position is known.
TEST(ReadLobby, OnePositionTakesTheSecondLaneFromTheRecentGames) {
    test::ModelRig rig;
    rig.answer(routes::lobby, lobbyLobbyJson(positions("UTILITY", "")));
    TovlinModel& m = inLobbyPhase(rig, phases::lobby);
    ASSERT_TRUE(readLobby(rig));
    EXPECT_EQ(m.lobbyPlan().positions(), std::vector<QString>{QStringLiteral("support")});
    EXPECT_FALSE(m.lobbyPlan().blind());
    EXPECT_EQ(m.gameflow().metaLane(), QStringLiteral("support"));
    // The expected lane is asked from the navigation with the first lane as its argument, so the
    // test does not depend on which lane that yields.
    EXPECT_EQ(m.lobbyPlan().secondMetaLane(), m.navigation().recentPosition(QStringLiteral("support")));
}

TEST(ReadLobby, ALobbyWithoutPositionsIsBlind) {
    test::ModelRig rig;
    rig.answer(routes::lobby, lobbyLobbyJson());
    TovlinModel& m = inLobbyPhase(rig, phases::lobby);
    ASSERT_TRUE(readLobby(rig));
    // The lane list says "all" while positions() is empty, so the two differ in a blind lobby.
    // With two chosen positions, as in the first test, they are equal.
    EXPECT_EQ(m.lobbyPlan().laneList(), std::vector<QString>{QStringLiteral("all")});
    EXPECT_TRUE(m.lobbyPlan().positions().empty());
    EXPECT_TRUE(m.lobbyPlan().blind());
    EXPECT_EQ(m.gameflow().metaLane(), m.navigation().recentPosition());
    EXPECT_EQ(m.lobbyPlan().secondMetaLane(), QStringLiteral("support"));
    // The normal queue 430 also takes its statistics mode from "ranked".
    EXPECT_EQ(m.current().queueMode.get(), QStringLiteral("ranked"));
    EXPECT_EQ(m.current().unsupported.get(), false);
    EXPECT_EQ(m.current().modeKind.get(), client::ChampSelect::ModeKind::other);
    const json::Json lobby = lobbyCapture(QStringLiteral("lobby_normal430.json"));
    // Counted from the capture, so the expectation follows the file if it is replaced by a lobby
    // of another size.
    const auto members = static_cast<std::int64_t>(lobby["members"].size());
    EXPECT_EQ(m.lobbyPlan().heads(), (client::Lobby::Heads{members, 5, false}));
}

TEST(ReadLobby, AQueueWithoutStatisticsIsUnsupported) {
    test::ModelRig rig;
    rig.answer(routes::lobby, lobbyLobbyJson([](json::Json& l) {
        l["gameConfig"]["gameMode"] = "CHERRY";
        l["gameConfig"]["mapId"] = 30;
        l["gameConfig"]["queueId"] = 1700;
    }));
    TovlinModel& m = inLobbyPhase(rig, phases::lobby);
    ASSERT_TRUE(readLobby(rig));
    EXPECT_FALSE(m.current().queueMode->has_value());
    // The field has three states: true here, false for a queue with statistics, and no value as
    // long as nothing has decided it.
    EXPECT_EQ(m.current().unsupported.get(), true);
    EXPECT_EQ(m.current().modeKind.get(), client::ChampSelect::ModeKind::arena);

    // Champion select starts a new match, which the gameflow session decides anew.
    m.phaseChanged(phases::champSelect);
    EXPECT_FALSE(m.current().unsupported->has_value());
}

// Counts requests over three phases: two reads in the lobby send two, three reads in matchmaking
// add one, and the ready check adds none.
TEST(ReadLobby, MatchmakingReadsTheLobbyOnce) {
    test::ModelRig rig;
    rig.answer(routes::lobby, lobbyLobbyJson(positions("TOP", "JUNGLE")));
    inLobbyPhase(rig, phases::lobby);
    ASSERT_TRUE(readLobby(rig));
    ASSERT_TRUE(readLobby(rig));
    EXPECT_EQ(rig.requestsTo(routes::lobby), 2);  // every tick of "Lobby"

    TovlinModel& m = rig.model();
    m.phaseChanged(phases::matchmaking);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(readLobby(rig));
    EXPECT_EQ(rig.requestsTo(routes::lobby), 3);

    // The ready check reads no lobby; what the last read derived stays.
    m.phaseChanged(phases::readyCheck);
    // The task still ends normally without a request, and the two positions from the last lobby
    // are kept.
    ASSERT_TRUE(readLobby(rig));
    EXPECT_EQ(rig.requestsTo(routes::lobby), 3);
    EXPECT_EQ(m.lobbyPlan().positions().size(), 2u);
}

// A 404 differs from a lobby without positions: it changes nothing that an earlier read derived.
// Two rigs show the case with an earlier lobby and the case without one.
TEST(ReadLobby, AFailedReadKeepsTheKeptLobby) {
    test::ModelRig rig;
    rig.answer(routes::lobby, lobbyLobbyJson(positions("TOP", "JUNGLE")));
    TovlinModel& m = inLobbyPhase(rig, phases::lobby);
    ASSERT_TRUE(readLobby(rig));
    rig.answer(routes::lobby, R"({"message":"LOBBY_NOT_FOUND"})", 404);
    // The kept lobby would give top, so mid shows whether the failed read derived the lane again.
    test::metaLaneOf(m).set(QStringLiteral("mid"));
    ASSERT_TRUE(readLobby(rig));
    ASSERT_TRUE(m.lobbyPlan().lobby().has_value());
    EXPECT_EQ(m.lobbyPlan().positions().size(), 2u);
    EXPECT_EQ(m.gameflow().metaLane(), QStringLiteral("mid"));

    // Without any lobby read nothing of the lobby is derived.
    test::ModelRig empty;
    empty.answer(routes::lobby, R"({"message":"LOBBY_NOT_FOUND"})", 404);
    TovlinModel& e = inLobbyPhase(empty, phases::lobby);
    ASSERT_TRUE(readLobby(empty));
    EXPECT_FALSE(e.lobbyPlan().lobby().has_value());
    EXPECT_TRUE(e.lobbyPlan().laneList().empty());
    EXPECT_FALSE(e.lobbyPlan().heads().has_value());
    EXPECT_FALSE(e.current().unsupported->has_value());
    // Without a lobby there is no queue to name, so the session is not asked for either.
    EXPECT_EQ(empty.requestsTo(routes::gameflowSession), 0);
}

// The queue id of the last name read decides whether the session is fetched: three reads of queue
// 430 cost one request.
TEST(ReadLobby, TheQueueNameIsReadOncePerQueue) {
    test::ModelRig rig;
    rig.answer(routes::lobby, lobbyLobbyJson());
    rig.answer(routes::gameflowSession, sessionJson());
    TovlinModel& m = inLobbyPhase(rig, phases::lobby);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(readLobby(rig));
    EXPECT_EQ(rig.requestsTo(routes::gameflowSession), 1);
    EXPECT_EQ(m.gameflow().queueNameId(), 430);
    EXPECT_EQ(m.gameflow().queueName(), QStringLiteral("自选模式"));

    // Another queue: read again; a session without a queue names the lobby's queue, unnamed.
    rig.answer(routes::lobby, lobbyLobbyJson(positions("TOP", "")));
    rig.answer(routes::gameflowSession, sessionJson([](json::Json& s) { s["gameData"].erase("queue"); }));
    ASSERT_TRUE(readLobby(rig));
    // A session that gave no name still counts as read for queue 420, so this second read sends
    // nothing and the total goes from 1 to 2, not 3.
    ASSERT_TRUE(readLobby(rig));
    EXPECT_EQ(rig.requestsTo(routes::gameflowSession), 2);
    EXPECT_EQ(m.gameflow().queueNameId(), 420);
    EXPECT_FALSE(m.gameflow().queueName().has_value());
}

// A failed session read leaves queueNameId() empty, so the next lobby read asks again, which makes
// two requests for two reads. The earlier name stays until a read succeeds.
TEST(ReadLobby, AFailedQueueNameReadIsTriedAgain) {
    test::ModelRig rig;
    rig.answer(routes::lobby, lobbyLobbyJson());
    rig.answer(routes::gameflowSession, R"({"message":"none"})", 404);
    TovlinModel& m = inLobbyPhase(rig, phases::lobby);
    test::queueNameOf(m).set(QStringLiteral("earlier"));
    ASSERT_TRUE(readLobby(rig));
    ASSERT_TRUE(readLobby(rig));
    EXPECT_EQ(rig.requestsTo(routes::gameflowSession), 2);
    EXPECT_FALSE(m.gameflow().queueNameId().has_value());
    EXPECT_EQ(m.gameflow().queueName(), QStringLiteral("earlier"));
    EXPECT_TRUE(m.lobbyPlan().blind());  // the rest of the lobby is derived all the same
}

// Each case reads a lobby with champion 103 in the middle, marks the slots as applied and reads a
// lobby whose first slot differs in one respect. A new champion or position returns the state to
// idle, while new runes leave it applied.
TEST(ReadLobby, OnlyAChampionOrPositionChangeResetsTheSlotApply) {
    struct Case {
        const char* name;
        json::Json changed;
        ApplyState after;
    };
    const ApplyState applied = ApplyState::of(ApplyState::Kind::applied);
    const ApplyState idle = ApplyState::of(ApplyState::Kind::idle);
    const Case cases[] = {
        {"runes only", slot(103, "MIDDLE", R"({"perkIds":[8112]})"), applied},
        {"champion", slot(84, "MIDDLE", "{}"), idle},
        {"position", slot(103, "BOTTOM", "{}"), idle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ModelRig rig;
        // The second slot is the same in both reads, so the first one alone decides the outcome.
        const json::Json other = slot(22, "UTILITY", "{}");
        rig.answer(routes::lobby, lobbyLobbyJson(swiftplay(slot(103, "MIDDLE", "{}"), other)));
        TovlinModel& m = inLobbyPhase(rig, phases::lobby);
        ASSERT_TRUE(readLobby(rig));
        ASSERT_EQ(m.current().slots->size(), 2u);
        EXPECT_EQ(m.lobbyPlan().positions(), (std::vector<QString>{QStringLiteral("mid"), QStringLiteral("support")}));
        // Set after the first read, because the mark has to belong to the slots that the second
        // read is compared with.
        test::editMatch(m).slotApply.set(applied);

        rig.answer(routes::lobby, lobbyLobbyJson(swiftplay(c.changed, other)));
        ASSERT_TRUE(readLobby(rig));
        EXPECT_EQ(m.current().slotApply.get(), c.after);
        // The new slot is taken over in all three cases, also where the apply state stays.
        EXPECT_EQ(m.current().slots.get()[0].championId, c.changed["championId"].get<std::int64_t>());
        EXPECT_EQ(m.current().slots.get()[0].perks, QString::fromStdString(c.changed["perks"].get<std::string>()));
    }
}

// The champion changes from 103 to 84, which would turn applied into idle, but a failure keeps its
// state and its message.
TEST(ReadLobby, OtherApplyStatesStayOnASlotChange) {
    test::ModelRig rig;
    const json::Json other = slot(22, "UTILITY", "{}");
    rig.answer(routes::lobby, lobbyLobbyJson(swiftplay(slot(103, "MIDDLE", "{}"), other)));
    TovlinModel& m = inLobbyPhase(rig, phases::lobby);
    ASSERT_TRUE(readLobby(rig));
    const ApplyState failed = ApplyState::failedWith(QStringLiteral("no slot"));
    test::editMatch(m).slotApply.set(failed);
    rig.answer(routes::lobby, lobbyLobbyJson(swiftplay(slot(84, "MIDDLE", "{}"), other)));
    ASSERT_TRUE(readLobby(rig));
    EXPECT_EQ(m.current().slotApply.get(), failed);
    EXPECT_EQ(m.current().slots.get()[0].championId, 84);
}

TEST(ReadLobby, AModelGoneDuringTheReadEndsIt) {
    test::ModelRig rig;
    rig.client->route("GET", routes::lobby, [](const tovlin::test::HttpRequestSeen&) {
        tovlin::test::HttpAnswer a = tovlin::test::HttpAnswer::json(lobbyLobbyJson());
        // The delay keeps the answer out until the model has been dropped.
        a.delayMs = 50;
        return a;
    });
    // A QCoro::Task starts running when it is created and returns here at its first wait. The test
    // holds the task, so it outlives the model and can be run to its end.
    QCoro::Task<> pending = inLobbyPhase(rig, phases::lobby).lobbyPlan().readLobby(rig.lcuClient());
    rig.dropModel();
    ASSERT_TRUE(tovlin::test::runTask(std::move(pending)));
    EXPECT_EQ(rig.requestsTo(routes::gameflowSession), 0);  // nothing after the read ran
}

}  // namespace
}  // namespace tovlin::model
