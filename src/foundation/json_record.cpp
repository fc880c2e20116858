#include "foundation/json_record.h"

#include "foundation/log.h"

#include <simdjson.h>

#include <atomic>
#include <cstring>

namespace tovlin::json {

std::string Path::text() const {
    std::vector<const Path*> steps;
    for (const Path* p = this; p; p = p->parent) steps.push_back(p);
    std::string out = "$";
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        const Path* p = *it;
        if (p->isIndex)
            out += '[' + std::to_string(p->index) + ']';
        else if (!p->key.empty())
            out += '.' + std::string(p->key);
    }
    return out;
}

DecodeError::DecodeError(std::string path, const std::string& problem)
    : std::runtime_error(path + ": " + problem), m_path(std::move(path)) {}

void fail(const Path& path, const std::string& problem) { throw DecodeError(path.text(), problem); }

std::string describe(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case Json::value_t::string: {
        std::string s = value.get_ref<const std::string&>();
        if (s.size() > 40) s = s.substr(0, 40) + "...";
        return dump(Json(s));
    }
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    case Json::value_t::binary: return "binary data";
    default: return dump(value);
    }
}

namespace detail {

std::int64_t wholeNumber(const Json& j, const Path& path, std::int64_t lo, std::int64_t hi) {
    if (j.is_number_integer() && !j.is_number_unsigned()) {
        const auto v = j.get<std::int64_t>();
        if (v < lo || v > hi) fail(path, "number out of range: " + dump(j));
        return v;
    }
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(hi)) fail(path, "number out of range: " + dump(j));
        return static_cast<std::int64_t>(v);
    }
    if (j.is_number_float()) {
        const double d = j.get<double>();
        if (!std::isfinite(d) || d != std::trunc(d)) fail(path, "expected an integer, got " + dump(j));
        // Doubles at or beyond 2^63 do not fit, whatever the exact bound.
        if (d < static_cast<double>(lo) || d >= -static_cast<double>(std::numeric_limits<std::int64_t>::min()) ||
            d > static_cast<double>(hi))
            fail(path, "number out of range: " + dump(j));
        const auto v = static_cast<std::int64_t>(d);
        if (v < lo || v > hi) fail(path, "number out of range: " + dump(j));
        return v;
    }
    fail(path, "expected an integer, got " + describe(j));
}

std::uint64_t wholeUnsigned(const Json& j, const Path& path, std::uint64_t hi) {
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > hi) fail(path, "number out of range: " + dump(j));
        return v;
    }
    if (j.is_number_integer()) fail(path, "number out of range: " + dump(j));  // negative
    if (j.is_number_float()) {
        const double d = j.get<double>();
        if (!std::isfinite(d) || d != std::trunc(d)) fail(path, "expected an integer, got " + dump(j));
        if (d < 0 || d >= 18446744073709551616.0 || static_cast<std::uint64_t>(d) > hi)
            fail(path, "number out of range: " + dump(j));
        return static_cast<std::uint64_t>(d);
    }
    fail(path, "expected an integer, got " + describe(j));
}

namespace {

// One fixed rule keeps every document well-formed: a non-finite number is written as 0.
void noteNonFinite() {
    static std::atomic<bool> logged{false};
    if (!logged.exchange(true)) log("json: a non-finite number was written as 0");
}

// Whole numbers are written without a fraction ("52", not "52.0"), as far as they are exact.
bool exactWhole(double value) { return value == std::trunc(value) && std::fabs(value) < 9007199254740992.0; }

}  // namespace

Json encodeDouble(double value) {
    if (!std::isfinite(value)) {
        noteNonFinite();
        return 0;
    }
    if (exactWhole(value)) return static_cast<std::int64_t>(value);
    return value;
}

void writeDouble(std::string& out, double value) {
    if (!std::isfinite(value)) {
        noteNonFinite();
        out += '0';
    } else if (exactWhole(value)) {
        writeInteger(out, static_cast<std::int64_t>(value));
    } else {
        // The tree's own shortest form.
        char buffer[64];
        const char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, value);
        out.append(buffer, static_cast<std::size_t>(end - buffer));
    }
}

