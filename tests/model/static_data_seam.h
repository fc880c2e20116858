// Test-only access to the static data's private state: installs game data and lane tables of a
// test's own making, and reaches the load's bookkeeping no operation sets directly. Never used
// outside tests.
#pragma once

#include "model/static_data.h"
#include "model/tovlin_model.h"

#include <memory>
#include <utility>

namespace tovlin::model::test {

struct StaticDataSeam {
    using S = StaticData;
    using GameLoad = StaticData::GameLoad;
    static auto& game(S& s) { return s.m_game; }
    static auto& lanes(S& s) { return s.m_lanes; }
    static auto& gameTried(S& s) { return s.m_gameTried; }
    static auto& gameLoad(S& s) { return s.m_gameLoad; }
    static auto& gameFailed(S& s) { return s.m_gameFailed; }
    static auto& clientChampionsPatch(S& s) { return s.m_clientChampionsPatch; }
    static auto& clientChampionsMissed(S& s) { return s.m_clientChampionsMissed; }
    static auto& runeText(S& s) { return s.m_runeText; }
    static QCoro::Task<> runGameDataLoad(S& s, QString locale) { return s.runGameDataLoad(std::move(locale)); }
};

// The model's static data, arranged.
inline void setGameData(TovlinModel& model, std::shared_ptr<const gamedata::GameData> data) {
    StaticDataSeam::game(model.staticData()).set(std::move(data));
}
inline void setLanes(TovlinModel& model, opgg::LaneTables tables) {
    StaticDataSeam::lanes(model.staticData()).set(std::move(tables));
}
// The start of the last load, and the load under way.
inline auto& gameTried(TovlinModel& model) { return StaticDataSeam::gameTried(model.staticData()); }
inline auto& gameLoad(TovlinModel& model) { return StaticDataSeam::gameLoad(model.staticData()); }

}  // namespace tovlin::model::test
