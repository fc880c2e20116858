// The four-column split of the panel's widest band, and the build step, the game step and the
// hero view all taking it from there.
#include "ui/column_shares.h"

#include "ui/build_layout.h"
#include "ui/game_layout.h"
#include "ui/panel_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace tovlin::ui {
namespace {

TEST(ColumnShares, TheSplitOfTheWorkedTable) {
    struct Case {
        double width;
        ColumnShares shares;
    };
    const std::vector<Case> cases{
        {1856, {260, 434, 555, 486, 24}}, {2000, {282, 470, 601, 526, 24}}, {2168, {307, 512, 655, 573, 24}},
        {2169, {307, 512, 656, 574, 32}}, {2496, {356, 594, 760, 665, 32}}, {3000, {356, 594, 760, 665, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(columnShares(c.width), c.shares);
    }
}

TEST(ColumnShares, EveryStepTakesTheSameSplit) {
    for (const double width : {1856.0, 1999.5, 2168.0, 2169.0, 2400.0, 2496.0, 4000.0}) {
        SCOPED_TRACE(width);
        const ColumnShares s = columnShares(width);
        const build_layout::ColumnWidths build = build_layout::columnWidths(width);
        EXPECT_EQ((ColumnShares{build.matchups, build.runes, build.skills, build.items, build.rows}), s);
        const game_layout::Widths game = game_layout::columnWidths(width);
        EXPECT_EQ((ColumnShares{game.w0, game.w1, game.w2, game.w3, game.rows}), s);
        const panel_layout::HeroColumns hero = panel_layout::heroColumns(width);
        EXPECT_TRUE(hero.wide);
        EXPECT_EQ((ColumnShares{hero.matchups, hero.runes, hero.skills, hero.build, hero.levels}), s);
    }
    // Below the band none of them splits.
    EXPECT_EQ(build_layout::columnWidths(1855.9).runes, 0);
    EXPECT_EQ(game_layout::columnWidths(1855.9).w1, 0);
    EXPECT_FALSE(panel_layout::heroColumns(1855.9).wide);
}

}  // namespace
}  // namespace tovlin::ui
