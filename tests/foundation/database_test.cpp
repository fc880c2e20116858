/*
 * Checks the values, statements and transactions of the database layer against real SQLite files.
 * A Value keeps the storage class SQLite gave it, and query binds a list of them, runs exactly one
 * statement and returns copied rows, while forEachRow shows the same rows in place. Errors inside
 * run come back as an empty result and one log line, so the failure tests compare the log and then
 * read the table in a new run to see that nothing was stored.
 */
#include "foundation/database.h"

#include "database_helpers.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace tovlin {
namespace {

using Value = Database::Value;
using test::rowsOf;
using test::valueOf;

TEST(DatabaseValue, EqualOnlyInTheSameCaseWithEqualPayloads) {
    const QByteArray bytes("ab");
    EXPECT_EQ(Value(1), Value(std::int64_t{1}));
    // Equality looks at the kind first, so the integer 1 and the real 1.0 differ although SQL
    // would call them equal.
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_EQ(Value(0.0), Value(-0.0));  // reals compare as numbers
    // The usual floating-point rule holds, so a row with NaN in it is not even equal to its own
    // copy.
    EXPECT_NE(Value(std::nan("")), Value(std::nan("")));
    EXPECT_EQ(Value(), Value(nullptr));
    EXPECT_NE(Value(), Value(0));
    // The same two bytes count as text in one value and as a blob in the other.
    EXPECT_NE(Value("ab"), Value(bytes));
    // Text is held as UTF-8, so a QString and the matching bytes give equal values.
    EXPECT_EQ(Value(QStringLiteral("é")), Value("\xC3\xA9"));
    // A null QByteArray and an empty one are the same blob; neither turns into Null.
    EXPECT_EQ(Value(QByteArray()), Value(QByteArray("")));
    EXPECT_EQ(Value(2.5).kind(), Value::Kind::Real);
    EXPECT_EQ(Value(bytes).kind(), Value::Kind::Blob);
}

TEST(DatabaseQuery, ColumnsReadByTheirStoredType) {
    test::TempDir dir;
    const Database db = test::storeIn(dir);
    // The last number is the largest 64-bit integer, which must not pass through a double on its
    // way.
    const auto rows = rowsOf(db, "SELECT 7, 2.5, 'text', x'00ff', NULL, 9223372036854775807");
    ASSERT_EQ(rows.size(), 1u);
    const Database::Row expected{Value(7), Value(2.5), Value("text"), Value(QByteArray("\x00\xff", 2)), Value(),
                                 Value(INT64_MAX)};
    EXPECT_EQ(rows.front(), expected);

    // The same values bound and read back, in row order.
    ASSERT_TRUE(test::exec(db, "CREATE TABLE t (i INTEGER, r REAL, s TEXT, b BLOB, n)"));
    // One value of each kind, with a quote in the text that is harmless because it is bound and
    // not pasted into the SQL.
    const Database::Row bound{Value(-3), Value(0.125), Value(QStringLiteral("Kai'Sa")), Value(QByteArray("\x01", 1)), Value()};
    ASSERT_TRUE(Database::run(db, [&](Database::Connection c) {
        Database::query("INSERT INTO t VALUES (?, ?, ?, ?, ?)", bound, c);
        Database::query("INSERT INTO t VALUES (?, ?, ?, ?, ?)", {1, 1.5, "x", QByteArray("y"), nullptr}, c);
    }));
    const auto stored = rowsOf(db, "SELECT * FROM t ORDER BY rowid");
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0], bound);
    // A nullptr in the binding list is stored as NULL and reads back as the default Value.
    EXPECT_EQ(stored[1][4], Value());
}

TEST(DatabaseQuery, EmptyBlobStaysABlobInANotNullColumn) {
    test::TempDir dir;
    const Database db = test::storeIn(dir);
    ASSERT_TRUE(test::exec(db, "CREATE TABLE details (game_id INTEGER PRIMARY KEY, game BLOB NOT NULL, note TEXT NOT NULL)"));
    ASSERT_TRUE(Database::run(db, [](Database::Connection c) {
        // SQLite binds NULL when it is given a null data pointer, and a default QByteArray is
        // easily passed on that way. The NOT NULL columns would then refuse the row, so an empty
        // blob or text has to be bound as empty.
        Database::query("INSERT INTO details VALUES (?, ?, ?)", {1, QByteArray(), ""}, c);
    }));
    const auto rows = rowsOf(db, "SELECT game, typeof(game), note, typeof(note) FROM details");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], Value(QByteArray()));
    EXPECT_EQ(rows[0][1], Value("blob"));
    EXPECT_EQ(rows[0][2], Value(""));
    EXPECT_EQ(rows[0][3], Value("text"));
}

