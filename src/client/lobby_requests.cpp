/*
 * Fetches the lobby or the quick-play slots with a typed GET, leaving the records' codecs to
 * decide which replies decode.
 */
#include "client/lobby_requests.h"

#include "client/payload_decoders.h"

namespace tovlin::client::LobbyRequests {

QCoro::Task<Lobby> lobby(const LCUClient& client) { return client.get<Lobby>(LCUEvents::lobbyPath); }

QCoro::Task<std::vector<Lobby::Slot>> playerSlots(const LCUClient& client) {
    return client.get<std::vector<Lobby::Slot>>(playerSlotsPath);
}

}  // namespace tovlin::client::LobbyRequests
