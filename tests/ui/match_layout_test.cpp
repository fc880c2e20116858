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
}

}  // namespace
}  // namespace tovlin::ui::match_layout
