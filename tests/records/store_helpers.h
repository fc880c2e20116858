// Helpers for the match store tests: a store in a private folder, one-value queries, and
// records standing in for the coach's.
#pragma once

#include "records/match_store.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace tovlin::test {

inline Database storeFile(const TempDir& dir) { return Database(dir.file(QStringLiteral("Tovlin/tovlin.sqlite"))); }

// A failed query is reported with its SQL and gives no rows, so the test goes on to its next check
// instead of stopping here.
inline Database::Rows rowsIn(const Database& db, std::string_view sql) {
    auto rows = Database::run(db, [&](Database::Connection c) { return Database::query(sql, {}, c); });
    EXPECT_TRUE(rows.has_value()) << sql;
    return rows.value_or(Database::Rows{});
}

// Demands exactly one row with one column. Otherwise the test is marked as failed and a default
// value is returned, which keeps front() from being called on an empty list.
inline db::Value oneValue(const Database& db, std::string_view sql) {
    const auto rows = rowsIn(db, sql);
    if (rows.size() != 1 || rows.front().size() != 1) {
        ADD_FAILURE() << "not one value: " << sql;
        return {};
    }
    return rows.front().front();
}

// Unlike rowsIn this reports nothing to the test; the caller has to check the result, which is
// false when the statement fails.
inline bool run(const Database& db, std::string_view sql) {
    return Database::run(db, [&](Database::Connection c) { Database::execute(sql, c); });
}

// The defaulted comparison covers both fields, so a record read back can be compared whole with
// the one stored.
struct ReviewRecord {
    QString verdict;
    std::optional<std::int64_t> input;
    TOVLIN_RECORD(verdict, input)
    bool operator==(const ReviewRecord&) const = default;
};

struct OverviewRecord {
    Date made;
    QString account;
    QString position;
    std::int64_t games = 0;
    TOVLIN_RECORD(made, account, position, games)
    bool operator==(const OverviewRecord&) const = default;
};

}  // namespace tovlin::test
