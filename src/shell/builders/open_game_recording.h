// What a game's recording adds to the opened game's record: the playable mark, the gold
// curve's hint, the highlight rows, the coach block's note on frames and the review moments'
// positions in the video.
#pragma once

#include "recording/saved_recordings.h"
#include "view/view_state_open_game.h"

#include <optional>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// Changes `open` in place after the rest of it is built; nothing without a recording with
// its video.
void fillOpenGameRecording(view::OpenGame& open, const std::optional<recording::Saved>& saved,
                           const model::TovlinModel& model);

}  // namespace tovlin::shell
