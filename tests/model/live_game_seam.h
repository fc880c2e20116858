// Test-only access to the live game's private state: arranges the active player, the own row,
// the player list, the gold and clock, the timers and the counts no read of a stand-in game
// makes directly. Never used outside tests.
#pragma once

#include "model/live_game.h"

namespace tovlin::model::test {

struct LiveGameSeam {
    using L = LiveGame;
    static auto& loop(L& l) { return l.m_loop; }
    static auto& active(L& l) { return l.m_active; }
    static auto& me(L& l) { return l.m_me; }
    static auto& ownSeen(L& l) { return l.m_ownSeen; }
    static auto& players(L& l) { return l.m_players; }
    static auto& levelUps(L& l) { return l.m_levelUps; }
    static auto& gameTime(L& l) { return l.m_gameTime; }
    static auto& gold(L& l) { return l.m_gold; }
    static auto& gameMode(L& l) { return l.m_gameMode; }
    static auto& minionsSpawned(L& l) { return l.m_minionsSpawned; }
    static auto& objectives(L& l) { return l.m_objectives; }
    static auto& events(L& l) { return l.m_events; }
    static auto& liveFails(L& l) { return l.m_liveFails; }
    static auto& incomplete(L& l) { return l.m_incomplete; }
    static auto& missed(L& l) { return l.m_missed; }
};

}  // namespace tovlin::model::test
