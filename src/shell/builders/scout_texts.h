// The words of a player's scout card shown beside the player: the rank line, the games on the
// champion, the scout tags and the jungle habits of an enemy jungler.
#pragma once

#include "foundation/lang.h"
#include "scouting/scout_cards.h"
#include "view/view_state_team.h"

#include <QString>

#include <optional>

namespace tovlin::shell {

// The value with exactly `digits` fraction digits in the language's locale.
[[nodiscard]] QString decimalText(int digits, Lang lang, double value);
// "42 games 57%" for the card's champion; none without a profile entry with games.
[[nodiscard]] std::optional<QString> gamesCountShort(Lang lang, const scouting::PlayerCard& card);
// The rank ("Gold II"; in the full form with its win rate), the games on the champion when
// asked for, and (full form) the average tier of the recent games; none without any part.
[[nodiscard]] std::optional<QString> playerMatchesTierText(Lang lang, bool shortForm, bool withGames,
                                                           const scouting::PlayerCard& card);
// Whether a tag is good news of the player's play.
[[nodiscard]] bool tagIsGood(const scouting::players::Tag& tag);
[[nodiscard]] view::Tag tagView(const scouting::players::Tag& tag, Lang lang);
// The jungle habits of an enemy jungler on his champion; none for any other card.
[[nodiscard]] std::optional<QString> junglerLine(Lang lang, const scouting::PlayerCard& card);

}  // namespace tovlin::shell
