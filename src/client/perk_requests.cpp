/*
 * Builds the client paths for rune-page reads and leaves decoding to the typed GET, whose type
 * argument sets the shape of the result.
 */
#include "client/perk_requests.h"

#include "client/client_path.h"
#include "client/client_paths.h"
#include "league/lane_names.h"

namespace tovlin::client::PerkRequests {

QCoro::Task<std::vector<RecommendedPage>> recommendedPages(const LCUClient& client, std::int64_t championId,
                                                           const QString& lane, std::int64_t mapId) {
    // The lane word is translated to the client's position name before it becomes a path segment.
    const QString path = QStringLiteral("/lol-perks/v1/recommended-pages/champion/") + clientPath::number(championId) +
                         QStringLiteral("/position/") + clientPath::segment(league::lcuPositionName(lane)) +
                         QStringLiteral("/map/") + clientPath::number(mapId);
    return client.get<std::vector<RecommendedPage>>(path);
}

QCoro::Task<std::optional<Applier::Inventory>> inventory(const LCUClient& client) {
    // The requested type is itself optional, which is how a null reply becomes an empty result.
    return client.get<std::optional<Applier::Inventory>>(paths::perkInventory());
}

}  // namespace tovlin::client::PerkRequests
