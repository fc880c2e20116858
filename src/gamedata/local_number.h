// Numbers shown to the user in the locale of the interface language ("en_US" or "hu_HU").
#pragma once

#include "foundation/lang.h"

#include <QLocale>
#include <QString>

#include <vector>

namespace tovlin::gamedata {

[[nodiscard]] QLocale numberLocale(Lang lang);

// The number with that locale's grouping and decimal separator and between minFraction and
// maxFraction fraction digits (trailing zeros beyond the minimum left out).
[[nodiscard]] QString localNumberText(Lang lang, double value, int minFraction, int maxFraction);

// One value with 0 to 3 fraction digits when all are equal, else every value joined by "/".
[[nodiscard]] QString localNumberList(const std::vector<double>& values, Lang lang);

}  // namespace tovlin::gamedata
