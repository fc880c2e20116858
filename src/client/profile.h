// The logged-in player as the League client reports him: Riot ID, ranks, mastery, owned
// champions and recent games, with the questions the rest of the system asks about them.
#pragma once

#include "client/history_records.h"
#include "client/lcu_client.h"
#include "client/profile_records.h"
#include "client/recent_games.h"

#include <QString>

#include <QCoroTask>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace tovlin::client {

struct Profile {
    struct Rank {
        QString tier;      // as the client writes it, never empty
        QString division;  // empty for "NA" and when missing
        std::int64_t lp = 0;
        std::int64_t wins = 0;
        std::int64_t losses = 0;
        bool operator==(const Rank&) const = default;
    };

    struct Mastery {
        std::int64_t level = 0;
        std::int64_t points = 0;
        bool operator==(const Mastery&) const = default;
    };

    QString name;  // "gameName#tagLine", or the bare game name without a tag line
    std::optional<Rank> rank;  // solo/duo
    std::optional<Rank> flex;
    std::vector<RecentGame> recent;  // the first 10 of `games`
    std::map<std::int64_t, Mastery> mastery;
    std::vector<RecentGame> games;  // the first history page, in the client's order
    std::optional<QString> puuid;
    QString gameName;
    QString tagLine;
    std::optional<std::set<std::int64_t>> owned;  // none when unreadable or empty
    std::optional<std::int64_t> iconId;
    // False when the ranked stats could not be read: then no rank means "unknown", not "unranked".
    bool ranksKnown = true;

    bool operator==(const Profile&) const = default;

    static constexpr std::size_t recentCount = 10;
    static constexpr std::int64_t poolMasteryPoints = 10000;
    static constexpr std::size_t poolSize = 6;

    // Reads the summoner, ranked stats, mastery, the first history page and the owned
    // champions, one after another. None when the summoner cannot be read or has no game name
    // (nothing else is asked then); any other failed read leaves its part empty. Never throws.
    [[nodiscard]] static QCoro::Task<std::optional<Profile>> load(LCUClient client);

    // One page of the match history as recent games; none for a null reply. Throws the read's
    // failures.
    [[nodiscard]] static QCoro::Task<std::optional<std::vector<RecentGame>>> historyPage(LCUClient client,
                                                                                          std::int64_t begIndex,
                                                                                          std::int64_t endIndex);

    // The kill participation of each game that can be read and measured, in id order (without
    // the ids). Reads one game at a time; never throws.
    [[nodiscard]] static QCoro::Task<std::vector<double>> killParticipations(LCUClient client,
                                                                             std::vector<std::int64_t> gameIds,
                                                                             QString puuid);

    // The profile from the five reads (each none when it failed or gave null); none without a
    // summoner that has a game name.
    [[nodiscard]] static std::optional<Profile> fromReads(const std::optional<lcu::Summoner>& summoner,
                                                          const std::optional<lcu::Ranked>& ranked,
                                                          const std::optional<std::vector<lcu::ChampionMastery>>& mastery,
                                                          const std::optional<lcu::History>& history,
                                                          const std::optional<std::vector<lcu::Owned>>& owned);

    // The first entry of the queue type that has a tier.
    [[nodiscard]] static std::optional<Rank> queueRank(const std::optional<lcu::Ranked>& ranked, const QString& queueType);

    // (kills + assists) / team kills of the player with this puuid in one game.
    [[nodiscard]] static std::optional<double> killParticipation(
        const QString& puuid, const std::optional<std::vector<lcu::GameDetail::Identity>>& identities,
        const std::optional<std::vector<lcu::GameDetail::Participant>>& participants);

    // Match-history games as recent games, in order; games that do not convert are left out.
    [[nodiscard]] static std::vector<RecentGame> recentGames(const std::vector<lcu::History::Game>& games);
    [[nodiscard]] static std::vector<RecentGame> recentGames(const std::optional<lcu::History>& history);
    [[nodiscard]] static std::optional<OwnBuild> ownBuild(const lcu::History::Game::Participant::Stats& stats,
                                                          const std::vector<std::int64_t>& positiveRunes,
                                                          const lcu::History::Game::Participant& participant);
    [[nodiscard]] static QString lanePosition(const QString& lane, const QString& role);
    // `games` newest first, as the client lists them.
    [[nodiscard]] static QueueRecord queueRecordSince(const std::vector<RecentGame>& games, std::int64_t queueId,
                                                      Date since);

    // Queries over `games` ("all" matches any position).
    [[nodiscard]] std::vector<RecentGame> buildGames(std::int64_t championId, const QString& position) const;
    [[nodiscard]] std::vector<RecentGame> benchmarkedGames(std::int64_t championId, const QString& position) const;
    // The game ids of the first five benchmarked games; empty when there are fewer than five.
    [[nodiscard]] std::vector<std::int64_t> lastFiveBenchmarkedIds(std::int64_t championId,
                                                                   const QString& position) const;
    // Queries over `recent` and `mastery`.
    [[nodiscard]] std::optional<std::int64_t> mostPlayedChampion(const QString& position) const;
    [[nodiscard]] std::vector<std::int64_t> poolChampionIds() const;
};

}  // namespace tovlin::client
