// The text key naming a game's queue.
#pragma once

#include "foundation/l10n.h"

#include <cstdint>
#include <optional>

namespace tovlin::model {

// The ids of the ARAM queue and of the two ranked ones.
inline constexpr std::int64_t aramQueue = 450;
inline constexpr std::int64_t soloQueue = 420;
inline constexpr std::int64_t flexQueue = 440;

// The key of the queue's name; "other mode" for an unknown id; none without an id.
[[nodiscard]] std::optional<L10n::Key> queueNameKey(std::optional<std::int64_t> queueId);

}  // namespace tovlin::model
