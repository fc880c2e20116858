// The client's own champion data per champion, kept per patch.
#include "model/static_data.h"

#include "client/game_data_requests.h"
#include "client/lcu_error.h"

#include <QPointer>

#include <set>

namespace tovlin::model {
namespace {

constexpr std::int64_t highestChampionId = 99999;

}  // namespace

QCoro::Task<std::map<std::int64_t, client::ClientChampion>> StaticData::loadClientChampion(std::vector<std::int64_t> ids) {
    const QPointer<StaticData> alive(this);
    // Taken before the first wait, to tell afterwards whether the answers still belong to the
    // current patch.
    const QString patch = gameData().version;
    if (m_clientChampionsPatch != patch) {
        m_clientChampions.clear();
        m_clientChampionsMissed.clear();
        m_clientChampionsPatch = patch;
    }
    std::set<std::int64_t> asked;
    for (const std::int64_t id : ids) {
        // The insert stands last, so only valid ids are recorded and a repeated id is skipped.
        // Without a client no id is read, but data already kept is still returned below.
        if (!m_services.client || id < 1 || id > highestChampionId || !asked.insert(id).second) continue;
        if (m_clientChampions.contains(id) || m_clientChampionsMissed.contains(id)) continue;
        // A copy, so the request doesn't depend on m_services.client staying set during the wait.
        const client::LCUClient client = *m_services.client;
        std::optional<client::ClientChampion> read;
        bool missed = false;
        try {
            read = co_await client::GameDataRequests::champion(client, id);
            missed = !read;
        } catch (const client::LCUError& e) {
            missed = e.isHttp(404);
        } catch (const std::exception&) {
        }
        // The object may be gone after the wait; this check must come before any member is
        // touched.
        if (!alive) co_return {};
        // Another call may have moved the cache to a new patch meanwhile; storing this answer
        // would mix two patches.
        if (m_clientChampionsPatch != patch) continue;
        if (read) m_clientChampions.insert_or_assign(id, *read);
        if (missed) m_clientChampionsMissed.insert(id);
    }
    // Ids without data are absent from the result, and repeated ids give one entry.
    std::map<std::int64_t, client::ClientChampion> known;
    for (const std::int64_t id : ids)
        if (const auto found = m_clientChampions.find(id); found != m_clientChampions.end()) known.emplace(id, found->second);
    co_return known;
}

}  // namespace tovlin::model
