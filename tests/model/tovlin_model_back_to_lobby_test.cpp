// Back to the lobby and replays against the client stand-in: the phase is read again before
// the write, one request at a time, and each refusal or failure says why.
#include "model_rig.h"

#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/navigation.h"
#include "support/client_paths.h"
#include "support/coro_test.h"

#include <gtest/gtest.h>

namespace tovlin::model::test {
namespace {

namespace routes = tovlin::test::routes;

const QByteArray playAgain = "/lol-lobby/v2/play-again";

struct Actions : testing::Test {
    ModelRig rig;
    // Sets the phase the model last saw. What the client answers when asked is set apart with
    // rig.setPhase, and the tests make the two differ to show that the second read counts.
    TovlinModel& model(const QString& seen) {
        TovlinModel& m = rig.model();
        clientOf(m) = rig.lcuClient();
        test::phaseOf(m).set(seen);
        return m;
    }
};

TEST_F(Actions, BackToLobbyTwiceQuicklySendsOneRequest) {
    rig.setPhase(QStringLiteral("EndOfGame"));
    rig.client->route("POST", playAgain, tovlin::test::HttpAnswer::noContent());
    TovlinModel& m = model(QStringLiteral("EndOfGame"));
    // The task runs up to its first wait right here, so the flag is already up when the second
    // call comes and turns that one away.
    QCoro::Task<bool> first = m.backToLobby();
    EXPECT_TRUE(m.gameflow().backingToLobby());
    EXPECT_EQ(tovlin::test::runTask(m.backToLobby()), false);
    EXPECT_EQ(tovlin::test::runTask(std::move(first)), true);
    // The flag must come down when the run ends, else later clicks would be refused as well.
    EXPECT_FALSE(m.gameflow().backingToLobby());
    EXPECT_EQ(rig.requestsTo(playAgain), 1);
    EXPECT_EQ(m.navigation().manualStep(), view::Step::lobby);
}

TEST_F(Actions, BackToLobbyRefusedWhenTheClientLeftTheGamesEnd) {
    rig.setPhase(QStringLiteral("Lobby"));
    TovlinModel& m = model(QStringLiteral("EndOfGame"));
    tovlin::test::LogCapture logs;
    EXPECT_EQ(tovlin::test::runTask(m.backToLobby()), false);
    EXPECT_TRUE(logs.contains("back to the lobby refused: the client left the game's end (Lobby)"));
    EXPECT_EQ(rig.requestsTo(playAgain), 0);
    EXPECT_FALSE(m.gameflow().backingToLobby());

    // Outside the game's end nothing is asked, but the panel still goes to its lobby step.
    TovlinModel& inGame = model(QStringLiteral("InProgress"));
    // Clears the step left by the earlier call, so the lobby step found below comes from this one.
    inGame.navigation().setManualStep(std::nullopt);
    EXPECT_EQ(tovlin::test::runTask(inGame.backToLobby()), false);
    EXPECT_EQ(inGame.navigation().manualStep(), view::Step::lobby);
    // The one phase read belongs to the refused call above; the call made in game added none.
    EXPECT_EQ(rig.requestsTo(routes::phase), 1);
}

TEST_F(Actions, Replays) {
    struct Case {
        const char* name;
        QString seen;
        // The client's answer when the model asks again before the POST. In the Matchmaking case
        // it differs from the phase seen, which refuses the replay.
        QString clientPhase;
        int status;
        bool watch;
        bool sent;
        // Null means that no log line is checked for the case.
        const char* line;
    };
    const std::vector<Case> cases{
        {"watch from the lobby", QStringLiteral("Lobby"), QStringLiteral("Lobby"), 204, true, true, nullptr},
        {"champion select asks nothing", QStringLiteral("ChampSelect"), QStringLiteral("Lobby"), 204, true, false, nullptr},
        {"client moved on", QStringLiteral("None"), QStringLiteral("Matchmaking"), 204, false, false,
         "replay refused: the client left the lobby (Matchmaking)"},
        {"download fails", QStringLiteral("EndOfGame"), QStringLiteral("EndOfGame"), 500, false, false,
         "replay download failed: League client HTTP 500: {}"},
    };
    for (const Case& c : cases) {
        // A new rig for each case, so request counts, routes and the model's state do not carry
        // over.
        ModelRig r;
        r.setPhase(c.clientPhase);
        const QByteArray path = QByteArray("/lol-replays/v1/rofls/77/") + (c.watch ? "watch" : "download");
        // The body "{}" of the 500 answer is the tail of the failure line expected above.
        r.client->route("POST", path, c.status == 204 ? tovlin::test::HttpAnswer::noContent()
                                                      : tovlin::test::HttpAnswer::json("{}", c.status));
        TovlinModel& m = r.model();
        clientOf(m) = r.lcuClient();
        test::phaseOf(m).set(c.seen);
        // Starts after the set-up, so it holds the lines of the replay call alone.
        tovlin::test::LogCapture logs;
        EXPECT_EQ(tovlin::test::runTask(m.playReplay(77, c.watch)), c.sent) << c.name;
        if (c.line) {
            EXPECT_TRUE(logs.contains(c.line)) << c.name << ": " << (logs.messages().empty() ? "" : logs.messages().back());
        }
        // Here the phase the model already holds is enough to say no: the client is not asked and
        // the model logs nothing.
        if (c.seen == QStringLiteral("ChampSelect")) {
            EXPECT_EQ(r.requestsTo(routes::phase), 0);
            EXPECT_TRUE(ModelRig::modelLines(logs).empty());
        }
    }
}

}  // namespace
}  // namespace tovlin::model::test
