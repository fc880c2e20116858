// The memory of the coach page: one row per earlier overview with its day, focus, how its
// challenge went and how its focus pattern changed by the next overview.
#include "shell/builders/coach_page.h"

#include "coach/challenge_rules.h"
#include "model/coach.h"
#include "model/tovlin_model.h"
#include "shell/builders/home_step.h"
#include "shell/builders/lobby_step.h"
#include "shell/builders/shell_texts.h"

#include <algorithm>

namespace tovlin::shell {

using L10n::Key;

namespace {

// Caps the rows built for the page; older overviews beyond it are still counted in the link's
// number.
constexpr std::size_t memoryRows = 12;
// Only decides whether the link to all is offered. The rows themselves are not cut to this number
// here.
constexpr std::size_t memoryShownBeforeAll = 3;

// Hits over games: a pattern with 4 hits in 10 games reads "4/10".
QString countText(const coach::Pattern& pattern) {
    return QString::number(pattern.hits.size()) + QLatin1Char('/') + QString::number(pattern.games.size());
}

}  // namespace

// Checks in order: never started, stopped, decided, still in progress. Stopped comes before the
// results, so a challenge stopped after some games reads as stopped whatever those games were.
QString coachChallengeOutcome(const model::TovlinModel& model, const coach::Overview& overview) {
    const Lang lang = langOf(model);
    if (!overview.challenge) return L10n::text(Key::coachChallengeNotStarted, lang);
    if (overview.stopped.value_or(false)) return L10n::text(Key::coachChallengeStopped, lang);
    const std::map<Date, std::vector<bool>>& look = model.coach().lookBack();
    // Results are stored under the day the overview was made. No entry is treated as no results
    // yet, not as an error, and normally ends in the progress text.
    const auto it = look.find(overview.made);
    const std::vector<bool> results = it == look.end() ? std::vector<bool>{} : it->second;
    if (coach::isDecided(results)) {
        // Once decided, 3 or more wins read as won and 2 or fewer as over; both texts receive the
        // number of wins.
        const auto wins = static_cast<qint64>(std::count(results.begin(), results.end(), true));
        return L10n::text(wins >= 3 ? Key::challengeWon : Key::challengeOver, lang, {wins});
    }
    return coach::progressText(results, lang);
}

// Compares the older overview's focus pattern with its counterpart in the newer one. It gives
// nothing when the older one has no focus or no non-strength pattern in that area.
std::optional<view::CoachPage::Change> coachFocusChange(const model::TovlinModel& model, const coach::Overview& older,
                                                        const coach::Overview& newer) {
    if (!older.focus) return std::nullopt;
    // Unlike the focus block, this also accepts patterns marked as resting on few games.
    const auto then = std::find_if(older.patterns.begin(), older.patterns.end(), [&](const coach::Pattern& p) {
        return p.area == *older.focus && p.kind != coach::Pattern::Kind::strength;
    });
    if (then == older.patterns.end()) return std::nullopt;
    // The counterpart is found by kind and champion, not by area. If the newer overview has none,
    // its count becomes a dash and the row still shows the change.
    const auto now = std::find_if(newer.patterns.begin(), newer.patterns.end(), [&](const coach::Pattern& p) {
        return p.kind == then->kind && p.champion == then->champion;
    });
    return view::CoachPage::Change{wire(coachPatternTitle(model, *then)), wire(countText(*then)),
                                   now == newer.patterns.end() ? std::string("–") : wire(countText(*now))};
}

view::CoachPage::Memory coachMemory(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    const std::vector<coach::Overview>& overviews = model.coach().overviews();
    view::CoachPage::Memory memory;
    memory.title = wire(Key::coachMemoryTitle, lang);
    // The newest overview belongs to the focus block and is not a memory. The empty case is
    // handled apart because subtracting 1 from an unsigned zero would wrap to a huge count.
    const std::size_t older = overviews.empty() ? 0 : overviews.size() - 1;
    for (std::size_t i = 0; i < older && i < memoryRows; ++i) {
        // Overviews run from newest to oldest, so the row at i describes index i + 1, and index i
        // is its successor. The loop bound keeps i + 1 inside the list.
        const coach::Overview& overview = overviews[i + 1];
        view::CoachPage::Memory::Row row;
        row.day = wire(coachDate(model, overview.made));
        row.focus = overview.focus ? wire(areaLabel(*overview.focus, lang)) : std::string("–");
        row.outcome = wire(coachChallengeOutcome(model, overview));
        row.change = coachFocusChange(model, overview, overviews[i]);  // the one made right after it
        memory.rows.push_back(std::move(row));
    }
    // The number covers all earlier overviews: with 20 in the list there are 19 older ones, so 12
    // rows are built and the link says 19. With 4 in the list there are 3 and no link.
    if (older > memoryShownBeforeAll)
        memory.all = wire(L10n::text(Key::coachMemoryAll, lang, {static_cast<qint64>(older)}) + QStringLiteral(" ›"));
    if (older == 0) memory.empty = wire(Key::coachMemoryEmpty, lang);
    memory.local = wire(Key::coachMemoryLocal, lang);
    return memory;
}

}  // namespace tovlin::shell
