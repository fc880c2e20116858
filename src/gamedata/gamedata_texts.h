// The interface texts the static-data readers put into their results.
#pragma once

#include "foundation/lang.h"

#include <QString>

namespace tovlin {

enum class TextKey { champPassive, changeCooldown, changeCost, changeRange };

[[nodiscard]] QString gamedataText(TextKey key, Lang lang);
// Display name of a Data Dragon champion stat key; other keys come back unchanged.
[[nodiscard]] QString statName(const QString& key, Lang lang);

}  // namespace tovlin
