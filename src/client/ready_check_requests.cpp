/*
 * Passes the ready check path to the client's typed get and returns its task.
 */
#include "client/ready_check_requests.h"

#include "client/payload_decoders.h"

namespace tovlin::client::ReadyCheckRequests {

QCoro::Task<ReadyCheck> readyCheck(const LCUClient& client) { return client.get<ReadyCheck>(LCUEvents::readyCheckPath); }

}  // namespace tovlin::client::ReadyCheckRequests
