// The client's session forgotten when the game ended without the client saying so.
#include "model/tovlin_model.h"

#include "model/gameflow.h"
#include "model/live_game.h"
#include "model/stored_games.h"

namespace tovlin::model {

void TovlinModel::forgetClientSession() {
    if (const std::optional<std::int64_t> id = *current().gameId) m_gameflow->keepEndedGameId(*id);
    m_gameflow->forgetPhase();
    resetMatch();
    m_liveGame->setFollowing(false);
    m_storedGames->writer().write([](const records::MatchStore& store) { return store.saveOngoing(std::nullopt); });
}

}  // namespace tovlin::model
