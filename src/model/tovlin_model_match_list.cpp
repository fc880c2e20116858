// The profile page's match list: its game filter, and opening a game from anywhere in the
// program once the list holds it.
#include "model/tovlin_model.h"

#include "model/coach.h"
#include "model/match_filters.h"

#include <algorithm>

namespace tovlin::model {

// Filters the recent games for the list and opens single games in it. openGame only notes the id
// and switches the page; applyPendingOpenGame completes the request once the recent games contain
// that id. openEndedGame does the same for the game that just ended, without a change of page.
// Both finish in showMatch, which clears the filters so that they can't hide the opened game.
bool TovlinModel::passesMatchFilters(const client::RecentGame& game, const MatchesView& view) const {
    if (!queueAdmits(view.queue, game.queueId)) return false;
    if (view.lossesOnly && game.win) return false;
    if (view.position && *view.position != game.position) return false;
    if (view.champion && *view.champion != game.championId) return false;
    const std::optional<std::set<std::int64_t>>& only = matchesOnly.get();
    if (!only) return true;
    // With a set in place, a game without an id never passes, and an empty set admits nothing.
    return game.gameId && only->contains(*game.gameId);
}

std::vector<client::RecentGame> TovlinModel::filteredGames() const {
    std::vector<client::RecentGame> games = recentGames();
    const MatchesView& view = matchesView.get();
    std::erase_if(games, [&](const client::RecentGame& g) { return !passesMatchFilters(g, view); });
    return games;
}

void TovlinModel::openGame(std::optional<std::int64_t> gameId) {
    // The looked-up card has to go first, because applyPendingOpenGame does nothing while one is
    // present.
    storeLookup(std::nullopt);
    openGameId.set(gameId);
    profileTab.set(ProfileTab::matches);
    page.set(view::Page::profile);
}

void TovlinModel::applyPendingOpenGame() {
    if (page.get() != view::Page::profile || profileTab.get() != ProfileTab::matches || lookup->has_value()) return;
    const std::optional<std::int64_t> id = openGameId.get();
    if (!id || !gameWithId(recentGames(), *id)) return;
    // The request is cleared before the game is shown, so it is served once; id is a copy and
    // stays valid.
    openGameId.set(std::nullopt);
    m_coach->setAutoGame(id);
    showMatch(*id);
}

void TovlinModel::openEndedGame() {
    if (!gameEnd->has_value()) return;
    const std::int64_t id = gameEnd->value().gameId;
    if (matchesView->open == id || !gameWithId(recentGames(), id)) return;
    openGameId.set(std::nullopt);
    showMatch(id);
}

void TovlinModel::showMatch(std::int64_t gameId) {
    matchesView.mutate([](MatchesView& v) {
        v.queue = MatchesView::QueueFilter::all;
        v.position.reset();
        v.lossesOnly = false;
        v.champion.reset();
    });
    matchesOnly.set(std::nullopt);
    if (matchesView->open != gameId) openMatch(gameId);
}

}  // namespace tovlin::model
