// The match screens' arrangements on either side of their widths.
#include "ui/match_layout.h"

#include <gtest/gtest.h>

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
}

// A row gives up its line-up first, then its items (the line-up alone may still fit); the recording's controls go under the row
// once the row's fixed columns no longer fit beside them.
TEST(MatchLayout, ARowKeepsThePartsThatFit) {
    struct Case {
        double width;
        RowParts parts;
    };
    // Fixed columns 500, items 150, line-up 110.
    for (const Case& c : {Case{760, {true, true}}, Case{759.9, {true, false}}, Case{650, {true, false}},
                          Case{649.9, {false, true}}, Case{610, {false, true}}, Case{400, {false, false}}}) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(rowParts(c.width, 500, 150, 110), c.parts);
    }
    EXPECT_TRUE(controlsBeside(700, 500, 200));
    EXPECT_FALSE(controlsBeside(699.9, 500, 200));
}

}  // namespace
}  // namespace tovlin::ui::match_layout
