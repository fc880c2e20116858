// The build of the champion the running game shows: adopted as the pick when champion select
// gave none or another, and loaded when no load ran for the pick.
#include "foundation/log.h"
#include "league/lane_names.h"
#include "model/live_game.h"
#include "model/tovlin_model.h"

namespace tovlin::model {

QCoro::Task<> TovlinModel::adoptLiveChampion(QString key, std::optional<QString> position) {
    const ModelGuard alive(this);
    const TaskHandle running = m_liveGame->loop().task();
    const std::shared_ptr<Match> m = match.get();
    m->liveChampionChecked = true;
    co_await loadGameData();
    if (!alive || running.isCancelled() || match.get() != m) co_return;
    const std::optional<int> id = gameData().championIdByAlias(key);
    if (!id) co_return;
    const std::optional<client::MyPick> pick = m->pick.get();
    if (pick && pick->championId == *id) co_return;
    const QString lane = league::normalizedPosition(position.value_or(QString()));
    log(QStringLiteral("in-game build for ") + key + QLatin1Char(' ') + lane);
    client::MyPick adopted;
    adopted.championId = *id;
    adopted.position = pick ? pick->position : lane;
    adopted.spell1Id = 0;
    adopted.spell2Id = 0;
    adopted.locked = true;
    m->pick.set(adopted);
    m->loadedKey = std::nullopt;
    m->matchup.set(std::nullopt);
}

void TovlinModel::kickBuildLoad(const std::shared_ptr<Match>& m) {
    const std::optional<client::MyPick> pick = m->pick.get();
    if (!pick || m->loadedKey || !lcu || match.get() != m) return;
    m->loadedKey = pickKey(*pick);
    runBuildLoad(*pick, *lcu, false);
}

}  // namespace tovlin::model
