// The running game's Live Client Data interface (HTTPS on 127.0.0.1, the League client's
// trust, no password): the records of its four answers and one reading of all four.
#pragma once

#include "client/lcu_client.h"
#include "foundation/json_record.h"

#include <QString>

#include <QCoroTask>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tovlin::records {

struct LanePair;

struct LiveClient {
    static constexpr int gamePort = 2999;

    struct Active {
        struct Ability {
            std::optional<std::int64_t> abilityLevel;
            TOVLIN_RECORD(abilityLevel)
            bool operator==(const Ability&) const = default;
        };
        std::int64_t level = 0;
        std::map<std::string, Ability> abilities;
        std::optional<QString> riotId;
        std::optional<double> currentGold;
        TOVLIN_RECORD(level, abilities, riotId, currentGold)
        bool operator==(const Active&) const = default;
    };

    struct Player {
        struct Item {
            std::int64_t itemID = 0;
            std::optional<std::int64_t> count;
            std::optional<std::int64_t> slot;
            TOVLIN_RECORD(itemID, count, slot)
            bool operator==(const Item&) const = default;
        };
        struct Scores {
            std::optional<std::int64_t> kills, deaths, assists, creepScore;
            std::optional<double> wardScore;
            TOVLIN_RECORD(kills, deaths, assists, creepScore, wardScore)
            bool operator==(const Scores&) const = default;
        };
        std::optional<QString> riotId, summonerName, riotIdGameName, riotIdTagLine, rawChampionName, championName,
            position, team;
        std::optional<bool> isBot;
        std::optional<std::int64_t> level, skinID;
        std::optional<std::vector<Item>> items;
        std::optional<Scores> scores;
        std::optional<bool> isDead;
        std::optional<double> respawnTimer;
        TOVLIN_RECORD(riotId, summonerName, riotIdGameName, riotIdTagLine, rawChampionName, championName, position,
                      team, isBot, level, skinID, items, scores, isDead, respawnTimer)
        bool operator==(const Player&) const = default;

        // Whole seconds until the respawn while dead with a timer above 0.
        [[nodiscard]] std::optional<std::int64_t> respawnSeconds() const;
        [[nodiscard]] std::optional<QString> championKey() const;
        [[nodiscard]] std::vector<std::int64_t> itemIDs() const;
        // Without the death state, and without the name fields when the game name is empty.
        [[nodiscard]] Player identity() const;
    };

    // One entry of the event log (the API's capitalised keys, see the codec).
    struct Event {
        QString name;
        double time = 0;
        std::optional<QString> dragonType, killer, inhibitor, inhibitorBack, turret, victim;
        std::optional<std::vector<QString>> assisters;
        bool operator==(const Event&) const = default;
    };

    struct Events {
        std::vector<Event> events;
        bool operator==(const Events&) const = default;
    };

    struct Stats {
        double gameTime = 0;
        std::optional<QString> gameMode;
        std::optional<std::int64_t> mapNumber;
        TOVLIN_RECORD(gameTime, gameMode, mapNumber)
        bool operator==(const Stats&) const = default;
    };

    // One reading; each part is absent when its request or its decoding failed.
    struct Reading {
        std::optional<Active> active;
        std::optional<std::vector<Player>> players;
        std::optional<Events> events;
        std::optional<Stats> stats;
    };

    client::LCUClient client;

    // The game's interface at `port` (the game's own 2999 outside tests), 2-second time-out,
    // replies up to LCUClient::liveMaxBytes.
    [[nodiscard]] static LiveClient atPort(int port = gamePort);

    // The four endpoints at once; never throws and logs nothing.
    [[nodiscard]] QCoro::Task<Reading> fetch() const;

    // The first player carrying the Riot ID or summoner name; nothing for an absent name or "#".
    [[nodiscard]] static std::optional<Player> player(const std::optional<QString>& name,
                                                      const std::vector<Player>& players);
    // The one team of the players carrying the name (game name, Riot ID or summoner name).
    [[nodiscard]] static std::optional<QString> teamOf(const std::optional<QString>& name,
                                                       const std::vector<Player>& players);

    // Lanes (lane_pairs.cpp): the players side by side, by lane when every position is known
    // and distinct on both sides, else by list order.
    [[nodiscard]] static std::vector<LanePair> lanePairs(const std::vector<Player>& players, const Player& me);
    [[nodiscard]] static bool positionsKnown(const std::vector<Player>& players);
    [[nodiscard]] static std::optional<LanePair> lanePair(const QString& lane, const std::vector<Player>& ours,
                                                          const std::vector<Player>& theirs);
    using PlayerValue = std::function<std::int64_t(const Player&)>;
    struct Difference {
        std::optional<std::int64_t> lane;
        std::int64_t team = 0;
        bool operator==(const Difference&) const = default;
    };
    // The own side minus the other side, over the own lane (the bottom pair as one) and the team.
    [[nodiscard]] static Difference laneAndTeamDifference(const std::vector<Player>& players, const Player& me,
                                                          const PlayerValue& value);
    [[nodiscard]] static std::int64_t laneSum(bool sameTeam, bool byLane, const std::vector<Player>& players,
                                              const Player& me, const std::set<QString>& lanes,
                                              const PlayerValue& value);
};

struct LanePair {
    QString lane;  // a lane word, or empty when paired by list order
    std::optional<LiveClient::Player> ours;
    std::optional<LiveClient::Player> theirs;
    bool operator==(const LanePair&) const = default;
};

// The local player's level and the ranks of Q, W, E and R (always all four).
struct ActivePlayer {
    std::int64_t level = 0;
    std::map<QString, std::int64_t> skills;

    ActivePlayer() = default;
    ActivePlayer(std::int64_t level, const std::map<std::string, LiveClient::Active::Ability>& abilities);
    bool operator==(const ActivePlayer&) const = default;

    // Skill points (skill_rules.cpp). `skills` maps "Q", "W", "E", "R" to ranks (missing is 0);
    // champion keys are compared exactly with the upper-case names.
    using Skills = std::map<QString, std::int64_t>;
    [[nodiscard]] static const std::set<QString>& freeUltimateChampions();
    [[nodiscard]] static std::int64_t pointsSpent(const Skills& skills, const QString& champion);
    [[nodiscard]] static bool canLevel(const QString& skill, std::int64_t rank, std::int64_t level,
                                       const QString& champion);
    // The ability for the free point, or nothing when no point is free or none can be taken.
    [[nodiscard]] static std::optional<QString> skillToLevel(const std::vector<QString>& order, const Skills& skills,
                                                             std::int64_t level, const QString& champion);
    // At most 18 keys, the empty text for a level at which nothing can be ranked.
    [[nodiscard]] static std::vector<QString> skillPlan(const std::vector<QString>& order,
                                                        const std::vector<QString>& full, const Skills& skills,
                                                        std::int64_t level, const QString& champion);
};

}  // namespace tovlin::records

template <>
struct tovlin::json::Codec<tovlin::records::LiveClient::Event> {
    static void decode(const Json& j, tovlin::records::LiveClient::Event& out, const Path& path);
    static Json encode(const tovlin::records::LiveClient::Event& event);
};

template <>
struct tovlin::json::Codec<tovlin::records::LiveClient::Events> {
    static void decode(const Json& j, tovlin::records::LiveClient::Events& out, const Path& path);
    static Json encode(const tovlin::records::LiveClient::Events& events);
};
