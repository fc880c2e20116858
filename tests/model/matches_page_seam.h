// Test-only access to the match list's state that no operation makes (a loaded detail, a
// replay state, kept extras or progress), for tests that start from it.
#pragma once

#include "model/matches_page.h"

#include <cstdint>
#include <optional>
#include <set>

namespace tovlin::model::test {

struct MatchesPageSeam {
    static Observed<MatchesView>& view(MatchesPage& page) { return page.m_view; }
    static Observed<std::optional<std::set<std::int64_t>>>& only(MatchesPage& page) { return page.m_only; }
    static Observed<std::optional<std::int64_t>>& pending(MatchesPage& page) { return page.m_pending; }
    // The game `id` opened with no detail yet: still loading, or its load gave nothing.
    static void openWithoutDetail(MatchesPage& page, std::int64_t id, bool failed) {
        page.m_view.mutate([&](MatchesView& v) {
            v.open = id;
            v.detail.reset();
            v.failed = failed;
        });
    }
};

}  // namespace tovlin::model::test
