/*
 * Decides who may still be honored by combining the client's ballot with the votes this program
 * has cast. canHonor relies on allies for the candidates and on honoredPuuids for the votes used
 * up.
 */
#include "client/ballot.h"

#include <algorithm>

namespace tovlin::client {

std::vector<Ballot::Ally> Ballot::allies() const {
    std::vector<Ally> out;
    if (!eligibleAllies) return out;
    for (const auto& a : *eligibleAllies)
        if (!a.botPlayer.value_or(false) && a.puuid && !a.puuid->isEmpty()) out.push_back(a);
    return out;
}

// The set counts a player once even when both the client's list and honoredHere name them, so a
// vote is not charged twice.
std::set<QString> Ballot::honoredPuuids(const std::set<QString>& honoredHere) const {
    std::set<QString> ids = honoredHere;
    if (honoredPlayers)
        for (const auto& v : *honoredPlayers)
            if (v.recipientPuuid) ids.insert(*v.recipientPuuid);
    return ids;
}

bool Ballot::canHonor(const QString& puuid, const std::set<QString>& honoredHere) const {
    const auto people = allies();
    // Dereferencing puuid needs no check, since allies drops entries without one.
    if (std::none_of(people.begin(), people.end(), [&](const Ally& a) { return *a.puuid == puuid; })) return false;
    const auto honored = honoredPuuids(honoredHere);
    if (honored.count(puuid)) return false;
    // An absent vote count means one vote. With 2 votes and one player honored, 1 < 2 allows
    // another; after the second, 2 < 2 refuses.
    const std::int64_t limit = votePool && votePool->votes ? *votePool->votes : 1;
    return static_cast<std::int64_t>(honored.size()) < limit;
}

QString Ballot::logSummary() const {
    const auto people = allies();
    const auto withChampion =
        std::count_if(people.begin(), people.end(), [](const Ally& a) { return a.championId.has_value(); });
    const auto countOrNone = [](const auto& list) {
        return list ? QString::number(list->size()) : QStringLiteral("none");
    };
    return QStringLiteral("allies ") + countOrNone(eligibleAllies) + QStringLiteral(" (people ") +
           QString::number(people.size()) + QStringLiteral(", champion ids ") + QString::number(withChampion) +
           QStringLiteral("), honored ") + countOrNone(honoredPlayers) + QStringLiteral(", votes ") +
           (votePool && votePool->votes ? QString::number(*votePool->votes) : QStringLiteral("none"));
}

}  // namespace tovlin::client
