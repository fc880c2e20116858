/*
 * Checks the state of a newly built model and that it does no work before it is started. Stored
 * games are the exception to the empty state: rows put in the store before rig.model() is first
 * called appear in the new model, narrowed to one account. storeRows writes those rows with plain
 * SQL, so reading them back does not depend on the model's own saving. The last test follows the
 * reaction to OP.GG's refresh signal while the model lives and after it is dropped.
 */
#include "model/champ_select_seam.h"
#include "model/client_connection.h"
#include "model/gameflow.h"
#include "model/model_seam.h"
#include "model/navigation.h"
#include "model/recordings.h"
#include "model/static_data_seam.h"
#include "model_rig.h"

#include "foundation/database.h"
#include "model/lobby_plan.h"
#include "model/stored_games.h"
#include "support/coro_test.h"

#include <gtest/gtest.h>

#include <chrono>

namespace tovlin::model {
namespace {

using namespace std::chrono_literals;

TEST(TovlinModelConstruction, StartsIdle) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    EXPECT_EQ(m.gameflow().phase(), QString());
    EXPECT_FALSE(m.connection().running());
    EXPECT_FALSE(m.gameflow().presence().has_value());
    EXPECT_EQ(m.navigation().page(), view::Page::live);
    EXPECT_EQ(m.gameflow().metaLane(), QStringLiteral("mid"));
    EXPECT_EQ(m.lobbyPlan().secondMetaLane(), QStringLiteral("support"));
    EXPECT_TRUE(m.nativeParts());
    EXPECT_EQ(m.gameData().locale, QStringLiteral("en_US"));
    EXPECT_TRUE(m.gameData().version.isEmpty());
    EXPECT_EQ(m.current().myLane, QStringLiteral("all"));
    EXPECT_EQ(m.current().choice->kind, Match::Choice::Kind::opgg);
    EXPECT_TRUE(m.current().marks->enemyPicksShow);
    EXPECT_FALSE(m.connection().pollWanted());
    EXPECT_FALSE(test::seenSettingsOf(m).has_value());
    EXPECT_FALSE(m.functions.appleSpeaks(Lang::en));
}

TEST(TovlinModelConstruction, NothingRunsBeforeStart) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    // Ten minutes on the rig's clock and a drained event queue give a timer or queued task left by
    // construction the chance to show itself as a call, a request or a pending timer.
    rig.advance(10min);
    tovlin::test::drainEvents();
    EXPECT_EQ(rig.mcp.calls().size(), 0u);
    EXPECT_EQ(rig.client->requests().size(), 0u);
    EXPECT_EQ(rig.staticData.server.requestCount(), 0);
    EXPECT_EQ(rig.clock.pendingTimers(), 0u);
    EXPECT_FALSE(test::gameLoad(m).has_value());
    EXPECT_FALSE(m.recordings().recordingsBytes().has_value());
}

// A stored game row: its game id, account (none: no account) and when it was played.
struct StoredRow {
    std::int64_t gameId;
    std::optional<QString> account;
    double playedUnix;
};

// Returns void because the ASSERT macros leave the function with a plain return; a failed one ends
// this helper, not the test that called it.
void storeRows(const records::MatchStore& store, const std::vector<StoredRow>& rows) {
    ASSERT_TRUE(store.database().has_value());
    ASSERT_TRUE(Database::run(*store.database(), [&](Database::Connection c) {
        for (const StoredRow& r : rows) {
            records::store::Row row;
            row.gameId = r.gameId;
            // Champion and result follow from the game id, so a test can work them out: game 42
            // gives champion 142 and, being even, a win.
            row.championId = 100 + r.gameId;
            row.win = r.gameId % 2 == 0;
            row.kda = QStringLiteral("1/2/3");
            row.queueId = 420;
            row.played = Date::fromUnix(r.playedUnix);
            row.duration = 1500;
            row.cs = 150;
            row.items = {1001, 3020};
            row.position = QStringLiteral("mid");
            row.account = r.account;
            const db::Value account = r.account ? db::Value(r.account->toStdString()) : db::Value(nullptr);
            // The INSERT names no columns, so the values must keep the table's order: game id,
            // account, time played, whole row as JSON. Account and time are therefore held twice,
            // and both copies come from the same StoredRow; a row without an account gets SQL
            // NULL.
            Database::query("INSERT INTO games VALUES (?, ?, ?, ?)",
                            {db::Value(r.gameId), account, db::Value(row.played->sinceReference),
                             db::Value(json::encodeText(row))},
                            c);
        }
    }));
}

std::vector<std::int64_t> gameIds(const std::vector<client::RecentGame>& games) {
    std::vector<std::int64_t> ids;
    // A game without an id becomes -1, which matches none of the expected ids.
    for (const client::RecentGame& g : games) ids.push_back(g.gameId.value_or(-1));
    return ids;
}

