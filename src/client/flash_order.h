// Puts Flash (spell 4) on the key the player keeps it on.
#pragma once

#include "foundation/settings_types.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tovlin {

inline constexpr std::int64_t flashSpellId = 4;

// (first key, second key) of exactly two spells, or none.
[[nodiscard]] std::optional<std::pair<std::int64_t, std::int64_t>> spellsInFlashOrder(
    const std::vector<std::int64_t>& spellIds, settings::FlashKey flashKey);

}  // namespace tovlin
