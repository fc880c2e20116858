// The stored games the coach and the pages read: the coach's game list, and the details of a
// position's games, of ARAM's, or of the games like one game.
#include "model/stored_games.h"

#include "coach/patterns.h"
#include "model/coach_games.h"

#include <QPointer>

namespace tovlin::model {

// Picks rows from the profile page's recent games and has readCoachGames turn them into coach
// games, with `limit` handed on unchanged. The loaders differ in the rows they pick: one
// position's, ARAM's, or those similar to a given game. Each passes the current account, or an
// empty string when there is none, and gives an empty list without a store. The two that return
// details strip the coach games down with detailsOf.
QCoro::Task<std::vector<coach::Game>> StoredGames::loadWindowGames(QString position, int limit) {
    const QPointer<StoredGames> alive(this);
    if (!m_services.store) co_return std::vector<coach::Game>{};
    std::vector<client::RecentGame> rows = coach::positionGames(m_reads.recentGames(), position);
    std::vector<coach::Game> games =
        co_await readCoachGames(*m_services.store, std::move(rows), currentAccount().value_or(QString()), limit);
    co_return games;
}

namespace {

// Keeps the order and gives one detail per game.
std::vector<records::MatchDetail> detailsOf(const std::vector<coach::Game>& games) {
    std::vector<records::MatchDetail> details;
    for (const coach::Game& g : games) details.push_back(g.detail);
    return details;
}

}  // namespace

QCoro::Task<std::vector<records::MatchDetail>> StoredGames::loadPositionGames(QString position, int limit) {
    const QPointer<StoredGames> alive(this);
    // ARAM rows are picked by aramRecentGames; every other position goes through loadWindowGames,
    // which does its own store check.
    if (position != QLatin1String("aram")) {
        const std::vector<coach::Game> games = co_await loadWindowGames(position, limit);
        co_return detailsOf(games);
    }
    // Needed on this branch too, since the store is dereferenced below.
    if (!m_services.store) co_return std::vector<records::MatchDetail>{};
    const std::vector<coach::Game> games = co_await readCoachGames(
        *m_services.store, aramRecentGames(m_reads.recentGames()), currentAccount().value_or(QString()), limit);
    co_return detailsOf(games);
}

QCoro::Task<std::vector<records::MatchDetail>> StoredGames::loadCoachGamesAround(client::RecentGame game, int limit) {
    const QPointer<StoredGames> alive(this);
    if (!m_services.store) co_return std::vector<records::MatchDetail>{};
    const std::vector<coach::Game> games = co_await readCoachGames(
        *m_services.store, similarGamesAfter(game, m_reads.recentGames()), currentAccount().value_or(QString()), limit);
    co_return detailsOf(games);
}

}  // namespace tovlin::model
