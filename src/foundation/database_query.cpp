// Statements: prepare one, bind checked values, read typed rows.
#include "foundation/database.h"

#include <climits>
#include <cstdint>
#include <cstring>

namespace tovlin {
namespace {

using db::Failure;
using db::Value;

Failure connectionError(sqlite3* connection) { return Failure(QString::fromUtf8(sqlite3_errmsg(connection))); }

// Whether the text after the first statement holds nothing but blanks, semicolons and comments.
bool onlyBlanksOrComments(const char* p, const char* end) {
    while (p < end) {
        const char c = *p;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v' || c == ';') {
            ++p;
        } else if (c == '-' && end - p >= 2 && p[1] == '-') {
            const void* eol = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
            p = eol ? static_cast<const char*>(eol) + 1 : end;
        } else if (c == '/' && end - p >= 2 && p[1] == '*') {
            const char* q = p + 2;
            while (q < end && !(q[0] == '*' && q + 1 < end && q[1] == '/')) ++q;
            p = q < end ? q + 2 : end;
        } else {
            return false;
        }
    }
    return true;
}

db::StatementHandle prepare(std::string_view sql, sqlite3* connection) {
    if (sql.size() > static_cast<std::size_t>(INT_MAX)) throw Failure(QStringLiteral("statement text too long"));
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(connection, sql.data(), static_cast<int>(sql.size()), 0, &raw, &tail);
    db::StatementHandle statement(raw);
    if (rc != SQLITE_OK) throw connectionError(connection);
    if (!statement) throw Failure(QStringLiteral("no statement"));
    if (tail && !onlyBlanksOrComments(tail, sql.data() + sql.size()))
        throw Failure(QStringLiteral("more than one statement"));
    return statement;
}

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

void bind(sqlite3_stmt* statement, int index, const Value& value, sqlite3* connection) {
    const int rc = std::visit(
        Overloaded{
            [&](Value::Int v) { return sqlite3_bind_int64(statement, index, v); },
            [&](Value::Real v) { return sqlite3_bind_double(statement, index, v); },
            [&](const Value::Text& v) {
                return sqlite3_bind_text64(statement, index, v.data(), v.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            },
            [&](const Value::Blob& v) {
                // Zero length stays a blob: a null pointer would bind NULL.
                if (v.isEmpty()) return sqlite3_bind_zeroblob(statement, index, 0);
                return sqlite3_bind_blob64(statement, index, v.constData(),
                                           static_cast<sqlite3_uint64>(v.size()), SQLITE_TRANSIENT);
            },
            [&](Value::Null) { return sqlite3_bind_null(statement, index); },
        },
        value.variant());
    if (rc != SQLITE_OK) throw connectionError(connection);
}

// Whether the text is plain ASCII (so valid UTF-8 as it stands).
bool isAscii(std::string_view text) {
    // Eight bytes at a time: any high bit ends it.
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, 8);
        if (word & 0x8080808080808080ULL) return false;
    }
    for (; at < text.size(); ++at) {
        if (static_cast<unsigned char>(text[at]) >= 0x80) return false;
    }
    return true;
}

// The column's bytes, and whether they are plain ASCII (so valid UTF-8 as they stand).
std::string_view columnBytes(sqlite3_stmt* statement, int column, bool& ascii) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    ascii = true;
    if (!bytes || size <= 0) return {};
    const std::string_view text(bytes, static_cast<std::size_t>(size));
    ascii = isAscii(text);
    return text;
}

// A row view's text column as one value, taken under the connection's lock once; its bytes
// are then read without the lock, which is sound as a row is read only on the thread that
// steps its statement, and an operation's connection serves no other thread meanwhile.
sqlite3_value* textValue(sqlite3_stmt* statement, int column) {
    sqlite3_value* value = sqlite3_column_value(statement, column);
    return value && sqlite3_value_type(value) == SQLITE_TEXT ? value : nullptr;
}

