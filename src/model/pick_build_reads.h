// What the pick's build reads of the rest of the model: the match (which holds the build's
// state), the phase, the static data, the lane meta, the region and profile, the lobby plan's
// pick, the live loop's task and the stored games of a position. The model
// implements it over itself.
#pragma once

#include "client/lcu_client.h"
#include "client/profile.h"
#include "foundation/task.h"
#include "gamedata/game_data.h"
#include "model/model_functions.h"
#include "opgg/meta_parsers.h"
#include "records/match_detail.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tovlin::model {

class Match;

class PickBuildReads {
public:
    virtual ~PickBuildReads() = default;

    // The current match (never null).
    [[nodiscard]] virtual std::shared_ptr<Match> match() const = 0;
    [[nodiscard]] virtual QString phase() const = 0;
    [[nodiscard]] virtual const ModelFunctions& functions() const = 0;
    // The static data (never null), and its load for the current locale.
    [[nodiscard]] virtual std::shared_ptr<const gamedata::GameData> gameData() const = 0;
    virtual QCoro::Task<> loadGameData() = 0;
    [[nodiscard]] virtual const opgg::LaneTables& laneMeta() const = 0;
    // Asks OP.GG for the lane meta again; a failed ask keeps the tables.
    virtual QCoro::Task<> refreshLaneMeta() = 0;
    [[nodiscard]] virtual std::optional<QString> region() const = 0;
    [[nodiscard]] virtual const std::optional<client::Profile>& profile() const = 0;

    // The lobby plan: shown, with quick-play slots, and its pick.
    [[nodiscard]] virtual bool planShown() const = 0;
    [[nodiscard]] virtual bool hasSlots() const = 0;
    [[nodiscard]] virtual std::optional<client::MyPick> lobbyPick() const = 0;

    // The live loop's running task (empty when it does not run).
    [[nodiscard]] virtual TaskHandle liveLoopTask() const = 0;
    virtual QCoro::Task<std::vector<records::MatchDetail>> loadPositionGames(QString position, int limit) = 0;
};

}  // namespace tovlin::model
