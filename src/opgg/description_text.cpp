/*
 * Cleans a description in a fixed order of passes over one string: line breaks, tags, character
 * references, blanks, punctuation. Each pass relies on the ones before it, so they can't be
 * reordered freely. References are decoded in a single scan, and those that can't be decoded stay
 * in the text as written.
 */
#include "opgg/description_text.h"

#include "opgg/pattern_reading.h"

namespace tovlin::opgg {
namespace {

std::optional<char32_t> named(QStringView name) {
    if (name == QLatin1String("nbsp")) return U'\u00A0';
    if (name == QLatin1String("lt")) return U'<';
    if (name == QLatin1String("gt")) return U'>';
    if (name == QLatin1String("quot")) return U'"';
    if (name == QLatin1String("apos")) return U'\'';
    if (name == QLatin1String("amp")) return U'&';
    return std::nullopt;
}

std::optional<char32_t> numeric(QStringView body) {
    bool ok = false;
    const uint code = (body.startsWith(QLatin1Char('x')) || body.startsWith(QLatin1Char('X'))) ? body.mid(1).toUInt(&ok, 16)
                                                                                                  : body.toUInt(&ok, 10);
    // Zero, surrogates and values above 0x10FFFF are no characters to insert; seven decimal digits
    // can reach 9999999, well past that limit.
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    return static_cast<char32_t>(code);
}

QString decodeReferences(const QString& text) {
    static const QRegularExpression reference = compiledPattern(QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9A-Fa-f]{1,6}|[a-z]{2,4});"));
    QString out;
    qsizetype last = 0;
    auto it = reference.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const QStringView body = m.capturedView(1);
        const auto code = body.startsWith(QLatin1Char('#')) ? numeric(body.mid(1)) : named(body);
        // Leaving last unmoved makes the next copy include this reference unchanged.
        if (!code) continue;
        out += QStringView(text).mid(last, m.capturedStart() - last);
        out += QString::fromUcs4(&*code, 1);
        // Decoded output is not scanned again, so "&amp;lt;" becomes "&lt;" and not "<".
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

}  // namespace

QString cleanDescription(const QString& text) {
    static const QRegularExpression lineBreak =
        compiledPattern(QStringLiteral("(?i)<br\\s*/?>"));
    static const QRegularExpression tag = compiledPattern(QStringLiteral("<[^>]*+>"));
    static const QRegularExpression blanks = compiledPattern(QStringLiteral("[ \\t]{2,}|\\t"));
    static const QRegularExpression spaceBefore = compiledPattern(QStringLiteral(" ([.,;:!])"));
    QString s = text;
    // Must precede the tag pass, which would delete the breaks too.
    s.replace(lineBreak, QStringLiteral("\n"));
    s.replace(tag, QString());
    // Decoded only after tags are gone, so a "<" written as "&lt;" is not taken for markup.
    s = decodeReferences(s);
    s.replace(blanks, QStringLiteral(" "));
    // Runs on single blanks: "a  ." is first "a ." and then "a.".
    s.replace(spaceBefore, QStringLiteral("\\1"));
    return s;
}

}  // namespace tovlin::opgg
