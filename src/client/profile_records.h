// The League client's replies about the player: summoner, ranked standing, mastery, owned
// champions. Only the keys we use; every field may be absent.
#pragma once

#include "foundation/json_record.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace tovlin::client::lcu {

// "/lol-summoner/v1/current-summoner"
struct Summoner {
    std::optional<QString> gameName;
    std::optional<QString> tagLine;
    std::optional<QString> puuid;
    std::optional<std::int64_t> profileIconId;
    TOVLIN_RECORD(gameName, tagLine, puuid, profileIconId)
};

// "/lol-ranked/v1/current-ranked-stats"
struct Ranked {
    struct Queue {
        std::optional<QString> queueType;  // "RANKED_SOLO_5x5", "RANKED_FLEX_SR", ...
        std::optional<QString> tier;
        std::optional<QString> division;
        std::optional<std::int64_t> leaguePoints;
        std::optional<std::int64_t> wins;
        std::optional<std::int64_t> losses;
        TOVLIN_RECORD(queueType, tier, division, leaguePoints, wins, losses)
    };
    std::optional<std::vector<Queue>> queues;
    TOVLIN_RECORD(queues)
};

// One element of "/lol-champion-mastery/v1/local-player/champion-mastery"
struct ChampionMastery {
    std::optional<std::int64_t> championId;
    std::optional<std::int64_t> championLevel;
    std::optional<std::int64_t> championPoints;
    TOVLIN_RECORD(championId, championLevel, championPoints)
};

// One element of "/lol-champions/v1/owned-champions-minimal"
struct Owned {
    struct Ownership {
        std::optional<bool> owned;
        TOVLIN_RECORD(owned)
    };
    std::optional<std::int64_t> id;
    std::optional<Ownership> ownership;
    TOVLIN_RECORD(id, ownership)
};

}  // namespace tovlin::client::lcu
