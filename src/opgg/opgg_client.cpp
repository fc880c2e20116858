/*
 * Wires the OP.GG parts together: one session serves the cache and the player fetcher, the cache
 * serves the other fetchers, and its refreshed signal is passed on as the client's own.
 */
#include "opgg/opgg_client.h"

namespace tovlin::opgg {

// Members are built in the header's order, so m_session and m_cache must stay declared before the
// parts that take them.
OPGGClient::OPGGClient(QUrl endpoint, std::optional<DiskCache> disk, http::Transport send, ToolCache::Now now,
                       QObject* parent)
    : QObject(parent),
      m_session(std::move(endpoint), std::move(send)),
      m_cache(m_session, std::move(disk), std::move(now)),
      m_builds(m_cache),
      m_metas(m_cache),
      m_matchups(m_cache),
      m_oneTricks(m_cache),
      m_saved(m_cache),
      m_players(m_session) {
    connect(&m_cache, &ToolCache::refreshed, this, [this] { Q_EMIT refreshed(); });
}

QCoro::Task<> OPGGClient::session() {
    (void)co_await m_session.session();
}

}  // namespace tovlin::opgg
