/*
 * Builds the path from the champion id and leaves fetching and decoding to the client's typed
 * `get`.
 */
#include "client/game_data_requests.h"

#include "client/client_paths.h"

namespace tovlin::client::GameDataRequests {

QCoro::Task<std::optional<ClientChampion>> champion(const LCUClient& client, std::int64_t championId) {
    return client.get<std::optional<ClientChampion>>(paths::gameDataChampion(championId));
}

}  // namespace tovlin::client::GameDataRequests
