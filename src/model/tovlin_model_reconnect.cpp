// The reconnect to a game that was left, and the champion art addresses and class data.
#include "model/tovlin_model.h"

#include "client/applier.h"
#include "client/gameflow_requests.h"
#include "foundation/log.h"
#include "model/failure_texts.h"
#include "model/phase_groups.h"

#include <limits>

namespace tovlin::model {

QUrl TovlinModel::loadingArtURL(const QString& championKey, int skin) const {
    return dataDragon().url(QStringLiteral("cdn/img/champion/loading/") + championKey + QLatin1Char('_') +
                            QString::number(skin) + QStringLiteral(".jpg"));
}

QUrl TovlinModel::splashURL(const QString& championKey, int skin) const {
    return dataDragon().url(QStringLiteral("cdn/img/champion/splash/") + championKey + QLatin1Char('_') +
                            QString::number(skin) + QStringLiteral(".jpg"));
}

std::optional<gamedata::ChampionInfo> TovlinModel::championInfo(std::int64_t championId) const {
    if (championId < std::numeric_limits<int>::min() || championId > std::numeric_limits<int>::max()) return std::nullopt;
    const gamedata::GameData::Champion* champion = gameData().champion(static_cast<int>(championId));
    if (!champion) return std::nullopt;
    return champion->info;
}

QCoro::Task<bool> TovlinModel::reconnect() {
    const ModelGuard alive(this);
    if (phase.get() != phases::reconnect || reconnecting.get() || !lcu) co_return false;
    const client::LCUClient client = *lcu;
    reconnecting.set(true);
    bool done = false;
    try {
        const QString now = co_await client::GameflowRequests::phase(client);
        if (!alive) co_return false;
        if (now != phases::reconnect) {
            log(QStringLiteral("reconnect refused: the client left the Reconnect phase (") + now + QLatin1Char(')'));
        } else {
            const client::Applier applier{client};
            co_await applier.reconnect();
            if (!alive) co_return false;
            log(QStringLiteral("reconnecting on a click"));
            done = true;
        }
    } catch (const std::exception& error) {
        if (!alive) co_return false;
        logFailure(QStringLiteral("reconnect"), error);
    }
    reconnecting.set(false);
    co_return done;
}

}  // namespace tovlin::model
