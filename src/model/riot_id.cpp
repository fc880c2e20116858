/*
 * Checks typed text in stages, each giving nothing on failure: the characters of the whole text,
 * the split, the lengths, then the region.
 */
#include "model/riot_id.h"

#include "foundation/characters.h"
#include "model/region_codes.h"

#include <QList>

#include <algorithm>

namespace tovlin::model {
namespace {

bool rejected(uint c) {
    // U+2028 and U+2029 are in separator categories, which the switch below lets through, so they
    // must be named here.
    if (c == U'\n' || c == U'\v' || c == U'\f' || c == U'\r' || c == 0x85 || c == 0x2028 || c == 0x2029) return true;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned: return true;
    default: return false;
    }
}

// Counts a surrogate pair once, where QString::size() counts two.
qsizetype scalars(const QString& text) { return text.toUcs4().size(); }

}  // namespace

std::optional<RiotId> parseRiotId(const QString& text, const QString& region) {
    for (const uint c : text.toUcs4())
        if (rejected(c)) return std::nullopt;
    // The first "#" splits, so "a#b#c" gives the name "a" and the tag "b#c".
    const qsizetype hash = text.indexOf(QLatin1Char('#'));
    if (hash < 0) return std::nullopt;
    const QString name = text.left(hash).trimmed();
    const QString tag = text.mid(hash + 1).trimmed();
    if (name.isEmpty() || tag.isEmpty()) return std::nullopt;
    if (characterCount(name) > 16 || scalars(name) > 32) return std::nullopt;
    if (characterCount(tag) > 5 || scalars(tag) > 10) return std::nullopt;
    // The match is exact: "euw" is refused, while the "EUW" that normalizedRegion returns passes.
    if (std::none_of(regionCodes.begin(), regionCodes.end(), [&](const char* code) { return region == QLatin1String(code); }))
        return std::nullopt;
    return RiotId{name, tag, region};
}

}  // namespace tovlin::model
