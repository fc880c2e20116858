/*
 * Runs the writes of Applier against the fake client and compares the recorded requests text for
 * text, then checks what the fake's session, ballot and replay list became. Each fixture test
 * fills the state first, awaits the tasks one after another with runTask, and reads the journal
 * through writes(). Further tests follow a refused write back to its caller and send player slots
 * that were first read from the same fake. The last test needs no server and pins only how path
 * segments and spells are encoded.
 */
#include "applier_test_kit.h"
#include "support/caught.h"
#include "client/client_path.h"

namespace tovlin::client {
namespace {

using test::ApplierFixture;

// The local player sits in cell 2 with champion 55 and has pick action 7 open. Champion 101 waits
// on the bench, so a bench swap has something to exchange. The pick action and the pick-order swap
// share the id 7, and only the path tells their writes apart.
constexpr const char* session = R"({
  "localPlayerCellId": 2,
  "myTeam": [{"cellId": 2, "championId": 55}, {"cellId": 3, "championId": 0}],
  "theirTeam": [],
  "benchChampions": [{"championId": 101}],
  "actions": [[{"id": 7, "actorCellId": 2, "type": "pick", "championId": 0, "completed": false, "isInProgress": true}]],
  "pickOrderSwaps": [{"id": 7, "cellId": 3, "state": "RECEIVED"}],
  "positionSwaps": [{"id": 4, "cellId": 3, "state": "AVAILABLE"}]
})";

TEST_F(ApplierFixture, EachSingleWriteIsExact) {
    state->setSession(test::jsonOf(session));
    state->ballot = test::jsonOf(R"({"eligibleAllies":[{"puuid":"p-1"}],"honoredPlayers":[]})");
    state->allowReplay(9001);

    // The two calls differ in the last argument alone: with false the body leaves "completed" out
    // instead of sending false, with true it is added.
    ASSERT_TRUE(test::runTask(applier.setActionChampion(103, 7, false)));
    ASSERT_TRUE(test::runTask(applier.setActionChampion(103, 7, true)));
    ASSERT_TRUE(test::runTask(applier.swapBench(101)));
    ASSERT_TRUE(test::runTask(applier.answerSwap(Swap::Kind::pickOrder, 7, Swap::Verb::accept)));
    ASSERT_TRUE(test::runTask(applier.answerSwap(Swap::Kind::position, 4, Swap::Verb::request)));
    ASSERT_TRUE(test::runTask(applier.sendHonor(QStringLiteral("p-1"))));
    ASSERT_TRUE(test::runTask(applier.replay(9001, true)));
    ASSERT_TRUE(test::runTask(applier.replay(9001, false)));

    // The whole list is compared, so an extra, missing or reordered write fails as well as a
    // changed one. Body keys are expected in alphabetical order.
    EXPECT_EQ(writes(), (std::vector<std::string>{
                            R"(PATCH /lol-champ-select/v1/session/actions/7 {"championId":103})",
                            R"(PATCH /lol-champ-select/v1/session/actions/7 {"championId":103,"completed":true})",
                            "POST /lol-champ-select/v1/session/bench/swap/101",
                            "POST /lol-champ-select/v1/session/pick-order-swaps/7/accept",
                            "POST /lol-champ-select/v1/session/position-swaps/4/request",
                            R"(POST /lol-honor/v1/honor {"honorType":"HEART","recipientPuuid":"p-1"})",
                            R"(POST /lol-replays/v1/rofls/9001/watch {"componentType":"replay-button_match-history"})",
                            R"(POST /lol-replays/v1/rofls/9001/download {"componentType":"replay-button_match-history"})",
                        }));
    // This loop covers reads too. A Content-Type header must be there exactly when a body is, so
    // the POSTs without a body must not carry one.
    for (const auto& r : fake.requests()) {
        EXPECT_EQ(r.header("Accept"), QByteArray("application/json"));
        EXPECT_EQ(!r.header("Content-Type").isEmpty(), !r.body.isEmpty()) << r.target.toStdString();
    }

    const auto& s = state->session();
    EXPECT_EQ(s["actions"][0][0]["championId"], 103);
    EXPECT_EQ(s["actions"][0][0]["completed"], true);
    // The swap is an exchange: 101 moves to the seat and the seat's 55 moves to the bench.
    EXPECT_EQ(s["myTeam"][0]["championId"], 101);
    EXPECT_EQ(s["benchChampions"][0]["championId"], 55);
    EXPECT_EQ(s["pickOrderSwaps"][0]["state"], "ACCEPTED");
    EXPECT_EQ(s["positionSwaps"][0]["state"], "SENT");
    EXPECT_EQ(state->ballot["honoredPlayers"].size(), 1u);
    EXPECT_EQ(state->replaysAsked, (std::vector<QString>{QStringLiteral("9001/watch"), QStringLiteral("9001/download")}));
}

