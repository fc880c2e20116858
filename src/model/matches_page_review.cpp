// The coach's review of the open game: its English fact sheet and the run of the engine the
// settings choose (the on-device model, or the Claude Code tool with the recording's death
// frames).
#include "model/matches_page.h"

#include "coach/coach_failure.h"
#include "coach/review_run.h"
#include "foundation/l10n.h"
#include "foundation/log.h"
#include "model/coach.h"
#include "model/game_fact_sheet.h"
#include "settings/app_settings.h"

#include <algorithm>

namespace tovlin::model {

namespace {

using AppleReview = std::function<QCoro::Task<coach::Review>(QString, Lang)>;
using FrameReader = std::function<QCoro::Task<std::vector<coach::Frame>>(recording::Saved)>;
using Runner = std::function<QCoro::Task<std::pair<coach::Review, coach::Usage>>(QString, std::vector<coach::Frame>, Lang)>;

constexpr std::size_t maxFrames = 4;
constexpr std::size_t maxImagesPerFrame = 2;

QCoro::Task<coach::Analysis> runReview(coach::Engine engine, Lang lang, QString facts,
                                       std::optional<recording::Saved> recording, AppleReview apple,
                                       FrameReader frames, Runner runner) {
    if (engine == coach::Engine::off) throw coach::Failure(L10n::text(L10n::Key::coachOff, lang));
    coach::Analysis analysis;
    if (engine == coach::Engine::apple) {
        if (!apple) throw coach::Failure(L10n::text(L10n::Key::coachAppleUnavailable, lang));
        auto review = apple(facts, lang);  // pitfall: co_await temporary
        analysis.review = co_await std::move(review);
        co_return analysis;
    }
    std::vector<coach::Frame> sent;
    if (recording && recording->hasVideo && frames) {
        auto read = frames(*recording);  // pitfall: co_await temporary
        sent = co_await std::move(read);
        if (sent.size() > maxFrames) sent.resize(maxFrames);
        for (coach::Frame& frame : sent)
            if (frame.jpegs.size() > maxImagesPerFrame) frame.jpegs.resize(maxImagesPerFrame);
    }
    auto run = runner(facts, sent, lang);  // pitfall: co_await temporary
    const std::pair<coach::Review, coach::Usage> answer = co_await std::move(run);
    log(QStringLiteral("coach: %1 deaths' frames, %2 + %3 tokens")
            .arg(static_cast<qsizetype>(sent.size()))
            .arg(answer.second.input)
            .arg(answer.second.output));
    std::vector<double> times;
    for (const coach::Frame& frame : sent)
        if (!frame.jpegs.empty()) times.push_back(frame.gameTime);
    analysis.review = answer.first;
    analysis.usage = answer.second;
    analysis.framed = !times.empty();
    analysis.frameTimes = times;
    co_return analysis;
}

}  // namespace

std::function<QCoro::Task<coach::Analysis>()> MatchesPage::reviewDispatch(
    QString facts, std::optional<recording::Saved> recording) const {
    const ModelFunctions& functions = m_reads.functions();
    Runner runner = functions.analysisRunner;
    if (!runner) {
        runner = [](QString text, std::vector<coach::Frame> frames, Lang lang) {
            return coach::claudeReview(std::move(text), std::move(frames), lang, coach::claudeCandidates(),
                                       coach::RunLimits{});
        };
    }
    return [engine = m_services.settings.coach(), lang = m_services.settings.lang(), facts = std::move(facts),
            recording = std::move(recording), apple = functions.appleAnalysis, frames = functions.deathFrames,
            runner = std::move(runner)] { return runReview(engine, lang, facts, recording, apple, frames, runner); };
}

void MatchesPage::analyseOpenGame(std::optional<recording::Saved> recording) {
    const std::optional<std::int64_t> gameId = m_view->open;
    if (!gameId || !m_view->detail) return;
    const std::vector<client::RecentGame> games = recentGames();
    const auto row = std::find_if(games.begin(), games.end(),
                                  [&](const client::RecentGame& g) { return g.gameId == *gameId; });
    if (row == games.end()) return;
    const auto name = [this](std::int64_t id) { return m_reads.championName(id); };
    coach::Facts facts = gameFactSheet(*row, *m_view->detail, name, *m_reads.gameData());
    QString text = facts.text;
    m_reads.startGameReview(*gameId, std::move(facts), reviewDispatch(std::move(text), std::move(recording)));
}

}  // namespace tovlin::model
