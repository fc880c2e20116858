#include "gamedata/clean_description.h"

#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tovlin::gamedata {

namespace {

bool isWhite(QChar c) { return c.isSpace() || c == QChar(0x2028) || c == QChar(0x2029); }

bool isPunctuation(char16_t u) { return u == u'.' || u == u',' || u == u';' || u == u':' || u == u'!'; }

bool isAsciiLetter(char16_t u) { return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z'); }
bool isDigit(char16_t u) { return u >= u'0' && u <= u'9'; }
bool isHexDigit(char16_t u) { return isDigit(u) || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F'); }

// The text is read as UTF-16 (char16_t) or UTF-8 (unsigned char) units: the mark-up is ASCII,
// the same units in both.

// The length of the line-break tag ("<br>" or "<br/>") at i, or 0.
template <class Unit>
qsizetype breakTagAt(const Unit* s, qsizetype n, qsizetype i) {
    if (n - i < 4 || s[i] != u'<' || s[i + 1] != u'b' || s[i + 2] != u'r') return 0;
    if (s[i + 3] == u'>') return 4;
    if (s[i + 3] == u'/' && i + 4 < n && s[i + 4] == u'>') return 5;
    return 0;
}

// The length of the entity ("&#x41;", "&#65;", "&amp;") at i, or 0.
template <class Unit>
qsizetype entityAt(const Unit* s, qsizetype n, qsizetype i) {
    qsizetype j = i + 1;
    if (j < n && s[j] == u'#') {
        ++j;
        if (j < n && (s[j] == u'x' || s[j] == u'X') && j + 1 < n && isHexDigit(s[j + 1])) {
            ++j;
            while (j < n && isHexDigit(s[j])) ++j;
        } else {
            const qsizetype digits = j;
            while (j < n && isDigit(s[j])) ++j;
            if (j == digits) return 0;
        }
    } else {
        const qsizetype letters = j;
        while (j < n && isAsciiLetter(s[j])) ++j;
        if (j == letters) return 0;
    }
    return j < n && s[j] == u';' ? j + 1 - i : 0;
}

#if defined(__SSE2__)
// Bit k of the mask: unit k of the block at `s` is `c` (one bit per unit).
unsigned unitsEqual(const char16_t* s, char16_t c) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i hit = _mm_packs_epi16(_mm_cmpeq_epi16(v, _mm_set1_epi16(static_cast<short>(c))), _mm_setzero_si128());
    return static_cast<unsigned>(_mm_movemask_epi8(hit));
}
unsigned unitsEqual(const unsigned char* s, char16_t c) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(c)))));
}
template <class Unit>
constexpr qsizetype blockUnits = 16 / sizeof(Unit);
#endif

// The first ">" at or after `k`, or `n`. Tags are short: an inline search beats a search call
// per tag.
template <class Unit>
qsizetype nextClose(const Unit* text, qsizetype k, qsizetype n) {
#if defined(__SSE2__)
    for (; k + blockUnits<Unit> <= n; k += blockUnits<Unit>)
        if (const unsigned mask = unitsEqual(text + k, u'>')) return k + __builtin_ctz(mask);
#endif
    while (k < n && text[k] != u'>') ++k;
    return k;
}

// Where the tag opened at `open` closes: the first ">" after it that does not end a line-break
// tag begun after `open`; -1 when there is none.
template <class Unit>
qsizetype tagEnd(const Unit* s, qsizetype n, qsizetype open) {
    for (qsizetype k = nextClose(s, open + 1, n); k < n; k = nextClose(s, k + 1, n)) {
        const bool endsBreak =
            (k - 3 > open && breakTagAt(s, n, k - 3) == 4) || (k - 4 > open && breakTagAt(s, n, k - 4) == 5);
        if (!endsBreak) return k;
    }
    return -1;
}

// The units that stop a run of plain characters: blank, tab, "<", "&"; in UTF-8 also any byte
// beyond ASCII, which is decoded on its own.
bool stopsRun(char16_t u) { return u == u'<' || u == u'&' || u == u' ' || u == u'\t'; }
bool stopsRun(unsigned char u) { return u >= 0x80 || stopsRun(char16_t{u}); }

// What the text becomes after tags and entities, fed in order: runs of blanks and tabs become
// one blank, blanks next to a line break and before ".,;:!" go. No input unit gives more than
// one output character (a blank written is one held back), so the output fits in a buffer of
// the input's size.
class Spacing {
public:
    explicit Spacing(char16_t* buffer) : m_begin(buffer), m_at(buffer) {}

