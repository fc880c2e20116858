// Puts Flash (spell 4) on the key the player keeps it on.
#pragma once

#include "foundation/json_record.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tovlin::client {

// The spell key that gets Flash: `d` the first slot, `f` the second.
enum class FlashKey { d, f };

inline constexpr std::array<FlashKey, 2> allFlashKeys = {FlashKey::d, FlashKey::f};

inline constexpr std::int64_t flashSpellId = 4;

// (first key, second key) of exactly two spells, or none.
[[nodiscard]] std::optional<std::pair<std::int64_t, std::int64_t>> spellsInFlashOrder(
    const std::vector<std::int64_t>& spellIds, FlashKey flashKey);

}  // namespace tovlin::client

TOVLIN_ENUM_WORDS(tovlin::client::FlashKey, {tovlin::client::FlashKey::d, "D"}, {tovlin::client::FlashKey::f, "F"});
