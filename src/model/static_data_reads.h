// What the static data reads of the rest of the model: the phase (the data is not refreshed in
// champion select or a game), the player's owned champions and recent games, and the champion
// rows of the lists. The model implements it over itself.
#pragma once

#include "client/recent_games.h"
#include "model/champion_row.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace tovlin::model {

class StaticDataReads {
public:
    virtual ~StaticDataReads() = default;

    [[nodiscard]] virtual QString phase() const = 0;
    // The champions the player owns; none while the profile does not say.
    [[nodiscard]] virtual std::optional<std::set<std::int64_t>> ownedChampions() const = 0;
    [[nodiscard]] virtual const std::vector<client::RecentGame>& recentGames() const = 0;
    [[nodiscard]] virtual ChampionRow championRow(std::int64_t championId) const = 0;
};

}  // namespace tovlin::model
