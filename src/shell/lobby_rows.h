// The champion rows the lobby and home pages list, read from the model: the meta rows of a
// lane with their synergy partners, the ban list, the player's recent champions, the name
// search, the player's champion pool of a lane and the usual champions offered for an empty
// pick list.
#pragma once

#include "model/champion_row.h"
#include "opgg/meta_parsers.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// A meta entry as a row; an entry whose name the static data do not know gets id 0.
[[nodiscard]] model::ChampionRow lobbyMetaRow(const model::TovlinModel& model, const opgg::MetaChampion& meta,
                                              const std::optional<QString>& partner);
// At most 8 rows of the lane's meta table by rank, the rows with a synergy partner first.
[[nodiscard]] std::vector<model::ChampionRow> lobbySynergyRows(const model::TovlinModel& model, const QString& lane);
// One plain row per ban-list id, in saved order.
[[nodiscard]] std::vector<model::ChampionRow> banListRows(const model::TovlinModel& model);
// The profile's pool champions with their recent ranked form; empty without a profile.
[[nodiscard]] std::vector<model::ChampionRow> recentChampionRows(const model::TovlinModel& model);
// Plain rows of the first 8 champions the name search finds; none for an empty text.
[[nodiscard]] std::vector<model::ChampionRow> searchRows(const model::TovlinModel& model, const QString& text);
// The champions the player plays in the lane (counted games, most played first), then the
// lane's meta champions with high mastery that the player has not played there.
[[nodiscard]] std::vector<std::int64_t> championPool(const model::TovlinModel& model, const QString& lane);
// At most 4 pool champions that could still join the lane's pick list.
[[nodiscard]] std::vector<model::ChampionRow> pickListRows(const model::TovlinModel& model, const QString& lane);

}  // namespace tovlin::shell
