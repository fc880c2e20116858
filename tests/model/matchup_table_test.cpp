/*
 * Checks which rows matchupRows lists and in what order, and which row chosenRow takes for an
 * opponent. Both tests fill a small league::Build with rows from one helper and run a table of
 * cases through one function. The first compares champion ids alone; the second compares games
 * too, because one id can stand in several lists with different counts.
 */
#include "model/matchup_table.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

league::Counter matchupTableRow(std::int64_t id, std::int64_t games, std::int64_t wins) {
    return league::Counter{id, QString::number(id), games, wins, 0};
}

std::vector<std::int64_t> matchupTableIds(const std::vector<league::Counter>& rows) {
    std::vector<std::int64_t> out;
    for (const auto& r : rows) out.push_back(r.championId);
    return out;
}

TEST(MatchupTable, SourcesThresholdAndOrder) {
    league::Build build;
    // Row 2 is one game under the threshold and row 3 exactly on it, so 29 drops out and 30 stays.
    // With 20 wins in 29 games, row 2 would lead the win rate case if it were let in.
    build.counters = {matchupTableRow(1, 100, 40), matchupTableRow(2, 29, 20), matchupTableRow(3, 30, 15)};
    build.easyMatchups = {matchupTableRow(4, 100, 60), matchupTableRow(5, 50, 30)};
    using Column = MatchupTableSort::Column;
    struct Case {
        const char* name;
        std::vector<league::Counter> fetched;
        MatchupTableSort sort;
        std::vector<std::int64_t> order;
    };
    // Turning the direction round does not turn the tie round: 1 and 4 both have 100 games, and 1
    // comes first in both cases by games. The threshold holds for fetched rows too, so 8 with 10
    // games is missing although it won them all.
    const std::vector<Case> cases{
        // 29 games are too few; equal games: the lower id first.
        {"by games, largest first", {}, {Column::games, true}, {1, 4, 5, 3}},
        {"by games, smallest first", {}, {Column::games, false}, {3, 5, 1, 4}},
        // 0.6 (4, 5), 0.5 (3), 0.4 (1); equal rates: more games first.
        {"by win rate", {}, {Column::winRate, true}, {4, 5, 3, 1}},
        {"fetched rows replace the build's", {matchupTableRow(9, 40, 10), matchupTableRow(8, 10, 10)}, {Column::games, true}, {9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(matchupTableIds(matchupRows(build, c.fetched, c.sort)), c.order);
    }
}

TEST(MatchupTable, ChosenRow) {
    league::Build build;
    build.counters = {matchupTableRow(1, 100, 40), matchupTableRow(2, 300, 150)};
    // The largest count of the build, 500, is on the second row of id 1, yet the default case
    // expects 100 games: the count picks the id, and then the first row of that id is the answer.
    build.easyMatchups = {matchupTableRow(3, 300, 200), matchupTableRow(1, 500, 300)};
    const std::vector<league::Counter> fetched{matchupTableRow(3, 40, 10), matchupTableRow(4, 900, 400)};
    struct Case {
        const char* name;
        std::optional<std::int64_t> opponent;
        std::vector<league::Counter> fetched;
        std::optional<std::int64_t> id;
        std::int64_t games = 0;
    };
    const std::vector<Case> cases{
        // Counters come before easy matchups; the first row of an id wins.
        {"most games of the build's lists", std::nullopt, {}, 1, 100},
        {"a fetched row comes first", 3, fetched, 3, 40},
        {"the build's counters before its easy matchups", 1, fetched, 1, 100},
        {"only in the easy matchups", 3, {}, 3, 300},
        {"fetched rows do not pick the default", std::nullopt, fetched, 1, 100},
        {"an opponent no row has", 9, fetched, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<league::Counter> chosen = chosenRow(build, c.opponent, c.fetched);
        EXPECT_EQ(chosen ? std::optional(chosen->championId) : std::nullopt, c.id);
        if (chosen) {
            // The games tell which list the row came from: for id 3, 40 means the fetched row and
            // 300 the easy matchup.
            EXPECT_EQ(chosen->games, c.games);
        }
    }

    league::Build tie;
    tie.counters = {matchupTableRow(5, 50, 0)};
    tie.easyMatchups = {matchupTableRow(6, 50, 0)};
    EXPECT_EQ(chosenRow(tie, std::nullopt, {})->championId, 5);  // the first on a tie
    // Without rows in the build there is no default, even when fetched rows are given.
    EXPECT_FALSE(chosenRow(league::Build{}, std::nullopt, fetched));
}

}  // namespace
}  // namespace tovlin::model
