#include "gamedata/item_stats.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringView>
#include <QVarLengthArray>

#include <algorithm>

namespace tovlin::gamedata::DamageProfile {

namespace {

// The white space of the pattern language's "\s": ASCII only.
bool isPatternSpace(char16_t u) { return u == u' ' || (u >= u'\t' && u <= u'\r'); }
bool isNumberChar(char16_t u) { return (u >= u'0' && u <= u'9') || u == u'.'; }

// Where the tag `tag` (which starts with "<") is first found from `from`, or -1. The tags
// are a few characters apart: plain loops, no search call per tag.
qsizetype tagAt(QStringView s, QStringView tag, qsizetype from) {
    const char16_t* const text = s.utf16();
    const char16_t* const name = tag.utf16();
    const qsizetype last = s.size() - tag.size();
    for (qsizetype i = from; i <= last; ++i)
        if (text[i] == u'<' && std::equal(name + 1, name + tag.size(), text + i + 1)) return i;
    return -1;
}

// The lengths of the stat names read: "armor", "lethality", "magic resist", "magic penetration"
// and "armor penetration".
bool knownLength(qsizetype n) { return n == 5 || n == 9 || n == 12 || n == 17; }

qsizetype skipSpace(QStringView s, qsizetype i) {
    while (i < s.size() && isPatternSpace(s[i].unicode())) ++i;
    return i;
}

// One entry "<attention> 30 % </attention> name" starting at `i` (just after "<attention>"):
// its value, percent sign and name; `end` is where the entry stops. False when the text at
// `i` is not an entry.
struct Entry {
    QStringView value;
    bool percent = false;
    QStringView name;
    qsizetype end = 0;
};

bool entryAt(QStringView s, qsizetype i, Entry& out) {
    static constexpr QStringView close = u"</attention>";
    i = skipSpace(s, i);
    const qsizetype valueBegin = i;
    while (i < s.size() && isNumberChar(s[i].unicode())) ++i;
    if (i == valueBegin) return false;
    out.value = s.mid(valueBegin, i - valueBegin);
    i = skipSpace(s, i);
    out.percent = i < s.size() && s[i] == u'%';
    if (out.percent) ++i;
    i = skipSpace(s, i);
    if (!s.mid(i).startsWith(close)) return false;
    i += close.size();
    const qsizetype nameBegin = i;
    while (i < s.size() && s[i] != u'<') ++i;
    out.name = s.mid(nameBegin, i - nameBegin);
    out.end = i;
    return true;
}

// The stats of the entries of a "<stats>" block's inner text.
Stats statsOfBlock(QStringView inner) {
    static constexpr QStringView attention = u"<attention>";
    Stats stats;
    qsizetype at = tagAt(inner, attention, 0);
    while (at >= 0) {
        Entry entry;
        if (!entryAt(inner, at + attention.size(), entry)) {
            at = tagAt(inner, attention, at + 1);
            continue;
        }
        at = tagAt(inner, attention, entry.end);
        QString replaced;
        QStringView name = entry.name;
        if (name.contains(u'&')) {
            replaced = name.toString().replace(QLatin1String("&nbsp;"), QLatin1String(" "));
            name = replaced;
        }
        while (!name.isEmpty() && (name.front() == u' ' || name.front() == u'\t')) name = name.mid(1);
        while (!name.isEmpty() && (name.back() == u' ' || name.back() == u'\t')) name.chop(1);
        // Lower case keeps the length of any text that lowers to one of the ASCII names below.
        if (!knownLength(name.size())) continue;
        const QString lower = name.toString().toLower();
        double* target = nullptr;
        if (!entry.percent) {
            if (lower == QLatin1String("armor")) target = &stats.armor;
            else if (lower == QLatin1String("magic resist")) target = &stats.mr;
            else if (lower == QLatin1String("lethality")) target = &stats.lethality;
            else if (lower == QLatin1String("magic penetration")) target = &stats.magicPen;
        } else {
            if (lower == QLatin1String("armor penetration")) target = &stats.armorPenPct;
            else if (lower == QLatin1String("magic penetration")) target = &stats.magicPenPct;
        }
        if (!target) continue;
        bool ok = false;
        const double value = entry.value.toDouble(&ok);
        if (ok) *target += value;
    }
    return stats;
}

}  // namespace

// The entries are read from the text between the first "<stats>" and the "</stats>" after it.
Stats parseItemStats(const QString& description) {
    static constexpr QStringView open = u"<stats>";
    static constexpr QStringView close = u"</stats>";
    const QStringView text(description);
    const qsizetype begin = tagAt(text, open, 0);
    if (begin < 0) return {};
    const qsizetype innerBegin = begin + open.size();
    const qsizetype innerEnd = tagAt(text, close, innerBegin);
    if (innerEnd < 0) return {};
    return statsOfBlock(text.mid(innerBegin, innerEnd - innerBegin));
}

// The tags are ASCII: the block is found in the bytes, and only it is converted.
Stats parseItemStats(std::string_view description) {
    static constexpr std::string_view open = "<stats>";
    static constexpr std::string_view close = "</stats>";
    const std::size_t begin = description.find(open);
    if (begin == std::string_view::npos) return {};
    const std::size_t innerBegin = begin + open.size();
    const std::size_t innerEnd = description.find(close, innerBegin);
    if (innerEnd == std::string_view::npos) return {};
    const std::string_view inner = description.substr(innerBegin, innerEnd - innerBegin);
    // Decoded into a buffer on the stack (a block is short; no more characters than bytes).
    QVarLengthArray<QChar, 1024> text(static_cast<qsizetype>(inner.size()));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QChar* const end = utf8.appendToBuffer(text.data(), QByteArrayView(inner.data(), static_cast<qsizetype>(inner.size())));
    return statsOfBlock(QStringView(text.data(), end - text.data()));
}

}  // namespace tovlin::gamedata::DamageProfile
