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

TEST(GameLayout, TheWideCardAndItsPlayerRows) {
    EXPECT_EQ(wide(4, 2000, 1200, 200, 5), (Wide{780, 32, 984, 160, true}));
    EXPECT_EQ(wide(3, 1400, 1200, 200, 5).gridRows, 19);
    EXPECT_EQ(wide(3, 1400, 300, 200, 5).cardHeight, 360);
    EXPECT_EQ(wide(3, 1400, 300, 200, 5).rowHeight, 96);
    EXPECT_EQ(wide(4, 2000, 800, 100, 0).rowHeight, 160);  // no pairs counts as one
    // A row never gets lower than its player cards need, even above 160.
    EXPECT_EQ(wide(3, 1400, 300, 200, 5, 118).rowHeight, 118);
    EXPECT_EQ(wide(4, 2000, 800, 100, 0, 170).rowHeight, 170);
    EXPECT_EQ(wide(3, 1400, 1200, 200, 5, std::nan("")).rowHeight, 160);
}

// Beside the three columns' card while each player card keeps 280: 32 + 450 + 14 + 2 × 280 +
// 110 + 28 = 1194; under the columns below, their rows as high as the cards need.
TEST(GameLayout, ThePlayersGoUnderTheColumnsWhereTheirCardsWouldBeSqueezed) {
    struct Case {
        int columns;
        double width;
        bool beside;
    };
    for (const Case& c : {Case{3, 1194, true}, Case{3, 1193.9, false}, Case{3, 1036, false}, Case{4, 1856, true},
                          Case{4, 2496, true}}) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(playersBeside(c.columns, c.width), c.beside);
        EXPECT_EQ(wide(c.columns, c.width, 1000, 200, 5).playersBeside, c.beside);
    }
    EXPECT_EQ(wide(3, 1036, 1000, 200, 5, 118).rowHeight, 118);
    EXPECT_EQ(wide(3, 1036, 1000, 200, 5, 0).rowHeight, 96);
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
        const Wide card = wide(columns.columns, c.width, 1000, 180, 4);
        EXPECT_EQ(a.columns, c.columns);
        EXPECT_EQ(a.columns, columns.columns);
        EXPECT_EQ(a.cellSize, columns.cellSize);
        EXPECT_EQ(a.spareWidth, columns.spareWidth);
        EXPECT_EQ((Widths{a.w0, a.w1, a.w2, a.w3, a.rows}), widths);
        EXPECT_EQ((Wide{a.cardWidth, a.gridRows, a.cardHeight, a.rowHeight, a.playersBeside}), card);
    }
    EXPECT_EQ(GameLayout().widthCap(), 2496);
}

}  // namespace
}  // namespace tovlin::ui::game_layout
