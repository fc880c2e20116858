/*
 * Chains two requests, the first supplying the summoner id for the second's path. The client is
 * taken by value, so the coroutine keeps its own copy across both waits.
 */
#include "client/champion_skins.h"

#include "client/client_paths.h"

namespace tovlin::client {

QCoro::Task<std::optional<std::vector<LCUClient::InventorySkin>>> championSkins(LCUClient client,
                                                                                std::int64_t championId) {
    const auto me = co_await client.get<std::optional<LCUClient::Me>>(paths::currentSummoner());
    if (!me || !me->summonerId) co_return std::nullopt;
    co_return co_await client.get<std::optional<std::vector<LCUClient::InventorySkin>>>(
        paths::championSkins(*me->summonerId, championId));
}

}  // namespace tovlin::client
