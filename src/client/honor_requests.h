// Reads of the honor ballot after a game.
#pragma once

#include "client/ballot.h"
#include "client/lcu_client.h"

#include <QCoroTask>

#include <optional>

namespace tovlin::client::HonorRequests {

// The ballot; `ballotIfAny` gives nothing for a null answer. Throw the request's failures or
// json::DecodeError.
[[nodiscard]] QCoro::Task<Ballot> ballot(const LCUClient& client);
[[nodiscard]] QCoro::Task<std::optional<Ballot>> ballotIfAny(const LCUClient& client);

}  // namespace tovlin::client::HonorRequests
