// The champions a player plays in a lane: the counted games there per champion, then the
// lane's meta champions the player has high mastery on.
#pragma once

#include "client/profile.h"
#include "client/recent_games.h"
#include "records/match_stats.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace tovlin::records {

struct ChampionPool {
    struct Entry {
        std::int64_t id = 0;
        std::optional<MatchStats::Champion> played;  // none for a champion taken from mastery
        bool operator==(const Entry&) const = default;
    };

    static constexpr std::size_t gamesRead = 30;

    // The first 30 counted games in `position` grouped per champion (games, then wins, both
    // highest first, then id), followed by the champions of `metaIds` not played there with at
    // least 10,000 mastery points (points highest first, then id).
    [[nodiscard]] static std::vector<Entry> entries(const QString& position, const std::vector<client::RecentGame>& games,
                                                    const std::map<std::int64_t, client::Profile::Mastery>& mastery,
                                                    const std::set<std::int64_t>& metaIds);
};

}  // namespace tovlin::records
