#include "model/ban_candidates.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using Picks = std::vector<std::pair<std::int64_t, BanOrigin>>;

league::Counter counter(std::int64_t id, std::int64_t games, double winRate) {
    return league::Counter{id, {}, games, 0, winRate};
}

TEST(BanCandidates, ThreePassesWithTheirLimits) {
    struct Case {
        const char* what;
        std::vector<int> listed;
        std::vector<league::Counter> counters;
        std::vector<std::int64_t> meta;
        std::set<std::int64_t> excluded;
        Picks expected;
    };
    const auto L = BanOrigin::list;
    const auto C = BanOrigin::counter;
    const auto M = BanOrigin::meta;
    const std::vector<Case> cases{
        {"nothing", {}, {}, {}, {}, {}},
        {"at most three from the list, excluded ones skipped", {1, 2, 3, 4, 5}, {}, {}, {2}, {{1, L}, {3, L}, {4, L}}},
        {"a listed id twice counts once", {1, 1, 2}, {}, {}, {}, {{1, L}, {2, L}}},
        {"counter thresholds: 29 games, exactly one half, then 30 and 0.51",
         {},
         {counter(10, 29, 0.9), counter(11, 30, 0.5), counter(12, 30, 0.51)},
         {},
         {},
         {{12, C}}},
        {"at most three counters; a listed one is not repeated",
         {10},
         {counter(10, 99, 0.6), counter(11, 99, 0.6), counter(12, 99, 0.6), counter(13, 99, 0.6), counter(14, 99, 0.6)},
         {20},
         {},
         {{10, L}, {11, C}, {12, C}, {13, C}, {20, M}}},
        {"the meta fills up to six",
         {1},
         {},
         {1, 2, 3, 4, 5, 6, 7, 8},
         {3},
         {{1, L}, {2, M}, {4, M}, {5, M}, {6, M}, {7, M}}},
        {"three listed and three counters leave no place for the meta",
         {1, 2, 3},
         {counter(4, 99, 0.6), counter(5, 99, 0.6), counter(6, 99, 0.6)},
         {7},
         {},
         {{1, L}, {2, L}, {3, L}, {4, C}, {5, C}, {6, C}}},
    };
    for (const Case& c : cases) EXPECT_EQ(pickSuggestions(c.listed, c.counters, c.meta, c.excluded), c.expected) << c.what;
}

}  // namespace
}  // namespace tovlin::model
