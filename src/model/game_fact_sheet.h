// The English fact sheet of one stored game: what the review run is sent and what its answer
// is checked against.
#pragma once

#include "coach/game_facts.h"
#include "gamedata/game_data.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tovlin::model {

// The queue's name in English; none without a queue id.
[[nodiscard]] std::optional<QString> englishQueueName(std::optional<std::int64_t> queueId);

// The sheet with the queue's English name and the static data's item names; an id the data
// do not hold is named "#" and the id.
[[nodiscard]] coach::Facts gameFactSheet(const client::RecentGame& row, const records::MatchDetail& detail,
                                         const coach::NameLookup& championName, const gamedata::GameData& data);

}  // namespace tovlin::model
