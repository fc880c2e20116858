// The model's operations that later features fill: builds and panel data, the champion-select
// automation and the feature state. The small ones are here in their least form; each empty
// one says which feature fills it.
#include "model/tovlin_model.h"

#include "client/champ_select_requests.h"
#include "foundation/log.h"
#include "model/live_game.h"
#include "model/stored_games.h"
#include "opgg/champion_key.h"
#include "settings/app_settings.h"

namespace tovlin::model {

// ---- Builds and panel data ----

void TovlinModel::forgetClientSession() {
    if (const std::optional<std::int64_t> id = *current().gameId) endedGameId = id;
    phase.set(QString());
    resetMatch();
    m_liveGame->setFollowing(false);
    m_storedGames->writer().write([](const records::MatchStore& store) { return store.saveOngoing(std::nullopt); });
}

// ---- Champion-select automation ----

QCoro::Task<> TovlinModel::readPickable(std::shared_ptr<Match> m, client::LCUClient client, TaskContext context) {
    // Least form: the pickable champions of the turn; a failed read changes nothing.
    const ModelGuard alive(this);
    std::vector<std::int64_t> ids;
    try {
        ids = co_await client::ChampSelectRequests::pickableChampionIds(client);
    } catch (const std::exception&) {
        co_return;
    }
    if (!alive || !context.alive() || heldMatch() != m) co_return;
    m->pickable.set(std::set<std::int64_t>(ids.begin(), ids.end()));
}

}  // namespace tovlin::model
