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

using OnDeviceReview = std::function<QCoro::Task<Review>(QString, Lang)>;
using FrameSource = std::function<QCoro::Task<std::vector<Frame>>()>;
using ReviewRunner = std::function<QCoro::Task<std::pair<Review, Usage>>(QString, std::vector<Frame>, Lang)>;

struct ReviewRun {
    Engine engine = Engine::apple;
    QString facts;  // the fact sheet text
    Lang lang = Lang::en;
    OnDeviceReview onDevice;  // unset where there is no on-device model
    // The death frames of the game's recording; unset without a recording that has its video.
    std::optional<FrameSource> frames;
    ReviewRunner runner;  // the Claude Code tool when unset
};

// The review through the Claude Code tool, with its token usage.
QCoro::Task<std::pair<Review, Usage>> claudeReview(QString facts, std::vector<Frame> frames, Lang lang,
                                                   QStringList candidates, RunLimits limits);

// The on-device review through an engine.
[[nodiscard]] OnDeviceReview onDeviceReview(OnDeviceEngine& engine);

// At most 4 frames of at most 2 images go to the runner, and one usage line to the log.
// Fails with Failure (off, unavailable, no tool, the tool's texts) or the runner's errors.
QCoro::Task<Analysis> reviewGame(ReviewRun run);

}  // namespace tovlin::coach
