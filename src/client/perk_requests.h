// Reads of the client's rune pages it recommends for a champion.
#pragma once

#include "client/client_records.h"
#include "client/lcu_client.h"

#include <QString>

#include <QCoroTask>

#include <cstdint>
#include <vector>

namespace tovlin::client::PerkRequests {

// The client's recommended pages for the champion in `lane` (a lane word; any other word asks
// for no position) on the map. Throws the request's failures or json::DecodeError.
[[nodiscard]] QCoro::Task<std::vector<RecommendedPage>> recommendedPages(const LCUClient& client,
                                                                         std::int64_t championId, const QString& lane,
                                                                         std::int64_t mapId);

}  // namespace tovlin::client::PerkRequests