    void put(QChar c) {
        const char16_t u = c.unicode();
        if (u == u' ' || u == u'\t')
            holdBlank();
        else
            putOther(u);
    }
    void put(QStringView text) {
        for (QChar c : text) put(c);
    }
    void holdBlank() { m_blank = true; }
    // Any character but a blank or a tab.
    void putOther(char16_t u) {
        if (m_blank) {
            // A blank at the very start is trimmed anyway: it is not written.
            if (!m_afterBreak && u != u'\n' && !isPunctuation(u) && m_at != m_begin) *m_at++ = u' ';
            m_blank = false;
        }
        m_afterBreak = u == u'\n';
        *m_at++ = u;
    }

    // The characters of in[i..) up to the first unit that stops a run (or the end), in[i]
    // being any character but a blank or a tab; returns where they stop. The first one settles
    // a held blank; the rest are copied as they are, a block at a time where the text is long
    // enough (what is written never runs ahead of what is read, so a block stays inside the
    // buffer). A single blank between two characters, neither of them a line break and the
    // second no punctuation, is written as it is and the run goes on.
    template <class Unit>
    qsizetype putRun(const Unit* in, qsizetype i, qsizetype n) {
        putOther(in[i++]);
#if defined(__SSE2__)
        for (; i + blockUnits<Unit> <= n; i += blockUnits<Unit>, m_at += blockUnits<Unit>) {
            unsigned stop = copyBlock(in + i);
            while (stop && keptBlank(in, i + __builtin_ctz(stop), n)) stop &= stop - 1;
            if (stop) {
                const int k = __builtin_ctz(stop);
                i += k;
                m_at += k;
                m_afterBreak = in[i - 1] == u'\n';
                return i;
            }
        }
#endif
        for (; i < n && (!stopsRun(in[i]) || keptBlank(in, i, n)); ++i) *m_at++ = in[i];
        m_afterBreak = in[i - 1] == u'\n';
        return i;
    }

    // The text written, trimmed of white space at both ends; a trailing blank was never written.
    [[nodiscard]] QString take() const {
        qsizetype begin = 0, end = m_at - m_begin;
        while (begin < end && isWhite(QChar(m_begin[begin]))) ++begin;
        while (end > begin && isWhite(QChar(m_begin[end - 1]))) --end;
        return QString(reinterpret_cast<const QChar*>(m_begin + begin), end - begin);
    }

private:
    // Whether in[j], which follows a character of a run, is a blank that stays as it is.
    template <class Unit>
    static bool keptBlank(const Unit* in, qsizetype j, qsizetype n) {
        if (in[j] != u' ' || j + 1 == n || in[j - 1] == u'\n') return false;
        const Unit next = in[j + 1];
        return !stopsRun(next) && next != u'\n' && !isPunctuation(next);
    }

#if defined(__SSE2__)
    // Writes the block at `in` as characters at m_at; bit k of the result is set when unit k
    // stops a run.
    unsigned copyBlock(const char16_t* in) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(m_at), v);
        const __m128i stop = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16(u'<')), _mm_cmpeq_epi16(v, _mm_set1_epi16(u'&'))),
            _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16(u' ')), _mm_cmpeq_epi16(v, _mm_set1_epi16(u'\t'))));
        return static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(stop, _mm_setzero_si128())));
    }
    unsigned copyBlock(const unsigned char* in) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const __m128i zero = _mm_setzero_si128();
        _mm_storeu_si128(reinterpret_cast<__m128i*>(m_at), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(m_at + 8), _mm_unpackhi_epi8(v, zero));
        const __m128i stop = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('<')), _mm_cmpeq_epi8(v, _mm_set1_epi8('&'))),
            _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\t'))));
        // The top bit of a byte beyond ASCII is set: it stops the run too.
        return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(stop, v)));
    }
#endif

    char16_t* m_begin;
    char16_t* m_at;
    bool m_blank = false;
    bool m_afterBreak = false;
};

// The plain text of decodeEntity.
struct Plain {
    QString text;
    void put(QChar c) { text += c; }
    void put(QStringView s) { text += s; }
};

// Puts the replacement of the entity.
template <class Out>
void putEntity(QStringView entity, Out& out) {
    const QStringView inner = entity.mid(1, entity.size() - 2);
    if (inner.startsWith(u'#')) {
        bool ok = false;
        uint code = 0;
        if (inner.startsWith(u"#x") || inner.startsWith(u"#X"))
            code = inner.mid(2).toUInt(&ok, 16);
        else
            code = inner.mid(1).toUInt(&ok, 10);
        // NUL is left as written: it would cut the text short for many readers.
        if (ok && code != 0 && code < 0x110000 && (code < 0xD800 || code > 0xDFFF)) {
            const char32_t c = code;
            if (QChar::requiresSurrogates(c)) {
                out.put(QChar(QChar::highSurrogate(c)));
                out.put(QChar(QChar::lowSurrogate(c)));
            } else {
                out.put(QChar(static_cast<char16_t>(c)));
            }
            return;
        }
        out.put(entity);
        return;
    }
    if (inner == u"nbsp") return out.put(QChar(0x00A0));
    if (inner == u"lt") return out.put(QChar(u'<'));
    if (inner == u"gt") return out.put(QChar(u'>'));
    if (inner == u"quot") return out.put(QChar(u'"'));
    if (inner == u"apos") return out.put(QChar(u'\''));
    if (inner == u"amp") return out.put(QChar(u'&'));
    out.put(entity);
}

