/*
 * Picks each text by its key and the language, with Hungarian for Lang::hu and English for any
 * other value.
 */
#include "gamedata/gamedata_texts.h"

namespace tovlin {

QString gamedataText(TextKey key, Lang lang) {
    const bool hu = lang == Lang::hu;
    switch (key) {
    case TextKey::champPassive: return hu ? QStringLiteral("Passzív") : QStringLiteral("Passive");
    case TextKey::changeCooldown: return hu ? QStringLiteral("töltési idő") : QStringLiteral("cooldown");
    case TextKey::changeCost: return hu ? QStringLiteral("költség") : QStringLiteral("cost");
    case TextKey::changeRange: return hu ? QStringLiteral("hatótáv") : QStringLiteral("range");
    }
    // Reached only with a value outside the enumerators, which gives an empty text.
    return {};
}

QString statName(const QString& key, Lang) { return key; }

}  // namespace tovlin
