// Reads of the client's game flow: the phase and the session, as GET answers.
#pragma once

#include "client/gameflow_session.h"
#include "client/lcu_client.h"

#include <QString>

#include <QCoroTask>

#include <optional>

namespace tovlin::client::GameflowRequests {

// The phase name ("Lobby", "ChampSelect", …). Throws the request's failures or json::DecodeError.
[[nodiscard]] QCoro::Task<QString> phase(const LCUClient& client);

// The session; `sessionIfAny` gives nothing for a null answer. Throws the request's failures or
// json::DecodeError.
[[nodiscard]] QCoro::Task<GameflowSession> session(const LCUClient& client);
[[nodiscard]] QCoro::Task<std::optional<GameflowSession>> sessionIfAny(const LCUClient& client);

}  // namespace tovlin::client::GameflowRequests
