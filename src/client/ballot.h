// The honor ballot after a game ("/lol-honor-v2/v1/ballot"), every field optional, and who
// may be honored.
#pragma once

#include "foundation/json_record.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace tovlin::client {

struct Ballot {
    struct Ally {
        std::optional<QString> puuid;
        std::optional<std::int64_t> championId;
        std::optional<QString> championName;
        std::optional<bool> botPlayer;
        TOVLIN_RECORD(puuid, championId, championName, botPlayer)
        friend bool operator==(const Ally&, const Ally&) = default;
    };
    struct Vote {
        std::optional<QString> recipientPuuid;
        TOVLIN_RECORD(recipientPuuid)
        friend bool operator==(const Vote&, const Vote&) = default;
    };
    struct Pool {
        std::optional<std::int64_t> votes;
        TOVLIN_RECORD(votes)
        friend bool operator==(const Pool&, const Pool&) = default;
    };

    std::optional<std::vector<Ally>> eligibleAllies;
    std::optional<std::vector<Vote>> honoredPlayers;
    std::optional<Pool> votePool;
    TOVLIN_RECORD(eligibleAllies, honoredPlayers, votePool)
    friend bool operator==(const Ballot&, const Ballot&) = default;

    // The people with a player id among the eligible allies, in order.
    [[nodiscard]] std::vector<Ally> allies() const;
    // Everyone honored already: by the client's list and by this program (`honoredHere`).
    [[nodiscard]] std::set<QString> honoredPuuids(const std::set<QString>& honoredHere) const;
    [[nodiscard]] bool canHonor(const QString& puuid, const std::set<QString>& honoredHere) const;
    // "allies 3 (people 3, champion ids 3), honored none, votes 1"
    [[nodiscard]] QString logSummary() const;
};

}  // namespace tovlin::client
