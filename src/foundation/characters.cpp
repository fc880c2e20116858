/*
 * Walks grapheme boundaries, so a base letter with its combining marks counts as one character.
 */
#include "foundation/characters.h"

#include <QTextBoundaryFinder>

namespace tovlin {

QString firstCharacters(const QString& text, qsizetype count) {
    if (count <= 0) return {};
    if (text.size() <= count) return text;  // never more characters than code units
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype seen = 0;
    while (finder.toNextBoundary() >= 0) {
        // For "e" plus a combining accent and a further letter, count 1 cuts at position 2,
        // keeping the accent.
        if (++seen == count) return text.left(finder.position());
    }
    return text;
}

qsizetype characterCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype seen = 0;
    while (finder.toNextBoundary() >= 0) ++seen;
    return seen;
}

}  // namespace tovlin
