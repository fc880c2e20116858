// Keeping the detail of the game that has just ended, so that the coach window can grow by it.
#include "model/stored_games.h"

#include "model/phase_groups.h"

#include <QPointer>

#include <algorithm>

namespace tovlin::model {

// Can be called again and again: it starts a task only when the phase is not busy, the ended game
// is among the recent games and the store lacks its detail. `m_keptEnd` blocks a second task for
// the same game, and is cleared on failure so that a later call tries again.
void StoredGames::keepEndedGameDetail() {
    const std::optional<GameEnd>& end = m_reads.gameEnd();
    if (!end) return;
    const std::int64_t id = end->gameId;
    if (m_keptEnd == id) return;
    const QString now = m_reads.phase();
    if (phases::isBusyPhase(now) || !m_services.store) return;
    const std::vector<client::RecentGame>& games = m_reads.recentGames();
    const auto row = std::find_if(games.begin(), games.end(), [id](const client::RecentGame& g) { return g.gameId == id; });
    if (row == games.end()) return;
    if (m_services.store->detailTexts(id)) return;
    m_keptEnd = id;
    TaskHandle::start(QStringLiteral("keep-ended-game"), this,
                      [this, game = *row, id](TaskContext) { return keepEndedGameBody(game, id); });
}

QCoro::Task<> StoredGames::keepEndedGameBody(client::RecentGame row, std::int64_t gameId) {
    const QPointer<StoredGames> alive(this);
    const std::optional<records::MatchDetail> detail = co_await m_reads.loadGameDetail(row);
    if (!alive) co_return;
    // A loaded detail is not enough: the store must hold it before gameKept runs.
    if (detail && m_services.store && m_services.store->detailTexts(gameId)) {
        co_await m_reads.gameKept(row);
        co_return;
    }
    // If another game's id was put here during the wait, it stays.
    if (m_keptEnd == gameId) m_keptEnd.reset();
}

}  // namespace tovlin::model
