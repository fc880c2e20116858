/*
 * Turns the text of one shell line into a RawLine by streaming parser events, without building a
 * JSON tree. The parser drives Reader, which remembers the latest key and hands each scalar to
 * storeRawValue; that function finds the key in a table of member pointers and writes the matching
 * optional. A callback that returns false stops the parse, and the first failure text is kept.
 * parseRawLine then turns a failure into BadMessage or returns the filled line. storeRawValue can
 * also be called without the parser, so both ways share one set of type rules.
 */
#include "shell/commands/raw_line.h"

#include "shell/commands/bad_message.h"

#include <nlohmann/json.hpp>

#include <array>
#include <limits>
#include <variant>

namespace tovlin::shell {
namespace {

using Text = std::optional<QString> RawLine::*;
using Integer = std::optional<std::int64_t> RawLine::*;
using Flag = std::optional<bool> RawLine::*;
using Number = std::optional<double> RawLine::*;
using Slot = std::variant<Text, Integer, Flag, Number>;

// Ties a JSON key to the RawLine member that holds it. The variant's alternative also fixes the
// type the key accepts, so the type is not written down a second time.
struct Field {
    std::string_view key;
    Slot slot;
};

const std::array<Field, 34>& fields() {
    // The size must equal the number of entries. With too few entries the rest would have an empty
    // key and a null member pointer, and an empty key in a line would then match one of them.
    static const std::array<Field, 34> table{{
        {"t", &RawLine::t},           {"do", &RawLine::doWord},       {"id", &RawLine::id},
        {"status", &RawLine::status}, {"body", &RawLine::body},       {"error", &RawLine::error},
        {"running", &RawLine::running}, {"page", &RawLine::page},     {"step", &RawLine::step},
        {"lane", &RawLine::lane},     {"choice", &RawLine::choice},   {"key", &RawLine::key},
        {"lang", &RawLine::lang},     {"value", &RawLine::value},     {"champion", &RawLine::champion},
        {"second", &RawLine::second}, {"ban", &RawLine::ban},         {"on", &RawLine::on},
        {"game", &RawLine::game},     {"region", &RawLine::region},   {"swap", &RawLine::swap},
        {"rune", &RawLine::rune},     {"row", &RawLine::row},         {"index", &RawLine::index},
        {"at", &RawLine::at},         {"minute", &RawLine::minute},   {"clip", &RawLine::clip},
        {"video", &RawLine::video},   {"file", &RawLine::file},       {"recording", &RawLine::recording},
        {"clips", &RawLine::clips},   {"role", &RawLine::role},       {"path", &RawLine::path},
        {"state", &RawLine::state},
    }};
    return table;
}

// Exact, case-sensitive search in table order; nullptr means the key is unknown.
const Field* fieldNamed(std::string_view key) {
    for (const Field& f : fields())
        if (f.key == key) return &f;
    return nullptr;
}

QString notAnObject() { return QStringLiteral("not a JSON object"); }

// Accepts one flat object. m_depth is 0 outside it and 1 inside; it never goes higher, because a
// nested array or object ends the parse.
class Reader final : public nlohmann::json_sax<nlohmann::json> {
public:
    RawLine raw;
    std::optional<QString> failure;
    bool closed = false;

