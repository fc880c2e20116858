/*
 * Reads the phase and the session from the paths named in `LCUEvents`. The two session reads share
 * one path and differ in the type decoded, which decides whether a null answer is accepted.
 */
#include "client/gameflow_requests.h"

#include "client/payload_decoders.h"

namespace tovlin::client::GameflowRequests {

QCoro::Task<QString> phase(const LCUClient& client) { return client.get<QString>(LCUEvents::phasePath); }

QCoro::Task<GameflowSession> session(const LCUClient& client) {
    return client.get<GameflowSession>(LCUEvents::gameflowSessionPath);
}

QCoro::Task<std::optional<GameflowSession>> sessionIfAny(const LCUClient& client) {
    return client.get<std::optional<GameflowSession>>(LCUEvents::gameflowSessionPath);
}

}  // namespace tovlin::client::GameflowRequests
