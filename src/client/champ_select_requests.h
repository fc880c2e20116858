// Reads of champion select: the session and the champions the player may take.
#pragma once

#include "client/champ_select_snapshot.h"
#include "client/lcu_client.h"

#include <QCoroTask>

#include <cstdint>
#include <optional>
#include <vector>

namespace tovlin::client::ChampSelectRequests {

// The session as the client holds it now. Throws the request's failures or json::DecodeError.
[[nodiscard]] QCoro::Task<ChampSelectSnapshot> session(const LCUClient& client);

// The champions the player may pick in this turn.
[[nodiscard]] QCoro::Task<std::vector<std::int64_t>> pickableChampionIds(const LCUClient& client);

// The champions offered to choose from in a subset-pick mode; `offeredChampionIdsIfAny` gives
// nothing for a null answer.
[[nodiscard]] QCoro::Task<std::vector<std::int64_t>> offeredChampionIds(const LCUClient& client);
[[nodiscard]] QCoro::Task<std::optional<std::vector<std::int64_t>>> offeredChampionIdsIfAny(const LCUClient& client);

}  // namespace tovlin::client::ChampSelectRequests
