// The build step's layout rules at the edges of their numbers.
#include "ui/build_layout.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace tovlin::ui::build_layout {
namespace {

// Width counts inclusively from 1036 and falls short at 1035, while a missing client, another
// step, an unsupported mode or a railless window rules the wide step out at 2000 as well.
TEST(BuildLayout, TheStepIsWideOnlyWithTheClientASupportedModeAndRoom) {
    struct Case {
        bool client;
        const char* step;
        bool known, supported;
        double width;
        bool railless;
        bool wide;
    };
    // The failing rows at 2000 leave room to spare and change a single condition each, so a
    // failure points at the condition that was dropped. An empty step name counts as not being on
    // the build step.
    const std::vector<Case> cases{
        {true, "build", true, true, 1200, false, true},    {true, "build", false, false, 1200, false, false},
        {false, "build", true, true, 2000, false, false},  {true, "build", true, true, 1036, false, true},
        {true, "build", true, true, 1035, false, false},   {true, "build", true, true, 2000, true, false},
        {true, "draft", true, true, 2000, false, false},   {true, "", true, true, 2000, false, false},
        {true, "build", true, false, 2000, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.step) + " " + std::to_string(c.width));
        EXPECT_EQ(wideBuildStep(c.client, QString::fromLatin1(c.step), c.known, c.supported, c.width, c.railless), c.wide);
    }
}

// The level comes from the height left after the notices, and higher levels mean less room. Class
// 2 needs 760 for level 0 and 680 for level 1, both inclusive, while class 1 gets by with 720 for
// level 0.
TEST(BuildLayout, RoomLevelsByWidthClassAndNotices) {
    struct Case {
        int widthClass;
        double height, notices;
        int level;
    };
    const std::vector<Case> cases{
        {2, 760, 0, 0}, {2, 759.9, 0, 1}, {2, 680, 0, 1}, {2, 679.9, 0, 2}, {1, 720, 0, 0}, {1, 719, 0, 1},
        {0, 640, 0, 1}, {0, 639, 0, 2},   {2, 860, 100, 0}, {2, 859, 100, 1},  // a 100-high notice costs a level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.widthClass) + " " + std::to_string(c.height) + " " + std::to_string(c.notices));
        EXPECT_EQ(roomLevel(c.widthClass, c.height, c.notices), c.level);
    }
}

// The phase matters only when the first argument is true; with false the columns stay in any phase
// tried here.
TEST(BuildLayout, OnlyAnAramBuildOutsideChampionSelectLeavesTheMatchupsOut) {
    EXPECT_TRUE(champSelectColumns(true, QStringLiteral("ChampSelect")));
    EXPECT_FALSE(champSelectColumns(true, QStringLiteral("InProgress")));
    EXPECT_TRUE(champSelectColumns(false, QStringLiteral("InProgress")));
    EXPECT_TRUE(champSelectColumns(false, QStringLiteral("Lobby")));
}

