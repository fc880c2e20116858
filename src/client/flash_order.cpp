/*
 * Orders a pair of spells by the chosen Flash key; a pair without Flash keeps its given order.
 */
#include "client/flash_order.h"

namespace tovlin::client {

std::optional<std::pair<std::int64_t, std::int64_t>> spellsInFlashOrder(const std::vector<std::int64_t>& spellIds,
                                                                        FlashKey flashKey) {
    if (spellIds.size() != 2) return std::nullopt;
    const auto a = spellIds[0];
    const auto b = spellIds[1];
    if (a != flashSpellId && b != flashSpellId) return std::pair(a, b);
    // With {4, 7} the partner is 7, so key `f` gives (7, 4).
    const auto partner = a != flashSpellId ? a : b;
    if (flashKey == FlashKey::d) return std::pair(flashSpellId, partner);
    return std::pair(partner, flashSpellId);
}

}  // namespace tovlin::client