void putEntityAt(const char16_t* s, qsizetype at, qsizetype length, Spacing& out) {
    putEntity(QStringView(s + at, length), out);
}
// An entity is ASCII: its bytes are its characters.
void putEntityAt(const unsigned char* s, qsizetype at, qsizetype length, Spacing& out) {
    putEntity(QString::fromLatin1(reinterpret_cast<const char*>(s + at), length), out);
}

// The length of the well-formed UTF-8 sequence beyond ASCII at s[i], its code point in `code`;
// 0 for anything else.
qsizetype sequenceAt(const unsigned char* s, qsizetype n, qsizetype i, char32_t& code) {
    const unsigned char lead = s[i];
    qsizetype length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (n - i < length) return 0;
    for (qsizetype k = 1; k < length; ++k) {
        const unsigned char b = s[i + k];
        if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF)) return 0;
        code = (code << 6) | (b & 0x3F);
    }
    return length;
}

// The clean-up of s[0..n) into `out`; false (for UTF-8) at a byte sequence it does not decode.
template <class Unit>
bool clean(const Unit* in, qsizetype n, Spacing& out) {
    bool closeAhead = true;  // false once a tag search found no ">" up to the end
    for (qsizetype i = 0; i < n;) {
        const Unit u = in[i];
        switch (u) {
        case u'<':
            if (const qsizetype br = breakTagAt(in, n, i)) {
                out.putOther(u'\n');
                i += br;
                continue;
            }
            if (closeAhead) {
                const qsizetype j = tagEnd(in, n, i);
                if (j < 0) {
                    closeAhead = false;
                } else if (j > i + 1) {
                    out.holdBlank();
                    i = j + 1;
                    continue;
                }
            }
            break;
        case u'&':
            if (const qsizetype length = entityAt(in, n, i)) {
                putEntityAt(in, i, length, out);
                i += length;
                continue;
            }
            break;
        case u' ':
        case u'\t':
            out.holdBlank();
            ++i;
            continue;
        default: break;
        }
        if constexpr (sizeof(Unit) == 1) {
            if (u >= 0x80) {
                char32_t code = 0;
                const qsizetype length = sequenceAt(in, n, i, code);
                if (length == 0) return false;
                if (QChar::requiresSurrogates(code)) {
                    out.putOther(QChar::highSurrogate(code));
                    out.putOther(QChar::lowSurrogate(code));
                } else {
                    out.putOther(static_cast<char16_t>(code));
                }
                i += length;
                continue;
            }
        }
        i = out.putRun(in, i, n);
    }
    return true;
}

// Written to a buffer kept from one text to the next, then copied at its own size: the
// mark-up is much of a description, and the tables keep every text. Never empty, so an empty
// result is an empty text rather than a null one.
char16_t* bufferFor(qsizetype units) {
    thread_local std::vector<char16_t> buffer;
    if (buffer.size() <= static_cast<std::size_t>(units)) buffer.resize(static_cast<std::size_t>(units) + 1);
    return buffer.data();
}

}  // namespace

QString decodeEntity(QStringView entity) {
    if (entity.size() < 3 || entity.front() != QLatin1Char('&') || entity.back() != QLatin1Char(';'))
        return entity.toString();
    Plain out;
    putEntity(entity, out);
    return out.text;
}

// One pass with the result of the clean-up in steps: line-break tags become line breaks, any
// other tag one blank (a tag runs from "<" to the next ">" outside a line-break tag, with at
// least one character between), then entities are decoded, then the spacing is tidied.
QString cleanDescription(const QString& text) {
    const QStringView s(text);
    Spacing out(bufferFor(s.size()));
    clean(s.utf16(), s.size(), out);
    return out.take();
}

// Read straight from the bytes; a text that is not plain well-formed UTF-8 (a byte order mark
// first, a sequence the reader does not decode) is converted first, as a QString would be.
QString cleanDescription(std::string_view utf8) {
    const auto* const in = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto n = static_cast<qsizetype>(utf8.size());
    const bool bom = n >= 3 && in[0] == 0xEF && in[1] == 0xBB && in[2] == 0xBF;
    if (!bom) {
        Spacing out(bufferFor(n));
        if (clean(in, n, out)) return out.take();
    }
    return cleanDescription(QString::fromUtf8(utf8.data(), n));
}

}  // namespace tovlin::gamedata
