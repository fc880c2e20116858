// A stored game row from its JSON text: the compact form read directly, anything else strictly.
#include "records/match_store_row_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tovlin::records::store {
namespace {

// Byte equality of two short texts, without a call.
bool sameBytes(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// Up to sixteen bytes compared at once (the words as a little-endian load reads them).
struct Literal {
    std::uint64_t word[2] = {};
    std::uint64_t mask[2] = {};
    std::size_t size = 0;

    constexpr explicit Literal(std::string_view bytes) : size(bytes.size()) {
        for (std::size_t i = 0; i < bytes.size() && i < 16; ++i) {
            const unsigned shift = 8 * (i % 8);
            word[i / 8] |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << shift;
            mask[i / 8] |= std::uint64_t{0xFF} << shift;
        }
    }
};

// A key with its quotes and colon ("\"cs\":"); the name is at most thirteen bytes.
struct KeyPattern : Literal {
    constexpr explicit KeyPattern(std::string_view name) : Literal(quoted(name)) {}

private:
    struct Quoted {
        char bytes[16] = {};
        std::size_t size = 0;
        constexpr operator std::string_view() const { return std::string_view(bytes, size); }
    };
    static constexpr Quoted quoted(std::string_view name) {
        Quoted q;
        q.bytes[0] = '"';
        for (std::size_t i = 0; i < name.size(); ++i) q.bytes[i + 1] = name[i];
        q.bytes[name.size() + 1] = '"';
        q.bytes[name.size() + 2] = ':';
        q.size = name.size() + 3;
        return q;
    }
};
static_assert(std::endian::native == std::endian::little);

// Distinct short texts one read keeps; a history with more makes the rest unshared.
constexpr std::size_t maxShortTexts = 4096;

std::size_t slotOf(std::uint64_t bytes) { return static_cast<std::size_t>((bytes * 0x9E3779B97F4A7C15ULL) >> 32); }

bool isDigit(char c) { return static_cast<unsigned char>(c - '0') <= 9; }

// The value of eight digit values (0 to 9) in the bytes of a little-endian word, the first
// (most significant) in the lowest byte.
[[gnu::always_inline]] inline std::uint64_t eightDigits(std::uint64_t d) {
    d = d * 10 + (d >> 8);  // pairs
    constexpr std::uint64_t mask = 0x000000FF000000FFULL;
    constexpr std::uint64_t hundreds = 100 + (1000000ULL << 32);
    constexpr std::uint64_t ones = 1 + (10000ULL << 32);
    return (((d & mask) * hundreds) + (((d >> 16) & mask) * ones)) >> 32;
}

// The run of digits from `p`: where it ends, and its value in `value` (wrapped past 19
// digits). Eight bytes at a time while the text has them.
[[gnu::always_inline]] inline const char* digitRun(const char* p, const char* end, std::uint64_t& value) {
    static constexpr std::uint64_t scale[9] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    value = 0;
    while (end - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        const std::uint64_t d = word - 0x3030303030303030ULL;
        // A byte's high bit for each byte that is no digit; the lowest one ends the run.
        const std::uint64_t other = (d | (d + 0x7676767676767676ULL)) & 0x8080808080808080ULL;
        const unsigned count = other ? static_cast<unsigned>(std::countr_zero(other)) / 8 : 8;
        if (count == 0) return p;
        value = value * scale[count] + eightDigits(count == 8 ? d : d << (8 * (8 - count)));
        p += count;
        if (count < 8) return p;
    }
    for (; p != end && isDigit(*p); ++p) value = value * 10 + static_cast<unsigned char>(*p - '0');
    return p;
}

// The readers of single values are inlined into the row's loop, so the position stays in a
// register.
class PlainReader {
public:
    explicit PlainReader(std::string_view text) : m_at(text.data()), m_end(text.data() + text.size()) {}

    bool atEnd() const { return m_at == m_end; }
    [[gnu::always_inline]] bool take(char c) {
        if (m_at != m_end && *m_at == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    // The bytes of `pattern` when they stand here; for a key, the key that text() and
    // take(':') would read.
    [[gnu::always_inline]] bool literal(const Literal& pattern) {
        const auto left = static_cast<std::size_t>(m_end - m_at);
        if (left < 16) {
            if (left < pattern.size) return false;
            for (std::size_t i = 0; i < pattern.size; ++i) {
                const auto expected = static_cast<char>(pattern.word[i / 8] >> (8 * (i % 8)));
                if (m_at[i] != expected) return false;
            }
        } else {
            std::uint64_t here[2];
            std::memcpy(here, m_at, 16);
            if (((here[0] ^ pattern.word[0]) & pattern.mask[0]) | ((here[1] ^ pattern.word[1]) & pattern.mask[1]))
                return false;
        }
        m_at += pattern.size;
        return true;
    }
    // A string of printable ASCII without escapes.
    [[gnu::always_inline]] bool text(std::string_view& out) {
        if (!take('"')) return false;
        const char* begin = m_at;
#if defined(__SSE2__)
        // A text shorter than sixteen bytes is found and checked in one block, without a
        // branch per byte.
        if (m_end - begin >= 16) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(begin));
            const auto quotes = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8('"'))));
            if (quotes) {
                const auto size = static_cast<unsigned>(std::countr_zero(quotes));
                // Signed bytes: those from 0x80 up are below 0x20 too.
                const __m128i other = _mm_or_si128(_mm_cmplt_epi8(block, _mm_set1_epi8(0x20)),
                                                   _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8(0x7F)),
                                                                _mm_cmpeq_epi8(block, _mm_set1_epi8('\\'))));
                if (static_cast<unsigned>(_mm_movemask_epi8(other)) & ((1u << size) - 1)) return false;
                out = std::string_view(begin, size);
                m_at = begin + size + 1;
                return true;
            }
        }
