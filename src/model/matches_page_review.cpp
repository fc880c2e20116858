// The coach's review of the open game: its English fact sheet and the run of the engine the
// settings choose (the on-device model, or the Claude Code tool with the recording's death
// frames).
#include "model/matches_page.h"

#include "coach/review_run.h"
#include "model/coach.h"
#include "model/coach_engine.h"
#include "model/game_fact_sheet.h"
#include "settings/app_settings.h"

#include <algorithm>

namespace tovlin::model {

std::function<QCoro::Task<coach::Analysis>()> MatchesPage::reviewDispatch(
    QString facts, std::optional<recording::Saved> recording) const {
    const ModelFunctions& functions = m_reads.functions();
    coach::ReviewRun run;
    run.engine = coachEngine(m_services.settings, functions);
    run.facts = std::move(facts);
    run.lang = m_services.settings.lang();
    run.onDevice = functions.appleAnalysis;
    if (recording && recording->hasVideo && functions.deathFrames)
        run.frames = [read = functions.deathFrames, saved = *recording] { return read(saved); };
    run.runner = functions.analysisRunner;
    return [run = std::move(run)] { return coach::reviewGame(run); };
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
