// What the Discord driver reads of the model: the presence source of one update and the hooks
// that follow the model.
#pragma once

#include "discord/discord_driver.h"
#include "discord/presence_source.h"

namespace tovlin::model {

class TovlinModel;

// The model and its settings as one presence update reads them.
[[nodiscard]] discord::PresenceSource presenceSource(const TovlinModel& model);

// The driver's hooks over `model`, which must outlive the driver.
[[nodiscard]] discord::DiscordDriver::Hooks discordHooks(TovlinModel& model);

}  // namespace tovlin::model