#endif
        for (const char* p = begin; p != m_end; ++p) {
            const char c = *p;
            if (c == '"') {
                out = std::string_view(begin, static_cast<std::size_t>(p - begin));
                m_at = p + 1;
                return true;
            }
            if (static_cast<unsigned char>(c - 0x20) > 0x7E - 0x20 || c == '\\') return false;
        }
        return false;
    }
    // The same as a QString, one shared per distinct text of the run (lane names, scores,
    // the account).
    [[gnu::always_inline]] bool sharedText(QString& out, TextCache& seen) {
        std::string_view s;
        if (!text(s)) return false;
        out = seen.text(s, m_end);
        return true;
    }
    // A whole number that fits 64 bits, without fraction or exponent.
    [[gnu::always_inline]] bool whole(std::int64_t& out) {
        const char* begin = m_at;
        const bool negative = take('-');
        const char* digits = m_at;
        std::uint64_t value = 0;  // wraps only past 19 digits, which are refused
        const char* p = digitRun(digits, m_end, value);
        const auto count = static_cast<std::size_t>(p - digits);
        m_at = p;
        if (count == 0 || count > 19 || (count > 1 && *digits == '0') || followsNumber()) return false;
        if (count == 19) return std::from_chars(begin, p, out).ec == std::errc();
        out = negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
        return true;
    }
    // A JSON number without exponent, its whole part at most 15 digits.
    [[gnu::always_inline]] bool number(double& out) {
        const char* begin = m_at;
        const bool negative = take('-');
        const char* digits = m_at;
        std::uint64_t whole = 0;  // 15 digits cannot overflow
        const char* p = digitRun(digits, m_end, whole);
        const auto count = static_cast<std::size_t>(p - digits);
        m_at = p;
        if (count == 0 || count > 15 || (count > 1 && *digits == '0')) return false;
        const bool fraction = take('.');
        if (fraction) {
            const char* fractionDigits = m_at;
            while (m_at != m_end && isDigit(*m_at)) ++m_at;
            if (m_at == fractionDigits) return false;
        }
        if (followsNumber()) return false;
        if (!fraction) {
            // Read as the integer it is, as the JSON parser does ("-0" is 0).
            const auto value = static_cast<std::int64_t>(whole);
            out = static_cast<double>(negative ? -value : value);
            return true;
        }
        const auto result = std::from_chars(begin, m_at, out);
        return result.ec == std::errc() && result.ptr == m_at && std::isfinite(out);
    }
    [[gnu::always_inline]] bool boolean(bool& out) {
        const auto left = m_end - m_at;
        if (left >= 4 && std::memcmp(m_at, "true", 4) == 0) {
            m_at += 4;
            out = true;
            return true;
        }
        if (left >= 5 && std::memcmp(m_at, "false", 5) == 0) {
            m_at += 5;
            out = false;
            return true;
        }
        return false;
    }

private:
    // Characters that would make the number other than plain.
    bool followsNumber() const {
        if (m_at == m_end) return false;
        const char c = *m_at;
        return c == '.' || c == 'e' || c == 'E' || isDigit(c);
    }

    const char* m_at;
    const char* m_end;
};

// The keys in the order the store writes them; each is looked for from the one after the last.
enum Key : unsigned { account, championId, cs, duration, gameId, items, kda, played, position, queueId, win, keys };
constexpr std::string_view names[keys] = {"account", "championId", "cs",       "duration", "gameId", "items",
                                          "kda",     "played",     "position", "queueId",  "win"};
