// Test-only access to the stored games' private state: arranges the stored list and its account,
// the counters, the history's next pages and the settings page's figures that no operation sets
// directly, and shows the detail reads, the ended game kept and the writer's generation. Never
// used outside tests.
#pragma once

#include "model/stored_games.h"

namespace tovlin::model::test {

struct StoredGamesSeam {
    using S = StoredGames;
    static auto& account(S& s) { return s.m_account; }
    static auto& games(S& s) { return s.m_games; }
    static auto& size(S& s) { return s.m_size; }
    static auto& eraseFailed(S& s) { return s.m_eraseFailed; }
    static auto& unsaved(S& s) { return s.m_unsaved; }
    static auto& lpKept(S& s) { return s.m_lpKept; }
    static auto& detailsKept(S& s) { return s.m_detailsKept; }
    static auto& keptEnd(S& s) { return s.m_keptEnd; }
    static auto& historyNext(S& s) { return s.m_historyNext; }
    static auto& detailReads(S& s) { return s.m_detailReads; }
    // An erase-all as the writes and reads under way see it, without erasing anything.
    static auto& erasures(S& s) { return s.m_writer.m_generation; }
};

}  // namespace tovlin::model::test
