/*
 * Appends the game id to the metadata path and returns the client's task for the replay state.
 */
#include "client/replay_requests.h"

#include "client/client_path.h"

namespace tovlin::client::ReplayRequests {

QCoro::Task<ReplayState> metadata(const LCUClient& client, std::int64_t gameId) {
    return client.get<ReplayState>(QStringLiteral("/lol-replays/v1/metadata/") + clientPath::number(gameId));
}

}  // namespace tovlin::client::ReplayRequests