// The worked table, plus the band's edges; the row count may go negative, the cells never.
TEST(BuildLayout, ColumnWidthsOfTheWorkedTable) {
    // The five numbers are matchups, runes, skills, items and rows, in the order the arrangement
    // test rebuilds them. Aggregate initialisation goes by position, so reordering the fields
    // would silently change what this table says.
    struct Case {
        double width;
        ColumnWidths widths;
    };
    // Below 1856 the runes and skills get 0 and the row counts fit floor((width − 762) / 18)
    // capped at 24: 1000 gives 238 / 18, so 13, and 700 gives −62 / 18, so −4. From 1856 four
    // columns share the width, the rows rise to 32 at 2169, and past 2496 nothing grows further.
    const std::vector<Case> cases{
        {700, {272, 0, 0, 320, -4}},     {762, {272, 0, 0, 320, 0}},      {779, {272, 0, 0, 320, 0}},
        {1000, {272, 0, 0, 320, 13}},    {1194, {272, 0, 0, 320, 24}},    {1855, {272, 0, 0, 320, 24}},
        {1855.5, {272, 0, 0, 320, 24}},  {1856, {260, 434, 555, 486, 24}}, {2000, {282, 470, 601, 526, 24}},
        {2168, {307, 512, 655, 573, 24}}, {2169, {307, 512, 656, 574, 32}}, {2496, {356, 594, 760, 665, 32}},
        {3000, {356, 594, 760, 665, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(columnWidths(c.width), c.widths);
        // rows keeps its sign but cells() stops at 0, so code that lays out cells should take the
        // count from there.
        EXPECT_GE(columnWidths(c.width).cells(), 0);
    }
    EXPECT_EQ(columnWidths(700).cells(), 0);
    EXPECT_EQ(columnWidths(1000).cells(), 13);
}

TEST(BuildLayout, EasyMatchupsNeedTheirRoomAndALevel) {
    // Five matchups need 76 more than one, 19 for each extra, but an empty list still needs 44 and
    // so doesn't lie on that line.
    EXPECT_EQ(easyMatchupsNeed(5), 152);
    EXPECT_EQ(easyMatchupsNeed(1), 76);
    EXPECT_EQ(easyMatchupsNeed(0), 44);
    // leftTop + 166 ≤ height − notices − 169
    EXPECT_TRUE(easyMatchupsShown(5, 2, 0, 400, 735, 0));
    EXPECT_FALSE(easyMatchupsShown(5, 2, 0, 400, 734, 0));
    EXPECT_FALSE(easyMatchupsShown(5, 2, 0, 400, 835, 101));
    EXPECT_FALSE(easyMatchupsShown(0, 2, 0, 0, 2000, 0));       // none: nothing either way
    EXPECT_FALSE(easyMatchupsShown(3, 1, 2, 0, 2000, 0));       // class 1 at level 2
    EXPECT_TRUE(easyMatchupsShown(3, 2, 2, 0, 2000, 0));        // class 2 at any level
    EXPECT_TRUE(easyMatchupsShown(3, 1, 1, 0, 2000, 0));
}

TEST(BuildLayout, ItemChoicesTakeTheirListTileOrNoForm) {
    // The pair is the height as a list, then as tiles. The list heights fit 40 + 24 per choice, at
    // most three counted, with 14 between two lists: 5 and 2 give 112 + 14 + 88 = 214. Tiles take
    // 104 whether one or both groups have choices.
    EXPECT_EQ(choiceRoom(5, 2), (ChoiceRoom{214, 104}));
    EXPECT_EQ(choiceRoom(0, 0), (ChoiceRoom{0, 0}));
    EXPECT_EQ(choiceRoom(5, 0), (ChoiceRoom{112, 104}));
    EXPECT_EQ(choiceRoom(3, 3), (ChoiceRoom{238, 104}));

    struct Case {
        int fourth, fifth;
        double top;
        const char* form;
        bool mostBuilt;
    };
    // A 900-high panel without notices: 731 of room.
    const std::vector<Case> cases{
        {3, 3, 400, "list", false},  // 652 fits; the most built would need 752
        {3, 3, 600, "tiles", false}, // 852 does not, 718 does; the most built 818
        {3, 3, 700, "none", false},
        {0, 0, 600, "none", true},   // without choices the most built need only 100
        {0, 0, 618, "none", false},
        {1, 0, 300, "list", true},   // 300 + 14 + 64 + 100 = 478
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fourth) + "/" + std::to_string(c.fifth) + " at " + std::to_string(c.top));
        const ChoiceRoom room = choiceRoom(c.fourth, c.fifth);
        EXPECT_EQ(choiceForm(room, c.top, 900, 0), QString::fromLatin1(c.form));
        EXPECT_EQ(mostBuiltShown(true, 4, room, c.top, 900, 0), c.mostBuilt);
        // The most built also need the first argument true and a count above 0, however much room
        // there is.
        EXPECT_FALSE(mostBuiltShown(false, 4, room, c.top, 900, 0));
        EXPECT_FALSE(mostBuiltShown(true, 0, room, c.top, 900, 0));
    }
}

