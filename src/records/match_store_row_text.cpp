// A stored game row from its JSON text: the compact form read directly, anything else strictly.
#include "records/match_store_row_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace tovlin::records::store {
namespace {

// Byte equality of two short texts, without a call.
bool sameBytes(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// A key with its quotes and colon ("\"cs\":"), compared sixteen bytes at once.
struct KeyPattern {
    std::uint64_t word[2] = {};
    std::uint64_t mask[2] = {};
    std::size_t size = 0;

    explicit KeyPattern(std::string_view name) {
        char bytes[16] = {};
        char masks[16] = {};
        size = name.size() + 3;
        bytes[0] = '"';
        std::memcpy(bytes + 1, name.data(), name.size());
        bytes[name.size() + 1] = '"';
        bytes[name.size() + 2] = ':';
        std::memset(masks, 0xFF, size);
        std::memcpy(word, bytes, 16);
        std::memcpy(mask, masks, 16);
    }
};

// The readers of single values are inlined into the row's loop, so the position stays in a
// register.
class PlainReader {
public:
    explicit PlainReader(std::string_view text) : m_text(text) {}

    bool atEnd() const { return m_at == m_text.size(); }
    [[gnu::always_inline]] bool take(char c) {
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    // The key of `pattern` with its colon, when it stands here; the key it gives is the one
    // text() and take(':') would read.
    [[gnu::always_inline]] bool key(const KeyPattern& pattern) {
        if (m_text.size() - m_at < 16) {
            if (m_text.size() - m_at < pattern.size) return false;
            char bytes[16];
            std::memcpy(bytes, pattern.word, 16);
            if (!sameBytes(m_text.substr(m_at, pattern.size), std::string_view(bytes, pattern.size))) return false;
        } else {
            std::uint64_t here[2];
            std::memcpy(here, m_text.data() + m_at, 16);
            if (((here[0] ^ pattern.word[0]) & pattern.mask[0]) | ((here[1] ^ pattern.word[1]) & pattern.mask[1]))
                return false;
        }
        m_at += pattern.size;
        return true;
    }
    // A string of printable ASCII without escapes.
    [[gnu::always_inline]] bool text(std::string_view& out) {
        if (!take('"')) return false;
        const std::size_t begin = m_at;
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            if (c == '"') {
                out = m_text.substr(begin, m_at - begin);
                ++m_at;
                return true;
            }
            if (c < 0x20 || c > 0x7E || c == '\\') return false;
            ++m_at;
        }
        return false;
    }
    bool text(QString& out) {
        std::string_view s;
        if (!text(s)) return false;
        out = QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
        return true;
    }
    // The same, sharing one QString per distinct text of the run (lane names, the account).
    bool sharedText(QString& out, std::vector<std::pair<std::string, QString>>& seen) {
        std::string_view s;
        if (!text(s)) return false;
        for (const auto& [bytes, string] : seen) {
            if (sameBytes(bytes, s)) {
                out = string;
                return true;
            }
        }
        out = QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
        if (seen.size() < 16) seen.emplace_back(std::string(s), out);
        return true;
    }
    // A whole number that fits 64 bits, without fraction or exponent.
    [[gnu::always_inline]] bool whole(std::int64_t& out) {
        const std::size_t begin = m_at;
        take('-');
        const std::size_t digits = m_at;
        while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9') ++m_at;
        const std::size_t count = m_at - digits;
        if (count == 0 || count > 19 || (count > 1 && m_text[digits] == '0') || followsNumber()) return false;
        if (count == 19) return std::from_chars(m_text.data() + begin, m_text.data() + m_at, out).ec == std::errc();
        std::int64_t value = 0;  // 18 digits cannot overflow
        for (std::size_t k = digits; k < m_at; ++k) value = value * 10 + (m_text[k] - '0');
        out = digits == begin ? value : -value;
        return true;
    }
    // A JSON number without exponent, its whole part at most 15 digits.
    bool number(double& out) {
        const std::size_t begin = m_at;
        take('-');
        const std::size_t digits = m_at;
        while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9') ++m_at;
        const std::size_t count = m_at - digits;
        if (count == 0 || count > 15 || (count > 1 && m_text[digits] == '0')) return false;
        const bool fraction = take('.');
        if (fraction) {
            const std::size_t fractionDigits = m_at;
            while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9') ++m_at;
            if (m_at == fractionDigits) return false;
        }
        if (followsNumber()) return false;
        const char* first = m_text.data() + begin;
        const char* last = m_text.data() + m_at;
        if (!fraction) {
            // Read as the integer it is, as the JSON parser does ("-0" is 0); 15 digits
            // cannot overflow.
            std::int64_t whole = 0;
            for (std::size_t k = digits; k < m_at; ++k) whole = whole * 10 + (m_text[k] - '0');
            out = static_cast<double>(digits == begin ? whole : -whole);
            return true;
        }
        const auto result = std::from_chars(first, last, out);
        return result.ec == std::errc() && result.ptr == last && std::isfinite(out);
    }
    bool boolean(bool& out) {
        if (m_text.substr(m_at, 4) == "true") {
            m_at += 4;
            out = true;
            return true;
        }
        if (m_text.substr(m_at, 5) == "false") {
            m_at += 5;
            out = false;
            return true;
        }
        return false;
    }

private:
    // Characters that would make the number other than plain.
    bool followsNumber() const {
        if (m_at == m_text.size()) return false;
        const char c = m_text[m_at];
        return c == '.' || c == 'e' || c == 'E' || (c >= '0' && c <= '9');
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

}  // namespace

std::optional<Row> readPlainRowText(std::string_view text) { return RowTextReader().readPlain(text); }

std::optional<Row> readRowText(std::string_view text) { return RowTextReader().read(text); }

std::optional<Row> RowTextReader::readPlain(std::string_view text) {
    // The keys in the order the store writes them; each is looked for from the one after the last.
    enum Key : unsigned { account, championId, cs, duration, gameId, items, kda, played, position, queueId, win, keys };
    static constexpr std::string_view names[keys] = {"account", "championId", "cs",       "duration",
                                                     "gameId",  "items",      "kda",      "played",
                                                     "position", "queueId",   "win"};
    constexpr unsigned required = (1u << championId) | (1u << cs) | (1u << duration) | (1u << gameId) |
                                  (1u << items) | (1u << kda) | (1u << position) | (1u << win);
    static const KeyPattern patterns[keys] = {
        KeyPattern(names[account]), KeyPattern(names[championId]), KeyPattern(names[cs]),
        KeyPattern(names[duration]), KeyPattern(names[gameId]), KeyPattern(names[items]),
        KeyPattern(names[kda]), KeyPattern(names[played]), KeyPattern(names[position]),
        KeyPattern(names[queueId]), KeyPattern(names[win]),
    };
    PlainReader in(text);
    Row row;
    unsigned seen = 0;
    unsigned next = 0;
    if (!in.take('{')) return std::nullopt;
    if (!in.take('}')) {
        do {
            unsigned key = next;
            if (!in.key(patterns[next])) {
                std::string_view name;
                if (!in.text(name) || !in.take(':')) return std::nullopt;
                for (unsigned tried = 1; !sameBytes(names[key], name); ++tried) {
                    if (tried == keys) return std::nullopt;  // a key the row does not have
                    key = (key + 1) % keys;
                }
            }
            if (seen & (1u << key)) return std::nullopt;
            seen |= 1u << key;
            next = (key + 1) % keys;
            bool ok = false;
            switch (key) {
            case account: {
                QString v;
                ok = in.sharedText(v, m_texts);
                row.account = std::move(v);
                break;
            }
            case championId: ok = in.whole(row.championId); break;
            case cs: ok = in.whole(row.cs); break;
            case duration: ok = in.whole(row.duration); break;
            case gameId: ok = in.whole(row.gameId); break;
            case items:
                ok = in.take('[');
                row.items.reserve(7);
                if (ok && !in.take(']')) {
                    do {
                        std::int64_t v = 0;
                        ok = in.whole(v);
                        row.items.push_back(v);
                    } while (ok && in.take(','));
                    ok = ok && in.take(']');
                }
                break;
            case kda: ok = in.text(row.kda); break;
            case played: {
                double v = 0;
                ok = in.number(v);
                row.played = Date{v};
                break;
            }
            case position: ok = in.sharedText(row.position, m_texts); break;
            case queueId: {
                std::int64_t v = 0;
                ok = in.whole(v);
                row.queueId = v;
                break;
            }
            case win: ok = in.boolean(row.win); break;
            case keys: break;
            }
            if (!ok) return std::nullopt;
        } while (in.take(','));
        if (!in.take('}')) return std::nullopt;
    }
    if (!in.atEnd() || (seen & required) != required) return std::nullopt;
    return row;
}

std::optional<Row> RowTextReader::read(std::string_view text) {
    if (auto row = readPlain(text)) return row;
    const auto parsed = json::parse(text);
    return parsed ? json::tryDecode<Row>(*parsed) : std::nullopt;
}

}  // namespace tovlin::records::store
