/*
 * Answers whether a control of the coach page is on offer, from the same model state that the page
 * builders read. The answers repeat the builders' conditions instead of looking at a built page,
 * so a condition changed in a builder has to change here too. Most of them start from the newest
 * overview and the download of the coach position, then look at the phase, the engine and the
 * current run. Nothing here changes the model.
 */
#include "shell/builders/coach_page_offers.h"

#include "coach/claude_runner.h"
#include "coach/patterns.h"
#include "foundation/l10n.h"
#include "model/client_connection.h"
#include "model/coach.h"
#include "model/coach_engine.h"
#include "model/coach_pattern_key.h"
#include "model/gameflow.h"
#include "model/phase_groups.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"

#include <algorithm>
#include <array>

namespace tovlin::shell::coach_page {

namespace {

bool busyPhase(const model::TovlinModel& m) { return model::phases::isBusyPhase(m.gameflow().phase()); }

// Null without an overview; otherwise a pointer into the model's vector, to be used only while the
// overviews stay unchanged.
const coach::Overview* newest(const model::TovlinModel& m) {
    return m.coach().overviews().empty() ? nullptr : &m.coach().overviews().front();
}

// The last download of the coach position, when there was one.
std::optional<model::CoachFetch> fetchHere(const model::TovlinModel& m) {
    const std::optional<model::CoachFetch>& fetch = m.coach().fetch();
    if (!fetch || fetch->position != m.coach().coachPositionOrDefault()) return std::nullopt;
    return fetch;
}

// A recent ARAM or Arena game (they have no lanes).
bool modeGames(const std::vector<client::RecentGame>& games) {
    constexpr std::array<std::int64_t, 4> queues{450, 1700, 1710, 2400};
    return std::any_of(games.begin(), games.end(), [&](const client::RecentGame& g) {
        return g.queueId && std::find(queues.begin(), queues.end(), *g.queueId) != queues.end();
    });
}

// Without an overview the fetch end shows only when no other note stands in its place.
bool firstOverviewShowsFetchEnd(const model::TovlinModel& m) {
    // Each false below stands for an early return in coachOverview that comes before the fetch end
    // is filled. The caller has already found that there is no overview.
    const std::vector<client::RecentGame>& games = m.recentGames();
    if (modeGames(games) && coach::positionGames(games, m.coach().coachPositionOrDefault()).empty()) return false;
    if (m.coach().windowGames().empty() && !m.connection().running()) return false;
    // Only champion select is tested, because the page is assumed to be outside the game phases.
    const bool paused = m.gameflow().phase() == model::phases::champSelect && m.coach().windowGames().empty();
    return !paused;
}

}  // namespace

bool showsFetching(const model::TovlinModel& m) { return m.coach().coachFetchingHere(); }

bool showsFetchButton(const model::TovlinModel& m) {
    const std::optional<model::CoachFetch> here = fetchHere(m);
    if (!here || !here->end) return false;
    // With an overview the fetch end has its place in the block, so only the first-overview state
    // needs the further check.
    if (!newest(m) && !firstOverviewShowsFetchEnd(m)) return false;
    switch (here->end->kind) {
        case model::CoachFetch::End::Kind::partial:
            return true;
        case model::CoachFetch::End::Kind::stopped:
            return m.connection().running() && !busyPhase(m);
        case model::CoachFetch::End::Kind::olderNot:
        case model::CoachFetch::End::Kind::done:
            return false;
    }
    return false;
}

// The first row with the key decides. If that row has too few games the answer is false, even when
// a later row with the same key could open.
bool patternOpens(const model::TovlinModel& m, const QString& key) {
    const coach::Overview* overview = newest(m);
    if (!overview || m.coach().coachFetchingHere()) return false;
    const auto row = std::find_if(overview->patterns.begin(), overview->patterns.end(),
                                  [&](const coach::Pattern& p) { return model::coachPatternKey(p) == key; });
    // Same rule as row.opens in the pattern rows: enough games and at least one hit to list.
    return row != overview->patterns.end() && !row->few && !row->hits.empty();
}

bool showsWriteLabel(const model::TovlinModel& m) {
    const coach::Overview* overview = newest(m);
    if (!overview || m.coach().coachFetchingHere()) return false;
    const coach::Engine engine = model::coachEngine(m.settings(), m.functions);
    if (engine == coach::Engine::off) return false;  // the words show the off line only
    if (overview->writer) return true;              // the rewrite button
    // The order matters: a working run hides the label, and a stopped or failed one offers a retry
    // before the words are looked at.
    const model::CoachRun run = m.coach().currentCoachRun();
    if (run.working) return false;
    if (run.stopped || run.failure) return true;  // retry
    // Words without a writer get no label; those with one have already returned true above.
    if (overview->words) return false;
    // A first write is offered only when the engine can be reached: the executable must be found,
    // or, for the other engine, its function must be set.
    if (engine == coach::Engine::claude) return coach::claudeExecutable().has_value();
    return static_cast<bool>(m.functions.appleOverview);
}

// Tells whether a run may start, not whether a label shows; the two can differ, since a busy phase
// or the preview blocks the start but does not enter into showsWriteLabel.
bool writes(const model::TovlinModel& m) {
    return newest(m) && !busyPhase(m) && !m.preview() && !m.coach().coachRunWorking();
}

bool showsWordsStop(const model::TovlinModel& m) {
    if (!newest(m) || m.coach().coachFetchingHere()) return false;
    return m.settings().coach() != coach::Engine::off && m.coach().currentCoachRun().working;
}

std::optional<Ask> ask(const model::TovlinModel& m) {
    if (model::phases::isGamePhase(m.gameflow().phase())) return std::nullopt;
    if (m.coach().overviews().empty() && m.coach().windowGames().empty()) return std::nullopt;
    const std::vector<model::CoachAsk> shown = m.coach().shownCoachAsks();
    Ask block;
    block.open = m.coach().canAskCoach();
    // A question with neither an answer nor a failure is still being worked on.
    block.stop = std::any_of(shown.begin(), shown.end(), [](const model::CoachAsk& a) { return !a.answer && !a.failure; });
    if (block.stop) return block;  // busy: no input while a question is answered
    block.input = true;
    const bool runner = static_cast<bool>(m.functions.askRunner);
    // With the engine off the input line stays, but no examples are offered. The same holds for
    // the two checks below.
    if (m.settings().coach() == coach::Engine::off) return block;
    // A set runner makes the executable unnecessary. Without one, the preview or a missing
    // executable ends the block here.
    if (!runner && (m.preview() || !coach::claudeExecutable())) return block;
    // Examples are for an empty conversation; one shown question is enough to drop them.
    if (busyPhase(m) || !shown.empty()) return block;
    const Lang lang = m.settings().lang();
    if (const coach::Overview* overview = newest(m)) {
        // Takes the first matchup with enough games. If it has no champion this example is left
        // out, and no later matchup is tried.
        const auto matchup = std::find_if(overview->patterns.begin(), overview->patterns.end(), [](const coach::Pattern& p) {
            return p.kind == coach::Pattern::Kind::matchup && !p.few;
        });
        if (matchup != overview->patterns.end() && matchup->champion)
            block.chips.push_back(L10n::text(L10n::Key::coachAskExample1, lang, {m.staticData().championName(*matchup->champion)}));
    }
    block.chips.push_back(L10n::text(L10n::Key::coachAskExample2, lang));
    block.chips.push_back(L10n::text(L10n::Key::coachAskExample3, lang));
    return block;
}

}  // namespace tovlin::shell::coach_page
