// The review of one game: the chosen engine, the death frames of its recording, the answer
// and its token usage.
#pragma once

#include "coach/apple_coach.h"
#include "coach/claude_runner.h"
#include "coach/engine.h"
#include "coach/review.h"
#include "foundation/lang.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tovlin::coach {

using FrameSource = std::function<QCoro::Task<std::vector<Frame>>()>;

struct ReviewRun {
    Engine engine = Engine::apple;
    QString facts;  // the fact sheet text
    Lang lang = Lang::en;
    // The recording's death frames; unset when the game has no recording.
    std::optional<FrameSource> frames;
    // The shell's path: at most 4 frames of at most 2 images each.
    bool cutFrames = false;
    OnDeviceEngine* onDevice = nullptr;  // the platform's engine when unset
    QStringList candidates = claudeCandidates();
    RunLimits limits;
};

// The review through the Claude Code tool, with its token usage.
QCoro::Task<std::pair<Review, Usage>> claudeReview(QString facts, std::vector<Frame> frames, Lang lang,
                                                   QStringList candidates, RunLimits limits);

// Fails with Failure (off, unavailable, no tool, the tool's texts) or the runner's errors.
QCoro::Task<Analysis> reviewGame(ReviewRun run);

}  // namespace tovlin::coach
