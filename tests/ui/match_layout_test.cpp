// The match screens' arrangements on either side of their widths.
#include "ui/match_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace tovlin::ui::match_layout {
namespace {

TEST(MatchLayout, SideBySideWhereBothCardsGetTheirWidths) {
    EXPECT_FALSE(ratingSideBySide(1075.9));
    EXPECT_TRUE(ratingSideBySide(1076));  // 620 + 16 + 440
    EXPECT_FALSE(damageSideBySide(1235.9, true));
    EXPECT_TRUE(damageSideBySide(1236, true));  // 760 + 16 + 460
    EXPECT_FALSE(damageSideBySide(3000, false));  // the damage card alone
    EXPECT_EQ(cardColumns(1099.9), 1);
    EXPECT_EQ(cardColumns(1100), 3);
    EXPECT_FALSE(progressSideBySide(1099.9));
    EXPECT_TRUE(progressSideBySide(1100));
    EXPECT_FALSE(goldBesideMap(597.9));
    EXPECT_TRUE(goldBesideMap(598));  // 320 + 18 + 260
}

// Six tiles 12 apart stand in the fullest rows (six, three, two, one a row) at which each gets
// what it needs; a count with no other divisor goes from one row to one a row.
TEST(MatchLayout, TilesTakeTheFullestRowsThatGiveEachItsNeed) {
    struct Case {
        int count;
        double width;
        int columns;
    };
    // Six of 100: 660 in one row, 324 in three, 212 in two.
    for (const Case& c : {Case{6, 660, 6}, Case{6, 659.9, 3}, Case{6, 324, 3}, Case{6, 323.9, 2}, Case{6, 212, 2},
                          Case{6, 211.9, 1}, Case{6, 0, 1}, Case{5, 548, 5}, Case{5, 547.9, 1}, Case{1, 10, 1}}) {
        SCOPED_TRACE(std::to_string(c.count) + " in " + std::to_string(c.width));
        EXPECT_EQ(tileColumns(c.count, c.width, 12, 100), c.columns);
    }
}

// The full row gives up its line-up first, then falls back to the compact row; the recording's
// controls go under the row once the row's fixed columns no longer fit beside them.
TEST(MatchLayout, ARowKeepsThePartsThatFit) {
    struct Case {
        double width;
        double lineup;
        RowParts parts;
    };
    // Natural width 650 without the line-up, the line-up 110 with its gap.
    for (const Case& c : {Case{760, 110, {true, true}}, Case{759.9, 110, {true, false}}, Case{650, 110, {true, false}},
                          Case{649.9, 110, {false, false}}, Case{3000, 0, {true, false}}}) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(rowParts(c.width, 650, c.lineup), c.parts);
    }
}

// The compact row's rest takes the first arrangement that fits: line-up 88, six items 142 in
// one line or 94 in two, the LP and date column 70, parts 10 apart with a space of 8.
TEST(MatchLayout, TheCompactRowTakesTheFirstArrangementThatFits) {
    struct Case {
        double rest;
        double lineup;
        int arrangement;
    };
    // 88 + 142 + 8 + 70 + 30 = 338; 88 + 94 + 8 + 70 + 30 = 290; 94 + 8 + 70 + 20 = 192.
    for (const Case& c : {Case{338, 88, 1}, Case{337.9, 88, 2}, Case{290, 88, 2}, Case{289.9, 88, 3},
                          Case{192, 88, 3}, Case{191.9, 88, 4}, Case{0, 88, 4},
                          // Without a line-up the first two hold the items and the column only.
                          Case{240, 0, 1}, Case{239.9, 0, 2}, Case{192, 0, 2}, Case{191.9, 0, 4}}) {
        SCOPED_TRACE(std::to_string(c.rest) + " " + std::to_string(c.lineup));
        EXPECT_EQ(compactArrangement(c.rest, c.lineup, 142, 94, 70), c.arrangement);
    }
}

// A row of tile values takes one scale: the largest at which the widest fits its tile's room,
// never above full size and never below the least, whatever the room.
TEST(MatchLayout, TileValuesShareOneScale) {
    struct Case {
        const char* what;
        std::vector<double> widths;
        double room;
        double scale;
    };
    const std::vector<Case> cases{
        {"room for all", {40, 80, 60}, 120, 1},
        {"the widest sets it", {40, 100, 60}, 80, 0.8},
        {"never below the least", {40, 100}, 50, 0.7},
        {"no room", {40}, -10, 0.7},
        {"no values", {}, 50, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(tileValueScale(c.widths, c.room, 0.7), c.scale);
    }
}

}  // namespace
}  // namespace tovlin::ui::match_layout
