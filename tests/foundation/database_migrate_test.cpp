/*
 * Checks how a list of SQL scripts brings a store up to date. The stored user_version counts the
 * scripts already applied, so a migration starts at that index and ends with the version equal to
 * the length of the list. The tests cover a new file, an older one, one that is already current,
 * versions outside the range, a script that fails midway, and a store in memory.
 */
#include "foundation/database.h"

#include "database_helpers.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace tovlin {
namespace {

using Value = Database::Value;
using test::rowsOf;
using test::valueOf;

// Each script fails when run twice (CREATE TABLE without IF NOT EXISTS).
const std::vector<std::string> threeScripts{
    "CREATE TABLE games (game_id INTEGER PRIMARY KEY, account TEXT);"
    "CREATE TABLE details (game_id INTEGER PRIMARY KEY, game BLOB NOT NULL, timeline BLOB NOT NULL)",
    "CREATE TABLE lp (game_id INTEGER PRIMARY KEY, account TEXT)",
    "CREATE TABLE overviews (account TEXT, position TEXT, made REAL, overview TEXT)",
};

// False means that the body threw: run catches the error, logs it and gives no result.
bool migrate(const Database& db, const std::vector<std::string>& scripts) {
    return Database::run(db, [&](Database::Connection c) { Database::migrate(c, scripts); });
}

// Sorted by name, so the expected lists do not depend on the order of creation.
Database::Rows tables(const Database& db) {
    return rowsOf(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
}

TEST(DatabaseMigrate, ANewFileRunsEveryScriptOnceInWriteAheadMode) {
    test::TempDir dir;
    const Database db = test::storeIn(dir);
    test::LogCapture log;
    ASSERT_TRUE(migrate(db, threeScripts));
    // Three scripts ran from version 0, so the version is 3.
    EXPECT_EQ(valueOf(db, "PRAGMA user_version"), Value(3));
    EXPECT_EQ(tables(db), (Database::Rows{{Value("details")}, {Value("games")}, {Value("lp")}, {Value("overviews")}}));
    EXPECT_EQ(valueOf(db, "PRAGMA journal_mode"), Value("wal"));

    // Current: nothing runs again.
    EXPECT_TRUE(migrate(db, threeScripts));
    // A second run of any script would fail on its CREATE TABLE, so success with an empty log
    // shows that none ran.
    EXPECT_EQ(valueOf(db, "PRAGMA user_version"), Value(3));
    EXPECT_TRUE(log.messages().empty());
}

TEST(DatabaseMigrate, AnOlderFileRunsOnlyTheMissingScripts) {
    test::TempDir dir;
    const Database db = test::storeIn(dir);
    // One script leaves the file at version 1, so the full list below has to start at its second
    // entry.
    ASSERT_TRUE(migrate(db, {threeScripts[0]}));
    ASSERT_TRUE(test::exec(db, "INSERT INTO games VALUES (1, 'a')"));
    ASSERT_TRUE(migrate(db, threeScripts));
    EXPECT_EQ(valueOf(db, "PRAGMA user_version"), Value(3));
    // The row written between the two migrations is still there: the upgrade adds to the file and
    // does not rebuild it.
    EXPECT_EQ(valueOf(db, "SELECT count(*) FROM games"), Value(1));
    EXPECT_EQ(tables(db).size(), 4u);
}

// A stored version these scripts cannot handle is refused and nothing is touched.
TEST(DatabaseMigrate, RefusesANewerOrNegativeVersion) {
    // With three scripts, 4 is the first version beyond the list and 5 lies further out; -1 would
    // be no valid index into it.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"5", "version 5 is a newer Tovlin's"},
        {"4", "version 4 is a newer Tovlin's"},
        {"-1", "version -1 is not valid"},
    };
    for (const auto& [version, message] : cases) {
        test::TempDir dir;
        const Database db = test::storeIn(dir);
        ASSERT_TRUE(test::exec(db, "CREATE TABLE games (game_id INTEGER); INSERT INTO games VALUES (42);"
                                   "PRAGMA user_version = " + version));
        // Capturing starts after the setup, so the log holds just the refusal.
        test::LogCapture log;
        EXPECT_FALSE(migrate(db, threeScripts));
        EXPECT_EQ(log.messages(), std::vector<std::string>{"database: " + message});
        EXPECT_EQ(valueOf(db, "PRAGMA user_version"), Value(std::stoll(version)));
        EXPECT_EQ(tables(db), Database::Rows{{Value("games")}});
        EXPECT_EQ(valueOf(db, "SELECT game_id FROM games"), Value(42));
    }
}

TEST(DatabaseMigrate, AFailingScriptLeavesNothingOfTheMigration) {
    test::TempDir dir;
    const Database db = test::storeIn(dir);
    const std::vector<std::string> scripts{
        "CREATE TABLE a (x); INSERT INTO a VALUES (1)",
        "CREATE TABLE b (x); INSERT INTO nowhere VALUES (1)",
        "CREATE TABLE c (x)",
    };
    test::LogCapture log;
    // The second script creates b before its INSERT fails. Both b and the finished first script
    // are undone, because the whole migration stands or falls as one.
    EXPECT_FALSE(migrate(db, scripts));
    EXPECT_EQ(log.messages(), std::vector<std::string>{"database: no such table: nowhere"});
    EXPECT_TRUE(tables(db).empty());
    EXPECT_EQ(valueOf(db, "PRAGMA user_version"), Value(0));

    // The same from version 1: the first script's table stays, the rest is undone.
    ASSERT_TRUE(migrate(db, {scripts[0]}));
    // Here the first script was committed by an earlier migration, so the rollback goes back to
    // version 1 and not to 0.
    EXPECT_FALSE(migrate(db, scripts));
    EXPECT_EQ(tables(db), Database::Rows{{Value("a")}});
    EXPECT_EQ(valueOf(db, "PRAGMA user_version"), Value(1));
}

TEST(DatabaseMigrate, InMemoryStoreMigratesLikeAFile) {
    const Database db = Database::inMemory();
    ASSERT_TRUE(migrate(db, threeScripts));
    EXPECT_TRUE(migrate(db, threeScripts));
    EXPECT_EQ(valueOf(db, "PRAGMA user_version"), Value(3));
    // Every value holding the same memory shares its tables.
    const Database other(QStringLiteral(":memory:"), db.memory());
    EXPECT_EQ(tables(other).size(), 4u);
    // A fresh in-memory store has memory of its own and sees none of these tables.
    EXPECT_TRUE(tables(Database::inMemory()).empty());
}

}  // namespace
}  // namespace tovlin
