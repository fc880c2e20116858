// The OP.GG data service as one object: the MCP session, the tool cache on disk and the
// fetchers of every answer, held together so they live and go together. Main thread only.
#pragma once

#include "foundation/disk_cache.h"
#include "opgg/build_fetcher.h"
#include "opgg/matchup_fetcher.h"
#include "opgg/mcp_session.h"
#include "opgg/meta_fetcher.h"
#include "opgg/one_trick_fetcher.h"
#include "opgg/player_fetcher.h"
#include "opgg/saved_builds.h"
#include "opgg/tool_cache.h"

#include <QObject>
#include <QUrl>

#include <optional>

namespace tovlin::opgg {

class OPGGClient : public QObject {
    Q_OBJECT
public:
    // `disk` is the "opgg" cache folder, none to keep answers in memory only.
    explicit OPGGClient(QUrl endpoint = McpSession::defaultEndpoint(), std::optional<DiskCache> disk = std::nullopt,
                        http::Transport send = {}, ToolCache::Now now = {}, QObject* parent = nullptr);

    [[nodiscard]] McpSession& mcp() { return m_session; }
    [[nodiscard]] ToolCache& cache() { return m_cache; }
    [[nodiscard]] BuildFetcher& builds() { return m_builds; }
    [[nodiscard]] MetaFetcher& metas() { return m_metas; }
    [[nodiscard]] MatchupFetcher& matchups() { return m_matchups; }
    [[nodiscard]] OneTrickFetcher& oneTricks() { return m_oneTricks; }
    [[nodiscard]] const SavedBuilds& savedBuilds() const { return m_saved; }
    [[nodiscard]] const PlayerFetcher& players() const { return m_players; }

    // Sets up the MCP session once and reuses it; throws OPGGError.
    QCoro::Task<> session();
    QCoro::Task<LaneTables> laneMeta() { return m_metas.laneMeta(); }
    QCoro::Task<league::Build> build(ChampionKey champion, QString position, QString mode,
                                     std::optional<QString> tier = std::nullopt) {
        return m_builds.build(std::move(champion), std::move(position), std::move(mode), std::move(tier));
    }
    QCoro::Task<Matchup> matchupGuide(ChampionKey champion, ChampionKey opponent, QString position) {
        return m_matchups.matchupGuide(std::move(champion), std::move(opponent), std::move(position));
    }
    // The static-data version naming the disk folder; empty for none.
    void setPatch(const QString& patch) { m_cache.setPatch(patch); }

Q_SIGNALS:
    // Cached answers were refreshed in the background.
    void refreshed();

private:
    McpSession m_session;
    ToolCache m_cache;
    BuildFetcher m_builds;
    MetaFetcher m_metas;
    MatchupFetcher m_matchups;
    OneTrickFetcher m_oneTricks;
    SavedBuilds m_saved;
    PlayerFetcher m_players;
};

}  // namespace tovlin::opgg
