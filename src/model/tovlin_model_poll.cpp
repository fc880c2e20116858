// The poll loop, the tick and what it keeps: the client, the profile, the region, the presence.
#include "model/tovlin_model.h"

namespace tovlin::model {

void TovlinModel::startPolling() {}
QCoro::Task<> TovlinModel::requestTick() { co_return; }
QCoro::Task<> TovlinModel::tick() { co_return; }
void TovlinModel::setClientRunning(bool) {}
QCoro::Task<> TovlinModel::loadProfile(client::LCUClient) { co_return; }
QCoro::Task<> TovlinModel::reloadProfileAfterGame(client::LCUClient) { co_return; }
std::optional<client::Profile::Rank> TovlinModel::rankAfterGame(const GameEnd&, const client::Profile&) {
    return std::nullopt;
}
QCoro::Task<> TovlinModel::readRegion(client::LCUClient) { co_return; }
void TovlinModel::startRegionRead(const client::LCUClient&) {}
void TovlinModel::updatePresence() {}
QCoro::Task<std::optional<PushedResult>> TovlinModel::fetchForPushed(client::LCUClient, QString) {
    co_return std::nullopt;
}

}  // namespace tovlin::model
