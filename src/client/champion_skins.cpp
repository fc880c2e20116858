#include "client/champion_skins.h"

namespace tovlin::client {

QCoro::Task<std::optional<std::vector<LCUClient::InventorySkin>>> championSkins(LCUClient client,
                                                                                std::int64_t championId) {
    const auto me = co_await client.get<std::optional<LCUClient::Me>>(QStringLiteral("/lol-summoner/v1/current-summoner"));
    if (!me || !me->summonerId) co_return std::nullopt;
    co_return co_await client.get<std::optional<std::vector<LCUClient::InventorySkin>>>(
        QStringLiteral("/lol-champions/v1/inventories/%1/champions/%2/skins").arg(*me->summonerId).arg(championId));
}

}  // namespace tovlin::client
