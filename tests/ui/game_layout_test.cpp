// The game step's columns and sizes at the edges of their widths.
#include "ui/game_layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace tovlin::ui::game_layout {
namespace {

TEST(GameLayout, ColumnsCellsAndSpareWidth) {
    struct Case {
        bool railless;
        double width;
        Columns expected;
    };
    const std::vector<Case> cases{
        {false, 700, {1, 24, 0}},   {false, 755, {1, 24, 0}},   {false, 756, {2, 15, 0}},
        {false, 900, {2, 19, 0}},   {false, 1035, {2, 23, 0}},  {true, 1200, {2, 24, 0}},
        {false, 1036, {3, 15, 0}},  {false, 1200, {3, 24, 0}},  {false, 1300, {3, 25, 0}},
        {false, 1856, {4, 32, 1015}}, {false, 2000, {4, 32, 1159}}, {false, 3000, {4, 32, 1655}},
        {true, 3000, {2, 24, 0}},   {false, 50, {1, 0, 0}},  // no cell below 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + (c.railless ? " railless" : ""));
        EXPECT_EQ(gameLayout(c.railless, c.width), c.expected);
    }
}

TEST(GameLayout, ColumnWidthsInBothBands) {
    struct Case {
        double width;
        Widths expected;
    };
    const std::vector<Case> cases{
        {700, {272, 0, 0, 320, 0}},      {762, {272, 0, 0, 320, 0}},      {1000, {272, 0, 0, 320, 13}},
        {1194, {272, 0, 0, 320, 24}},    {1855.5, {272, 0, 0, 320, 24}},  {1856, {260, 434, 555, 486, 24}},
        {2000, {282, 470, 601, 526, 24}}, {2168, {307, 512, 655, 573, 24}}, {2169, {307, 512, 656, 574, 32}},
        {2496, {356, 594, 760, 665, 32}}, {3000, {356, 594, 760, 665, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(columnWidths(c.width), c.expected);
    }
}

// The card is 780 wide with four columns and 450 with three, at least 360 high; a players row
// takes its share of the card's height, between 96 and 160, whatever the panel's width.
TEST(GameLayout, TheWideCardAndItsPlayerRows) {
    EXPECT_EQ(wide(4, 1200, 200, 5), (Wide{780, 32, 984, 160}));
    EXPECT_EQ(wide(3, 1200, 200, 5).gridRows, 19);
    EXPECT_EQ(wide(3, 1200, 200, 5).cardWidth, 450);
    EXPECT_EQ(wide(3, 300, 200, 5).cardHeight, 360);
    EXPECT_EQ(wide(3, 300, 200, 5).rowHeight, 96);  // five pairs on the least card
    EXPECT_EQ(wide(3, 900, 184, 1).rowHeight, 160);  // one pair on a 700 card
    EXPECT_EQ(wide(4, 800, 100, 0).rowHeight, 160);  // no pairs counts as one
    EXPECT_EQ(wide(3, 750, 200, 4).rowHeight, (534.0 - 34) / 4 - 10);
    EXPECT_EQ(wide(3, 549 + 200 + 16, 200, 5).rowHeight, 96);  // 1366×768: (549 − 34) / 5 − 10 < 96
    EXPECT_EQ(wide(3, 579 + 200 + 16, 200, 5).rowHeight, 99);  // 1100×800
    EXPECT_EQ(wide(3, std::nan(""), 200, 5).rowHeight, 96);  // an unknown height: the least card
}

// A players row's items keep 28 while their seven slots fit, then shrink to the room, never
// under 14.
TEST(GameLayout, TheLaneItemCellFitsItsRoom) {
    struct Case {
        double room;
        int cell;
    };
    for (const Case& c : {Case{400, 28}, Case{218, 28}, Case{217.9, 27}, Case{121, 14}, Case{50, 14},
                          Case{std::nan(""), 28}}) {
        SCOPED_TRACE(c.room);
        EXPECT_EQ(laneItemCell(c.room), c.cell);
    }
}

// A players card's footer keeps the K/D/A and the slots on one row while the slots keep 20;
// below that the slots go under the K/D/A and take the whole width (the squeezed 1100 panel).
TEST(GameLayout, TheLaneFooterStacksWhereItsSlotsWouldFallUnder20) {
    struct Case {
        double inner, score;
        bool stacked;
        int cell;
    };
    for (const Case& c : {Case{310, 95, false, 24}, Case{600, 95, false, 28}, Case{95 + 22 + 162, 95, false, 20},
                          Case{95 + 22 + 161.9, 95, true, 28}, Case{177, 95, true, 22}, Case{100, 95, true, 14},
                          Case{std::nan(""), 95, true, 28}}) {
        SCOPED_TRACE(std::to_string(c.inner) + " " + std::to_string(c.score));
        const LaneFooter f = laneFooter(c.inner, c.score);
        EXPECT_EQ(f.stacked, c.stacked);
        EXPECT_EQ(f.cell, c.cell);
    }
}

// The whole arrangement is the three rules joined, on either side of each column boundary.
TEST(GameLayout, TheArrangementJoinsColumnsWidthsAndTheWideCard) {
    struct Case {
        bool railless;
        double width;
        int columns;
    };
    for (const Case& c : {Case{false, 755.9, 1}, Case{false, 756, 2}, Case{false, 1035.9, 2}, Case{false, 1036, 3},
                          Case{true, 1036, 2}, Case{false, 1855.9, 3}, Case{false, 1856, 4}, Case{true, 1856, 2}}) {
        SCOPED_TRACE(std::to_string(c.width) + (c.railless ? " railless" : ""));
        const GameArrangement a = arrange(c.railless, c.width, 1000, 180, 4);
        const Columns columns = gameLayout(c.railless, c.width);
        const Widths widths = columnWidths(c.width);
        const Wide card = wide(columns.columns, 1000, 180, 4);
        EXPECT_EQ(a.columns, c.columns);
        EXPECT_EQ(a.columns, columns.columns);
        EXPECT_EQ(a.cellSize, columns.cellSize);
        EXPECT_EQ(a.spareWidth, columns.spareWidth);
        EXPECT_EQ((Widths{a.w0, a.w1, a.w2, a.w3, a.rows}), widths);
        EXPECT_EQ((Wide{a.cardWidth, a.gridRows, a.cardHeight, a.rowHeight}), card);
    }
    EXPECT_EQ(GameLayout().widthCap(), 2496);
}

}  // namespace
}  // namespace tovlin::ui::game_layout
