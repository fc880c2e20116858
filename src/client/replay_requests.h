// Reads of the client's replay files.
#pragma once

#include "client/lcu_client.h"
#include "client/replay_state.h"

#include <QCoroTask>

#include <cstdint>

namespace tovlin::client::ReplayRequests {

// The replay's state of the game. Throws the request's failures or json::DecodeError.
[[nodiscard]] QCoro::Task<ReplayState> metadata(const LCUClient& client, std::int64_t gameId);

}  // namespace tovlin::client::ReplayRequests
