// The coach block of an opened game: the review button and its state, the failure of the last
// run and the stored review as it holds up against the game's facts.
#pragma once

#include "client/recent_games.h"
#include "coach/review.h"
#include "records/match_detail.h"
#include "view/view_state_open_game.h"

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// The stored review of the row's game with the moments the game's facts do not hold left out.
// Memoised on the game, its detail, the review and the game data, so a snapshot that changes
// none of them checks nothing again.
[[nodiscard]] coach::Review checkedReview(const model::TovlinModel& model, const client::RecentGame& row,
                                          const records::MatchDetail& detail, const coach::Analysis& analysis);

[[nodiscard]] view::Coach openGameCoach(const model::TovlinModel& model, const client::RecentGame& row,
                                        const records::MatchDetail& detail);

}  // namespace tovlin::shell