// Tips turn compact as soon as the level leaves 0. Combos hold out one level longer in class 2
// only, so at level 1 the width class decides.
TEST(BuildLayout, CombosAndTipsByRoomLevel) {
    struct Case {
        int level, widthClass;
        bool combos, compact;
    };
    const std::vector<Case> cases{
        {0, 0, true, false}, {0, 2, true, false}, {1, 2, true, true}, {1, 1, false, true},
        {1, 0, false, true}, {2, 2, false, true}, {2, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.widthClass));
        EXPECT_EQ(combosShown(c.level, c.widthClass), c.combos);
        EXPECT_EQ(tipsCompact(c.level), c.compact);
    }
}

TEST(BuildLayout, TierBadgesClampAndOnlyTheTopTierGlows) {
    EXPECT_EQ(tierIndex(0), 0);
    EXPECT_EQ(tierIndex(3), 3);
    EXPECT_EQ(tierIndex(9), 5);
    EXPECT_EQ(tierIndex(-1), 0);
    EXPECT_TRUE(tierGlows(0));
    EXPECT_FALSE(tierGlows(3));
    EXPECT_FALSE(tierGlows(9));
    // The glow is judged on the raw tier and not on the clamped index: −1 clamps to 0, yet must
    // not glow like the top tier.
    EXPECT_FALSE(tierGlows(-1));
}

TEST(BuildLayout, TheBuildTitlesRoomCellAndBands) {
    // The room is the difference less 28, and 64 is the inclusive minimum: 600 − 508 − 28 = 64.
    EXPECT_FALSE(titleShown(titleRoom(600, 508.1)));  // 63.9
    EXPECT_TRUE(titleShown(titleRoom(600, 508)));     // 64
    // Class 2 measures from the second argument less 28, class 1 from the third less 60, so the
    // other width is ignored in each case.
    EXPECT_EQ(titleWidth(2, 1400, 2400), 1372);
    EXPECT_EQ(titleWidth(1, 1400, 1312), 1252);

    // 1312 − 60 = 1252 is the narrowest width that yields 12 with the apply column; 1311 already
    // drops to 11. Class 1 is capped at 20 and class 2 at 24.
    EXPECT_EQ(titleCell(titleWidth(1, 0, 1312), true, 1), 12);
    EXPECT_EQ(titleCell(titleWidth(1, 0, 1311), true, 1), 11);
    EXPECT_EQ(titleCell(titleWidth(1, 0, 1500), true, 1), 20);  // min(22, 20)
    EXPECT_EQ(titleCell(1060, false, 1), 12);                    // without the apply column
    EXPECT_EQ(titleCell(3000, true, 2), 24);

    // Joining the bands checks their order as well as their presence. The full band is there at 12
    // and gone at 11.
    EXPECT_EQ(titleBands(12, true, false).join(u' '), QStringLiteral("full compact row"));
    EXPECT_EQ(titleBands(11, true, true).join(u' '), QStringLiteral("compact row note"));
    EXPECT_EQ(titleBands(20, false, true).join(u' '), QStringLiteral("full compact row"));

    const QString select = QStringLiteral("ChampSelect");
    EXPECT_TRUE(applyStatusShown(select, QStringLiteral("failed")));
    EXPECT_TRUE(applyStatusShown(select, QStringLiteral("applied")));
    EXPECT_TRUE(applyStatusShown(select, QStringLiteral("pagesFull")));
    // Only outcomes are shown, and of those not a declined one; a run still under way stays silent
    // too.
    EXPECT_FALSE(applyStatusShown(select, QStringLiteral("declined")));
    EXPECT_FALSE(applyStatusShown(select, QStringLiteral("applying")));
    EXPECT_FALSE(applyStatusShown(QStringLiteral("Lobby"), QStringLiteral("failed")));
}

