// Test-only access to the lobby plan's private state: arranges a lobby as read that no
// operation makes without the client. Never used outside tests.
#pragma once

#include "model/lobby_plan.h"

namespace tovlin::model::test {

struct LobbyPlanSeam {
    using P = LobbyPlan;
    static auto& lobby(P& p) { return p.m_lobby; }
    static auto& laneList(P& p) { return p.m_laneList; }
    static auto& heads(P& p) { return p.m_heads; }
    static auto& positions(P& p) { return p.m_positions; }
    static auto& blind(P& p) { return p.m_blind; }
};

}  // namespace tovlin::model::test
