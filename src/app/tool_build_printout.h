// The --test tool: one champion's OP.GG build with static-data names and the fetch time.
#pragma once

#include "app/tool_arguments.h"
#include "app/tool_output.h"
#include "app/tool_services.h"
#include "gamedata/game_data.h"
#include "league/build.h"

#include <QCoroTask>
#include <QString>

namespace tovlin::app {

// The eight-line report of a fetched build.
[[nodiscard]] QString buildReport(const BuildPrintoutArguments& arguments, const league::Build& build,
                                  const gamedata::GameData& game, double seconds);

// Loads the static data, fetches the build and prints the report or one failure line.
QCoro::Task<> buildPrintout(BuildPrintoutArguments arguments, ToolServices services, Print print);

}  // namespace tovlin::app