TEST(BuildLayout, TheNarrowBuildStepSetsItsCardsSideBySideFromNineHundred) {
    const QString build = QStringLiteral("build");
    EXPECT_TRUE(buildSideBySide(950, false, build));
    EXPECT_FALSE(buildSideBySide(880, false, build));
    // At 1200 the second argument decides: without it the cards are not set side by side, although
    // 950 allows it.
    EXPECT_FALSE(buildSideBySide(1200, false, build));
    EXPECT_TRUE(buildSideBySide(1200, true, build));
    EXPECT_FALSE(buildSideBySide(950, false, QStringLiteral("draft")));
}

TEST(BuildLayout, TheRunePathRunsThroughTheChosenRowsInOrder) {
    const auto cell = [](int row, double x, double y) { return PathCell{row, QRectF(x, y, 10, 10)}; };
    // The cells arrive out of order and the path is sorted by row, running through the centres:
    // the 10 by 10 cell at 20, 10 gives the point 25, 15. Rows without a cell, such as 2 here, are
    // skipped.
    EXPECT_EQ(runePath({cell(3, 0, 30), cell(0, 0, 0), cell(1, 20, 10)}),
              (std::vector<QPointF>{{5, 5}, {25, 15}, {5, 35}}));
    EXPECT_EQ(runePath({cell(1, 0, 0), cell(1, 40, 0)}), (std::vector<QPointF>{{45, 5}}));  // the later wins
    EXPECT_TRUE(runePath({}).empty());
}

TEST(BuildLayout, MeasuredGeometrySettlesOnWholePoints) {
    // The result is the new measure rounded to a whole point, so jitter of less than half a point
    // around 100 changes nothing, while a real move to 130.2 is taken at once. A measure that
    // isn't finite keeps the previous value.
    EXPECT_EQ(damped(100, 100.4), 100);
    EXPECT_EQ(damped(100, 99.6), 100);
    EXPECT_EQ(damped(100, 100.5), 101);  // rounds half away
    EXPECT_EQ(damped(100, 130.2), 130);
    EXPECT_EQ(damped(100, std::numeric_limits<double>::quiet_NaN()), 100);
    EXPECT_EQ(damped(100, std::numeric_limits<double>::infinity()), 100);
}

// The wide step's arrangement: the width class from the panel, the room level from what the
// notices leave, the columns and the blocks the room allows.
TEST(BuildLayout, TheArrangementOnEitherSideOfItsBoundaries) {
    struct Case {
        double width, height, notices;
        bool railless;
        int widthClass, roomLevel;
        bool combos, tipsCompact;
    };
    // With 100 of notices, 860 leaves exactly the 760 that class 2 needs and 820 the 720 for class
    // 1. The last row shows that railless forces class 0 even at 1856.
    const std::vector<Case> cases{
        {1856, 860, 100, false, 2, 0, true, false},    {1856, 859.9, 100, false, 2, 1, true, true},
        {1856, 780, 100, false, 2, 1, true, true},     {1856, 779.9, 100, false, 2, 2, false, true},
        {1855.9, 820, 100, false, 1, 0, true, false},  {1855.9, 819.9, 100, false, 1, 1, false, true},
        {1855.9, 740, 100, false, 1, 1, false, true},  {1855.9, 739.9, 100, false, 1, 2, false, true},
        {1856, 860, 100, true, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + (c.railless ? " railless" : ""));
        const BuildArrangement a = arrange(c.width, c.height, c.railless, c.notices);
        EXPECT_EQ(a.widthClass, c.widthClass);
        EXPECT_EQ(a.roomLevel, c.roomLevel);
        EXPECT_EQ(a.combosShown, c.combos);
        EXPECT_EQ(a.tipsCompact, c.tipsCompact);
        const ColumnWidths w = columnWidths(c.width);
        // The columns follow the panel width alone, so the railless row still gets the four-column
        // widths despite its class 0.
        EXPECT_EQ((ColumnWidths{a.matchups, a.runes, a.skills, a.items, a.rows}), w);
        EXPECT_EQ(a.cells, w.cells());
    }
    EXPECT_EQ(arrange(700, 1000, false, 0).rows, -4);
    EXPECT_EQ(arrange(700, 1000, false, 0).cells, 0);
}

}  // namespace
}  // namespace tovlin::ui::build_layout
