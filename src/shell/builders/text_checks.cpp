/*
 * Tests, measures and parses texts in single passes over their characters. No function keeps
 * state, so they can be called in any order. The path check builds on the control character check;
 * the others stand alone.
 */
#include "shell/builders/text_checks.h"

#include <QChar>
#include <QList>

#include <limits>

namespace tovlin::shell {

qsizetype scalarCount(const QString& text) {
    qsizetype n = 0;
    // A low surrogate right after a high one is skipped, so a pair counts once, while a lone
    // surrogate still counts: a letter and an emoji take three units and give 2.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!(text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate())) ++n;
    return n;
}

bool hasControl(const QString& text, bool lineFeedAllowed, bool tabAllowed) {
    // The conversion joins surrogate pairs, so the category is looked up for whole code points.
    for (const uint c : text.toUcs4()) {
        if (lineFeedAllowed && c == U'\n') continue;
        if (tabAllowed && c == U'\t') continue;
        if (QChar::category(c) == QChar::Other_Control) return true;
    }
    return false;
}

bool isMediaId(const QString& text) {
    if (text.size() != 32) return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f'))) return false;
    }
    return true;
}

std::optional<std::int64_t> integerText(const std::optional<QString>& text) {
    if (!text || text->isEmpty()) return std::nullopt;
    qsizetype i = 0;
    bool negative = false;
    if (text->at(0) == QLatin1Char('+') || text->at(0) == QLatin1Char('-')) {
        negative = text->at(0) == QLatin1Char('-');
        i = 1;
    }
    if (i == text->size()) return std::nullopt;
    // Accumulated as a negative number, so the smallest integer reads too.
    std::int64_t value = 0;
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    for (; i < text->size(); ++i) {
        const char16_t u = text->at(i).unicode();
        if (u < u'0' || u > u'9') return std::nullopt;
        const int digit = u - u'0';
        // Refuses a digit that would overflow before it is applied. With value
        // -922337203685477580, digit 8 passes and gives the lowest integer; for digit 9 the bound
        // rounds toward zero to -922337203685477579, so the text is refused.
        if (value < (lowest + digit) / 10) return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative) return value;
    // The lowest integer has no positive counterpart, so 9223372036854775808 without a minus is
    // refused instead of overflowing in the negation.
    if (value == lowest) return std::nullopt;
    return -value;
}

QString trimmedHorizontally(const QString& text) {
    // Line feeds are control characters, not space separators, so they stop the trimming; a
    // no-break space is trimmed.
    const auto horizontal = [](QChar c) { return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space; };
    qsizetype begin = 0, end = text.size();
    while (begin < end && horizontal(text.at(begin))) ++begin;
    while (end > begin && horizontal(text.at(end - 1))) --end;
    return text.mid(begin, end - begin);
}

bool isCheckedFolderPath(const QString& path) {
    return path.toUtf8().size() <= 4096 && !hasControl(path);
}

}  // namespace tovlin::shell
