// Reads of the ready check offered when a match is found.
#pragma once

#include "client/lcu_client.h"
#include "client/gameflow_session.h"

#include <QCoroTask>

namespace tovlin::client::ReadyCheckRequests {

// Throws the request's failures or json::DecodeError.
[[nodiscard]] QCoro::Task<ReadyCheck> readyCheck(const LCUClient& client);

}  // namespace tovlin::client::ReadyCheckRequests
