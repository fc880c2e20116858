// The champion-select step's layout rules at the edges of their numbers, the suggestion click
// rule and the scaling chart's points.
#include "ui/draft_layout.h"
#include "ui/icon_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovlin::ui::draft_layout {
namespace {

// A lower level means more room. Height decides at 720, 880 and 1000, and a height exactly on an
// edge gets the roomier level.
TEST(DraftLayout, RoomLevelByHeightAndWidth) {
    struct Case {
        double width, height;
        int level, build;
    };
    // Width matters too: from 2236 on, a height of 880 is enough for level 0, so 2236 x 880 gives
    // 0 while 2235.9 x 880 gives 1. The build's level is asked for by height alone, so 2300 x 900
    // expects 0 for the step but 1 for the build.
    const std::vector<Case> cases{
        {1900, 900, 1, 1},   {2300, 900, 0, 1},   {2235.9, 880, 1, 1}, {2236, 880, 0, 1}, {2236, 879.9, 2, 2},
        {1200, 1000, 0, 0},  {1200, 999.9, 1, 1}, {1200, 720, 2, 2},   {1200, 719.9, 3, 3}, {2600, 700, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_EQ(roomLevel(c.width, c.height), c.level);
        EXPECT_EQ(buildRoomLevel(c.height), c.build);
    }
}

TEST(DraftLayout, ColumnWidthsAndTheBuildColumn) {
    struct Case {
        double width;
        double ours, theirs, build;
    };
    // The build column has width 0 below 1856 and appears there at 560, in the same step that
    // widens both team columns. 2236 is the next edge and widens all three. The pairs a tenth
    // apart, such as 1855.9 and 1856, pin each edge to its wider side.
    const std::vector<Case> cases{
        {1200, 236, 204, 0}, {1855.9, 236, 204, 0}, {1856, 260, 240, 560},
        {1900, 260, 240, 560}, {2235.9, 260, 240, 560}, {2236, 300, 280, 600}, {2300, 300, 280, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const Columns got = columns(c.width);
        // EXPECT_EQ compares doubles exactly, which works here because the expected widths are
        // whole numbers.
        EXPECT_EQ(got.ours, c.ours);
        EXPECT_EQ(got.theirs, c.theirs);
        EXPECT_EQ(got.build, c.build);
    }
}

// The pick turn shows a pick list without a hover: the arrangement does not wait for one.
TEST(DraftLayout, TheArrangementFollowsThePickOrThePickTurn) {
    struct Case {
        bool narrow, hasPick, pickTurn;
        Arrangement arrangement;
    };
    // The narrow flag only chooses between the wide and narrow forms once there is a pick or a
    // pick turn. With neither, both of its values give the column.
    const std::vector<Case> cases{
        {false, true, false, Arrangement::wide},   {true, true, false, Arrangement::narrow},
        {false, false, true, Arrangement::wide},   {true, false, true, Arrangement::narrow},
        {false, false, false, Arrangement::column}, {true, false, false, Arrangement::column},
    };
    for (const Case& c : cases) {
        // The trace names the expected arrangement, not the inputs, and each word marks two rows
        // of the table.
        SCOPED_TRACE(arrangementWord(c.arrangement).toStdString());
        EXPECT_EQ(arrangement(c.narrow, c.hasPick, c.pickTurn), c.arrangement);
    }
}

TEST(DraftLayout, TheMiddleColumnsCaseIsTestedInOrder) {
    struct Case {
        bool banPhase, locked;
        double width;
        int widthClass;
        Middle middle;
    };
    // The ban phase is tested first, so a locked pick during it still gives the ban case, and the
    // ban's wide form starts at 2236. Outside it, class two is settled by width: 1900 gives
    // pickClassTwo whether locked or not, and 2300 gives pickWide. The lock decides only in class
    // one, as the two rows at 1500 show.
    const std::vector<Case> cases{
        {true, false, 2236, 2, Middle::banWide},     {true, false, 2235.9, 2, Middle::ban},
        {true, true, 1200, 1, Middle::ban},          {false, true, 2300, 2, Middle::pickWide},
        {false, true, 1500, 1, Middle::pickLocked},  {false, false, 1500, 1, Middle::pickNarrow},
        {false, true, 1900, 2, Middle::pickClassTwo}, {false, false, 1900, 2, Middle::pickClassTwo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(middleWord(c.middle).toStdString());
        EXPECT_EQ(middle(c.banPhase, c.locked, c.width, c.widthClass), c.middle);
    }
}

TEST(DraftLayout, MetaRowsByRoomLevel) {
    // The index is the room level, 0 to 3. The two forms differ only at level 0, with 8 rows
    // against 6. Both keep 3 rows at levels 1 and 2 and show none at level 3.
    const std::vector<int> block{8, 3, 3, 0};
    const std::vector<int> beside{6, 3, 3, 0};
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(metaBlockRows(level), block[static_cast<std::size_t>(level)]);
        EXPECT_EQ(metaBesideRows(level), beside[static_cast<std::size_t>(level)]);
    }
}

// A click that brought the window forward never becomes the lock-in's second click.
TEST(DraftLayout, OnlyASelectionMadeInAnActiveWindowLocksIn) {
    // The armed flag goes in with the click and the answer only asks to set or clear it, so the
    // caller has to keep it from one click to the next.
    struct Case {
        const char* what;
        bool selected, active, armed;
        bool send, arm, clear;
    };
    // Followed as a sequence: a click on a new row from an inactive window sends the selection and
    // arms. The next click on that row, with the window now active, sends nothing and only
    // disarms. A further click finds the flag clear and locks in. While the window stays inactive,
    // a click on the selected row leaves the flag set, so the protection lasts until the window is
    // active.
    const std::vector<Case> cases{
        {"a new row in an active window selects", false, true, false, true, false, true},
        {"a new row from an inactive window selects and arms", false, false, false, true, true, false},
        {"the selected row in an active window locks in", true, true, false, true, false, false},
        {"the row selected from an inactive window only disarms", true, true, true, false, false, true},
        {"the selected row from an inactive window does nothing", true, false, false, false, false, false},
        {"nor when it was armed", true, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Click got = suggestionClick(c.selected, c.active, c.armed);
        EXPECT_EQ(got.send, c.send);
        EXPECT_EQ(got.armInactive, c.arm);
        EXPECT_EQ(got.clearArmed, c.clear);
    }
}

TEST(DraftLayout, ScalingCurvesSpanTheChart) {
    using Points = std::vector<QPointF>;
    struct Case {
        const char* what;
        std::vector<int> steps;
        Points points;
    };
    // Steps run from -2 at the bottom to 2 at the top, with y growing downward: on a chart 100
    // high, step 1 lies at 100 - (1 + 2) / 4 * 100 = 25. Points are spread evenly over the width
    // from the left edge to the right. A single step has no gap to divide by and sits at x 0.
    // Steps beyond the range are held to it, so -5 lands at 100 and 7 at 0.
    const std::vector<Case> cases{
        {"none", {}, {}},
        {"one step stays on the left edge", {1}, {{0, 25}}},
        {"two steps run edge to edge", {0, 2}, {{0, 50}, {200, 0}}},
        {"bottom-left through the centre to top-right", {-2, 0, 2}, {{0, 100}, {100, 50}, {200, 0}}},
        {"out-of-range steps stay inside", {-5, 7, 1}, {{0, 100}, {100, 0}, {200, 25}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(scalingPoints(c.steps, 200, 100), c.points);
    }
    // The fill does not reach zero at the lowest step: -2 still gives 0.2. The three values lie on
    // one line, 0.2 per step, and are compared with a small tolerance because 0.2 and 0.6 have no
    // exact binary form.
    EXPECT_DOUBLE_EQ(scalingFill(-2), 0.2);
    EXPECT_DOUBLE_EQ(scalingFill(0), 0.6);
    EXPECT_DOUBLE_EQ(scalingFill(2), 1.0);
}

TEST(DraftLayout, DamagePillsRunMagicMixedPhysical) {
    std::vector<QString> pills;
    // With counts 2 and 1, pills 0 and 1 are magic, pill 2 is mixed, and the pills past both
    // counts take the physical colour.
    for (int i = 0; i < 5; ++i) pills.push_back(damagePill(i, 2, 1));
    EXPECT_EQ(pills, (std::vector<QString>{QStringLiteral("lavender"), QStringLiteral("lavender"),
                                           QStringLiteral("lavenderHalf"), QStringLiteral("text"),
                                           QStringLiteral("text")}));
    // With both counts at zero even the first pill is past them.
    EXPECT_EQ(damagePill(0, 0, 0), QStringLiteral("text"));
}

TEST(DraftLayout, EachSwapKindHasItsSymbol) {
    EXPECT_EQ(swapKindSymbol(QStringLiteral("position-swaps")), QStringLiteral("arrow.up.arrow.down"));
    EXPECT_EQ(swapKindSymbol(QStringLiteral("pick-order-swaps")), QStringLiteral("list.number"));
    EXPECT_EQ(swapKindSymbol(QStringLiteral("champion-swaps")), QStringLiteral("person.2"));
    EXPECT_EQ(swapKindSymbol(QStringLiteral("trade")), QStringLiteral("arrow.left.arrow.right"));
    // A symbol name is useful only if the icon table can draw it, so these names are also looked
    // up there and must give a glyph of size 1. The kind is streamed into the message because the
    // loop sets no trace.
    for (const char* kind : {"position-swaps", "pick-order-swaps", "champion-swaps"})
        EXPECT_EQ(IconTable::glyph(swapKindSymbol(QString::fromLatin1(kind))).size(), 1) << kind;
}

TEST(DraftLayout, SeatCardsAndTheirCompactForm) {
    // A card is compact only when it is an enemy's, has no icon and is not picking. Its minimum
    // height is then half the full card's, 29 for 58 and 34 for 68 when wide, while its icon stays
    // 24 in both.
    struct Case {
        bool ours, hasIcon, wide, picking;
        double icon, minHeight;
        bool compact;
    };
    // An enemy without a shown champion is full height only while it picks.
    const std::vector<Case> cases{
        {true, false, false, false, 44, 58, false}, {true, false, true, false, 48, 68, false},
        {false, true, false, false, 44, 58, false}, {false, true, true, false, 48, 68, false},
        {false, false, false, false, 24, 29, true}, {false, false, true, false, 24, 34, true},
        {false, false, false, true, 44, 58, false}, {false, false, true, true, 48, 68, false},
    };
    for (const Case& c : cases) {
        // The trace is four digits in argument order, so 0010 is an enemy without an icon, wide
        // and not picking.
        SCOPED_TRACE(std::to_string(c.ours) + std::to_string(c.hasIcon) + std::to_string(c.wide) + std::to_string(c.picking));
        const SlotSize got = slotSize(c.ours, c.hasIcon, c.wide, c.picking);
        EXPECT_EQ(got.icon, c.icon);
        EXPECT_EQ(got.minHeight, c.minHeight);
        EXPECT_EQ(got.compact, c.compact);
    }
}

TEST(DraftLayout, WideSwapRowsFromTheirWidth) {
    // This rule is a member of DraftLayout, so it needs an object where the other tests call free
    // functions. The edge itself, 600, counts as wide.
    DraftLayout layout;
    EXPECT_FALSE(layout.wideSwapRows(599.9));
    EXPECT_TRUE(layout.wideSwapRows(600));
}

TEST(DraftLayout, SkillCellsByFormAndRow) {
    struct Case {
        const char* what;
        // Levels count from 0 while taken is a number of levels: with 5 taken, level 4 is the last
        // one taken, 5 is the next and 6 lies ahead.
        int level;
        const char* key;
        const char* row;
        int taken;
        bool plan, next;
        const char* form;
        const char* fill;
        const char* letter;
        bool outline;
    };
    // A cell belongs to its row when key and row match. In the plan the ultimate gets its own
    // colour, and cells that do not match change shade from level 3 on. In progress the next level
    // is marked only when asked for, otherwise it counts as ahead. The outline is expected only
    // for a matching cell that lies ahead.
    const std::vector<Case> cases{
        {"plan, the ultimate's row", 5, "R", "R", 0, true, false, "plan", "lavender", "surface", false},
        {"plan, another row", 0, "Q", "Q", 0, true, false, "plan", "violetDeep", "text", false},
        {"plan, empty among the first three", 2, "Q", "W", 0, true, false, "plan", "raised", "", false},
        {"plan, empty after them", 3, "Q", "W", 0, true, false, "plan", "surfaceDim", "", false},
        {"progress, taken", 4, "Q", "Q", 5, false, true, "taken", "violetDeep", "text", false},
        {"progress, the next level only", 5, "R", "R", 5, false, true, "next", "accent", "surface", false},
        {"progress, no next asked", 5, "R", "R", 5, false, false, "ahead", "", "textMuted", true},
        {"progress, ahead is outlined", 6, "Q", "Q", 5, false, true, "ahead", "", "textMuted", true},
        {"progress, empty", 6, "Q", "E", 5, false, true, "ahead", "surfaceDim", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SkillCell got = skillCell(c.level, QString::fromLatin1(c.key), QString::fromLatin1(c.row), c.taken,
                                        c.plan, c.next);
        EXPECT_EQ(got.form, QString::fromLatin1(c.form));
        EXPECT_EQ(got.fill, QString::fromLatin1(c.fill));
        EXPECT_EQ(got.letter, QString::fromLatin1(c.letter));
        EXPECT_EQ(got.outline, c.outline);
    }
}

}  // namespace
}  // namespace tovlin::ui::draft_layout
