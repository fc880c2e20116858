// The model's operations that later features fill: builds and panel data, the champion-select
// automation and the feature state. Each says which feature fills it.
#include "model/tovlin_model.h"

namespace tovlin::model {

QCoro::Task<> TovlinModel::runGameDataLoad(QString) { co_return; }
void TovlinModel::forgetClientSession() {}
QCoro::Task<> TovlinModel::compareTeams(std::shared_ptr<Match>) { co_return; }
void TovlinModel::updateBanRows() {}
void TovlinModel::updateSeats(const std::shared_ptr<Match>&, const client::ChampSelectSnapshot&) {}
void TovlinModel::refreshOffers(const std::shared_ptr<Match>&, const client::ChampSelectSnapshot&) {}
void TovlinModel::updateBench(const std::shared_ptr<Match>&, const client::ChampSelectSnapshot&) {}
QCoro::Task<> TovlinModel::restoreMatchup(std::shared_ptr<Match>, records::store::Ongoing) { co_return; }
QCoro::Task<> TovlinModel::applyBuild(bool, bool) { co_return; }
void TovlinModel::loadPickBuild(Match::Choice) {}
void TovlinModel::reloadPickBuild() {}
QCoro::Task<> TovlinModel::readBallot(std::shared_ptr<Match>, client::LCUClient) { co_return; }
QCoro::Task<> TovlinModel::readPickable(std::shared_ptr<Match> m, client::LCUClient client, TaskContext context) {
    // Least form: the pickable champions of the turn; a failed read changes nothing.
    const ModelGuard alive(this);
    std::vector<std::int64_t> ids;
    try {
        ids = co_await client.get<std::vector<std::int64_t>>(QStringLiteral("/lol-champ-select/v1/pickable-champion-ids"));
    } catch (const std::exception&) {
        co_return;
    }
    if (!alive || !context.alive() || match.get() != m) co_return;
    m->pickable.set(std::set<std::int64_t>(ids.begin(), ids.end()));
}
QCoro::Task<> TovlinModel::extrasLoad(std::shared_ptr<Match>, client::MyPick) { co_return; }
void TovlinModel::keepEndedGameDetail() {}
void TovlinModel::stopCoachOverview() {}
void TovlinModel::stopCoachAsk() {}
QString TovlinModel::coachFetchKey(const QString& position) const {
    return storedAccount->value_or(QString()) + QLatin1Char('/') + position;
}

}  // namespace tovlin::model
