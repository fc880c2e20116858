// What champion select reads of the rest of the model: the phase, the static data and the
// champion names, "now", the champion rows the other pages share and the client reads it asks
// for again. The model implements it over itself.
#pragma once

#include "foundation/date.h"
#include "gamedata/game_data.h"
#include "model/champion_row.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace tovlin::model {

class ChampSelectReads {
public:
    virtual ~ChampSelectReads() = default;

    // The program shows a preview scene.
    [[nodiscard]] virtual bool preview() const = 0;
    [[nodiscard]] virtual QString phase() const = 0;
    // The static data (never null).
    [[nodiscard]] virtual std::shared_ptr<const gamedata::GameData> gameData() const = 0;
    [[nodiscard]] virtual QString championName(std::int64_t championId) const = 0;
    [[nodiscard]] virtual Date now() const = 0;

    // The champions matching a search, as rows (at most eight).
    [[nodiscard]] virtual std::vector<ChampionRow> searchRows(const QString& text) const = 0;
    // The row marked as champion select allows its pick, or its ban.
    [[nodiscard]] virtual ChampionRow markPickRow(ChampionRow row) const = 0;
    [[nodiscard]] virtual ChampionRow markBanRow(ChampionRow row) const = 0;

    // Reads the followed client path again (its kept value is stale).
    virtual void refetchPushed(const QString& path) = 0;
};

}  // namespace tovlin::model
