// The overview block of the coach page: its title and window line, the running download, the
// notes before a first overview, and with an overview its words, rows and look back.
#include "shell/builders/coach_page.h"

#include "coach/patterns.h"
#include "foundation/formatters.h"
#include "model/client_connection.h"
#include "model/coach.h"
#include "model/gameflow.h"
#include "model/phase_groups.h"
#include "model/tovlin_model.h"
#include "shell/builders/lobby_step.h"
#include "shell/builders/shell_texts.h"

#include <algorithm>
#include <array>

namespace tovlin::shell {

using L10n::Key;

namespace {

// Target of the needs block, used for its text, its total and the games left. With 4 kept games
// the block gets 4 of 10 and 6 left.
constexpr int firstOverviewGames = 10;

// The last download of the coach position, when there was one.
std::optional<model::CoachFetch> downloadOfPosition(const model::TovlinModel& model) {
    const std::optional<model::CoachFetch>& fetch = model.coach().fetch();
    // A download for another position counts as none, so after a switch of the position its
    // progress and its end no longer show here.
    if (!fetch || fetch->position != model.coach().coachPositionOrDefault()) return std::nullopt;
    return fetch;
}

// A recent ARAM or Arena game: they have no lanes.
bool hasModeGames(const std::vector<client::RecentGame>& games) {
    constexpr std::array<std::int64_t, 4> queues{450, 1700, 1710, 2400};
    return std::any_of(games.begin(), games.end(), [&](const client::RecentGame& g) {
        // A game without a queue id is no mode game; the id has to be tested before it is
        // dereferenced.
        return g.queueId && std::find(queues.begin(), queues.end(), *g.queueId) != queues.end();
    });
}

// "–" for a missing date.
QString dateOrDash(const model::TovlinModel& model, const std::optional<Date>& date) {
    return date ? coachDate(model, *date) : QStringLiteral("–");
}

}  // namespace

// The lane comes from the coach position of the moment, not from the overview, so the line fits
// only an overview made for that position. The game count is used twice: to pick the text form and
// to fill it in.
QString coachWindowLine(const model::TovlinModel& model, const coach::Overview& overview) {
    const Lang lang = langOf(model);
    return L10n::text(L10n::byCount(Key::coachOverviewWindow, static_cast<qint64>(overview.games.size())), lang,
                      {L10n::laneName(model.coach().coachPositionOrDefault(), lang),
                       static_cast<qint64>(overview.games.size()), dateOrDash(model, overview.first),
                       dateOrDash(model, overview.last)});
}

std::optional<view::CoachPage::FetchEnd> coachFetchEnd(const model::TovlinModel& model) {
    const std::optional<model::CoachFetch> here = downloadOfPosition(model);
    if (!here || !here->end) return std::nullopt;
    const Lang lang = langOf(model);
    // Games in the analysis window, not games in this download, so the number can include games
    // kept from before.
    const auto kept = static_cast<qint64>(model.coach().windowGames().size());
    view::CoachPage::FetchEnd end;
    switch (here->end->kind) {
        case model::CoachFetch::End::Kind::olderNot:
            end.text = wire(L10n::text(Key::coachClientGave, lang, {here->end->client, kept}) + QLatin1Char(' ') +
                            L10n::text(Key::coachOlderNot, lang));
            return end;
        case model::CoachFetch::End::Kind::done:
            return std::nullopt;
        // The one ending that alerts. Its retry button depends on neither the client nor the
        // phase, and showsFetchButton answers true for it in the same way.
        case model::CoachFetch::End::Kind::partial:
            end.text = wire(Key::coachFetchPartial, lang, {here->failed, kept});
            end.alert = true;
            end.button = wire(Key::retry, lang);
            return end;
        // Gives a button without text, and nothing at all when the client is off or the phase is
        // busy. showsFetchButton repeats this condition, so change both together.
        case model::CoachFetch::End::Kind::stopped:
            if (!model.connection().running() || model::phases::isBusyPhase(model.gameflow().phase())) return std::nullopt;
            end.button = wire(Key::coachFetchButton, lang);
            return end;
    }
    return std::nullopt;
}

// Relies on the order of the overviews, newest first: index 0 is the one on the page and index 1
// the one looked back on. With fewer than two there is nothing to compare.
std::optional<view::CoachPage::LookBack> coachLookBack(const model::TovlinModel& model) {
    const std::vector<coach::Overview>& overviews = model.coach().overviews();
    if (overviews.size() < 2) return std::nullopt;
    const Lang lang = langOf(model);
    const coach::Overview& older = overviews[1];
    view::CoachPage::LookBack back;
    back.title = wire(Key::coachLookBack, lang, {coachDate(model, older.made)});
    if (older.focus)
        back.focus = wire(Key::coachLookBackFocus, lang, {areaLabel(*older.focus, lang), coachChallengeOutcome(model, older)});
    back.change = coachFocusChange(model, older, overviews.front());
    return back;
}

// Fills the title first, then leaves at the first state that applies. A running download comes
// before everything else; without an overview the order is mode games only, client off, paused,
// games still needed. firstOverviewShowsFetchEnd follows the same order, so a step moved here has
// to move there too.
view::CoachPage::Overview coachOverview(const model::TovlinModel& model, bool paused,
                                        const std::optional<CleanedWords>& words) {
    const Lang lang = langOf(model);
    const model::Coach& coach = model.coach();
    const std::vector<coach::Overview>& overviews = coach.overviews();
    // Points into the model's own vector, so it holds only as long as the overviews stay
    // unchanged.
    const coach::Overview* newest = overviews.empty() ? nullptr : &overviews.front();
    const std::optional<model::CoachFetch> here = downloadOfPosition(model);
    const QString lane = L10n::laneName(coach.coachPositionOrDefault(), lang);

    view::CoachPage::Overview block;
    if (newest) {
        block.title = wire(Key::coachOverviewTitle, lang, {coachDate(model, newest->made)});
        block.sub = wire(QStringLiteral("· ") + coachWindowLine(model, *newest));
    } else {
        block.title = wire(withoutFiller(L10n::text(Key::coachOverviewTitle, lang)));
        block.sub = wire(QStringLiteral("· ") + lane);
    }
    const std::vector<client::RecentGame>& games = model.recentGames();
    const bool modeGames = hasModeGames(games);
    // A running download takes the whole block, even when an overview exists: words, patterns and
    // look back stay empty until it ends.
    if (here && !here->end) {
        view::CoachPage::Fetching fetching;
        // The total never falls below what is done: 12 done with 10 needed shows 12 of 12.
        const int total = std::max(here->done, here->needed);
        fetching.title = wire(Key::coachFetching, lang);
        fetching.count = wire(Key::coachFetchCount, lang, {here->done, total});
        fetching.done = here->done;
        // With nothing done and nothing needed the count text says 0 of 0, but the numeric total
        // is kept at 1 so that a share of it never divides by zero.
        fetching.total = std::max(total, 1);
        fetching.readOnly = wire(Key::coachReadOnly, lang);
        fetching.stop = wire(Key::challengeStop, lang);
        block.fetching = std::move(fetching);
        return block;
    }
    if (!newest) {
        // Counts only games of the coach position. Three mode games and no counting game give the
        // note; a single counting game is enough to go on to the checks below.
        const std::size_t counting = coach::positionGames(games, coach.coachPositionOrDefault()).size();
        if (modeGames && counting == 0) {
            block.riftOnly = wire(Key::coachRiftOnly, lang);
            block.riftOnlyEmpty = wire(Key::coachRiftOnlyEmpty, lang);
            return block;
        }
        // Only an empty window needs the client. With games already kept, the block goes on to
        // show how many are missing.
        if (coach.windowGames().empty() && !model.connection().running()) {
            block.needsClient = wire(Key::coachNeedsClient, lang);
            block.readOnly = wire(Key::coachReadOnly, lang);
            return block;
        }
        if (paused) {
            block.paused = wire(Key::coachPausedEmpty, lang);
            return block;
        }
        const auto kept = static_cast<std::int64_t>(coach.windowGames().size());
        block.fetchEnd = coachFetchEnd(model);
        view::CoachPage::Needs needs;
        needs.text = wire(Key::coachNeedsGames, lang, {firstOverviewGames, kept});
        needs.kept = kept;
        needs.of = firstOverviewGames;
        // Held at zero: 12 kept games would otherwise give -2 left.
        needs.left = wire(Key::coachGamesLeft, lang, {std::max<std::int64_t>(firstOverviewGames - kept, 0)});
        block.needs = std::move(needs);
        return block;
    }
    // From here on there is an overview, so a client that is off only adds a note and hides
    // nothing.
    if (!model.connection().running()) block.clientOff = wire(Key::coachClientOffKept, lang);
    block.fetchEnd = coachFetchEnd(model);
    block.words = coachWords(model, *newest, words);
    // Without cleaned words the rows get an empty list and show their numbers without a sentence.
    block.patterns = coachPatterns(model, *newest, words ? words->lines : std::vector<QString>{});
    fillWriterFields(block, model, *newest);
    block.lookBack = coachLookBack(model);
    if (modeGames) block.riftOnly = wire(Key::coachRiftOnly, lang);
    return block;
}

}  // namespace tovlin::shell
