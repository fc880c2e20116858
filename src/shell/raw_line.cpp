/*
 * Turns one line of JSON text into a RawLine straight from the parser's events, without building a
 * document tree. The table ties each known key to a RawLine member, and the member's type decides
 * which JSON values the key takes. Reader remembers the key just read, stores the value that
 * follows it and stops at the first failure. parseRawLine then returns the filled record or throws
 * that failure as a BadMessage.
 */
#include "shell/raw_line.h"

#include "shell/bad_message.h"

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

struct Field {
    std::string_view key;
    Slot slot;
};

// A new key needs a row and a higher count: with too few rows the rest would hold an empty key and
// a null member pointer. The table is static, so the pointers fieldNamed returns stay valid.
const std::array<Field, 34>& fields() {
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

const Field* fieldNamed(std::string_view key) {
    for (const Field& f : fields())
        if (f.key == key) return &f;
    return nullptr;
}

QString notAnObject() { return QStringLiteral("not a JSON object"); }

class Reader final : public nlohmann::json_sax<nlohmann::json> {
public:
    RawLine raw;
    std::optional<QString> failure;
    bool closed = false;

    // A null counts as an absent value for a key of any type, and clears what an earlier duplicate
    // of the key stored.
    bool null() override {
        if (!atValue()) return fail(notAnObject());
        m_expectValue = false;
        if (m_field) std::visit([&](auto member) { (raw.*member).reset(); }, m_field->slot);
        return true;
    }
    bool boolean(bool v) override {
        return scalar([&](Flag member) { raw.*member = v; });
    }
    // A whole number also fits a key held as double, so -3 becomes -3.0 there; the reverse does
    // not hold, and 2.0 is a wrong type for an integer key.
    bool number_integer(number_integer_t v) override {
        return scalar([&](Integer member) { raw.*member = v; }, [&](Number member) { raw.*member = double(v); });
    }
    // The parser reports non-negative integers here. 9223372036854775807 still fits an integer
    // key; one more is taken only by a double key, so the cast below cannot overflow.
    bool number_unsigned(number_unsigned_t v) override {
        if (v > static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max()))
            return scalar([&](Number member) { raw.*member = double(v); });
        return scalar([&](Integer member) { raw.*member = static_cast<std::int64_t>(v); },
                      [&](Number member) { raw.*member = double(v); });
    }
    bool number_float(number_float_t v, const string_t&) override {
        return scalar([&](Number member) { raw.*member = v; });
    }
    bool string(string_t& v) override {
        return scalar([&](Text member) { raw.*member = QString::fromStdString(v); });
    }
    bool binary(binary_t&) override { return fail(notAnObject()); }
    bool start_object(std::size_t) override {
        if (m_depth == 0 && !closed) {
            m_depth = 1;
            return true;
        }
        return nested();
    }
    // Inner objects are refused at their start, so an end is always the outer object's and the
    // depth goes straight to 0.
    bool end_object() override {
        m_depth = 0;
        closed = true;
        return true;
    }
    bool start_array(std::size_t) override {
        if (m_depth == 0) return fail(notAnObject());
        return nested();
    }
    bool end_array() override { return fail(notAnObject()); }
    // A repeated key is not refused: the later value overwrites the earlier one. An unknown key
    // leaves m_field null, and its scalar value is then dropped.
    bool key(string_t& k) override {
        m_field = fieldNamed(k);
        m_key = QString::fromStdString(k);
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
    bool atValue() const { return m_depth == 1 && m_expectValue; }
    // No key takes an object or array, not even an unknown one: {"page":[]} gives "wrong type:
    // page", {"other":[]} gives "not a JSON object".
    bool nested() {
        if (m_depth == 1 && m_expectValue && m_field) return fail(QStringLiteral("wrong type: ") + m_key);
        return fail(notAnObject());
    }
    // Stores the value through whichever of the given setters fits the key's type; a key of
    // another type is a wrong type, an unknown key is skipped.
    template <class... Setters>
    bool scalar(Setters&&... setters) {
        if (!atValue()) return fail(notAnObject());
        m_expectValue = false;
        if (!m_field) return true;
        // The visit supplies the key's member pointer, and the fold tries the setters in order.
        // Member pointers of different types do not convert, so only a setter for exactly that
        // type can be called; if none can, the value is a wrong type.
        bool stored = false;
        std::visit(
            [&](auto member) {
                (
                    [&](auto& setter) {
                        if constexpr (std::is_invocable_v<decltype(setter), decltype(member)>) {
                            if (!stored) {
                                setter(member);
                                stored = true;
                            }
                        }
                    }(setters),
                    ...);
            },
            m_field->slot);
        if (!stored) return fail(QStringLiteral("wrong type: ") + m_key);
        return true;
    }

    int m_depth = 0;
    bool m_expectValue = false;
    const Field* m_field = nullptr;
    QString m_key;
};

}  // namespace

RawLine parseRawLine(std::string_view line) {
    Reader reader;
    // The last argument makes the parse strict: text after the closing brace is an error, not
    // ignored.
    const bool ok = nlohmann::json::sax_parse(line.begin(), line.end(), &reader, nlohmann::json::input_format_t::json, true);
    // Checked first, because it names the reason; values stored before a failure are never
    // returned.
    if (reader.failure) throw BadMessage(*reader.failure);
    if (!ok || !reader.closed) throw BadMessage(notAnObject());
    return reader.raw;
}

}  // namespace tovlin::shell