TEST(DatabaseQuery, NoRowsAndCountOfAnEmptyTable) {
    test::TempDir dir;
    const Database db = test::storeIn(dir);
    ASSERT_TRUE(test::exec(db, "CREATE TABLE games (game_id INTEGER PRIMARY KEY)"));
    EXPECT_TRUE(rowsOf(db, "SELECT * FROM games").empty());
    EXPECT_EQ(valueOf(db, "SELECT count(*) FROM games"), Value(0));
}

TEST(DatabaseQuery, TextKeepsEmbeddedNulAndReplacesInvalidUtf8) {
    test::TempDir dir;
    const Database db = test::storeIn(dir);
    // The explicit length of 3 keeps the part after the NUL; built from the bare literal, the
    // string would end at "a".
    const std::string withNul("a\0b", 3);
    EXPECT_EQ(valueOf(db, "SELECT ?", {withNul}), Value(withNul));
    // For text, length() stops at the first NUL and would give 1. As a blob all 3 bytes are
    // counted, which shows that they were really bound.
    EXPECT_EQ(valueOf(db, "SELECT length(CAST(? AS BLOB))", {withNul}), Value(3));
    // The lone byte FF is no valid UTF-8 and comes back as U+FFFD, the bytes EF BF BD. The literal
    // is split because "b" would otherwise be read as part of the hex escape.
    EXPECT_EQ(valueOf(db, "SELECT CAST(x'61ff62' AS TEXT)"), Value("a\xEF\xBF\xBD" "b"));
    EXPECT_EQ(valueOf(db, "SELECT ?", {"Caf\xC3\xA9 \xF0\x9F\x8E\xAE"}), Value("Caf\xC3\xA9 \xF0\x9F\x8E\xAE"));
}

// Read in place, a row gives what the copying read gives: the texts repaired wherever the
// first byte past ASCII sits (inside or after the eight-byte steps), other columns no text.
TEST(DatabaseQuery, RowsReadInPlaceAreTheRowsTheQueryGives) {
    test::TempDir dir;
    const Database db = test::storeIn(dir);
    // The first four texts put the bad byte at index 0, 7, 8 and 9: at the start and the end of
    // the first eight bytes, then just past them. The 17 letters run through two whole steps and
    // leave one byte over.
    const std::string sql =
        "SELECT CAST(x'ff6162' AS TEXT), CAST(x'61626364656667ff' AS TEXT), CAST(x'6162636465666768ff' AS TEXT), "
        "CAST(x'616263646566676869ff' AS TEXT), 'seventeen letters', 'CafÃ©', 7, 2.5, x'00ff', NULL, ''";
    const auto copied = rowsOf(db, sql);
    ASSERT_EQ(copied.size(), 1u);
    std::vector<Value> values;
    std::vector<std::optional<std::string>> texts;
    std::vector<std::optional<std::string>> bytes;  // as stored, unrepaired
    // Copies the viewed bytes into a string, so they outlast the row, and keeps "no text" apart
    // from an empty text.
    const auto kept = [](std::optional<std::string_view> view) {
        return view ? std::optional<std::string>(std::string(*view)) : std::nullopt;
    };
    ASSERT_TRUE(Database::run(db, [&](Database::Connection c) {
        Database::forEachRow(sql, {}, c, [&](const Database::RowView& row) {
            for (int column = 0; column < row.size(); ++column) {
                values.push_back(row.value(column));
                // Read between the two other forms, the raw bytes show that the repair does not
                // alter what the row itself holds.
                bytes.push_back(kept(row.bytes(column)));
                texts.push_back(kept(row.text(column)));
            }
        });
    }));
    // The number, real, blob and NULL columns give no bytes, while the empty text at the end gives
    // an empty string.
    const std::vector<std::optional<std::string>> stored = {
        "\xff" "ab", "abcdefg\xff", "abcdefgh\xff", "abcdefghi\xff", "seventeen letters", "CafÃ©",
        std::nullopt, std::nullopt, std::nullopt, std::nullopt, ""};
    EXPECT_EQ(bytes, stored);
    EXPECT_EQ(values, copied.front());
    ASSERT_EQ(texts.size(), copied.front().size());
    for (std::size_t column = 0; column < texts.size(); ++column) {
        // For a column that is not text asText gives null, and the in-place read has to give
        // nothing there too.
        const auto* text = copied.front()[column].asText();
        EXPECT_EQ(texts[column], text ? std::optional<std::string>(*text) : std::nullopt) << column;
    }
    // These two pin the repaired text itself, since the loop above would also pass if both reads
    // made the same mistake.
    EXPECT_EQ(texts[1], std::optional<std::string>("abcdefg\xEF\xBF\xBD"));
    EXPECT_EQ(texts[3], std::optional<std::string>("abcdefghi\xEF\xBF\xBD"));

    // Each row in turn, and the same refusals as the copying read.
    std::vector<Value> inTurn;
    EXPECT_TRUE(Database::run(db, [&](Database::Connection c) {
        // The recursion adds a row while v is below 3, so it yields 1, 2 and 3.
        Database::forEachRow("WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM n WHERE v < 3) SELECT v FROM n",
                             {}, c, [&](const Database::RowView& row) { inTurn.push_back(row.value(0)); });
    }));
    EXPECT_EQ(inTurn, (std::vector<Value>{Value(1), Value(2), Value(3)}));
    test::LogCapture log;
    EXPECT_FALSE(Database::run(db, [&](Database::Connection c) {
        // Two parameters with one value: the callback is not needed, as the count is checked
        // before any row.
        Database::forEachRow("SELECT ?1 + ?2", {1}, c, [](const Database::RowView&) {});
    }));
    EXPECT_EQ(log.messages(), std::vector<std::string>{"database: 1 values bound to 2 parameters"});
}

