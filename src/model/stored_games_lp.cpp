// The LP records of ended ranked games, and the LP line of the game that just ended: the rank
// before it against the profile's rank now.
#include "model/stored_games.h"

#include "model/queue_names.h"
#include "records/store_records.h"
#include "settings/app_settings.h"

namespace tovlin::model {

void StoredGames::keepLP(const GameEnd& end, const std::optional<client::Profile::Rank>& after) {
    if (!end.queueId || (*end.queueId != soloQueue && *end.queueId != flexQueue)) return;
    std::optional<QString> account;
    if (m_reads.profile() && m_reads.profile()->puuid) account = m_reads.profile()->puuid;
    else account = m_account.get();
    if (!account) return;
    // The database layer logs a failed write, which marks the record as not saved; the counter
    // only asks for the rows to be read again, once the write has landed.
    if (!m_services.store || !m_services.store->hasDatabase()) {
        m_lpKept.set(m_lpKept.get() + 1);
        return;
    }
    const std::int64_t gameId = end.gameId;
    const records::store::LP record{end.gameId, *end.queueId, end.before, after};
    m_writer.write([record, owner = *account](const records::MatchStore& store) { return store.saveLP(record, owner); },
                   [this, gameId](bool saved) {
                       noteLPWrite(gameId, saved);
                       m_lpKept.set(m_lpKept.get() + 1);
                   });
}

std::optional<LPDelta> StoredGames::gameEndLPText() const {
    const std::optional<GameEnd>& end = m_reads.gameEnd();
    if (!end) return std::nullopt;
    std::optional<client::Profile::Rank> now;
    if (const std::optional<client::Profile>& p = m_reads.profile(); p && end->queueId) {
        if (*end->queueId == 420) now = p->rank;
        else if (*end->queueId == 440) now = p->flex;
    }
    return lpDeltaText(end->before, now, m_services.settings.lang());
}

}  // namespace tovlin::model
