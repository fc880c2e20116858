// The focus of the coach page: the newest overview's focus area, the pattern it comes from,
// the tips and the written reason, with the running challenge or the suggested one.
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
using Area = records::Rating::Area;

namespace {

// The number of dots on a running challenge's card, whatever number of results exists so far.
constexpr std::size_t challengeGames = 5;

// Fighting and damage have no tips of their own, so the caller leaves the options line out for
// them. The last return covers values outside the enumerators.
std::optional<L10n::Key> areaTipsKey(Area area) {
    switch (area) {
        case Area::laning: return Key::focusLaning;
        case Area::farming: return Key::focusFarming;
        case Area::survival: return Key::focusSurvival;
        case Area::vision: return Key::focusVision;
        case Area::objectives: return Key::focusObjectives;
        case Area::fighting:
        case Area::damage: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

view::CoachPage::Focus coachFocus(const model::TovlinModel& model, const std::optional<CleanedWords>& words) {
    const Lang lang = langOf(model);
    view::CoachPage::Focus focus;
    focus.title = wire(Key::coachFocus, lang);
    const std::vector<coach::Overview>& overviews = model.coach().overviews();
    // With no overview, or a newest one without a focus, the block is just the title and an
    // introductory line; everything below may then rely on both being present.
    if (overviews.empty() || !overviews.front().focus) {
        focus.first = wire(Key::coachFocusFirst, lang);
        return focus;
    }
    const coach::Overview& overview = overviews.front();
    const Area area = *overview.focus;
    focus.area = wire(areaLabel(area, lang));
    // Looks for the first pattern that can explain the focus: same area, not a strength, and not
    // marked as resting on few games. If none fits, the line about its origin is left out and the
    // rest is still built.
    const auto from = std::find_if(overview.patterns.begin(), overview.patterns.end(), [area](const coach::Pattern& p) {
        return p.area == area && p.kind != coach::Pattern::Kind::strength && !p.few;
    });
    if (from != overview.patterns.end()) focus.from = wire(coachFocusLine(model, *from));
    if (const std::optional<L10n::Key> tips = areaTipsKey(area))
        focus.options = wire(Key::focusOptions, lang, {L10n::text(*tips, lang)});
    if (words && !words->focus.isEmpty()) {
        focus.reason = wire(words->focus);
        // Set only together with a reason, for text by this writer while the interface is in
        // another language than English, so the view can mark the words as English.
        focus.english = overview.writer == QStringLiteral("apple") && lang != Lang::en;
    }
    const std::optional<coach::Challenge> current = model.coach().challenge();
    // A running challenge's results are the ones the progress page shows.
    const bool running = current && overview.challenge && *current == *overview.challenge;
    const std::vector<bool> done = running ? model.coach().challengeResults() : std::vector<bool>{};
    view::ChallengeCard card;
    // Once the results decide the challenge, it no longer fills the card, and the newest
    // overview's goal, if there is one, is suggested instead.
    if (running && !coach::isDecided(done)) {
        card.headline = wire(Key::challengeTarget, lang, {areaLabel(current->area, lang), current->target});
        // Results [true, false] give a won dot, a lost dot and three empty ones. The bounds test
        // keeps the loop from reading past the results, and any beyond the fifth are not shown.
        for (std::size_t i = 0; i < challengeGames; ++i)
            card.dots.push_back(i < done.size() ? std::optional<bool>(done[i]) : std::nullopt);
        card.progress = wire(coach::progressText(done, lang));
        card.stop = wire(Key::challengeStop, lang);
    } else if (overview.goal) {
        card.line = wire(Key::challengeSuggest, lang, {areaLabel(overview.goal->area, lang), overview.goal->target});
        card.counts = wire(Key::challengeCounts, lang);
        card.start = wire(Key::challengeStart, lang);
    } else {
        // With neither an undecided challenge nor a goal, the card and the looking-back line are
        // both left unset.
        return focus;
    }
    focus.challenge = std::move(card);
    focus.looksBack = wire(Key::coachFocusLooksBack, lang);
    return focus;
}

}  // namespace tovlin::shell
