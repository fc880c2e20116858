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

// Both lookups must hold a function, since calling an empty std::function throws. If `detail` has
// no line for the player, the result is a default Facts with empty text.
[[nodiscard]] Facts gameFactsWithNames(const client::RecentGame& row, const records::MatchDetail& detail,
                                       const std::optional<QString>& queueName, const NameLookup& championName,
                                       const NameLookup& itemName);

[[nodiscard]] QString clock(double seconds);  // "m:ss", truncated to whole seconds
// `minutes` must not be zero; the fact sheet passes at least 1.
[[nodiscard]] QString perMinute(double count, int decimals, double minutes);
[[nodiscard]] QString statLine(const records::MatchDetail::Line& line, const records::MatchDetail& detail,
                               const NameLookup& championName, double minutes);
// Takes x and y as fractions of the map, 0 to 1, with y growing downwards. A team other than 100
// counts as the opposite side.
[[nodiscard]] QString mapArea(int team, double x, double y);
[[nodiscard]] QString deathLine(const records::MatchDetail::Spot& death,
                                const std::map<std::int64_t, const records::MatchDetail::Line*>& byId,
                                const NameLookup& championName, const records::MatchDetail::Line& me);

}  // namespace tovlin::coach
