// The profile page's match list: its filters, the coach's selection, and opening a game from
// anywhere in the program once the list holds it.
#include "model/matches_page.h"

#include "model/match_filters.h"
#include "records/match_summaries.h"

#include <algorithm>

namespace tovlin::model {

// Narrows the recent games to a filtered list and opens games in it. A requested id waits in
// `m_pending` until `applyPendingOpenGame` finds the matches tab showing and the game in
// `recentGames`; `showMatch` then clears the filters before `openMatch`, so the opened game is
// also listed. The filters write only `m_view` and `m_only`, and `matchFigures` redraws the list
// through `passesMatchFilters` when either gives it a new key.
MatchesPage::MatchesPage(Services services, MatchesPageReads& reads, QObject* parent)
    : QObject(parent), m_services(services), m_reads(reads) {}

MatchesPage::~MatchesPage() {
    m_progressTask.cancel();
    m_replayRefresh.cancel();
    m_extrasLoad.update(std::nullopt, false, [](const QString&) { return TaskHandle(); });
}

bool MatchesPage::passesMatchFilters(const client::RecentGame& game, const MatchesView& view) const {
    if (!queueAdmits(view.queue, game.queueId)) return false;
    if (view.lossesOnly && game.win) return false;
    if (view.position && *view.position != game.position) return false;
    if (view.champion && *view.champion != game.championId) return false;
    // No selection lets the game through, but an empty one lists nothing. While a selection is
    // set, a game without an id fails.
    const std::optional<std::set<std::int64_t>>& only = m_only.get();
    if (!only) return true;
    return game.gameId && only->contains(*game.gameId);
}

// A newer request replaces a waiting one, and none withdraws it.
void MatchesPage::openGame(std::optional<std::int64_t> gameId) {
    m_pending.set(gameId);
    m_reads.showProfileMatches();
}

void MatchesPage::openLater(std::optional<std::int64_t> gameId) { m_pending.set(gameId); }

void MatchesPage::applyPendingOpenGame() {
    // Returning here keeps the request, so a later call can still serve it.
    if (m_reads.page() != view::Page::profile || m_reads.profileTab() != ProfileTab::matches || m_reads.lookupShown())
        return;
    const std::optional<std::int64_t> id = m_pending.get();
    if (!id || !gameWithId(recentGames(), *id)) return;
    // Left set, the request would open the game again after the player closes it.
    m_pending.set(std::nullopt);
    m_reads.markAutoOpened(*id);
    showMatch(*id);
}

// Opens the ended game whatever page shows, dropping a waiting request for another game. If the
// game is already open or not yet listed, that request stays.
void MatchesPage::openEndedGame() {
    const std::optional<GameEnd>& end = m_reads.gameEnd();
    if (!end) return;
    const std::int64_t id = end->gameId;
    if (m_view->open == id || !gameWithId(recentGames(), id)) return;
    m_pending.set(std::nullopt);
    showMatch(id);
}

void MatchesPage::showMatch(std::int64_t gameId) {
    m_view.mutate([](MatchesView& v) {
        v.queue = MatchesView::QueueFilter::all;
        v.position.reset();
        v.lossesOnly = false;
        v.champion.reset();
    });
    m_only.set(std::nullopt);
    // `openMatch` closes the game that is open, so calling it unchecked would shut the very game
    // asked for.
    if (m_view->open != gameId) openMatch(gameId);
}

void MatchesPage::filterQueue(MatchesView::QueueFilter queue) {
    m_view.mutate([&](MatchesView& v) { v.queue = queue; });
}

void MatchesPage::filterPosition(const std::optional<QString>& position) {
    m_view.mutate([&](MatchesView& v) { v.position = position; });
}

void MatchesPage::filterLosses(bool on) {
    m_view.mutate([&](MatchesView& v) { v.lossesOnly = on; });
}

void MatchesPage::filterChampion(const std::optional<std::int64_t>& championId) {
    m_view.mutate([&](MatchesView& v) { v.champion = championId; });
}

void MatchesPage::showOnly(const std::set<std::int64_t>& gameIds) {
    // Editing a copy keeps the open game, its detail tab and the progress lane.
    MatchesView list = m_view.get();
    list.queue = MatchesView::QueueFilter::all;
    list.position.reset();
    list.lossesOnly = false;
    list.champion.reset();
    m_view.set(std::move(list));
    m_only.set(gameIds);
}

// The filters `showOnly` reset are not brought back.
void MatchesPage::clearOnly() { m_only.set(std::nullopt); }

void MatchesPage::chooseDetailTab(MatchesView::DetailTab tab) {
    if (m_view->detailTab != tab) m_view.mutate([&](MatchesView& v) { v.detailTab = tab; });
}

void MatchesPage::chooseLPWeek(bool week) {
    if (m_view->lpWeek != week) m_view.mutate([&](MatchesView& v) { v.lpWeek = week; });
}

// None falls back to the main position. A changed lane changes `progressKey`, so `follow` computes
// the progress anew while its tab shows.
void MatchesPage::chooseProgressLane(const std::optional<QString>& lane) {
    m_view.mutate([&](MatchesView& v) { v.progressLane = lane; });
}

}  // namespace tovlin::model
