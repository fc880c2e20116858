// Reads of the client's rune pages: the pages it recommends for a champion, and the page inventory.
#pragma once

#include "client/applier.h"
#include "client/client_records.h"
#include "client/lcu_client.h"

#include <QString>

#include <QCoroTask>

#include <cstdint>
#include <optional>
#include <vector>

namespace tovlin::client::PerkRequests {

// The client's recommended pages for the champion in `lane` (a lane word; any other word asks
// for no position) on the map. Throws the request's failures or json::DecodeError.
[[nodiscard]] QCoro::Task<std::vector<RecommendedPage>> recommendedPages(const LCUClient& client,
                                                                         std::int64_t championId, const QString& lane,
                                                                         std::int64_t mapId);

// The page inventory; nothing for a null answer. Throws the request's failures or
// json::DecodeError.
[[nodiscard]] QCoro::Task<std::optional<Applier::Inventory>> inventory(const LCUClient& client);

}  // namespace tovlin::client::PerkRequests