std::string_view valueBytes(sqlite3_value* value) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
    const int size = sqlite3_value_bytes(value);
    if (!bytes || size <= 0) return {};
    return std::string_view(bytes, static_cast<std::size_t>(size));
}

// Text with invalid UTF-8 sequences replaced by U+FFFD, embedded NULs kept.
Value::Text repairedText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

// The column's bytes as UTF-8 text, embedded NULs kept, invalid sequences replaced by U+FFFD.
Value::Text readText(sqlite3_stmt* statement, int column) {
    bool ascii = true;
    const std::string_view text = columnBytes(statement, column, ascii);
    return ascii ? Value::Text(text) : repairedText(text);
}

Value readColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return Value(static_cast<Value::Int>(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT: return Value(sqlite3_column_double(statement, column));
    case SQLITE_TEXT: return Value(readText(statement, column));
    case SQLITE_BLOB: {
        const void* bytes = sqlite3_column_blob(statement, column);
        const int size = sqlite3_column_bytes(statement, column);
        if (!bytes || size <= 0) return Value(Value::Blob());
        return Value(Value::Blob(static_cast<const char*>(bytes), size));
    }
    default: return Value();
    }
}

db::StatementHandle prepareBound(std::string_view sql, const std::vector<Value>& bindings, sqlite3* connection) {
    db::StatementHandle statement = prepare(sql, connection);
    sqlite3_stmt* st = statement.get();
    if (bindings.size() > static_cast<std::size_t>(INT_MAX)) throw Failure(QStringLiteral("too many bindings"));
    for (std::size_t i = 0; i < bindings.size(); ++i) bind(st, static_cast<int>(i) + 1, bindings[i], connection);
    // A parameter left unbound would be stored as NULL.
    const int parameters = sqlite3_bind_parameter_count(st);
    if (static_cast<std::size_t>(parameters) > bindings.size())
        throw Failure(QStringLiteral("%1 values bound to %2 parameters").arg(bindings.size()).arg(parameters));
    return statement;
}

// Calls `row` on each row the statement steps to; a failed step throws.
template <class Each>
void stepRows(sqlite3_stmt* st, sqlite3* connection, Each&& row) {
    for (;;) {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            row();
        } else if (rc == SQLITE_DONE) {
            return;
        } else {
            throw connectionError(connection);
        }
    }
}

}  // namespace

int db::RowView::size() const { return sqlite3_column_count(m_statement); }

Value db::RowView::value(int column) const { return readColumn(m_statement, column); }

std::optional<std::string_view> db::RowView::text(int column) const {
    sqlite3_value* value = textValue(m_statement, column);
    if (!value) return std::nullopt;
    const std::string_view text = valueBytes(value);
    if (isAscii(text)) return text;
    m_repaired = repairedText(text);
    return std::string_view(m_repaired);
}

std::optional<std::string_view> db::RowView::bytes(int column) const {
    sqlite3_value* value = textValue(m_statement, column);
    if (!value) return std::nullopt;
    return valueBytes(value);
}

Database::Rows Database::query(std::string_view sql, const std::vector<Value>& bindings, Connection connection) {
    const db::StatementHandle statement = prepareBound(sql, bindings, connection);
    sqlite3_stmt* st = statement.get();
    Rows rows;
    const int columns = sqlite3_column_count(st);
    stepRows(st, connection, [&] {
        Row row;
        row.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c) row.push_back(readColumn(st, c));
        rows.push_back(std::move(row));
    });
    return rows;
}

void Database::forEachRow(std::string_view sql, const std::vector<Value>& bindings, Connection connection,
                          const std::function<void(const RowView&)>& each) {
    const db::StatementHandle statement = prepareBound(sql, bindings, connection);
    const RowView row(statement.get());
    stepRows(statement.get(), connection, [&] { each(row); });
}

void Database::execute(std::string_view sql, Connection connection) {
    const std::string text(sql);
    if (sqlite3_exec(connection, text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw connectionError(connection);
}

void Database::rollbackQuietly(Connection connection) {
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace tovlin
