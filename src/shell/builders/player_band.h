// The player band of the own profile (name and region, recent results, the win-rate ring, the
// rank of each queue and the top masteries with the art of the first) and of a looked-up player.
#pragma once

#include "client/profile.h"
#include "foundation/l10n.h"
#include "foundation/lang.h"
#include "model/lookup.h"
#include "opgg/player_profile.h"
#include "view/view_state_band.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

using MasteryEntry = std::pair<std::int64_t, client::Profile::Mastery>;

// Points descending, equal points by ascending champion id.
void sortMasteries(std::vector<MasteryEntry>& masteries);
// Tier and division ("Gold II", "Master"), or "Unranked" without a rank.
[[nodiscard]] QString rankText(const std::optional<client::Profile::Rank>& rank, Lang lang);
// "%d won · %d lost"; none when the rank counts no game.
[[nodiscard]] std::optional<QString> rankRecordText(const client::Profile::Rank& rank, Lang lang);

// The centred splash of the champion in the favourite skin; none for a champion the static data lack.
[[nodiscard]] std::optional<std::string> splashArt(const model::TovlinModel& model, std::int64_t champion);
[[nodiscard]] view::Band::Rank bandRank(L10n::Key title, const std::optional<client::Profile::Rank>& rank, Lang lang);
[[nodiscard]] view::Band::Mastery bandMastery(const model::TovlinModel& model, std::int64_t championId,
                                              const client::Profile::Mastery& mastery);
// `opens`: a click on the ring opens the Matches tab.
[[nodiscard]] view::Band band(const model::TovlinModel& model, const client::Profile& profile, bool opens);

// The OP.GG entry as a client rank: a missing text is empty, a missing number 0.
[[nodiscard]] client::Profile::Rank rankFromLeagueEntry(const opgg::LeagueEntry& entry);
// The band of a looked-up player: the Riot ID, region, level and how it was found, the ring of
// the OP.GG recent games, the solo rank and the art of the card's champion.
[[nodiscard]] view::Band lookupBand(const model::TovlinModel& model, const model::Lookup& lookup);

}  // namespace tovlin::shell
