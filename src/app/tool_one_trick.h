// The --otp tool: the one-trick build of a champion in a lane and region, with its sample.
#pragma once

#include "app/tool_arguments.h"
#include "app/tool_output.h"
#include "app/tool_services.h"
#include "gamedata/game_data.h"
#include "opgg/one_trick.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace tovlin::app {

// The champion whose alias or English name has the typed text's letters (any case); the
// first in the table's order.
[[nodiscard]] std::optional<int> findChampion(const gamedata::GameData& game, const QString& typed);

// The five-line report of an aggregate.
[[nodiscard]] QString oneTrickReport(const QString& champion, const QString& position, const QString& region,
                                     const opgg::otp::Aggregate& aggregate, const gamedata::GameData& game);

QCoro::Task<> oneTrickBuild(OneTrickArguments arguments, ToolServices services, Print print);

}  // namespace tovlin::app
