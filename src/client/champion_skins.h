// The player's skins and chromas of one champion.
#pragma once

#include "client/client_records.h"
#include "client/lcu_client.h"

#include <QCoroTask>

#include <cstdint>
#include <optional>
#include <vector>

namespace tovlin::client {

// Reads the summoner id, then that summoner's skins of the champion. None when the summoner
// has no id (after that one request) or the skin reply is null. Throws the reads' failures.
[[nodiscard]] QCoro::Task<std::optional<std::vector<LCUClient::InventorySkin>>> championSkins(LCUClient client,
                                                                                              std::int64_t championId);

}  // namespace tovlin::client
