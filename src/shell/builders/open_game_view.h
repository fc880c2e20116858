// The open game as the shell sees it, worked out from the model state its builders read: the
// game opened in the profile page's match list, or the ended game on the after-game summary.
#pragma once

#include "client/recent_games.h"
#include "recording/saved_recordings.h"
#include "records/match_detail.h"

#include <QString>

#include <optional>
#include <set>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

struct ShownOpenGame {
    client::RecentGame row;
    bool summary = false;  // on the summary, else on the match list
};

// On the profile page: the match list is shown (a profile, no lookup, the matches tab) and the
// open game passes the filters. On the live page: the summary is shown, the ended game is in
// the history, open and its detail loaded. None on every other page.
[[nodiscard]] std::optional<ShownOpenGame> shownOpenGame(const model::TovlinModel& m);

// The player's line of the detail; none when the detail has none.
[[nodiscard]] const records::MatchDetail::Line* ownLine(const records::MatchDetail& detail);

// Of the shown open game: its tabs (a loaded detail with the player's line), its coach block
// (the tabs, on the overview tab), whether its recording plays (the match list only, a loaded
// detail and a recording with its video), and the note fields of its rating tab (the rating
// tab's data made for this game and language).
[[nodiscard]] bool shownGameHasTabs(const model::TovlinModel& m);
[[nodiscard]] bool shownGameHasCoach(const model::TovlinModel& m);
[[nodiscard]] bool shownGamePlayable(const model::TovlinModel& m, const ShownOpenGame& shown);
// The recording whose death frames go with a review of the shown game: on the profile page,
// when the game plays.
[[nodiscard]] std::optional<recording::Saved> shownGameRecording(const model::TovlinModel& m, const ShownOpenGame& shown);
// The open game due for automatic analysis: the summary's game, or the matches tab's when it
// was opened from elsewhere; it shows its coach block, has no review and none working, its
// detail has a gold timeline, and the coach reviews on its own (the automatic coach on and an
// engine that works alone at hand). None otherwise, and always in a preview.
[[nodiscard]] std::optional<std::int64_t> autoAnalysisTarget(const model::TovlinModel& m);
[[nodiscard]] std::set<QString> shownGameNoteFields(const model::TovlinModel& m, const ShownOpenGame& shown);

}  // namespace tovlin::shell
