// The League client's own champion records (roles, play-style ratings, damage type) for the
// draft's champions, kept for the static-data version.
#include "model/tovlin_model.h"

namespace tovlin::model {

namespace {

QString clientChampionPath(std::int64_t id) {
    return QStringLiteral("/lol-game-data/assets/v1/champions/") + QString::number(id) + QStringLiteral(".json");
}

}  // namespace

QCoro::Task<std::map<std::int64_t, client::ClientChampion>> TovlinModel::loadClientChampion(std::vector<std::int64_t> ids) {
    const ModelGuard alive(this);
    const QString version = gameData().version;
    if (clientChampionsPatch != version) {
        clientChampionData.clear();
        clientChampionsMissed.clear();
        clientChampionsPatch = version;
    }
    if (!lcu) co_return std::map<std::int64_t, client::ClientChampion>(clientChampionData);
    const client::LCUClient client = *lcu;
    const std::set<std::int64_t> distinct(ids.begin(), ids.end());
    for (const std::int64_t id : distinct) {
        if (clientChampionData.count(id) || clientChampionsMissed.count(id)) continue;
        std::optional<client::ClientChampion> record;
        bool missed = false;
        try {
            const QByteArray body = co_await client.request(QByteArrayLiteral("GET"), clientChampionPath(id));
            if (!alive) co_return std::map<std::int64_t, client::ClientChampion>();
            record = json::decodeBytes<std::optional<client::ClientChampion>>(body);
            missed = !record;
        } catch (const json::DecodeError&) {
            missed = true;
        } catch (const client::LCUError& error) {
            // Only a champion the client does not know is given up; other statuses come again.
            missed = error.isHttp(404);
        } catch (const std::exception&) {
            // No answer: asked again on a later call.
        }
        if (!alive) co_return std::map<std::int64_t, client::ClientChampion>();
        if (clientChampionsPatch != version) continue;  // the version changed meanwhile
        if (record) clientChampionData[id] = *record;
        if (missed) clientChampionsMissed.insert(id);
    }
    co_return std::map<std::int64_t, client::ClientChampion>(clientChampionData);
}

}  // namespace tovlin::model
