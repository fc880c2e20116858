// The League client's match history: pages of the player's games, and one game in full.
#pragma once

#include "foundation/json_record.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace tovlin::client::lcu {

// "/lol-match-history/v1/products/lol/current-summoner/matches?begIndex=..&endIndex=..":
// the games sit at games.games.
struct History {
    // One game as the list gives it. All fields are optional, so a reader must tell an empty field
    // from a zero or a false before using it.
    struct Game {
        // Spells, champion and lane hints sit directly on the participant or in `timeline`; the
        // results of play sit in `stats`. Either nested record may be empty, so check it before
        // reading through it.
        struct Participant {
            // `TOVLIN_RECORD` sees only the names passed to it, so a field added to this struct
            // has to be added to that list too.
            struct Stats {
                std::optional<bool> win;
                std::optional<std::int64_t> kills;
                std::optional<std::int64_t> deaths;
                std::optional<std::int64_t> assists;
                // Lane and neutral minions are separate numbers: 150 and 30 make a creep score of
                // 180. Either one may be empty on its own.
                std::optional<double> totalMinionsKilled;
                std::optional<double> neutralMinionsKilled;
                std::optional<double> goldEarned;
                std::optional<double> visionScore;
                // The slots are separate members, not a list, so code that wants the items in a
                // row has to gather them in slot order.
                std::optional<std::int64_t> item0, item1, item2, item3, item4, item5, item6;  // item6: trinket
                std::optional<std::int64_t> perk0, perk1, perk2, perk3, perk4, perk5;
                std::optional<std::int64_t> perkPrimaryStyle;
                std::optional<std::int64_t> perkSubStyle;
                TOVLIN_RECORD(win, kills, deaths, assists, totalMinionsKilled, neutralMinionsKilled, goldEarned,
                              visionScore, item0, item1, item2, item3, item4, item5, item6, perk0, perk1, perk2,
                              perk3, perk4, perk5, perkPrimaryStyle, perkSubStyle)
            };
            struct Timeline {
                std::optional<QString> lane;
                std::optional<QString> role;
                TOVLIN_RECORD(lane, role)
            };
            std::optional<std::int64_t> championId;
            std::optional<std::int64_t> spell1Id;
            std::optional<std::int64_t> spell2Id;
            std::optional<Stats> stats;
            std::optional<Timeline> timeline;
            TOVLIN_RECORD(championId, spell1Id, spell2Id, stats, timeline)
        };
        std::optional<std::int64_t> gameId;
        std::optional<std::int64_t> gameCreation;  // ms since 1970
        std::optional<std::int64_t> gameDuration;  // s
        std::optional<QString> endOfGameResult;
        std::optional<std::vector<Participant>> participants;  // the first is the player
        std::optional<QString> gameMode;
        std::optional<std::int64_t> mapId;
        std::optional<std::int64_t> queueId;
        std::optional<QString> gameType;
        TOVLIN_RECORD(gameId, gameCreation, gameDuration, endOfGameResult, participants, gameMode, mapId, queueId,
                      gameType)
    };
    // The inner half of games.games: `History::games` holds this record, and its own `games` holds
    // the list. Both steps can be empty, and a list that is present may still have no entries.
    struct Page {
        std::optional<std::vector<Game>> games;
        TOVLIN_RECORD(games)
    };
    std::optional<Page> games;
    TOVLIN_RECORD(games)
};

// "/lol-match-history/v1/games/<gameId>": every participant of one game.
struct GameDetail {
    // Links a player to a participant. The puuid is found here alone, while team and stats are in
    // `Participant`; to get a player's team, find the puuid here, then take the participant with
    // the same `participantId`.
    struct Identity {
        struct Player {
            std::optional<QString> puuid;
            TOVLIN_RECORD(puuid)
        };
        std::optional<std::int64_t> participantId;
        std::optional<Player> player;
        TOVLIN_RECORD(participantId, player)
    };
    // Holds just what is needed to compare a player with the team: summing `kills` over one
    // `teamId` gives the team's total, against which a player's kills and assists can be set.
    struct Participant {
        struct Stats {
            std::optional<std::int64_t> kills;
            std::optional<std::int64_t> assists;
            TOVLIN_RECORD(kills, assists)
        };
        std::optional<std::int64_t> participantId;
        std::optional<std::int64_t> teamId;
        std::optional<Stats> stats;
        TOVLIN_RECORD(participantId, teamId, stats)
    };
    // Two separate lists; match their entries by `participantId` instead of by position.
    std::optional<std::vector<Identity>> participantIdentities;
    std::optional<std::vector<Participant>> participants;
    TOVLIN_RECORD(participantIdentities, participants)
};

}  // namespace tovlin::client::lcu
