// The least forms of the later features' operations: the master-plus build, the pickable
// champions read, forgetting the client's session and the live loop's pacing.
#include "model_rig.h"

#include "model/client_connection.h"
#include "model/gameflow_seam.h"
#include "model/pick_build.h"
#include "model/champ_select_seam.h"
#include "model/stored_games.h"
#include "support/coro_test.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <chrono>

namespace tovlin::model {
namespace {

using namespace std::chrono_literals;

// The outer optional comes from runTask and the inner one is the build, so a service that fails
// must still finish the task and hand back an empty inner value. A new rig per case keeps the
// recorded requests of one case out of the next.
TEST(ModelHooks, MasterPlusBuildNeedsTwoHundredGames) {
    const struct {
        const char* name;
        const char* fixture;  // none: the service fails
        bool build;
    } cases[] = {
        {"many games", "opgg/analysis_ahri_mid.txt", true},
        {"no games", "opgg/analysis_games_zero.txt", false},
        {"service fails", nullptr, false},
    };
    for (const auto& c : cases) {
        test::ModelRig rig;
        std::vector<json::Json> arguments;
        // Arguments are recorded before the answer is chosen, so the failing case can be checked
        // for its tier and champion too.
        rig.mcp.onTool([&](const json::Json& message) {
            arguments.push_back(message["params"]["arguments"]);
            if (!c.fixture) return tovlin::test::HttpAnswer::json("{}", 500);
            const QByteArray text = tovlin::test::fixture(QString::fromLatin1(c.fixture));
            // MCP speaks JSON-RPC, where a reply is matched to its request by id, so the id has to
            // be echoed.
            return tovlin::test::FakeMcpServer::toolText(message["id"].get<std::int64_t>(), text.toStdString());
        });
        const auto build = tovlin::test::runTask(rig.model().pickBuild().masterPlusBuild(QStringLiteral("Ahri"), QStringLiteral("mid")));
        ASSERT_TRUE(build.has_value()) << c.name;
        EXPECT_EQ(build->has_value(), c.build) << c.name;
        ASSERT_FALSE(arguments.empty()) << c.name;
        // Only the first request is looked at. The champion goes in as "Ahri" and has to leave as
        // "AHRI".
        EXPECT_EQ(arguments.front().value("tier", std::string()), "master_plus") << c.name;
        EXPECT_EQ(arguments.front().value("champion", std::string()), "AHRI") << c.name;
    }
}

TEST(ModelHooks, PickableChampionsLandOnlyInTheMatchThatAskedForThem) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    rig.answer("/lol-champ-select/v1/pickable-champion-ids", "[103, 238, 1]");
    const std::optional<client::LCUClient> client = m.connection().discover()();
    ASSERT_TRUE(client.has_value());

    const std::shared_ptr<Match> asked = test::heldMatch(m);
    ASSERT_TRUE(tovlin::test::runTask(m.champSelect().readPickable(asked, *client, TaskContext())));
    // The answer lists 103, 238, 1; the comparison is between sets, so the order of the list plays
    // no part.
    EXPECT_EQ(*asked->pickable, (std::optional<std::set<std::int64_t>>(std::set<std::int64_t>{1, 103, 238})));

    // A replaced match gets nothing from a read it did not start.
    const std::shared_ptr<Match> old = std::make_shared<Match>(&m.changeHub());
    // The task still has to finish: dropping the answer is a normal end, not a failure. `old`
    // shares the change hub with the held match and differs in not being the one the model holds.
    ASSERT_TRUE(tovlin::test::runTask(m.champSelect().readPickable(old, *client, TaskContext())));
    EXPECT_FALSE(old->pickable->has_value());

    // A failed read changes nothing.
    rig.answer("/lol-champ-select/v1/pickable-champion-ids", "{}", 404);
    ASSERT_TRUE(tovlin::test::runTask(m.champSelect().readPickable(asked, *client, TaskContext())));
    EXPECT_EQ(asked->pickable->value().size(), 3u);
}

TEST(ModelHooks, ForgettingTheSessionKeepsTheGameIdAndClearsTheOngoingChoice) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    records::MatchStore::Ongoing kept;
    kept.gameId = 77;
    kept.championId = 103;
    kept.position = QStringLiteral("mid");
    kept.choice = QStringLiteral("opgg");
    ASSERT_TRUE(rig.store->saveOngoing(kept));
    // The same id as the saved record, so forgetting the session has a stored choice to clear.
    test::editMatch(m).gameId.set(77);
    test::phaseOf(m).set(QStringLiteral("InProgress"));
    m.forgetClientSession();
    EXPECT_EQ(m.gameflow().endedGameId(), std::optional<std::int64_t>(77));
    EXPECT_TRUE(m.gameflow().phase().isEmpty());
    // The store is changed through a writer that may still be busy when forgetClientSession
    // returns. Reading the store before it is idle could still find the record.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !m.storedGames().writer().writing(); }));
    EXPECT_FALSE(rig.store->ongoing(77).has_value());

    // Without a game id the last ended one stays.
    test::editMatch(m).gameId.set(std::nullopt);
    m.forgetClientSession();
    EXPECT_EQ(m.gameflow().endedGameId(), std::optional<std::int64_t>(77));
}

}  // namespace
}  // namespace tovlin::model
