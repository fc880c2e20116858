// The client's own champion data (roles, play style, damage type).
#pragma once

#include "client/lcu_client.h"
#include "client/team_signals.h"

#include <QCoroTask>

#include <cstdint>
#include <optional>

namespace tovlin::client::GameDataRequests {

// One champion's data; nothing for a null answer. Throws the request's failures (a 404 for an
// unknown champion) or json::DecodeError.
[[nodiscard]] QCoro::Task<std::optional<ClientChampion>> champion(const LCUClient& client, std::int64_t championId);

}  // namespace tovlin::client::GameDataRequests
