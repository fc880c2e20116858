/*
 * Reads the honor ballot from one path shared by both functions, which differ in whether the
 * decoded type admits a null answer.
 */
#include "client/honor_requests.h"

#include <QString>

namespace tovlin::client::HonorRequests {

namespace {

const QString ballotPath = QStringLiteral("/lol-honor-v2/v1/ballot");

}  // namespace

QCoro::Task<Ballot> ballot(const LCUClient& client) { return client.get<Ballot>(ballotPath); }

QCoro::Task<std::optional<Ballot>> ballotIfAny(const LCUClient& client) {
    return client.get<std::optional<Ballot>>(ballotPath);
}

}  // namespace tovlin::client::HonorRequests
