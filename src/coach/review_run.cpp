/*
 * Runs one review through the engine the caller chose. reviewGame refuses when the coach is off,
 * hands the facts alone to the on-device model, or reads the death frames, trims them and passes
 * them on to a runner. That runner is claudeReview unless the caller gave one, and it finds the
 * tool, runs it and parses its output.
 */
#include "coach/review_run.h"

#include "coach/claude_output.h"
#include "coach/coach_failure.h"
#include "foundation/l10n.h"
#include "foundation/log.h"

namespace tovlin::coach {

namespace {

constexpr std::size_t maxFrames = 4;
constexpr std::size_t maxImagesPerFrame = 2;

}  // namespace

// Parameters are taken by value because the coroutine still needs them after it suspends, when a
// caller's temporaries may be gone.
QCoro::Task<std::pair<Review, Usage>> claudeReview(QString facts, std::vector<Frame> frames, Lang lang,
                                                   QStringList candidates, RunLimits limits) {
    const auto executable = claudeExecutable(candidates);
    if (!executable) throw Failure(L10n::text(L10n::Key::coachNoClaude, lang));
    const QStringList arguments = claudeArguments(lang, reviewSchema());
    const QByteArray input = userMessage(facts, frames);
    const QByteArray output = co_await runClaude(*executable, arguments, input, QStringLiteral("game"), limits);
    co_return parseClaudeOutput<Review>(output, lang);
}

OnDeviceReview onDeviceReview(OnDeviceEngine& engine) {
    // The engine is held by reference, so it must outlive the returned function.
    return [&engine](QString prompt, Lang lang) { return apple::review(std::move(prompt), lang, engine); };
}

QCoro::Task<Analysis> reviewGame(ReviewRun run) {
    if (run.engine == Engine::off) throw Failure(L10n::text(L10n::Key::coachOff, run.lang));
    Analysis analysis;
    // This path reads no frames and leaves usage, framed and frameTimes unset.
    if (run.engine == Engine::apple) {
        if (!run.onDevice) throw Failure(L10n::text(L10n::Key::coachAppleUnavailable, run.lang));
        auto review = run.onDevice(run.facts, run.lang);  // pitfall: co_await temporary
        analysis.review = co_await std::move(review);
        co_return analysis;
    }
    std::vector<Frame> frames;
    if (run.frames) {
        auto read = (*run.frames)();  // pitfall: co_await temporary
        frames = co_await std::move(read);
        // Trimming keeps the first entries: of six frames the first four stay, and of three images
        // in a frame the first two.
        if (frames.size() > maxFrames) frames.resize(maxFrames);
        for (Frame& f : frames)
            if (f.jpegs.size() > maxImagesPerFrame) f.jpegs.resize(maxImagesPerFrame);
    }
    if (!run.runner) {
        run.runner = [](QString facts, std::vector<Frame> sent, Lang lang) {
            return claudeReview(std::move(facts), std::move(sent), lang, claudeCandidates(), RunLimits{});
        };
    }
    // The runner gets copies, since frames is read again below for the log and the times.
    auto answer = run.runner(run.facts, frames, run.lang);  // pitfall: co_await temporary
    const auto [review, usage] = co_await std::move(answer);
    log(QStringLiteral("coach: %1 deaths' frames, %2 + %3 tokens")
            .arg(static_cast<qsizetype>(frames.size()))
            .arg(usage.input)
            .arg(usage.output));
    analysis.review = review;
    analysis.usage = usage;
    std::vector<double> times;
    for (const Frame& f : frames)
        if (!f.jpegs.empty()) times.push_back(f.gameTime);
    // A frame without images counts neither here nor in the times. With no images at all, framed
    // is false and frameTimes is an empty list, not unset.
    analysis.framed = !times.empty();
    analysis.frameTimes = times;
    co_return analysis;
}

}  // namespace tovlin::coach
