// Keeping the detail of the game that has just ended, so that the coach window can grow by it.
#include "model/tovlin_model.h"

#include "model/coach.h"
#include "model/phase_groups.h"
#include "records/match_stats.h"

namespace tovlin::model {

// Runs one keep per ended game. A call goes on only when the client is not in a busy phase, the
// game's row is listed and the store has no detail of it yet; it then claims the id in keptEnd and
// starts the task. The task loads the detail and tells the coach once the store holds the texts;
// otherwise it gives the claim back, so that a later call can try again.
void TovlinModel::keepEndedGameDetail() {
    if (!gameEnd.get()) return;
    const std::int64_t id = gameEnd.get()->gameId;
    if (keptEnd == id) return;
    const QString& now = phase.get();
    if (phases::isBusyPhase(now) || !m_matchStore) return;
    const std::vector<client::RecentGame> games = recentGames();
    const auto row = std::find_if(games.begin(), games.end(), [id](const client::RecentGame& g) { return g.gameId == id; });
    if (row == games.end()) return;
    if (m_matchStore->detailTexts(id)) return;
    keptEnd = id;
    TaskHandle::start(QStringLiteral("keep-ended-game"), this,
                      [this, game = *row, id](TaskContext) { return keepEndedGameBody(game, id); });
}

QCoro::Task<> TovlinModel::keepEndedGameBody(client::RecentGame row, std::int64_t gameId) {
    const ModelGuard alive(this);
    const std::optional<records::MatchDetail> detail = co_await loadGameDetail(row);
    if (!alive) co_return;
    if (detail && m_matchStore && m_matchStore->detailTexts(gameId)) {
        co_await m_coach->gameKept(row);
        co_return;
    }
    // Only the own claim is given back: another ended game may have taken keptEnd during the load.
    if (keptEnd == gameId) keptEnd.reset();
}

}  // namespace tovlin::model
