// Test-only access to the coach's private state: arranges a review, a download, an overview or
// a question that no operation makes directly, and pins the calendar's zone. Never used outside
// tests.
#pragma once

#include "model/coach.h"

namespace tovlin::model::test {

struct CoachSeam {
    using C = Coach;
    static auto& reviews(C& c) { return c.m_reviews; }
    static auto& autoGameId(C& c) { return c.m_autoGameId; }
    static auto& fetch(C& c) { return c.m_fetch; }
    static auto& keptGames(C& c) { return c.m_keptGames; }
    static auto& fetchTask(C& c) { return c.m_fetchTask; }
    static auto& fetched(C& c) { return c.m_fetched; }
    static auto& pending(C& c) { return c.m_pending; }
    static auto& chosenPosition(C& c) { return c.m_position; }
    static auto& openKey(C& c) { return c.m_openKey; }
    static auto& overviews(C& c) { return c.m_overviews; }
    static auto& windowGames(C& c) { return c.m_window; }
    static auto& lookBack(C& c) { return c.m_lookBack; }
    static auto& runs(C& c) { return c.m_runs; }
    static auto& newOverview(C& c) { return c.m_newOverview; }
    static auto& overviewTask(C& c) { return c.m_overviewTask; }
    static auto& overviewRuns(C& c) { return c.m_overviewRuns; }
    static auto& said(C& c) { return c.m_said; }
    static auto& asks(C& c) { return c.m_asks; }
    static auto& askDraft(C& c) { return c.m_askDraft; }
    static auto& askTask(C& c) { return c.m_askTask; }
    static auto& askCount(C& c) { return c.m_askCount; }
    static auto& dayZone(C& c) { return c.m_dayZone; }
    static auto& challengeResults(C& c) { return c.m_challengeResults; }
};

}  // namespace tovlin::model::test