// Every case fails with its message and stores nothing.
TEST(DatabaseQuery, RefusesBadStatementsAndBindings) {
    test::TempDir dir;
    const Database db = test::storeIn(dir);
    ASSERT_TRUE(test::exec(db, "CREATE TABLE t (v)"));
    struct Case {
        std::string sql;
        std::vector<Value> bindings;
        std::string message;
    };
    // Too many values fail with SQLite's own message, while too few get one from this layer,
    // because SQLite would quietly treat the unbound parameter as NULL. The length of 38 carries
    // the text past its NUL, so the tail behind it is seen and refused as well.
    const std::vector<Case> cases{
        {"INSERT INTO t VALUES (?)", {1, 2}, "column index out of range"},
        {"INSERT INTO t VALUES (?1 + ?2)", {1}, "1 values bound to 2 parameters"},
        {"INSERT INTO t VALUES (1); INSERT INTO t VALUES (2)", {}, "more than one statement"},
        {"INSERT INTO t VALUES (1); garbage", {}, "more than one statement"},
        {std::string("INSERT INTO t VALUES (1)\0 DROP TABLE t", 38), {}, "more than one statement"},
        {"INSERT INTO nowhere VALUES (1)", {}, "no such table: nowhere"},
        {"  -- only a comment", {}, "no statement"},
    };
    for (const auto& item : cases) {
        test::LogCapture log;
        EXPECT_FALSE(Database::run(db, [&](Database::Connection c) { Database::query(item.sql, item.bindings, c); }))
            << item.sql;
        EXPECT_EQ(log.messages(), std::vector<std::string>{"database: " + item.message}) << item.sql;
    }
    // No row at all, so even the valid first statement of a refused pair was not run.
    EXPECT_EQ(valueOf(db, "SELECT count(*) FROM t"), Value(0));

    // Blanks, semicolons and comments after the one statement are fine.
    EXPECT_EQ(valueOf(db, "SELECT 1; ; -- trailing note\n /* and a block */ "), Value(1));
}

TEST(DatabaseQuery, TooBigIsReportedNeverTruncated) {
    test::TempDir dir;
    const Database db = test::storeIn(dir);
    ASSERT_TRUE(test::exec(db, "CREATE TABLE t (v)"));
    test::LogCapture log;
    // Each value is twice the limit set below, once as a blob and once as text, since the two are
    // bound in different ways.
    for (const Value& big : {Value(QByteArray(200, 'x')), Value(std::string(200, 'y'))}) {
        EXPECT_FALSE(Database::run(db, [&](Database::Connection c) {
            // Lowering the limit on this connection brings out the error without building a value
            // near SQLite's large default.
            sqlite3_limit(c, SQLITE_LIMIT_LENGTH, 100);
            Database::query("INSERT INTO t VALUES (?)", {big}, c);
        }));
    }
    EXPECT_EQ(log.count("database: string or blob too big"), 2);
    EXPECT_EQ(valueOf(db, "SELECT count(*) FROM t"), Value(0));
}

