/*
 * Turns the client's optional replies into one Profile, where a summoner with a game name is the
 * only required part. A missing ranked, mastery, history or owned reply leaves its part of the
 * profile unfilled instead of failing the whole. Kill participation is worked out separately, from
 * one game's identity and participant lists.
 */
#include "client/profile.h"

#include <algorithm>

namespace tovlin::client {

std::optional<Profile> Profile::fromReads(const std::optional<lcu::Summoner>& summoner, const std::optional<lcu::Ranked>& ranked,
                                          const std::optional<std::vector<lcu::ChampionMastery>>& masteryList,
                                          const std::optional<lcu::History>& history,
                                          const std::optional<std::vector<lcu::Owned>>& ownedList) {
    if (!summoner || !summoner->gameName) return std::nullopt;
    Profile p;
    p.gameName = *summoner->gameName;
    // A missing tag line becomes an empty one, and the display name then goes without the '#'.
    p.tagLine = summoner->tagLine.value_or(QString());
    p.name = p.tagLine.isEmpty() ? p.gameName : p.gameName + QLatin1Char('#') + p.tagLine;
    p.puuid = summoner->puuid;
    p.iconId = summoner->profileIconId;

    p.rank = queueRank(ranked, QStringLiteral("RANKED_SOLO_5x5"));
    p.flex = queueRank(ranked, QStringLiteral("RANKED_FLEX_SR"));
    // An empty rank has two causes, no reply or no usable queue entry; this flag tells them apart.
    p.ranksKnown = ranked.has_value();

    if (masteryList)
        for (const auto& m : *masteryList)
            if (m.championId) p.mastery[*m.championId] = Mastery{m.championLevel.value_or(0), m.championPoints.value_or(0)};

    p.games = recentGames(history);
    // The smaller of the two sizes keeps the end iterator inside a list shorter than recentCount.
    p.recent.assign(p.games.begin(), p.games.begin() + static_cast<std::ptrdiff_t>(std::min(p.games.size(), recentCount)));

    if (ownedList) {
        std::set<std::int64_t> ids;
        for (const auto& o : *ownedList)
            if (o.id && o.ownership && o.ownership->owned == true) ids.insert(*o.id);
        // A reply that yields no owned id is treated like a missing reply, so owned is not set to
        // an empty set.
        if (!ids.empty()) p.owned = std::move(ids);
    }
    return p;
}

std::optional<Profile::Rank> Profile::queueRank(const std::optional<lcu::Ranked>& ranked, const QString& queueType) {
    if (!ranked || !ranked->queues) return std::nullopt;
    for (const auto& q : *ranked->queues) {
        // An entry without a tier is passed over and the search goes on, so a later entry of the
        // same queue can still match.
        if (q.queueType != queueType || !q.tier || q.tier->isEmpty()) continue;
        Rank r;
        r.tier = *q.tier;
        const QString division = q.division.value_or(QString());
        r.division = division == QLatin1String("NA") ? QString() : division;
        r.lp = q.leaguePoints.value_or(0);
        r.wins = q.wins.value_or(0);
        r.losses = q.losses.value_or(0);
        return r;
    }
    return std::nullopt;
}

// Goes from puuid to participant id to team, then divides the player's kills plus assists by the
// team's kills: 5 kills and 7 assists of 20 team kills give 0.6.
std::optional<double> Profile::killParticipation(const QString& puuid,
                                                 const std::optional<std::vector<lcu::GameDetail::Identity>>& identities,
                                                 const std::optional<std::vector<lcu::GameDetail::Participant>>& participants) {
    if (puuid.isEmpty() || !identities) return std::nullopt;
    const lcu::GameDetail::Identity* identity = nullptr;
    for (const auto& i : *identities)
        if (i.player && i.player->puuid == puuid) {
            identity = &i;
            break;
        }
    // The id must be present before the search below, since two empty optionals compare equal and
    // would match a participant without an id.
    if (!identity || !identity->participantId || !participants) return std::nullopt;
    const lcu::GameDetail::Participant* me = nullptr;
    for (const auto& p : *participants)
        if (p.participantId == identity->participantId) {
            me = &p;
            break;
        }
    if (!me || !me->teamId) return std::nullopt;
    std::int64_t teamKills = 0;
    for (const auto& p : *participants)
        if (p.teamId == me->teamId && p.stats) teamKills += p.stats->kills.value_or(0);
    // Without team kills the ratio has no meaning and would divide by zero.
    if (teamKills <= 0) return std::nullopt;
    const auto stats = me->stats.value_or(lcu::GameDetail::Participant::Stats{});
    return static_cast<double>(stats.kills.value_or(0) + stats.assists.value_or(0)) / static_cast<double>(teamKills);
}

}  // namespace tovlin::client