constexpr unsigned required = (1u << championId) | (1u << cs) | (1u << duration) | (1u << gameId) |
                              (1u << items) | (1u << kda) | (1u << position) | (1u << win);

constexpr KeyPattern patterns[keys] = {
    KeyPattern(names[account]), KeyPattern(names[championId]), KeyPattern(names[cs]),
    KeyPattern(names[duration]), KeyPattern(names[gameId]), KeyPattern(names[items]),
    KeyPattern(names[kda]), KeyPattern(names[played]), KeyPattern(names[position]),
    KeyPattern(names[queueId]), KeyPattern(names[win]),
};

// "[1,2,3]" into `out`, which grows once to its size.
template <class List>
[[gnu::always_inline]] inline bool readItems(PlainReader& in, List& out) {
    if (!in.take('[')) return false;
    out.clear();
    if (in.take(']')) return true;
    // A vector's and the slots' append of a range.
    const auto append = [&out](const std::int64_t* from, const std::int64_t* to) {
        if constexpr (std::is_same_v<List, client::ItemSlots>) {
            out.append(from, static_cast<qsizetype>(to - from));
        } else {
            out.assign(from, to);
        }
    };
    std::int64_t first[8];
    std::size_t count = 0;
    bool ok = true;
    do {
        std::int64_t v = 0;
        ok = in.whole(v);
        if (count < std::size(first)) {
            first[count++] = v;
        } else {
            if (out.empty()) append(first, first + count);
            out.push_back(v);
        }
    } while (ok && in.take(','));
    if (out.empty()) append(first, first + count);
    return ok && in.take(']');
}

// The keys of the written form with what stands before them.
constexpr Literal firstAccount{"\"account\":"};
constexpr Literal firstChampionId{"\"championId\":"};
constexpr Literal nextCs{",\"cs\":"};
constexpr Literal nextDuration{",\"duration\":"};
constexpr Literal nextGameId{",\"gameId\":"};
constexpr Literal nextItems{",\"items\":"};
constexpr Literal nextKda{",\"kda\":"};
constexpr Literal nextPlayed{",\"played\":"};
constexpr Literal nextPosition{",\"position\":"};
constexpr Literal nextQueueId{",\"queueId\":"};
constexpr Literal nextWin{",\"win\":"};

// The account of the plain form: kept in a row, checked only for a recent game.
template <class Target>
[[gnu::always_inline]] inline bool readAccount(PlainReader& in, Target& out, TextCache& texts) {
    if constexpr (std::is_same_v<Target, Row>) {
        QString v;
        const bool ok = in.sharedText(v, texts);
        out.account = std::move(v);
        return ok;
    } else {
        std::string_view v;
        return in.text(v);
    }
}

// The plain form exactly as the store writes it: every key in order, each once, the optional
// ones (account, played, queueId) perhaps left out. False for any other text, which
// readPlainInto then reads; the target is then partly written.
template <class Target>
bool readWritten(std::string_view text, Target& out, TextCache& texts) {
    PlainReader in(text);
    if (!in.take('{')) return false;
    const bool hasAccount = in.literal(firstAccount);
    if (hasAccount && (!readAccount(in, out, texts) || !in.take(','))) return false;
    std::int64_t gameId = 0;
    std::int64_t queueId = 0;
    double played = 0;
    if (!in.literal(firstChampionId) || !in.whole(out.championId)) return false;
    if (!in.literal(nextCs) || !in.whole(out.cs)) return false;
    if (!in.literal(nextDuration) || !in.whole(out.duration)) return false;
    if (!in.literal(nextGameId) || !in.whole(gameId)) return false;
    out.gameId = gameId;
    if (!in.literal(nextItems) || !readItems(in, out.items)) return false;
    if (!in.literal(nextKda) || !in.sharedText(out.kda, texts)) return false;
    if (in.literal(nextPlayed)) {
        if (!in.number(played)) return false;
        out.played = Date{played};
    }
    if (!in.literal(nextPosition) || !in.sharedText(out.position, texts)) return false;
    if (in.literal(nextQueueId)) {
        if (!in.whole(queueId)) return false;
        out.queueId = queueId;
    }
    if (!in.literal(nextWin) || !in.boolean(out.win)) return false;
    return in.take('}') && in.atEnd();
}

