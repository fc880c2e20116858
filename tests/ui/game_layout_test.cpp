// The game step's columns and sizes at the edges of their widths.
#include "ui/game_layout.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(wide(4, 1200, 200, 5), (Wide{780, 32, 984, 160}));
    EXPECT_EQ(wide(3, 1200, 200, 5).gridRows, 19);
    EXPECT_EQ(wide(3, 300, 200, 5).cardHeight, 360);
    EXPECT_EQ(wide(3, 300, 200, 5).rowHeight, 96);
    EXPECT_EQ(wide(4, 800, 100, 0).rowHeight, 160);  // no pairs counts as one
}

}  // namespace
}  // namespace tovlin::ui::game_layout