// The newest row decides the account, and the games are that account's, newest first. With two
// accounts, row 3 at 1.90e9 is the newest, ahead of row 4 at 1.85e9, so the account is a and its
// games are 3, 1, 5. A newest row without an account selects the rows that have none, here 2 and
// 3.
TEST(TovlinModelConstruction, StoredGamesAreThoseOfTheNewestRowsAccount) {
    const QString a = QStringLiteral("puuid-a");
    const QString b = QStringLiteral("puuid-b");
    const struct {
        const char* name;
        std::vector<StoredRow> rows;
        std::optional<QString> account;
        std::vector<std::int64_t> games;  // newest first
    } cases[] = {
        {"empty store", {}, std::nullopt, {}},
        {"newest row without account",
         {{1, a, 1.70e9}, {2, std::nullopt, 1.80e9}, {3, std::nullopt, 1.60e9}, {4, b, 1.75e9}},
         std::nullopt,
         {2, 3}},
        {"two accounts",
         {{1, a, 1.70e9}, {2, b, 1.80e9}, {3, a, 1.90e9}, {4, std::nullopt, 1.95e9 - 1e8}, {5, a, 1.65e9}},
         a,
         {3, 1, 5}},
        {"same time, the higher game id first", {{7, a, 1.7e9}, {9, a, 1.7e9}, {8, b, 1.6e9}}, a, {9, 7}},
    };
    for (const auto& c : cases) {
        // A new rig for each case gives it a store without the rows of the case before; the rows
        // go in before the model is built.
        test::ModelRig rig;
        storeRows(*rig.store, c.rows);
        TovlinModel& m = rig.model();
        EXPECT_EQ(m.storedGames().account(), c.account) << c.name;
        EXPECT_EQ(gameIds(m.storedGames().games()), c.games) << c.name;
    }
}

TEST(TovlinModelConstruction, StoredGameTakesTheRowsFields) {
    test::ModelRig rig;
    storeRows(*rig.store, {{42, QStringLiteral("puuid-a"), 1.7e9}});
    const TovlinModel& m = rig.model();
    ASSERT_EQ(m.storedGames().games().size(), 1u);
    const client::RecentGame& g = m.storedGames().games().front();
    EXPECT_EQ(g.gameId, std::optional<std::int64_t>(42));
    EXPECT_EQ(g.championId, 142);
    EXPECT_TRUE(g.win);
    EXPECT_EQ(g.kda, QStringLiteral("1/2/3"));
    EXPECT_EQ(g.queueId, std::optional<std::int64_t>(420));
    EXPECT_EQ(g.played, std::optional<Date>(Date::fromUnix(1.7e9)));
    EXPECT_EQ(g.duration, 1500);
    EXPECT_EQ(g.cs, 150);
    EXPECT_EQ(g.items, (client::ItemSlots{1001, 3020}));
    EXPECT_EQ(g.position, QStringLiteral("mid"));
    // storeRows sets nothing for these three, so they show the values a stored game has by
    // default.
    EXPECT_FALSE(g.offPool);
    EXPECT_FALSE(g.practice);
    EXPECT_FALSE(g.bench.has_value());
}

TEST(TovlinModelConstruction, NoStoreMeansNoStoredGames) {
    test::ModelRigOptions options;
    options.withStore = false;
    test::ModelRig rig(options);
    const TovlinModel& m = rig.model();
    EXPECT_FALSE(m.matchStore().has_value());
    EXPECT_FALSE(m.storedGames().account().has_value());
    EXPECT_TRUE(m.storedGames().games().empty());
}

TEST(TovlinModelConstruction, OpggRefreshHookEndsWithTheModel) {
    test::ModelRig rig;
    TovlinModel& model = rig.model();
    // A key has to be there first, or its removal by the refresh could not be seen.
    test::editMatch(model).lastSides = Match::SidesKey{};
    const std::size_t asked = rig.mcp.toolCalls().size();
    const int idle = TaskHandle::runningCount();
    // While the model lives its reaction runs: the comparison key goes and the lane meta is asked.
    Q_EMIT rig.opgg->refreshed();
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !model.current().lastSides.has_value(); }));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return rig.mcp.toolCalls().size() > asked; }));
    // Waiting until the task count is back at its earlier value keeps work from this refresh out
    // of the counts taken after the model is gone.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return TaskHandle::runningCount() == idle; }));

    rig.dropModel();
    tovlin::test::drainEvents();
    // Afterwards the hook is gone with the model: no task starts and OP.GG hears nothing.
    const std::size_t before = rig.mcp.toolCalls().size();
    const int left = TaskHandle::runningCount();
    Q_EMIT rig.opgg->refreshed();
    // Compared before events are drained, so that a task started by the signal would still be
    // counted; the OP.GG calls are compared after draining, when a queued call would have gone
    // out.
    EXPECT_EQ(TaskHandle::runningCount(), left);
    tovlin::test::drainEvents();
    EXPECT_EQ(rig.mcp.toolCalls().size(), before);
    EXPECT_FALSE(rig.hasModel());
}

}  // namespace
}  // namespace tovlin::model
