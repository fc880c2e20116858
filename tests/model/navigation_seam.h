// Test-only access to the navigation's private state: the page changed in place, and the raise
// count and moment a round of raises would have left. Never used outside tests.
#pragma once

#include "model/navigation.h"

namespace tovlin::model::test {

struct NavigationSeam {
    using N = Navigation;
    static auto& page(N& n) { return n.m_page; }
    static auto& raises(N& n) { return n.m_raises; }
    static auto& raised(N& n) { return n.m_raised; }
};

}  // namespace tovlin::model::test
