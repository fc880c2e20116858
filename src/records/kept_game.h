// A stored game as the player lookup reads it: when it was played and who took part. The
// record belongs to the scout cards, which read it; the store only fills it.
#pragma once

#include "opgg/scout_cards.h"

namespace tovlin::Players {

using KeptGame = opgg::players::KeptGame;

}  // namespace tovlin::Players
