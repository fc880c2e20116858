// The recordings the matches tab shows, as the commands on them check them: the recording of
// each listed game's row, then the loose recordings.
#pragma once

#include "client/recent_games.h"
#include "view/view_state_recording.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// The profile page shows its matches tab: the player's own profile, no lookup.
[[nodiscard]] bool matchesShown(const model::TovlinModel& m);

// The games the match list shows as rows: the first `limit` of the filtered games.
[[nodiscard]] std::vector<client::RecentGame> shownMatches(const model::TovlinModel& m);

// The recording entry of a shown game's row; none when the game is not shown or has no
// recording with a media id.
[[nodiscard]] std::optional<view::RowRecording> gameRowRecording(const model::TovlinModel& m, std::int64_t gameId);

// The shown games' row recordings in row order, then those of the loose rows.
[[nodiscard]] std::vector<view::RowRecording> shownRecordings(const model::TovlinModel& m);

// Some shown recording lists a clip with that media id.
[[nodiscard]] bool clipShown(const std::vector<view::RowRecording>& shown, const QString& clipId);

// The first shown recording with that media id.
[[nodiscard]] std::optional<view::RowRecording> recordingRowShown(const std::vector<view::RowRecording>& shown,
                                                                  const QString& recordingId);

}  // namespace tovlin::shell
