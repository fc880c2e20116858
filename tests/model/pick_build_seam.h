// Test-only access to the pick build's private state: arranges a prefetch that no operation
// starts without OP.GG. Never used outside tests.
#pragma once

#include "model/pick_build.h"

namespace tovlin::model::test {

struct PickBuildSeam {
    using P = PickBuild;
    static auto& prefetchTask(P& p) { return p.m_prefetchTask; }
    static auto& prefetchKey(P& p) { return p.m_prefetchKey; }
};

}  // namespace tovlin::model::test
