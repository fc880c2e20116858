// Test-only access to the static data's private state: installs game data and lane tables of a
// test's own making, and reaches the load's bookkeeping no operation sets directly. Never used
// outside tests.
#pragma once

#include "model/static_data.h"
#include "model/tovlin_model.h"

#include <memory>
#include <utility>
#include <vector>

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

// The model's static data with `champions` (id, name) added, as if it had just loaded them:
// online and just tried, so no load replaces them while a test runs.
inline void nameChampions(TovlinModel& model, const std::vector<std::pair<int, const char*>>& champions) {
    auto data = std::make_shared<gamedata::GameData>(model.gameData());
    data->version = QStringLiteral("16.16.1");
    data->online = true;
    gameTried(model) = model.clock->now();
    for (const auto& [id, name] : champions) {
        const QString text = QString::fromLatin1(name);
        data->champions[id] = gamedata::GameData::Champion{text, text, text, {}, {}};
    }
    setGameData(model, data);
}

}  // namespace tovlin::model::test
