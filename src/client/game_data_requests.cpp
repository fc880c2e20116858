#include "client/game_data_requests.h"

#include "client/client_path.h"

namespace tovlin::client::GameDataRequests {

QCoro::Task<std::optional<ClientChampion>> champion(const LCUClient& client, std::int64_t championId) {
    return client.get<std::optional<ClientChampion>>(QStringLiteral("/lol-game-data/assets/v1/champions/") +
                                                     clientPath::number(championId) + QStringLiteral(".json"));
}

}  // namespace tovlin::client::GameDataRequests
