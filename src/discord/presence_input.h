// One presence input from what the model shows and the time bases the driver keeps.
#pragma once

#include "discord/discord_presence.h"
#include "discord/presence_source.h"
#include "discord/presence_times.h"
#include "gamedata/champion_detail.h"

#include <QString>

#include <optional>

namespace tovlin::discord {

// "<champion id>|<locale>": a champion detail is fetched once per champion and language.
[[nodiscard]] QString detailKey(int championId, const QString& locale);

// The champion whose detail the input wants (the local player's, in a game with statistics),
// or nothing. `mode` is presenceMode of the source.
[[nodiscard]] std::optional<int> detailWanted(const PresenceSource& source,
                                              std::optional<client::ChampSelect::ModeKind> mode);

// The input for presence on. `availability` is the last one read from the client; `detail`
// the wanted champion's detail when it has arrived.
[[nodiscard]] PresenceInput presenceInput(const PresenceSource& source, std::optional<client::ChampSelect::ModeKind> mode,
                                          const PresenceTimes& times, const std::optional<QString>& availability,
                                          const gamedata::ChampionDetail* detail);

}  // namespace tovlin::discord
