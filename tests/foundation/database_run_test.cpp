/*
 * Checks Database::run, the single entry through which a body gets a connection. It hands back the
 * body's result, or nothing plus one log line when opening or the body fails, so callers never see
 * an exception from the body. File stores depend on SQLite's locks and busy timeout to share the
 * file, while values of one in-memory store share a connection and take turns. The last test runs
 * a longer maintenance sequence through the same entry.
 */
#include "foundation/database.h"

#include "database_helpers.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace tovlin {
namespace {

using Value = Database::Value;
using test::rowsOf;
using test::valueOf;

TEST(DatabaseRun, GivesTheBodysResultAndCreatesTheFolder) {
    test::TempDir dir;
    const Database db = test::storeIn(dir, QStringLiteral("a/b/tovlin.sqlite"));
    EXPECT_EQ(Database::run(db, [](Database::Connection) { return 7; }), std::optional<int>(7));
    // A body without a result still has to report success, so run then gives a value that tests as
    // true.
    EXPECT_TRUE(Database::run(db, [](Database::Connection) {}));
    EXPECT_TRUE(QFileInfo(dir.file(QStringLiteral("a/b/tovlin.sqlite"))).isFile());
}

TEST(DatabaseRun, AFileThatDoesNotOpenGivesOneLogLine) {
    test::TempDir dir;
    // A plain file stands where the folder should be.
    dir.write(QStringLiteral("blocked"), "x");
    const Database db(dir.file(QStringLiteral("blocked/store/tovlin.sqlite")));
    test::LogCapture log;
    bool bodyRan = false;
    // The folder cannot be created below a plain file, so opening fails and the body must not
    // start.
    EXPECT_FALSE(Database::run(db, [&](Database::Connection) { bodyRan = true; }));
    EXPECT_FALSE(bodyRan);
    EXPECT_EQ(log.messages(), std::vector<std::string>{"database: tovlin.sqlite does not open"});
}

TEST(DatabaseRun, AnyErrorOfTheBodyIsLoggedAndGivesNothing) {
    test::TempDir dir;
    const Database db = test::storeIn(dir);
    test::LogCapture log;
    EXPECT_FALSE(Database::run(db, [](Database::Connection) -> int { throw std::runtime_error("bad row"); }));
    // A thrown value that is no std::exception carries no message and is logged as an unknown
    // error.
    EXPECT_FALSE(Database::run(db, [](Database::Connection) { throw 5; }));
    EXPECT_EQ(log.messages(), (std::vector<std::string>{"database: bad row", "database: unknown error"}));
}

TEST(DatabaseRun, AWriteWaitsForTheBusyTimeoutThenFails) {
    test::TempDir dir;
    const Database db = test::storeIn(dir);
    // Migrating rather than plainly creating the table also puts the file in write-ahead mode,
    // which the read at the end needs.
    ASSERT_TRUE(Database::run(db, [](Database::Connection c) { Database::migrate(c, {"CREATE TABLE t (v)"}); }));

    // A second connection outside Database plays the competing writer.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(db.path()).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    const db::ConnectionHandle other(raw);
    // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write, and holds
    // it for the rest of the test.
    ASSERT_EQ(sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    test::LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Database::run(db, [](Database::Connection c) { Database::query("INSERT INTO t VALUES (1)", {}, c); }));
    const auto waited = std::chrono::steady_clock::now() - start;
    // The bound shows that the insert kept retrying before it gave up; an immediate failure would
    // return within a few milliseconds.
    EXPECT_GE(waited, std::chrono::milliseconds(1500));
    EXPECT_EQ(log.messages(), std::vector<std::string>{"database: database is locked"});
    // Reading beside the writer still works in write-ahead mode.
    EXPECT_EQ(valueOf(db, "SELECT count(*) FROM t"), Value(0));
}

TEST(DatabaseRun, InMemoryOperationsRunOneAfterTheOther) {
    const Database db = Database::inMemory();
    ASSERT_TRUE(test::exec(db, "CREATE TABLE t (thread, n)"));
    std::atomic<int> inside{0};
    std::atomic<int> most{0};
    constexpr int perThread = 200;
    // Each thread counts itself in and out of the body, and most keeps the highest count seen. If
    // two bodies ever overlapped, one of them would read 2 from the increment.
    auto work = [&](int thread) {
        for (int n = 0; n < perThread; ++n) {
            const Database copy = db;  // values share the one connection
            EXPECT_TRUE(Database::run(copy, [&](Database::Connection c) {
                const int now = ++inside;
                int seen = most.load();
                // A failed exchange reloads seen, so the loop ends once this count is stored or
                // another thread has stored one at least as high.
                while (now > seen && !most.compare_exchange_weak(seen, now)) {}
                Database::query("INSERT INTO t VALUES (?, ?)", {thread, n}, c);
                --inside;
            }));
        }
    };
    std::thread a(work, 1);
    std::thread b(work, 2);
    a.join();
    b.join();
    EXPECT_EQ(most.load(), 1);
    // 2 threads of 200 inserts leave 400 rows, so no turn was lost.
    EXPECT_EQ(valueOf(db, "SELECT count(*) FROM t"), Value(2 * perThread));
}

TEST(DatabaseRun, NestedInMemoryUseThrowsInsteadOfDeadlocking) {
    const Database db = Database::inMemory();
    ASSERT_TRUE(test::exec(db, "CREATE TABLE t (v)"));
    test::LogCapture log;

    // Inside a body the nested call throws; the outer body may go on.
    EXPECT_EQ(Database::run(db, [&](Database::Connection c) {
                  // Waiting for the lock here would never end, since the outer call on the same
                  // thread holds it. The exception is caught inside the body, so the outer run
                  // sees no error and logs nothing.
                  EXPECT_THROW((void)Database::run(db, [](Database::Connection) { return 1; }), Database::Failure);
                  return Database::query("SELECT 3", {}, c).size();
              }),
              std::optional<std::size_t>(1));
    EXPECT_TRUE(log.messages().empty());

    // Left to the outer run, it fails that operation with a log line; the lock is free afterwards.
    EXPECT_FALSE(Database::run(db, [&](Database::Connection c) {
        // No transaction is open, so this insert commits by itself and survives the failure that
        // follows; the count of 1 below relies on it. That the count can be read at all shows the
        // lock was released.
        Database::query("INSERT INTO t VALUES (1)", {}, c);
        (void)Database::run(db, [](Database::Connection) {});
    }));
    EXPECT_EQ(log.messages(), std::vector<std::string>{"database: nested database operation"});
    EXPECT_EQ(valueOf(db, "SELECT count(*) FROM t"), Value(1));

    // Another store is not nested use.
    const Database other = Database::inMemory();
    EXPECT_TRUE(Database::run(db, [&](Database::Connection) { EXPECT_TRUE(test::exec(other, "SELECT 1")); }));
}

// The erase-all sequence of the match store, over a few tables and an awkward name.
TEST(DatabaseRun, EraseAllEmptiesEveryTableAndTheJournal) {
    test::TempDir dir;
    const Database db = test::storeIn(dir);
    ASSERT_TRUE(Database::run(db, [](Database::Connection c) {
        Database::migrate(c, {"CREATE TABLE games (game_id INTEGER PRIMARY KEY, row TEXT);"
                              "CREATE TABLE details (game_id INTEGER PRIMARY KEY, game BLOB NOT NULL);"
                              "CREATE TABLE \"odd \"\"name\"\"\" (v);"
                              "INSERT INTO games VALUES (1, '{}'), (2, '{}');"
                              "INSERT INTO details VALUES (1, x'00');"
                              "INSERT INTO \"odd \"\"name\"\"\" VALUES (1)"});
    }));

    const bool erased = Database::run(db, [](Database::Connection c) {
        // The names are read in full before any deletion. Tables named sqlite_ belong to SQLite
        // itself and are left out.
        const auto names = Database::query(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", {}, c);
        Database::transaction(
            [&](Database::Connection t) {
                // A table name cannot be a bound parameter, so it is put into the text as a quoted
                // identifier with its inner quotes doubled.
                for (const auto& row : names)
                    if (const auto* name = row.front().asText())
                        Database::query(QStringLiteral("DELETE FROM ") + db::quoteIdentifier(QString::fromStdString(*name)),
                                        {}, t);
            },
            c);
        // VACUUM cannot run inside a transaction, so it has to follow the commit. It rebuilds the
        // file without the pages the deletions freed.
        Database::query("VACUUM", {}, c);
        // In write-ahead mode the rebuilt pages go to the journal first. The checkpoint copies
        // them into the main file and cuts the journal to zero bytes, so it has to come last.
        Database::query("PRAGMA wal_checkpoint(TRUNCATE)", {}, c);
    });
    EXPECT_TRUE(erased);
    // The odd name is already quoted here, as it goes straight into the statement.
    for (const char* table : {"games", "details", "\"odd \"\"name\"\"\""})
        EXPECT_EQ(valueOf(db, std::string("SELECT count(*) FROM ") + table), Value(0)) << table;
    EXPECT_EQ(db::quoteIdentifier(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
}

}  // namespace
}  // namespace tovlin
