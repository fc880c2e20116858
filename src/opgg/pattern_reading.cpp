/*
 * Runs regular expressions over a text and turns captured pieces into group lists, integers or
 * decimals. Both match functions build their lists through one helper, so each match of a pattern
 * has the same length and callers can index groups directly. The number readers check the
 * characters themselves before Qt converts them, and a failed conversion also gives an absent
 * value.
 */
#include "opgg/pattern_reading.h"

#include <cmath>

namespace tovlin::opgg {

QRegularExpression compiledPattern(const QString& pattern) {
    QRegularExpression re(pattern);
    re.optimize();
    return re;
}

namespace {

QStringList groups(const QRegularExpressionMatch& m) {
    QStringList g;
    // Trailing groups that took no part lie beyond this index. For (a)(b)? on "a" it is 1 while
    // the pattern has 2 groups, so the list is "a", "a" and an empty text.
    const int n = m.lastCapturedIndex();
    g.reserve(m.regularExpression().captureCount() + 1);
    for (int i = 0; i <= m.regularExpression().captureCount(); ++i) g << (i <= n ? m.captured(i) : QString());
    return g;
}

}  // namespace

std::vector<QStringList> regexMatches(const QRegularExpression& pattern, const QString& text) {
    std::vector<QStringList> all;
    if (!pattern.isValid()) return all;
    auto it = pattern.globalMatch(text);
    while (it.hasNext()) all.push_back(groups(it.next()));
    return all;
}

std::optional<QStringList> firstMatch(const QRegularExpression& pattern, const QString& text) {
    if (!pattern.isValid()) return std::nullopt;
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch()) return std::nullopt;
    return groups(m);
}

std::optional<std::int64_t> parsedInteger(QStringView text) {
    qsizetype i = 0;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;
    if (i == text.size()) return std::nullopt;
    // Qt's conversion would skip surrounding spaces, so " 5" has to be refused here. A lone sign
    // or an empty text has already ended above.
    for (qsizetype j = i; j < text.size(); ++j)
        if (text[j] < QLatin1Char('0') || text[j] > QLatin1Char('9')) return std::nullopt;
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    // Catches overflow: 9223372036854775808 is all digits but one too large for 64 bits.
    if (!ok) return std::nullopt;
    return v;
}

std::optional<double> parsedNumber(QStringView text) {
    qsizetype i = 0;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;
    int digits = 0;
    int points = 0;
    for (qsizetype j = i; j < text.size(); ++j) {
        if (text[j] == QLatin1Char('.'))
            ++points;
        else if (text[j] >= QLatin1Char('0') && text[j] <= QLatin1Char('9'))
            ++digits;
        else
            return std::nullopt;
    }
    // Refuses "." for having no digit and "1.2.3" for having two points.
    if (digits == 0 || points > 1) return std::nullopt;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::vector<std::int64_t> integerList(QStringView text) {
    std::vector<std::int64_t> ids;
    // Pieces are not trimmed, so "1,,x,3" gives 1 and 3, but "1, 2" gives only 1.
    for (QStringView piece : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (auto v = parsedInteger(piece)) ids.push_back(*v);
    return ids;
}

}  // namespace tovlin::opgg
