// The plain English fact sheet of one game, and what an answer about it may quote.
#pragma once

#include "coach/facts.h"
#include "coach/game_input.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace tovlin::coach {

using NameLookup = std::function<QString(std::int64_t)>;

[[nodiscard]] Facts gameFactsWithNames(const GameRow& row, const GameDetail& detail,
                                       const std::optional<QString>& queueName, const NameLookup& championName,
                                       const NameLookup& itemName);

[[nodiscard]] QString clock(double seconds);  // "m:ss", truncated to whole seconds
[[nodiscard]] QString perMinute(double count, int decimals, double minutes);
[[nodiscard]] QString statLine(const GameDetail::Line& line, const GameDetail& detail, const NameLookup& championName,
                               double minutes);
[[nodiscard]] QString mapArea(int team, double x, double y);
[[nodiscard]] QString deathLine(const GameDetail::Spot& death, const std::map<std::int64_t, const GameDetail::Line*>& byId,
                                const NameLookup& championName, const GameDetail::Line& me);

}  // namespace tovlin::coach
