// The synergies tab of the champion page: the partner lanes and the partner champions of the
// chosen one, as OP.GG counts games played together.
#pragma once

#include "gamedata/champion_detail.h"
#include "league/build.h"
#include "view/view_state_champions.h"

#include <QString>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

[[nodiscard]] view::ChampionSynergies championSynergies(const model::TovlinModel& model,
                                                        const gamedata::ChampionDetail& detail, const QString& lane);
[[nodiscard]] view::ChampionSynergies::Row synergyRow(const model::TovlinModel& model, const league::Synergy& synergy);

// The champion with its name from the static data, else the name OP.GG gave it.
[[nodiscard]] view::Champ champNamed(const model::TovlinModel& model, std::int64_t championId, const QString& outsideName);

}  // namespace tovlin::shell
