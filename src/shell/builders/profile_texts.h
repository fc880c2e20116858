// Small texts of the profile pages: a per-minute value, a number with one fraction digit, a
// record of games, an area's focus and a champion's season line, in the interface language.
#pragma once

#include "foundation/lang.h"
#include "opgg/player_profile.h"
#include "records/rating_area.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tovlin::shell {

// The value per minute of `seconds`, a game shorter than a minute counting as one, with one fraction digit.
[[nodiscard]] QString perMinuteText(std::int64_t value, std::int64_t seconds, Lang lang);
// Exactly one fraction digit in the language's locale (4 → "4.0", 2.5 → "2,5" in Hungarian).
[[nodiscard]] QString oneDecimalText(double value, Lang lang);
// "%@ games · " and the win rate, or "few games" under five games.
[[nodiscard]] QString recordText(std::int64_t games, std::int64_t wins, Lang lang);
// What to work on in the area; none for fighting and damage.
[[nodiscard]] std::optional<QString> areaFocusText(records::Rating::Area area, Lang lang);
// "%d games · %@ · KDA %@": the games, the win rate (0 without games) and (kills + assists) over
// the deaths counted as at least one.
[[nodiscard]] QString championGamesLine(const opgg::OPGGProfile::Champion& champion, Lang lang);

}  // namespace tovlin::shell
