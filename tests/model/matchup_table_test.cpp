#include "model/matchup_table.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

league::Counter row(std::int64_t id, std::int64_t games, std::int64_t wins) {
    return league::Counter{id, QString::number(id), games, wins, 0};
}

std::vector<std::int64_t> ids(const std::vector<league::Counter>& rows) {
    std::vector<std::int64_t> out;
    for (const auto& r : rows) out.push_back(r.championId);
    return out;
}

TEST(MatchupTable, SourcesThresholdAndOrder) {
    league::Build build;
    build.counters = {row(1, 100, 40), row(2, 29, 20), row(3, 30, 15)};
    build.easyMatchups = {row(4, 100, 60), row(5, 50, 30)};
    using Column = MatchupTableSort::Column;
    struct Case {
        const char* name;
        std::vector<league::Counter> fetched;
        MatchupTableSort sort;
        std::vector<std::int64_t> order;
    };
    const std::vector<Case> cases{
        // 29 games are too few; equal games: the lower id first.
        {"by games, largest first", {}, {Column::games, true}, {1, 4, 5, 3}},
        {"by games, smallest first", {}, {Column::games, false}, {3, 5, 1, 4}},
        // 0.6 (4, 5), 0.5 (3), 0.4 (1); equal rates: more games first.
        {"by win rate", {}, {Column::winRate, true}, {4, 5, 3, 1}},
        {"fetched rows replace the build's", {row(9, 40, 10), row(8, 10, 10)}, {Column::games, true}, {9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ids(matchupRows(build, c.fetched, c.sort)), c.order);
    }
}

}  // namespace
}  // namespace tovlin::model
