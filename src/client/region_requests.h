// The client's region and locale.
#pragma once

#include "client/client_records.h"
#include "client/lcu_client.h"

#include <QCoroTask>

namespace tovlin::client::RegionRequests {

// Throws the request's failures or json::DecodeError.
[[nodiscard]] QCoro::Task<RegionLocale> regionLocale(const LCUClient& client);

}  // namespace tovlin::client::RegionRequests
