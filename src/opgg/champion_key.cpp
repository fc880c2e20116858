/*
 * Reduces a display name to its key and, separately, checks whether a text has the plain shape of
 * one.
 */
#include "opgg/champion_key.h"

#include <QStringList>

namespace tovlin::opgg {

ChampionKey championKey(const QString& displayName) {
    QString kept;
    kept.reserve(displayName.size());
    const QList<uint> codes = displayName.toUcs4();
    for (uint code : codes) {
        const char32_t c = static_cast<char32_t>(code);
        if (QChar::isLetterOrNumber(c) || c == U' ') kept += QString::fromUcs4(&c, 1);
    }
    // Dropping empty parts turns "Nunu & Willump" into NUNU_WILLUMP: the removed "&" leaves two
    // spaces, which would otherwise give a double "_".
    return ChampionKey(kept.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char('_')).toUpper());
}

bool plainKeyText(const QString& text) {
    // Stricter than championKey(), which keeps letters outside A to Z.
    if (text.isEmpty() || text.size() > 64) return false;
    for (QChar c : text)
        if (!((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
              c == QLatin1Char('_')))
            return false;
    return true;
}

}  // namespace tovlin::opgg