TEST_F(ApplierFixture, RefusedWritesReachTheCallerUnchanged) {
    state->setSession(test::jsonOf(session));
    // The session holds only action 7, so 99 is refused. caught() keeps the exception, and as()
    // gives nothing if it is of a type other than LCUError.
    const auto failed = test::runTask(test::caught(applier.setActionChampion(103, 99, true)));  // no such action
    ASSERT_TRUE(failed);
    const auto error = failed->as<LCUError>();
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->isHttp(404));
}

TEST_F(ApplierFixture, PlayerSlotsGoBackWithTheClientsKeys) {
    // Only the first slot has "skinChoice", and its "perks" is an empty object in text while the
    // second's is an empty string. The write must return the extra key where it was and nowhere
    // else.
    state->playerSlots = test::jsonOf(R"([
        {"championId":103,"perks":"{}","positionPreference":"MIDDLE","skinId":103001,"spell1":4,"spell2":14,"skinChoice":{"a":1}},
        {"championId":22,"perks":"","positionPreference":"BOTTOM","skinId":0,"spell1":7,"spell2":4}])");
    const auto slots = test::runTask(applier.lcu.get<std::vector<Lobby::Slot>>(
        QStringLiteral("/lol-lobby/v1/lobby/members/localMember/player-slots")));
    ASSERT_TRUE(slots);
    league::Build build = test::runesBuild();
    // One perk id keeps the expected text below short.
    build.perkIds = {8112};
    std::vector<Lobby::Slot> updated;
    // With FlashKey::f the build's spells {4, 14} come out as spell1 14 and spell2 4, so the
    // second slot goes from 7 and 4 to 14 and 4.
    for (const auto& s : *slots) updated.push_back(s.withSpellsAndPerks(build, true, true, FlashKey::f));
    ASSERT_TRUE(test::runTask(applier.setPlayerSlots(updated)));

    // "perks" is JSON text inside a JSON string, which is why its quotes are escaped.
    EXPECT_EQ(writes(), (std::vector<std::string>{
                            R"(PUT /lol-lobby/v1/lobby/members/localMember/player-slots [{"championId":103,"perks":"{\"perkIds\":[8112],\"perkStyle\":8100,\"perkSubStyle\":8300}","positionPreference":"MIDDLE","skinChoice":{"a":1},"skinId":103001,"spell1":14,"spell2":4},{"championId":22,"perks":"{\"perkIds\":[8112],\"perkStyle\":8100,\"perkSubStyle\":8300}","positionPreference":"BOTTOM","skinId":0,"spell1":14,"spell2":4}])"}));

    // Empties the journal so that the next comparison sees only the write with no slots, which is
    // still sent, as [].
    fake.clearRequests();
    ASSERT_TRUE(test::runTask(applier.setPlayerSlots({})));
    EXPECT_EQ(writes(), (std::vector<std::string>{"PUT /lol-lobby/v1/lobby/members/localMember/player-slots []"}));
}

TEST(ApplierPaths, TextSegmentsArePercentEncoded) {
    EXPECT_EQ(clientPath::segment(QStringLiteral("pick-order-swaps")), QStringLiteral("pick-order-swaps"));
    // The slash, question mark, equals sign and hash become %2F, %3F, %3D and %23 while the dots
    // stay. Left as they are, they would split the segment or begin a query or fragment.
    EXPECT_EQ(clientPath::segment(QStringLiteral("../x?y=1#z")), QStringLiteral("..%2Fx%3Fy%3D1%23z"));
    EXPECT_EQ(json::encodeText(Applier::Spells{4, 14}), R"({"spell1Id":4,"spell2Id":14})");
}

}  // namespace
}  // namespace tovlin::client
