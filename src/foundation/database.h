// The SQLite store: a file (one connection per operation) or a shared in-memory connection,
// typed statements, immediate transactions and numbered schema migrations. Operations go
// through `Database::run`, which logs a failure and gives nothing instead of throwing.
#pragma once

#include "foundation/database_value.h"
#include "foundation/sqlite_handle.h"

#include <QString>

#include <atomic>
#include <concepts>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace tovlin {

namespace db {

// The row a statement stands on, read in place: valid until the statement steps on.
class RowView {
public:
    explicit RowView(sqlite3_stmt* statement) : m_statement(statement) {}
    [[nodiscard]] int size() const;
    // The column as `Database::query` gives it.
    [[nodiscard]] Value value(int column) const;
    // The column's text as `query`'s text value would hold it (invalid UTF-8 replaced), or
    // none when the column is not text; a view into the statement or into this view.
    [[nodiscard]] std::optional<std::string_view> text(int column) const;
    // The column's text bytes as stored, unchecked (equal to `text` when they are ASCII), or
    // none when the column is not text; a view into the statement.
    [[nodiscard]] std::optional<std::string_view> bytes(int column) const;

private:
    sqlite3_stmt* m_statement;
    mutable std::string m_repaired;
};

}  // namespace db

class Database {
public:
    using Value = db::Value;
    using Failure = db::Failure;
    using Row = db::Row;
    using Rows = db::Rows;
    using RowView = db::RowView;
    using Connection = sqlite3*;

    // One ":memory:" connection shared by every Database that holds it; its lock makes the
    // operations strictly one at a time.
    class Memory {
    public:
        Memory();
        Memory(const Memory&) = delete;
        Memory& operator=(const Memory&) = delete;
        [[nodiscard]] bool isOpen() const { return m_handle != nullptr; }

    private:
        friend class Database;
        db::ConnectionHandle m_handle;
        std::mutex m_lock;
        std::atomic<std::thread::id> m_holder{};
    };

    explicit Database(QString path, std::shared_ptr<Memory> memory = {})
        : m_path(std::move(path)), m_memory(std::move(memory)) {}
    // A fresh in-memory store under the path ":memory:".
    [[nodiscard]] static Database inMemory();

    [[nodiscard]] const QString& path() const { return m_path; }
    [[nodiscard]] const std::shared_ptr<Memory>& memory() const { return m_memory; }

    // Runs one statement with its bindings (?1, ?2, ...) and gives every row. Text holding more
    // than one statement, a binding that does not take, or too few bindings fail.
    static Rows query(std::string_view sql, const std::vector<Value>& bindings, Connection connection);
    template <class S>
        requires std::same_as<S, QString>
    static Rows query(const S& sql, const std::vector<Value>& bindings, Connection connection) {
        const QByteArray utf8 = sql.toUtf8();
        return query(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), bindings, connection);
    }

    // The same statement run as `query` runs it, each row handed to `each` as it is read
    // instead of kept: for reads of many rows that are decoded at once.
    static void forEachRow(std::string_view sql, const std::vector<Value>& bindings, Connection connection,
                           const std::function<void(const RowView&)>& each);

    // Runs every statement of `sql` (a script), without bindings or results.
    static void execute(std::string_view sql, Connection connection);

    // The body inside BEGIN IMMEDIATE ... COMMIT; rolled back when the body or COMMIT fails.
    template <class Body>
    static std::invoke_result_t<Body&, Connection> transaction(Body&& body, Connection connection);

    // Brings the schema to version scripts.size() in one transaction, running the scripts from
    // the stored version on; refuses a stored version that is newer or negative.
    static void migrate(Connection connection, const std::vector<std::string>& scripts);

    // Runs the body on a connection of `db`. Gives the body's result (true for a body without
    // one), or nothing (false) when there is no connection or the body threw; failures are
    // logged. Never throws, except into an enclosing body: a nested operation on the same
    // in-memory store throws Failure "nested database operation" instead of deadlocking.
    template <class Body>
    static auto run(const Database& db, Body&& body);

private:
    // Whether a connection was had and the body returned.
    static bool runBody(const Database& db, const std::function<void(Connection)>& body);
    static void rollbackQuietly(Connection connection);

    QString m_path;
    std::shared_ptr<Memory> m_memory;
};

template <class Body>
std::invoke_result_t<Body&, Database::Connection> Database::transaction(Body&& body, Connection connection) {
    using Result = std::invoke_result_t<Body&, Connection>;
    execute("BEGIN IMMEDIATE", connection);
    try {
        if constexpr (std::is_void_v<Result>) {
            body(connection);
            execute("COMMIT", connection);
        } else {
            Result result = body(connection);
            execute("COMMIT", connection);
            return result;
        }
    } catch (...) {
        rollbackQuietly(connection);  // a failed body or COMMIT leaves nothing behind
        throw;
    }
}

template <class Body>
auto Database::run(const Database& db, Body&& body) {
    using Result = std::invoke_result_t<Body&, Connection>;
    if constexpr (std::is_void_v<Result>) {
        return runBody(db, [&body](Connection c) { body(c); });
    } else {
        std::optional<std::decay_t<Result>> result;
        runBody(db, [&body, &result](Connection c) { result.emplace(body(c)); });
        return result;
    }
}

}  // namespace tovlin
