#include "coach/review_run.h"

#include "coach/claude_output.h"
#include "coach/coach_failure.h"
#include "foundation/l10n.h"
#include "foundation/log.h"

namespace tovlin::coach {

QCoro::Task<std::pair<Review, Usage>> claudeReview(QString facts, std::vector<Frame> frames, Lang lang,
                                                   QStringList candidates, RunLimits limits) {
    const auto executable = claudeExecutable(candidates);
    if (!executable) throw Failure(L10n::text(L10n::Key::coachNoClaude, lang));
    const QStringList arguments = claudeArguments(lang, reviewSchema());
    const QByteArray input = userMessage(facts, frames);
    const QByteArray output = co_await runClaude(*executable, arguments, input, QStringLiteral("game"), limits);
    co_return parseClaudeOutput<Review>(output, lang);
}

QCoro::Task<Analysis> reviewGame(ReviewRun run) {
    if (run.engine == Engine::off) throw Failure(L10n::text(L10n::Key::coachOff, run.lang));
    if (run.engine == Engine::apple) {
        OnDeviceEngine& engine = run.onDevice ? *run.onDevice : apple::platformEngine();
        Analysis analysis;
        analysis.review = co_await apple::review(run.facts, run.lang, engine);
        co_return analysis;
    }
    std::vector<Frame> frames;
    if (run.frames) frames = co_await (*run.frames)();
    if (run.cutFrames) {
        if (frames.size() > 4) frames.resize(4);
        for (Frame& f : frames)
            if (f.jpegs.size() > 2) f.jpegs.resize(2);
    }
    const auto [review, usage] = co_await claudeReview(run.facts, frames, run.lang, run.candidates, run.limits);
    log(QStringLiteral("coach: %1 deaths' frames, %2 + %3 tokens")
            .arg(static_cast<qsizetype>(frames.size()))
            .arg(usage.input)
            .arg(usage.output));
    Analysis analysis;
    analysis.review = review;
    analysis.usage = usage;
    std::vector<double> times;
    for (const Frame& f : frames)
        if (!f.jpegs.empty()) times.push_back(f.gameTime);
    analysis.framed = !times.empty();
    analysis.frameTimes = times;
    co_return analysis;
}

}  // namespace tovlin::coach
