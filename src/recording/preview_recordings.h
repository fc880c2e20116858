// Made-up recordings for the preview scenes: no folder is read, and the files do not exist.
#pragma once

#include "recording/listed_game.h"
#include "recording/saved_recordings.h"

#include <vector>

namespace tovlin::recording {

// One made-up recording: index 0 with its video and two clips, index 1 with its clips only.
[[nodiscard]] Saved previewSaved(int index, std::int64_t gameId, Date start, std::int64_t duration);

// One for each of the first two games that have an id and a start date.
[[nodiscard]] std::vector<Saved> previewRecordings(const std::vector<ListedGame>& recentGames);

}  // namespace tovlin::recording
