/*
 * Builds the coach page's status row and the page itself from the model. coachPage takes most of
 * its top lines from coachStatus, so the two agree on position, window and next overview. While a
 * game runs it stops there and adds only the in-game note; otherwise it cleans the written words
 * once and hands them to the block builders. Nothing is stored here: each call reads the model
 * anew.
 */
#include "shell/builders/coach_page.h"

#include "coach/overview_text.h"
#include "foundation/formatters.h"
#include "league/lane_names.h"
#include "model/coach.h"
#include "model/gameflow.h"
#include "model/phase_groups.h"
#include "model/tovlin_model.h"
#include "shell/builders/shell_texts.h"

#include <variant>

namespace tovlin::shell {

using L10n::Key;

view::CoachStatus coachStatus(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    const model::Coach& coach = model.coach();
    view::CoachStatus page;
    page.positionTitle = wire(Key::filterPosition, lang);
    for (const QString& lane : league::lane::order) page.positions.push_back({wire(lane), wire(L10n::laneName(lane, lang))});
    page.position = wire(coach.coachPositionOrDefault());
    const bool inGame = coach.coachInGamePhase();
    const bool here = coach.coachFetchingHere();
    const std::vector<coach::Game>& window = coach.windowGames();
    const std::vector<coach::Overview>& overviews = coach.overviews();
    // The window counts first, then the games of the newest overview, then zero. An empty window
    // with an overview of 14 games therefore still says 14.
    const std::size_t count = !window.empty() ? window.size() : overviews.empty() ? 0 : overviews.front().games.size();
    // Champion select or a game, with nothing counted and no overview yet.
    const bool paused = (inGame || model.gameflow().phase() == model::phases::champSelect) && window.empty() && overviews.empty();
    if (!paused) {
        page.window = wire(here ? L10n::text(Key::coachWindowFetching, lang)
                                : L10n::text(L10n::byCount(Key::coachCounted, static_cast<qint64>(count)), lang,
                                             {static_cast<qint64>(count)}));
        if (model.gameflow().profile().has_value()) page.player = wire(riotIdShown(model.gameflow().profile().value().name));
    }
    std::vector<long long> ids;
    ids.reserve(window.size());
    // A missing id goes in as 0 rather than being left out, so the list stays as long as the
    // window.
    for (const coach::Game& game : window) ids.push_back(game.row.gameId.value_or(0));
    std::optional<coach::Overview> newest;
    if (!overviews.empty()) newest = overviews.front();
    // Three outcomes: a number of games still to play, a day, or nothing. Only in the last case
    // does a running download put its own line here; without one the chip stays empty.
    if (const std::optional<coach::Next> next = coach::nextOverview(newest, ids)) {
        if (const auto* games = std::get_if<coach::NextGames>(&*next)) {
            page.next = wire(Key::coachNextGames, lang, {games->games});
        } else {
            // NextGames was ruled out above, so this expects NextDay; std::get throws for any
            // other alternative.
            page.next = wire(Key::coachNextWeek, lang, {coachDate(model, std::get<coach::NextDay>(*next).day)});
        }
    } else if (here) {
        page.next = wire(Key::coachFirstAfterFetch, lang);
    }
    return page;
}

view::CoachPage coachPage(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    const model::Coach& coach = model.coach();
    const bool inGame = coach.coachInGamePhase();
    const std::vector<coach::Game>& window = coach.windowGames();
    const std::vector<coach::Overview>& overviews = coach.overviews();
    // Has to match the condition in coachStatus, or the window line and the overview block would
    // tell different stories.
    const bool paused = (inGame || model.gameflow().phase() == model::phases::champSelect) && window.empty() && overviews.empty();
    view::CoachStatus status = coachStatus(model);
    view::CoachPage page;
    page.positionTitle = std::move(status.positionTitle);
    page.positions = std::move(status.positions);
    page.position = std::move(status.position);
    page.window = std::move(status.window);
    page.next = std::move(status.next);
    // In game the page is only its card; the top bar keeps the chip.
    if (inGame) {
        page.inGame = wire(Key::coachInGame, lang);
        return page;
    }
    // Cleaned once and shared, so the overview block and the focus show the same checked text.
    const std::optional<CleanedWords> words = cleanedWords(model);
    page.overview = coachOverview(model, paused, words);
    page.focus = coachFocus(model, words);
    // Questions need something to refer to: an overview or at least one game in the window. The
    // ask function of the page offers tests the same.
    if (!overviews.empty() || !window.empty()) page.ask = coachAsk(model);
    page.memory = coachMemory(model);
    return page;
}

}  // namespace tovlin::shell