    bool null() override { return scalar(std::monostate{}); }
    bool boolean(bool v) override { return scalar(v); }
    bool number_integer(number_integer_t v) override { return scalar(std::int64_t{v}); }
    // The parser reports integers without a minus sign here. 9223372036854775807 still fits and
    // stays an integer; 9223372036854775808 becomes a double, which a number key takes and an
    // integer key refuses as the wrong type.
    bool number_unsigned(number_unsigned_t v) override {
        if (v > static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max()))
            return scalar(static_cast<double>(v));
        return scalar(static_cast<std::int64_t>(v));
    }
    bool number_float(number_float_t v, const string_t&) override { return scalar(double{v}); }
    bool string(string_t& v) override { return scalar(QString::fromStdString(v)); }
    // JSON text has no binary values; the override is there because the interface demands it.
    bool binary(binary_t&) override { return fail(notAnObject()); }
    bool start_object(std::size_t) override {
        // Only the outermost object passes. Any later start is a nested value and goes to the
        // failure path.
        if (m_depth == 0 && !closed) {
            m_depth = 1;
            return true;
        }
        return nested();
    }
    // Nested objects are refused at their start, so the end seen here belongs to the outer object.
    bool end_object() override {
        m_depth = 0;
        closed = true;
        return true;
    }
    bool start_array(std::size_t) override {
        if (m_depth == 0) return fail(notAnObject());
        return nested();
    }
    // Not reached in a normal parse, since start_array always fails; the interface requires it.
    bool end_array() override { return fail(notAnObject()); }
    // The value arrives in a later event, so the key is copied. Whether it is known matters only
    // for choosing the failure text in nested().
    bool key(string_t& k) override {
        m_known = fieldNamed(k) != nullptr;
        m_key = k;
        m_expectValue = true;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        if (!failure) failure = notAnObject();
        return false;
    }

private:
    bool fail(QString reason) {
        if (!failure) failure = std::move(reason);
        return false;
    }
    // False for a bare scalar such as 5 as the whole line, where no object has been opened.
    bool atValue() const { return m_depth == 1 && m_expectValue; }
    bool nested() {
        // A known key gets the more precise text: an array under "id" gives "wrong type: id",
        // while an array under an unknown key gives "not a JSON object".
        if (m_depth == 1 && m_expectValue && m_known) return fail(QStringLiteral("wrong type: ") + QString::fromStdString(m_key));
        return fail(notAnObject());
    }
    bool scalar(const RawValue& value) {
        if (!atValue()) return fail(notAnObject());
        m_expectValue = false;
        // Only wrongType fails. unknownKey passes, which is how unknown scalar keys are ignored.
        if (storeRawValue(raw, m_key, value) == RawStore::wrongType)
            return fail(QStringLiteral("wrong type: ") + QString::fromStdString(m_key));
        return true;
    }

    int m_depth = 0;
    bool m_expectValue = false;
    bool m_known = false;
    std::string m_key;
};

}  // namespace

// Two nested visits pair the member's type with the value's type at compile time. A pair with no
// branch leaves `stored` false and the line unchanged.
RawStore storeRawValue(RawLine& raw, std::string_view key, const RawValue& value) {
    const Field* field = fieldNamed(key);
    if (!field) return RawStore::unknownKey;
    bool stored = false;
    std::visit(
        [&](auto member) {
            using Slot = std::remove_reference_t<decltype(raw.*member)>;
            using Value = typename Slot::value_type;
            std::visit(
                [&](const auto& v) {
                    using V = std::remove_cvref_t<decltype(v)>;
                    // Null fits a key of any type and also undoes an earlier value: an id of 3
                    // followed by an id of null ends up absent.
                    if constexpr (std::is_same_v<V, std::monostate>) {
                        (raw.*member).reset();
                        stored = true;
                    } else if constexpr (std::is_same_v<V, Value>) {
                        raw.*member = v;
                        stored = true;
                    } else if constexpr (std::is_same_v<V, std::int64_t> && std::is_same_v<Value, double>) {
                        // Widening goes one way only: 5 under "at" is stored as 5.0, but 5.0 under
                        // "id" has no branch and is the wrong type.
                        raw.*member = static_cast<double>(v);
                        stored = true;
                    }
                },
                value);
        },
        field->slot);
    return stored ? RawStore::stored : RawStore::wrongType;
}

RawLine parseRawLine(std::string_view line) {
    Reader reader;
    // The last argument makes the parser insist on the end of input, so text after the closing
    // brace is a parse error.
    const bool ok = nlohmann::json::sax_parse(line.begin(), line.end(), &reader, nlohmann::json::input_format_t::json, true);
    // The recorded failure is checked first because it may name the key; the check after it is the
    // general fallback.
    if (reader.failure) throw BadMessage(*reader.failure);
    if (!ok || !reader.closed) throw BadMessage(notAnObject());
    return reader.raw;
}

}  // namespace tovlin::shell