TEST(DatabaseTransaction, CommitsTheBodyAndGivesItsResult) {
    test::TempDir dir;
    const Database db = test::storeIn(dir);
    ASSERT_TRUE(test::exec(db, "CREATE TABLE t (v)"));
    const auto count = Database::run(db, [](Database::Connection c) {
        return Database::transaction(
            [](Database::Connection t) {
                Database::query("INSERT INTO t VALUES (1)", {}, t);
                Database::query("INSERT INTO t VALUES (2)", {}, t);
                // Inside the transaction the count already includes its own two inserts. The value
                // passes out through transaction and then run.
                return Database::query("SELECT count(*) FROM t", {}, t).front().front();
            },
            c);
    });
    EXPECT_EQ(count, std::optional<Value>(Value(2)));
    // A new run reads the table again, which shows that the rows were committed.
    EXPECT_EQ(valueOf(db, "SELECT count(*) FROM t"), Value(2));
}

TEST(DatabaseTransaction, AThrowingBodyLeavesNoChangeAndIsLogged) {
    test::TempDir dir;
    const Database db = test::storeIn(dir);
    ASSERT_TRUE(test::exec(db, "CREATE TABLE t (v); INSERT INTO t VALUES (0)"));
    test::LogCapture log;
    bool bodyRan = false;
    const auto result = Database::run(db, [&](Database::Connection c) {
        return Database::transaction(
            [&](Database::Connection t) -> int {
                bodyRan = true;
                Database::query("INSERT INTO t VALUES (1)", {}, t);
                Database::query("DELETE FROM t WHERE v = 0", {}, t);
                throw std::runtime_error("merge failed");
            },
            c);
    });
    EXPECT_TRUE(bodyRan);
    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(log.messages(), std::vector<std::string>{"database: merge failed"});
    // Both changes are undone: the inserted 1 is gone and the deleted 0 is back.
    EXPECT_EQ(rowsOf(db, "SELECT v FROM t"), Database::Rows{{Value(0)}});
}

TEST(DatabaseTransaction, AFailedCommitRollsBackAndReportsItsMessage) {
    test::TempDir dir;
    const Database db = test::storeIn(dir);
    // A deferred reference is checked at the commit and not at the INSERT, so the body succeeds
    // and COMMIT is the step that fails.
    ASSERT_TRUE(test::exec(db, "CREATE TABLE parent (id INTEGER PRIMARY KEY);"
                               "CREATE TABLE child (p REFERENCES parent(id) DEFERRABLE INITIALLY DEFERRED)"));
    test::LogCapture log;
    EXPECT_FALSE(Database::run(db, [](Database::Connection c) {
        // The setting belongs to the connection and has no effect inside a transaction, so it has
        // to come before one begins.
        Database::execute("PRAGMA foreign_keys = ON", c);
        Database::transaction([](Database::Connection t) { Database::query("INSERT INTO child VALUES (5)", {}, t); }, c);
    }));
    EXPECT_EQ(log.messages(), std::vector<std::string>{"database: FOREIGN KEY constraint failed"});
    // After a failed COMMIT of this kind SQLite keeps the transaction open, so the row goes away
    // only through a rollback.
    EXPECT_EQ(valueOf(db, "SELECT count(*) FROM child"), Value(0));
}

TEST(DatabaseTransaction, BodyNotRunWhenBeginFails) {
    test::TempDir dir;
    const Database db = test::storeIn(dir);
    bool bodyRan = false;
    EXPECT_FALSE(Database::run(db, [&](Database::Connection c) {
        Database::execute("BEGIN", c);  // a transaction inside a transaction does not begin
        Database::transaction([&](Database::Connection) { bodyRan = true; }, c);
    }));
    // Had the body run, its changes would have joined the outer transaction without one of their
    // own to roll back.
    EXPECT_FALSE(bodyRan);
}

}  // namespace
}  // namespace tovlin
