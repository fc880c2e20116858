// The result of a player lookup on the profile page: the found player's band and season
// champions, or the not-found line with the other regions to try.
#pragma once

#include "model/lookup.h"
#include "opgg/player_profile.h"
#include "view/view_state_profile.h"

#include <cstdint>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// One season champion; `share` is its games over `mostGames` (at least one), at most 1.
[[nodiscard]] view::Played seasonChampionLine(const model::TovlinModel& model,
                                              const opgg::OPGGProfile::Champion& champion, std::int64_t mostGames);
// Found when the lookup found the player and the card is not hidden.
[[nodiscard]] view::Lookup lookupResult(const model::TovlinModel& model, const model::Lookup& lookup);

}  // namespace tovlin::shell
