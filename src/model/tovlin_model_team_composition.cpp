// The client's own champion data per champion, kept per patch.
#include "model/tovlin_model.h"

#include "client/game_data_requests.h"
#include "model/client_connection.h"

#include <set>

namespace tovlin::model {
namespace {

constexpr std::int64_t highestChampionId = 99999;

}  // namespace

QCoro::Task<std::map<std::int64_t, client::ClientChampion>> TovlinModel::loadClientChampion(std::vector<std::int64_t> ids) {
    // Least form: each champion read once per patch; a null body or a 404 is not asked again
    // until the patch changes, any other failure is asked again on a later call.
    const ModelGuard alive(this);
    const QString patch = gameData().version;
    if (clientChampionsPatch != patch) {
        clientChampionData.clear();
        clientChampionsMissed.clear();
        clientChampionsPatch = patch;
    }
    std::set<std::int64_t> asked;
    for (const std::int64_t id : ids) {
        if (!m_connection->client() || id < 1 || id > highestChampionId || !asked.insert(id).second) continue;
        if (clientChampionData.contains(id) || clientChampionsMissed.contains(id)) continue;
        const client::LCUClient client = *m_connection->client();
        std::optional<client::ClientChampion> read;
        bool missed = false;
        try {
            read = co_await client::GameDataRequests::champion(client, id);
            missed = !read;
        } catch (const client::LCUError& e) {
            missed = e.isHttp(404);
        } catch (const std::exception&) {
        }
        if (!alive) co_return {};
        if (clientChampionsPatch != patch) continue;
        if (read) clientChampionData.insert_or_assign(id, *read);
        if (missed) clientChampionsMissed.insert(id);
    }
    std::map<std::int64_t, client::ClientChampion> known;
    for (const std::int64_t id : ids)
        if (const auto found = clientChampionData.find(id); found != clientChampionData.end()) known.emplace(id, found->second);
    co_return known;
}

}  // namespace tovlin::model