void writeString(std::string& out, std::string_view text) {
    bool ascii = true;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (!ascii && !simdjson::validate_utf8(text.data(), text.size())) {
        // Invalid UTF-8 as the tree writes it (each bad sequence replaced).
        writeTree(out, Json(std::string(text)));
        return;
    }
    // The tree's escapes: the short forms, then \u00xx for the other control characters.
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b >= 0x20 && b != '"' && b != '\\') continue;
        out.append(text.data() + run, i - run);
        run = i + 1;
        switch (b) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u00";
            out += hex[b >> 4];
            out += hex[b & 0xF];
        }
    }
    out.append(text.data() + run, text.size() - run);
    out += '"';
}

void writeTree(std::string& out, const Json& value) {
    nlohmann::detail::serializer<Json> writer(nlohmann::detail::output_adapter<char>(out), ' ',
                                              Json::error_handler_t::replace);
    writer.dump(value, false, false, 0);
}

}  // namespace detail

std::string dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

namespace {

// nlohmann's own tree builder behind a depth count: opening a level past the limit stops the
// parse, so the check costs nothing on the way and no extra pass over the text.
class DepthLimitedBuilder {
public:
    explicit DepthLimitedBuilder(Json& root) : m_tree(root, false) {}

    bool null() { return m_tree.null(); }
    bool boolean(bool v) { return m_tree.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return m_tree.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return m_tree.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const Json::string_t& text) { return m_tree.number_float(v, text); }
    bool string(Json::string_t& v) { return m_tree.string(v); }
    bool binary(Json::binary_t& v) { return m_tree.binary(v); }
    bool key(Json::string_t& k) { return m_tree.key(k); }
    bool start_object(std::size_t n) { return opened() && m_tree.start_object(n); }
    bool end_object() { return --m_depth, m_tree.end_object(); }
    bool start_array(std::size_t n) { return opened() && m_tree.start_array(n); }
    bool end_array() { return --m_depth, m_tree.end_array(); }
    template <class Exception>
    bool parse_error(std::size_t at, const std::string& token, const Exception& e) {
        return m_tree.parse_error(at, token, e);
    }

    [[nodiscard]] bool tooDeep() const { return m_depth > maxNestingDepth; }

private:
    bool opened() { return ++m_depth <= maxNestingDepth; }

    nlohmann::detail::json_sax_dom_parser<Json> m_tree;
    int m_depth = 0;
};

enum class Parsed { ok, notJson, tooDeep };

Parsed parseInto(std::string_view text, Json& out) {
    DepthLimitedBuilder builder(out);
    if (Json::sax_parse(text.begin(), text.end(), &builder)) return Parsed::ok;
    return builder.tooDeep() ? Parsed::tooDeep : Parsed::notJson;
}

// For the message only: the byte offset of the first "[" or "{" outside strings that opens a
// level deeper than maxNestingDepth.
std::size_t tooDeepAt(std::string_view text) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    int depth = 0;
    for (const char* p = begin; p < end; ++p) {
        switch (*p) {
        case '"':
            // On to the closing quote: the first one after an even run of backslashes.
            for (const char* from = p + 1;;) {
                const auto* quote = static_cast<const char*>(std::memchr(from, '"', static_cast<std::size_t>(end - from)));
                if (!quote) return text.size();
                const char* slash = quote;
                while (slash > from && slash[-1] == '\\') --slash;
                p = quote;
                from = quote + 1;
                if ((quote - slash) % 2 == 0) break;
            }
            break;
        case '[':
        case '{':
            if (++depth > maxNestingDepth) return static_cast<std::size_t>(p - begin);
            break;
        case ']':
        case '}': --depth; break;
        default: break;
        }
    }
    return text.size();
}

}  // namespace

std::optional<Json> parse(std::string_view text) {
    Json j;
    if (parseInto(text, j) != Parsed::ok) return std::nullopt;
    return j;
}

Json parseOrThrow(std::string_view text) {
    Json j;
    switch (parseInto(text, j)) {
    case Parsed::ok: return j;
    case Parsed::tooDeep:
        throw DecodeError("$", "nested deeper than " + std::to_string(maxNestingDepth) + " levels at byte " +
                                   std::to_string(tooDeepAt(text)));
    case Parsed::notJson: break;
    }
    throw DecodeError("$", "not valid JSON");
}

}  // namespace tovlin::json
