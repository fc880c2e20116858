// The --player tool: a player's OP.GG profile as received, what the parser reads from it, and
// the average rank of the player's recent solo/duo games.
#pragma once

#include "app/tool_arguments.h"
#include "app/tool_output.h"
#include "app/tool_services.h"
#include "opgg/player_profile.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace tovlin::app {

struct RiotIdParts {
    QString gameName;
    QString tagLine;
};

// NAME#TAG split at the first "#"; nothing unless both parts are non-empty.
[[nodiscard]] std::optional<RiotIdParts> splitRiotId(const QString& player);

// The "parsed: ..." line of a profile.
[[nodiscard]] QString parsedProfileLine(const opgg::OPGGProfile& profile);
// The average-rank line of the recent games' tier.
[[nodiscard]] QString averageRankLine(const std::optional<opgg::LeagueEntry>& tier);

QCoro::Task<> playerLookup(PlayerLookupArguments arguments, ToolServices services, Print print);

}  // namespace tovlin::app