// The plain form read into a row, or into a recent game as `Row::recentGame` makes it (the
// account checked, not kept). False for any other text, the target then partly written.
template <class Target>
bool readPlainInto(std::string_view text, Target& out, TextCache& texts) {
    PlainReader in(text);
    unsigned seen = 0;
    unsigned next = 0;
    if (!in.take('{')) return false;
    if (!in.take('}')) {
        do {
            unsigned key = next;
            if (!in.literal(patterns[next])) {
                std::string_view name;
                if (!in.text(name) || !in.take(':')) return false;
                for (unsigned tried = 1; !sameBytes(names[key], name); ++tried) {
                    if (tried == keys) return false;  // a key the row does not have
                    key = (key + 1) % keys;
                }
            }
            if (seen & (1u << key)) return false;
            seen |= 1u << key;
            next = (key + 1) % keys;
            bool ok = false;
            switch (key) {
            case account: ok = readAccount(in, out, texts); break;
            case championId: ok = in.whole(out.championId); break;
            case cs: ok = in.whole(out.cs); break;
            case duration: ok = in.whole(out.duration); break;
            case gameId: {
                std::int64_t v = 0;
                ok = in.whole(v);
                out.gameId = v;
                break;
            }
            case items: ok = readItems(in, out.items); break;
            case kda: ok = in.sharedText(out.kda, texts); break;
            case played: {
                double v = 0;
                ok = in.number(v);
                out.played = Date{v};
                break;
            }
            case position: ok = in.sharedText(out.position, texts); break;
            case queueId: {
                std::int64_t v = 0;
                ok = in.whole(v);
                out.queueId = v;
                break;
            }
            case win: ok = in.boolean(out.win); break;
            case keys: break;
            }
            if (!ok) return false;
        } while (in.take(','));
        if (!in.take('}')) return false;
    }
    return in.atEnd() && (seen & required) == required;
}

}  // namespace

QString TextCache::text(std::string_view bytes, const char* readable) {
    const auto made = [&] { return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())); };
    if (bytes.size() <= 8) {
        std::uint64_t word = 0;
        if (readable - bytes.data() >= 8) {
            std::memcpy(&word, bytes.data(), 8);
            if (bytes.size() < 8) word &= (std::uint64_t{1} << (8 * bytes.size())) - 1;
        } else {
            std::memcpy(&word, bytes.data(), bytes.size());
        }
        const auto size = static_cast<std::int32_t>(bytes.size());
        if (m_short.empty()) grow();
        const std::size_t mask = m_short.size() - 1;
        for (std::size_t at = slotOf(word);; ++at) {
            Short& slot = m_short[at & mask];
            if (slot.size == size && slot.bytes == word) return m_shortTexts[slot.text];
            if (slot.size < 0) {
                if (m_shortTexts.size() >= maxShortTexts) return made();
                slot = Short{word, size, static_cast<std::uint32_t>(m_shortTexts.size())};
                const QString& text = m_shortTexts.emplace_back(made());
                if (m_shortTexts.size() * 2 > m_short.size()) grow();
                return text;
            }
        }
    }
    for (const auto& [seen, string] : m_long) {
        if (sameBytes(seen, bytes)) return string;
    }
    QString text = made();
    if (m_long.size() < 16) m_long.emplace_back(std::string(bytes), text);
    return text;
}

void TextCache::grow() {
    const std::size_t size = std::max<std::size_t>(64, m_short.size() * 2);
    std::vector<Short> old = std::exchange(m_short, std::vector<Short>(size));
    const std::size_t mask = size - 1;
    for (const Short& slot : old) {
        if (slot.size < 0) continue;
        std::size_t at = slotOf(slot.bytes);
        while (m_short[at & mask].size >= 0) ++at;
        m_short[at & mask] = slot;
    }
}

std::optional<Row> readPlainRowText(std::string_view text) { return RowTextReader().readPlain(text); }

std::optional<Row> readRowText(std::string_view text) { return RowTextReader().read(text); }

std::optional<Row> RowTextReader::readPlain(std::string_view text) {
    std::optional<Row> row(std::in_place);
    if (readWritten(text, *row, m_texts)) return row;
    *row = Row();
    if (!readPlainInto(text, *row, m_texts)) return std::nullopt;
    return row;
}

bool RowTextReader::readPlainGame(std::string_view text, client::RecentGame& game) {
    if (readWritten(text, game, m_texts)) return true;
    game = client::RecentGame();
    return readPlainInto(text, game, m_texts);
}

std::optional<Row> RowTextReader::read(std::string_view text) {
    if (auto row = readPlain(text)) return row;
    const auto parsed = json::parse(text);
    return parsed ? json::tryDecode<Row>(*parsed) : std::nullopt;
}

}  // namespace tovlin::records::store
