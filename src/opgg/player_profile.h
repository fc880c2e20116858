// A player's OP.GG profile and recent games: the ranked standing, most played champions,
// jungle habits, professional name, the average tier of recent solo games and the team the
// player was on in each recent game.
#pragma once

#include "foundation/json_record.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace tovlin::opgg {

struct LeagueEntry {
    std::optional<QString> queueType;
    std::optional<QString> tier;  // "GOLD"
    std::optional<QString> rank;  // "I" to "IV"
    std::optional<std::int64_t> leaguePoints;
    std::optional<std::int64_t> wins;
    std::optional<std::int64_t> losses;
    std::optional<bool> hotStreak;
    TOVLIN_RECORD(queueType, tier, rank, leaguePoints, wins, losses, hotStreak)
    bool operator==(const LeagueEntry&) const = default;

    // The standing of the rounded mean of tier scores; nothing for no scores.
    [[nodiscard]] static std::optional<LeagueEntry> average(const std::vector<int>& scores);
};

struct OPGGProfile {
    struct Champion {
        std::int64_t id = 0;
        std::int64_t games = 0;
        std::int64_t wins = 0;
        std::int64_t kills = 0;
        std::int64_t deaths = 0;
        std::int64_t assists = 0;
        std::int64_t cs = 0;
        std::int64_t gold = 0;
        std::int64_t damage = 0;
        std::int64_t seconds = 0;
        std::int64_t controlWards = 0;
        bool operator==(const Champion&) const = default;
    };
    struct Recent {
        std::int64_t games = 0;
        std::int64_t wins = 0;
        bool operator==(const Recent&) const = default;
    };
    struct Jungle {
        std::int64_t games = 0;
        std::int64_t enemyJungleMonsters = 0;
        std::int64_t jungleCS10 = 0;
        std::int64_t invadeGames = 0;
        std::int64_t firstCrab = 0;
        bool operator==(const Jungle&) const = default;
    };

    std::optional<LeagueEntry> rank;
    std::int64_t rankedGames = 0;
    std::vector<Champion> champions;
    std::optional<QString> pro;
    std::optional<QString> proTeam;
    std::optional<std::int64_t> level;
    Recent recent;
    std::optional<LeagueEntry> matchesTier;  // filled by the caller
    std::map<std::int64_t, Jungle> jungle;
    bool operator==(const OPGGProfile&) const = default;

    // Nothing when the reply has no summoner record.
    [[nodiscard]] static std::optional<OPGGProfile> parseSummonerProfile(const QString& text);
    // The average tier of the first ten recent solo games with a known tier (at least five).
    [[nodiscard]] static std::optional<LeagueEntry> parseMatchesTier(const QString& text);
    // Game id -> the player's team key in that game.
    [[nodiscard]] static std::map<QString, QString> gameHistory(const QString& text);
};

// 1 to 4 as "I" to "IV".
[[nodiscard]] std::optional<QString> romanDivision(std::int64_t division);
// IRON IV is 0 ... DIAMOND I is 27; MASTER 28, GRANDMASTER 29, CHALLENGER 30.
[[nodiscard]] std::optional<int> tierScore(const QString& tier, const std::optional<QString>& division);

}  // namespace tovlin::opgg
