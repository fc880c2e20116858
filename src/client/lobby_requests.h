// Reads of the lobby: the lobby itself and the local member's quick-play slots.
#pragma once

#include "client/lcu_client.h"
#include "client/lobby.h"

#include <QString>

#include <QCoroTask>

#include <vector>

namespace tovlin::client::LobbyRequests {

inline const QString playerSlotsPath = QStringLiteral("/lol-lobby/v1/lobby/members/localMember/player-slots");

// Throw the request's failures or json::DecodeError.
[[nodiscard]] QCoro::Task<Lobby> lobby(const LCUClient& client);
[[nodiscard]] QCoro::Task<std::vector<Lobby::Slot>> playerSlots(const LCUClient& client);

}  // namespace tovlin::client::LobbyRequests
