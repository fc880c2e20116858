/*
 * Builds the card from the coach's challenge and its results, in one of three states: running,
 * decided, or none yet. A running challenge returns early with its dots and stop text, so it never
 * carries an offer. A decided one sets the outcome as headline and then falls through to the same
 * offer a player without a challenge sees.
 */
#include "shell/builders/challenge_card.h"

#include "coach/challenge_rules.h"
#include "model/coach.h"
#include "model/matches_page.h"
#include "model/tovlin_model.h"
#include "shell/builders/lobby_step.h"
#include "shell/builders/shell_texts.h"

#include <algorithm>

namespace tovlin::shell {

using L10n::Key;

namespace {

constexpr std::size_t challengeGames = 5;
constexpr std::int64_t challengeWins = 3;

}  // namespace

view::ChallengeCard challengeCard(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    const std::optional<coach::Challenge> challenge = model.coach().challenge();
    const std::vector<bool>& results = model.coach().challengeResults();
    view::ChallengeCard card;
    if (challenge && !coach::isDecided(results)) {
        card.headline = wire(Key::challengeTarget, lang, {areaLabel(challenge->area, lang), challenge->target});
        // There are always five dots: results of true and false give a win, a loss and three empty
        // ones for the games still to come.
        for (std::size_t i = 0; i < challengeGames; ++i)
            card.dots.push_back(i < results.size() ? std::optional<bool>(results[i]) : std::nullopt);
        card.progress = wire(coach::progressText(results, lang));
        card.counts = wire(Key::challengeCounts, lang);
        card.stop = wire(Key::challengeStop, lang);
        return card;
    }
    if (challenge) {
        const auto successes = static_cast<std::int64_t>(std::count(results.begin(), results.end(), true));
        // Three successes read as won, two as over; the count goes into either text.
        card.headline = wire(successes >= challengeWins ? Key::challengeWon : Key::challengeOver, lang, {successes});
    }
    // With ARAM progress shown no offer is made, though the outcome headline above stays.
    if (model.matchesPage().progressIsAram()) return card;
    // The suggestion is the offer the start command takes.
    const std::optional<std::pair<records::Rating::Area, std::int64_t>> offer = model.matchesPage().challengeOffer();
    if (!offer) {
        card.none = wire(Key::challengeNeedsGames, lang);
        return card;
    }
    card.line = wire(Key::challengeSuggest, lang, {areaLabel(offer->first, lang), offer->second});
    card.counts = wire(Key::challengeCounts, lang);
    // A challenge still present here is a decided one, as a running one has returned above.
    card.start = wire(challenge ? Key::challengeNew : Key::challengeStart, lang);
    return card;
}

}  // namespace tovlin::shell
