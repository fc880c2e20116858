/*
 * Finds the numbers in an English or Hungarian text and tests them against a fact sheet. `numbers`
 * scans character by character, notes the unit around each number and has `readings` turn the
 * digits into values with a tolerance. Where the notation is ambiguous no choice is made: "1.234"
 * stays both 1234 and 1.234, and `fits` accepts a number if one of its readings matches.
 * `heldNumbers` runs the same scan over the sheet's own text, so a change to the scan shifts both
 * sides of the comparison.
 */
#include "coach/number_reading.h"

#include <QList>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace tovlin::coach::check {

namespace {

// The text as user-perceived characters.
class Chars {
public:
    // Indexes count characters as a reader sees them, not code units: a letter with a combining
    // accent takes one place.
    explicit Chars(const QString& text) {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        qsizetype start = 0;
        while (finder.toNextBoundary() != -1) {
            const qsizetype end = finder.position();
            m_chars.push_back(text.mid(start, end - start));
            start = end;
        }
    }
    [[nodiscard]] qsizetype size() const { return static_cast<qsizetype>(m_chars.size()); }
    // Out of range gives an empty string, which passes none of the character tests. `numbers`
    // relies on this when it looks at k - 1 or e + 4 without a bounds check.
    [[nodiscard]] QString at(qsizetype i) const {
        return i >= 0 && i < size() ? m_chars[static_cast<std::size_t>(i)] : QString();
    }
    [[nodiscard]] bool is(qsizetype i, QChar c) const { return at(i) == QString(c); }
    [[nodiscard]] bool digit(qsizetype i) const {
        const QString c = at(i);
        return c.size() == 1 && c[0] >= QLatin1Char('0') && c[0] <= QLatin1Char('9');
    }
    [[nodiscard]] bool letter(qsizetype i) const {
        const QString c = at(i);
        if (c.isEmpty()) return false;
        const char32_t first = c.toUcs4().value(0);
        return QChar::isLetter(first);
    }
    [[nodiscard]] bool mark(qsizetype i) const {
        return is(i, QLatin1Char('.')) || is(i, QLatin1Char(',')) || is(i, QChar(0x00A0)) || is(i, QChar(0x202F));
    }
    // A prefix test that ignores the text's case, provided `word` is in lower case: "perc" also
    // matches "Percben".
    [[nodiscard]] bool begins(qsizetype p, const QString& word) const {
        const qsizetype n = word.size();  // the words are plain characters, one per code unit
        if (p < 0 || p + n > size()) return false;
        QString piece;
        for (qsizetype i = p; i < p + n; ++i) piece += at(i);
        return piece.toLower() == word;
    }
    [[nodiscard]] QString slice(qsizetype from, qsizetype to) const {
        QString out;
        for (qsizetype i = from; i < to; ++i) out += at(i);
        return out;
    }

private:
    std::vector<QString> m_chars;
};

bool isWhole(const QString& s) {
    if (s.isEmpty()) return false;
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// Nine digits always fit an int; a longer run gives no value instead of overflowing.
std::optional<int> wholeValue(const QString& s) {
    if (!isWhole(s) || s.size() > 9) return std::nullopt;
    return s.toInt();
}

}  // namespace

std::optional<Number::Reading> reading(const QString& digits, int decimals, bool percent, double scale) {
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    QString bare = digits;
    if (point >= 0) bare.remove(point, 1);
    if (!isWhole(bare) || digits.count(QLatin1Char('.')) > 1) return std::nullopt;
    bool ok = false;
    const double real = digits.toDouble(&ok);
    if (!ok || !std::isfinite(real)) return std::nullopt;
    // The tolerance is half a unit of the last written digit: "4.3" stands for 4.25 to 4.35, and
    // "12.5k" for 12500 give or take 50.
    double unit = std::pow(10.0, -decimals);
    // Trailing zeros of a bare whole number are taken as rounding: "12000" has three, so the unit
    // is 1000 and the tolerance 500. A number made of zeros alone keeps the unit 1.
    if (decimals == 0 && !percent && scale == 1) {
        qsizetype zeros = 0;
        while (zeros < digits.size() && digits.at(digits.size() - 1 - zeros) == QLatin1Char('0')) ++zeros;
        if (zeros > 0 && zeros < digits.size()) unit = std::pow(10.0, static_cast<double>(zeros));
    }
    // A percentage gets at least one point of room, so a share that the sheet cut from 43.6 to 43
    // still matches "44%".
    const double tolerance = std::max(scale * unit * 0.5, percent ? 1.0 : 0.0);
    const double value = scale * real;
    if (!std::isfinite(value) || !std::isfinite(tolerance)) return std::nullopt;
    return Number::Reading{value, tolerance};
}

std::vector<Number::Reading> readings(const QString& written, bool percent, double scale) {
    QString s = written;
    s.remove(QLatin1Char(' '));
    s.remove(QChar(0x00A0));
    s.remove(QChar(0x202F));
    QStringList parts;
    QString current;
    for (QChar c : s) {
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            if (!current.isEmpty()) parts << current;
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.isEmpty()) parts << current;
    std::vector<Number::Reading> out;
    if (parts.isEmpty()) return out;
    if (parts.size() == 1) {
        if (auto r = reading(parts.first(), 0, percent, scale)) out.push_back(*r);
        return out;
    }
    // Thousands groups need at most three digits in the first part and exactly three in each later
    // one. "1.234" passes and gives 1234 here, then 1.234 below; "1,234.5" fails and gives only
    // 1234.5.
    bool grouped = parts.first().size() <= 3;
    for (qsizetype i = 1; i < parts.size(); ++i) grouped = grouped && parts.at(i).size() == 3;
    if (grouped)
        if (auto r = reading(parts.join(QString()), 0, percent, scale)) out.push_back(*r);
    const QString last = parts.last();
    const QString head = parts.mid(0, parts.size() - 1).join(QString());
    if (auto r = reading(head + QLatin1Char('.') + last, static_cast<int>(last.size()), percent, scale)) out.push_back(*r);
    return out;
}

std::vector<Number> numbers(const QString& text) {
    const Chars t(text);
    std::vector<Number> out;
    std::vector<bool> opensRange;
    const qsizetype n = t.size();
    qsizetype k = 0;
    while (k < n) {
        if (!t.digit(k) || (k > 0 && t.digit(k - 1))) {
            ++k;
            continue;
        }
        qsizetype e = k;
        // Separators belong to the number only between digits. A plain space must also have
        // exactly three digits after it: "12 500" is one number, "3 12" are two.
        while (e < n) {
            if (t.digit(e)) {
                ++e;
            } else if (t.mark(e) && t.digit(e - 1) && t.digit(e + 1)) {
                ++e;
            } else if (t.is(e, QLatin1Char(' ')) && t.digit(e - 1) && t.digit(e + 1) && t.digit(e + 2) &&
                       t.digit(e + 3) && !t.digit(e + 4)) {
                ++e;
            } else {
                break;
            }
        }
        const QString written = t.slice(k, e);
        Number num;
        const qsizetype u =
            (t.is(e, QLatin1Char(' ')) || t.is(e, QChar(0x00A0)) || t.is(e, QChar(0x202F))) ? e + 1 : e;
        // No letter may follow the k, so "12 kills" isn't read as 12000.
        const bool thousand = (t.begins(u, QStringLiteral("k")) && !t.letter(u + 1)) || t.begins(u, QStringLiteral("ezer"));
        const bool percent = t.begins(u, QStringLiteral("%")) || t.begins(u, QStringLiteral("percent")) ||
                             t.begins(u, QStringLiteral("százalék"));
        // Steps over the point of a Hungarian ordinal, as in "14. perc".
        qsizetype w = t.is(e, QLatin1Char('.')) ? e + 1 : e;
        if (t.is(w, QLatin1Char(' '))) ++w;
        // Needed because "percent" begins with "perc": without this, "40 percent" would also be a
        // minute.
        const bool plain = !thousand && !percent;
        num.minute = plain && (t.begins(w, QStringLiteral("minute")) || t.begins(w, QStringLiteral("mins")) ||
                               (t.begins(w, QStringLiteral("min")) && !t.letter(w + 3)) ||
                               t.begins(w, QStringLiteral("perc")) || t.is(e, QLatin1Char('\'')) ||
                               t.is(e, QChar(0x2019)));
        num.second = plain && (t.begins(w, QStringLiteral("másodperc")) || t.begins(w, QStringLiteral("sec")) ||
                               (t.begins(w, QStringLiteral("mp")) && !t.letter(w + 2)) ||
                               (t.begins(w, QStringLiteral("s")) && !t.letter(w + 1)));
        // Both halves of "12:34" are caught, the first by the colon after it, the second by the
        // one before.
        num.clock = t.is(k - 1, QLatin1Char(':')) || t.is(e, QLatin1Char(':'));
        // A letter touching the number, as in "v2" or "3rd", sets this too, but the k of "12k"
        // doesn't. `fits` and `heldNumbers` don't look at this flag.
        num.ignored = num.clock || t.letter(k - 1) || (t.letter(e) && !thousand);
        const bool marked = written.contains(QLatin1Char('.')) || written.contains(QLatin1Char(',')) ||
                            written.contains(QChar(0x00A0)) || written.contains(QChar(0x202F));
        if (plain && !marked) {
            const auto v = wholeValue(written);
            num.small = v && *v < 11;
        }
        // "12.34" may also be a time, 12 * 60 + 34 = 754 s, and keeps its decimal reading beside
        // that. "12.75" gets no time, as 75 is over 59.
        if (plain) {
            const QStringList pieces = written.split(QLatin1Char('.'));
            if (pieces.size() == 2 && (pieces[0].size() == 1 || pieces[0].size() == 2) && pieces[1].size() == 2) {
                const auto a = wholeValue(pieces[0]);
                const auto b = wholeValue(pieces[1]);
                if (a && b && *b <= 59) num.time = *a * 60.0 + *b;
            }
        }
        num.readings = readings(written, percent, thousand ? 1000.0 : 1.0);
        out.push_back(std::move(num));
        opensRange.push_back((t.is(e, QLatin1Char('-')) || t.is(e, QChar(0x2013))) && t.digit(e + 1));
        k = e;
    }
    // Runs backwards so that the unit at the end reaches a whole chain: in "10-12-14 perc" the 14
    // hands it to 12, then 12 to 10. The signed index makes an empty list skip the loop.
    for (qsizetype i = static_cast<qsizetype>(out.size()) - 2; i >= 0; --i) {
        const auto ui = static_cast<std::size_t>(i);
        if (opensRange[ui]) {
            out[ui].minute = out[ui + 1].minute;
            out[ui].second = out[ui + 1].second;
        }
    }
    return out;
}

// Minutes and seconds are held only against the game's length, not the sheet's values: in a game
// of 1800 s "31 minutes" fits and "32 minutes" doesn't. A time past the end isn't refused at once
// but goes on to the other tests.
bool fits(const Number& number, const Facts& facts) {
    if (number.time && *number.time <= facts.duration) return true;
    if (number.minute)
        return std::any_of(number.readings.begin(), number.readings.end(),
                           [&](const auto& r) { return r.value <= facts.duration / 60 + 1; });
    if (number.second)
        return std::any_of(number.readings.begin(), number.readings.end(),
                           [&](const auto& r) { return r.value <= facts.duration; });
    // Against a held 12345, "12k" fits (345 off, 500 allowed) and "12.1k" doesn't (245 off, 50
    // allowed). The tiny addend absorbs floating-point error at the edge of the tolerance.
    for (const auto& r : number.readings)
        for (double q : facts.numbers)
            if (std::abs(q - r.value) <= r.tolerance + 0.000000001) return true;
    return false;
}

std::vector<double> heldNumbers(const QString& text) {
    std::vector<double> out;
    for (const Number& num : numbers(text)) {
        // Times would otherwise become quotable as plain amounts: the 12 of "12:34" must not back
        // a claim of 12 kills.
        if (num.minute || num.second || num.clock) continue;
        for (const auto& r : num.readings) out.push_back(r.value);
    }
    return out;
}

QString trimSpaces(const QString& text) {
    // The category takes in the no-break space as well. Line feeds don't count as blank, so they
    // stay at the ends.
    auto blank = [](QChar c) { return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space; };
    qsizetype a = 0, b = text.size();
    while (a < b && blank(text.at(a))) ++a;
    while (b > a && blank(text.at(b - 1))) --b;
    return text.mid(a, b - a);
}

}  // namespace tovlin::coach::check
