/*
 * Sends champion select reads through LCUClient::get, with the template argument naming the type
 * the reply is read as. None of the functions is a coroutine: each passes on the task get returns.
 */
#include "client/champ_select_requests.h"

#include "client/client_paths.h"
#include "client/payload_decoders.h"

#include <QString>

namespace tovlin::client::ChampSelectRequests {

namespace {

const QString pickablePath = QStringLiteral("/lol-champ-select/v1/pickable-champion-ids");
const QString offeredPath = paths::offeredChampions();

}  // namespace

QCoro::Task<ChampSelectSnapshot> session(const LCUClient& client) {
    return client.get<ChampSelectSnapshot>(LCUEvents::champSelectPath);
}

QCoro::Task<std::vector<std::int64_t>> pickableChampionIds(const LCUClient& client) {
    return client.get<std::vector<std::int64_t>>(pickablePath);
}

QCoro::Task<std::vector<std::int64_t>> offeredChampionIds(const LCUClient& client) {
    return client.get<std::vector<std::int64_t>>(offeredPath);
}

// Asks the same path as offeredChampionIds; the optional type keeps a null reply apart from an
// empty list.
QCoro::Task<std::optional<std::vector<std::int64_t>>> offeredChampionIdsIfAny(const LCUClient& client) {
    return client.get<std::optional<std::vector<std::int64_t>>>(offeredPath);
}

}  // namespace tovlin::client::ChampSelectRequests
