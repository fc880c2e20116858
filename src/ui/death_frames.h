// The coach's still frames of a recording: one frame per death of the first four, each with
// the pictures 6 s before and at the death, labelled with the game clock. Never fails: a
// video that does not read gives frames without pictures.
#pragma once

#include "coach/review.h"
#include "recording/saved_recordings.h"

#include <QCoroTask>

#include <vector>

namespace tovlin::ui {

[[nodiscard]] QCoro::Task<std::vector<coach::Frame>> deathFrames(recording::Saved saved);

}  // namespace tovlin::ui
