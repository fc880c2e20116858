#include "model/bench_ids.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

TEST(BenchIdsToAsk, KeepsNewPositiveIdsOnceInOrder) {
    struct Case {
        std::vector<std::int64_t> first, second;
        std::set<std::int64_t> asked;
        std::vector<std::int64_t> ids;
    };
    const std::vector<Case> cases{
        {{3, 0, 5, 3}, {5, 7, -1, 9}, {9}, {3, 5, 7}},
        {{}, {}, {}, {}},
        {{1, 2}, {}, {1, 2}, {}},
        {{}, {4, 4, 2}, {}, {4, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(benchIdsToAsk(c.first, c.second, c.asked), c.ids);
}

}  // namespace
}  // namespace tovlin::model
