// Small helpers for the database tests: a store file in a private folder and one-line queries.
#pragma once

#include "foundation/database.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tovlin {
namespace db {

inline void PrintTo(const Value& value, std::ostream* out) {
    switch (value.kind()) {
    case Value::Kind::Int: *out << "Int(" << *value.asInt() << ")"; break;
    case Value::Kind::Real: *out << "Real(" << *value.asReal() << ")"; break;
    case Value::Kind::Text: *out << "Text(\"" << *value.asText() << "\")"; break;
    case Value::Kind::Blob: *out << "Blob(" << value.asBlob()->toHex().toStdString() << ")"; break;
    case Value::Kind::Null: *out << "Null"; break;
    }
}

}  // namespace db

namespace test {

inline Database storeIn(const TempDir& dir, const QString& name = QStringLiteral("store/tovlin.sqlite")) {
    return Database(dir.file(name));
}

// The rows of one statement; an empty list when the run failed (which the test then reports).
inline Database::Rows rowsOf(const Database& db, std::string_view sql, const std::vector<Database::Value>& bindings = {}) {
    auto rows = Database::run(db, [&](Database::Connection c) { return Database::query(sql, bindings, c); });
    EXPECT_TRUE(rows.has_value()) << sql;
    return rows.value_or(Database::Rows{});
}

// The single value of a one-row, one-column result.
inline Database::Value valueOf(const Database& db, std::string_view sql, const std::vector<Database::Value>& bindings = {}) {
    const auto rows = rowsOf(db, sql, bindings);
    if (rows.size() != 1 || rows.front().size() != 1) {
        ADD_FAILURE() << "not one value: " << sql;
        return {};
    }
    return rows.front().front();
}

inline bool exec(const Database& db, std::string_view sql) {
    return Database::run(db, [&](Database::Connection c) { Database::execute(sql, c); });
}

}  // namespace test
}  // namespace tovlin
