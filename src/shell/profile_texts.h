// Small texts of the profile pages: a per-minute value and a number with one fraction digit, in
// the interface language.
#pragma once

#include "foundation/lang.h"

#include <QString>

#include <cstdint>

namespace tovlin::shell {

// The value per minute of `seconds`, a game shorter than a minute counting as one, with one fraction digit.
[[nodiscard]] QString perMinuteText(std::int64_t value, std::int64_t seconds, Lang lang);
// Exactly one fraction digit in the language's locale (4 → "4.0", 2.5 → "2,5" in Hungarian).
[[nodiscard]] QString oneDecimalText(double value, Lang lang);

}  // namespace tovlin::shell
