// The rating tab of an opened game: the player's score in each area against the game's other
// players with the median of earlier games, the place in the game, the best of each team, the
// possible focus with its worded reason and tips, how each area is measured, and the notes.
#pragma once

#include "foundation/lang.h"
#include "records/match_detail.h"
#include "records/rating.h"
#include "view/view_state_game_tabs.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// "1st", "2nd", "3rd", "11th" in English; "3." in Hungarian.
[[nodiscard]] QString ordinalText(std::int64_t n, Lang lang);
// None without a card.
[[nodiscard]] std::optional<view::RatingTab> ratingTab(const model::TovlinModel& model,
                                                       const std::optional<records::Rating::Card>& card,
                                                       const records::MatchDetail& detail,
                                                       const records::MatchDetail::Line& me);
// The champion's note and, with a lane opponent, the matchup's note.
[[nodiscard]] view::Notes gameNotes(const model::TovlinModel& model, const records::MatchDetail& detail,
                                    const records::MatchDetail::Line& me);

}  // namespace tovlin::shell
