#include "gamedata/clean_description.h"

#include <vector>

namespace tovlin::gamedata {

namespace {

bool isWhite(QChar c) { return c.isSpace() || c == QChar(0x2028) || c == QChar(0x2029); }

bool isPunctuation(QChar c) {
    const char16_t u = c.unicode();
    return u == u'.' || u == u',' || u == u';' || u == u':' || u == u'!';
}

bool isAsciiLetter(char16_t u) { return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z'); }
bool isDigit(char16_t u) { return u >= u'0' && u <= u'9'; }
bool isHexDigit(char16_t u) { return isDigit(u) || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F'); }

// The length of the line-break tag ("<br>" or "<br/>") at i, or 0.
qsizetype breakTagAt(QStringView s, qsizetype i) {
    if (s.size() - i < 4 || s[i] != u'<' || s[i + 1] != u'b' || s[i + 2] != u'r') return 0;
    if (s[i + 3] == u'>') return 4;
    if (s[i + 3] == u'/' && i + 4 < s.size() && s[i + 4] == u'>') return 5;
    return 0;
}

// The length of the entity ("&#x41;", "&#65;", "&amp;") at i, or 0.
qsizetype entityAt(QStringView s, qsizetype i) {
    qsizetype j = i + 1;
    const qsizetype n = s.size();
    if (j < n && s[j] == u'#') {
        ++j;
        if (j < n && (s[j] == u'x' || s[j] == u'X') && j + 1 < n && isHexDigit(s[j + 1].unicode())) {
            ++j;
            while (j < n && isHexDigit(s[j].unicode())) ++j;
        } else {
            const qsizetype digits = j;
            while (j < n && isDigit(s[j].unicode())) ++j;
            if (j == digits) return 0;
        }
    } else {
        const qsizetype letters = j;
        while (j < n && isAsciiLetter(s[j].unicode())) ++j;
        if (j == letters) return 0;
    }
    return j < n && s[j] == u';' ? j + 1 - i : 0;
}

// What the text becomes after tags and entities, fed in order: runs of blanks and tabs become
// one blank, blanks next to a line break and before ".,;:!" go. No input character gives more
// than one output character (a blank written is one held back), so the output fits in a
// buffer of the input's size.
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
            if (!m_afterBreak && u != u'\n' && !isPunctuation(QChar(u)) && m_at != m_begin) *m_at++ = u' ';
            m_blank = false;
        }
        m_afterBreak = u == u'\n';
        *m_at++ = u;
    }

    // The text written, trimmed of white space at both ends; a trailing blank was never written.
    [[nodiscard]] QString take() const {
        qsizetype begin = 0, end = m_at - m_begin;
        while (begin < end && isWhite(QChar(m_begin[begin]))) ++begin;
        while (end > begin && isWhite(QChar(m_begin[end - 1]))) --end;
        return QString(reinterpret_cast<const QChar*>(m_begin + begin), end - begin);
    }

private:
    char16_t* m_begin;
    char16_t* m_at;
    bool m_blank = false;
    bool m_afterBreak = false;
};

// Where the tag opened at `open` closes: the first ">" after it that does not end a line-break
// tag begun after `open`; -1 when there is none. Tags are short: a plain loop beats a search
// call per tag.
qsizetype tagEnd(QStringView s, qsizetype open) {
    const char16_t* const text = s.utf16();
    const qsizetype n = s.size();
    for (qsizetype k = open + 1; k < n; ++k) {
        if (text[k] != u'>') continue;
        const bool endsBreak = (k - 3 > open && breakTagAt(s, k - 3) == 4) || (k - 4 > open && breakTagAt(s, k - 4) == 5);
        if (!endsBreak) return k;
    }
    return -1;
}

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
    const char16_t* const in = s.utf16();
    const qsizetype n = s.size();
    // Written to a buffer kept from one text to the next, then copied at its own size: the
    // mark-up is much of a description, and the tables keep every text.
    thread_local std::vector<char16_t> buffer;
    // Never empty, so an empty result is an empty text rather than a null one.
    if (buffer.size() <= static_cast<std::size_t>(n)) buffer.resize(static_cast<std::size_t>(n) + 1);
    Spacing out(buffer.data());
    bool closeAhead = true;  // false once a tag search found no ">" up to the end
    for (qsizetype i = 0; i < n;) {
        const char16_t u = in[i];
        switch (u) {
        case u'<':
            if (const qsizetype br = breakTagAt(s, i)) {
                out.putOther(u'\n');
                i += br;
                continue;
            }
            if (closeAhead) {
                const qsizetype j = tagEnd(s, i);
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
            if (const qsizetype length = entityAt(s, i)) {
                putEntity(s.mid(i, length), out);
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
        out.putOther(u);
        ++i;
    }
    return out.take();
}

}  // namespace tovlin::gamedata
