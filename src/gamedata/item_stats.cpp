#include "gamedata/item_stats.h"

#include <QStringView>

namespace tovlin::gamedata::DamageProfile {

namespace {

// The white space of the pattern language's "\s": ASCII only.
bool isPatternSpace(char16_t u) { return u == u' ' || (u >= u'\t' && u <= u'\r'); }
bool isNumberChar(char16_t u) { return (u >= u'0' && u <= u'9') || u == u'.'; }

// Where the tag `tag` (which starts with "<") is first found from `from`, or -1; each "<" is
// found by the fast one-character search, where a text search would build its tables per call.
qsizetype tagAt(QStringView s, QStringView tag, qsizetype from) {
    for (qsizetype i = s.indexOf(u'<', from); i >= 0; i = s.indexOf(u'<', i + 1))
        if (s.mid(i).startsWith(tag)) return i;
    return -1;
}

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

}  // namespace

// The entries are read from the text between the first "<stats>" and the "</stats>" after it.
Stats parseItemStats(const QString& description) {
    static constexpr QStringView open = u"<stats>";
    static constexpr QStringView close = u"</stats>";
    static constexpr QStringView attention = u"<attention>";
    Stats stats;
    const QStringView text(description);
    const qsizetype begin = tagAt(text, open, 0);
    if (begin < 0) return stats;
    const qsizetype innerBegin = begin + open.size();
    const qsizetype innerEnd = tagAt(text, close, innerBegin);
    if (innerEnd < 0) return stats;
    const QStringView inner = text.mid(innerBegin, innerEnd - innerBegin);
    qsizetype at = tagAt(inner, attention, 0);
    while (at >= 0) {
        Entry entry;
        if (!entryAt(inner, at + attention.size(), entry)) {
            at = tagAt(inner, attention, at + 1);
            continue;
        }
        at = tagAt(inner, attention, entry.end);
        bool ok = false;
        const double value = entry.value.toDouble(&ok);
        if (!ok) continue;
        QString name = entry.name.toString();
        name.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
        qsizetype b = 0, e = name.size();
        while (b < e && (name[b] == QLatin1Char(' ') || name[b] == QLatin1Char('\t'))) ++b;
        while (e > b && (name[e - 1] == QLatin1Char(' ') || name[e - 1] == QLatin1Char('\t'))) --e;
        name = QStringView(name).mid(b, e - b).toString().toLower();
        if (!entry.percent) {
            if (name == QLatin1String("armor")) stats.armor += value;
            else if (name == QLatin1String("magic resist")) stats.mr += value;
            else if (name == QLatin1String("lethality")) stats.lethality += value;
            else if (name == QLatin1String("magic penetration")) stats.magicPen += value;
        } else {
            if (name == QLatin1String("armor penetration")) stats.armorPenPct += value;
            else if (name == QLatin1String("magic penetration")) stats.magicPenPct += value;
        }
    }
    return stats;
}

}  // namespace tovlin::gamedata::DamageProfile
