// Test-only access to the player lookup's private state: arranges a result, the lookups before
// or a running lookup that no operation makes directly. Never used outside tests.
#pragma once

#include "model/player_lookup.h"

namespace tovlin::model::test {

struct PlayerLookupSeam {
    using L = PlayerLookup;
    static void show(L& l, std::optional<Lookup> value) { l.show(std::move(value)); }
    static int writes(const L& l) { return l.m_writes; }
    static auto& lookingUp(L& l) { return l.m_lookingUp; }
    static auto& recent(L& l) { return l.m_recent; }
    static auto& kept(L& l) { return l.m_kept; }
};

}  // namespace tovlin::model::test
