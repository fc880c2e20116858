// The Champions screen's layout and stepping rules at the edges of their numbers.
#include "ui/champion_layout.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace tovlin::ui::champion_layout {
namespace {

TEST(ChampionLayout, TheScreenArrangesByWidthAndMode) {
    struct Case {
        double width;
        bool table, grid;
        bool narrow, tableMode, wideGrid;
        double column;
    };
    const std::vector<Case> cases{
        {699, false, false, true, false, false, 0},   {699, true, true, true, false, false, 0},
        {700, false, false, false, false, false, 300}, {700, true, false, false, true, false, 0},
        {1855, false, true, false, false, false, 300}, {1856, false, true, false, false, true, 1100},
        {2399, false, false, false, false, false, 300}, {2400, false, false, false, false, false, 340},
        {2400, false, true, false, false, true, 1100}, {0, false, false, true, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + (c.table ? " table" : "") + (c.grid ? " grid" : ""));
        const Arrangement a = arrangement(c.width, c.table, c.grid);
        EXPECT_EQ(a.narrow, c.narrow);
        EXPECT_EQ(a.table, c.tableMode);
        EXPECT_EQ(a.wideGrid, c.wideGrid);
        EXPECT_EQ(a.column, c.column);
    }
}

TEST(ChampionLayout, TheAbilityStageFollowsTheContentWidth) {
    struct Case {
        double width;
        bool grid;
        bool wide, side;
        double content, stage;
    };
    const std::vector<Case> cases{
        {650, false, false, false, 650, 618},   // narrow: the whole page less 32
        {1000, false, true, false, 700, 568},   // beside the button column
        {1143, false, true, false, 843, 711},   // one short of the text beside
        {1144, false, true, true, 844, 360},    // the text beside from 844
        {1500, false, true, true, 1200, 716},
        {2000, false, true, true, 1700, 800},   // capped
        {2000, true, true, true, 900, 416},     // the wide grid takes 1100
        {700, false, true, false, 400, 268},
        {10, false, false, false, 10, 0},       // never below 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + (c.grid ? " grid" : ""));
        const AbilityStrip s = abilityStrip(c.width, c.grid);
        EXPECT_EQ(s.wide, c.wide);
        EXPECT_EQ(s.sideText, c.side);
        EXPECT_EQ(s.content, c.content);
        EXPECT_EQ(s.stage, c.stage);
    }
    EXPECT_EQ(abilityIndex(7, 5), 4);  // a pick past the last shows the last
    EXPECT_EQ(abilityIndex(-2, 5), 0);
    EXPECT_EQ(abilityIndex(0, 0), -1);
}

// The overflow chip counts every change not drawn as a chip, so hidden chips stay reachable.
TEST(ChampionLayout, PatchChangesStayReachable) {
    struct Case {
        double width;
        int changes;
        bool fit;
        bool shown;
        int chips, overflow;
    };
    const std::vector<Case> cases{
        {700, 1, true, true, 1, 0},  {700, 2, true, true, 2, 0},  {700, 5, true, true, 2, 3},
        {700, 1, false, true, 0, 1}, {700, 2, false, true, 0, 2}, {700, 5, false, true, 0, 5},
        {699, 5, true, false, 0, 0}, {1200, 0, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " " + std::to_string(c.changes) + (c.fit ? " fit" : ""));
        const PatchBlock b = patchBlock(c.width, c.changes, c.fit);
        EXPECT_EQ(b.shown, c.shown);
        EXPECT_EQ(b.chips, c.chips);
        EXPECT_EQ(b.overflow, c.overflow);
    }
}

// The table column is 372 from the wide page on (at page 700 too, where the tab is 344) and the
// detail stands right beside it while the width its rows need fits there; the spare width stays
// after the detail, and otherwise the detail goes below the table.
TEST(ChampionLayout, TheMatchupCardsStandSideBySideWhileTheDetailsRowsFit) {
    struct Case {
        double width, available, least;
        bool beside;
        double table, detail;
    };
    const std::vector<Case> cases{
        {699, 643, 300, false, 643, 620},  {699, 400, 300, false, 400, 400},  {700, 344, 300, false, 344, 344},
        {1100, 688, 300, true, 372, 300},  {1100, 687, 300, false, 372, 620}, {1600, 1244, 300, true, 372, 620},
        {764, 408, 300, false, 372, 408},  {2400, 2004, 300, true, 372, 620}, {1200, 844, 300, true, 372, 456},
        {700, -5, 300, false, 0, 0}, {700, 372, 300, false, 372, 372},
        // The wide grid's champion area: a guide whose rows need 420 does not stand in 292.
        {1856, 680, 420, false, 372, 620}, {1856, 808, 420, true, 372, 420}, {1856, 807, 420, false, 372, 620},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " in " + std::to_string(c.available));
        const MatchupColumns m = matchupColumns(c.width, c.available, c.least);
        EXPECT_EQ(m.beside, c.beside);
        EXPECT_EQ(m.table, c.table);
        EXPECT_EQ(m.detail, c.detail);
    }
}

// The champion column takes what the fixed columns leave, down to 180; below that the table
// keeps its columns and grows past the room it is given, to scroll sideways.
TEST(ChampionLayout, TheMetaTableKeepsItsColumnsAndScrollsWhenTooNarrow) {
    struct Case {
        double width;
        bool mastery;
        double champion, content;
        bool scrolls;
    };
    const std::vector<Case> cases{
        {1400, true, 472, 1400, false}, {1108, true, 180, 1108, false}, {1107, true, 180, 1108, true},
        {628, true, 180, 1108, true},   {976, false, 180, 976, false},  {975, false, 180, 976, true},
        {1400, false, 604, 1400, false}, {-5, true, 180, 1108, true},
        {std::numeric_limits<double>::quiet_NaN(), false, 180, 976, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + (c.mastery ? " with mastery" : ""));
        const MetaColumns m = metaColumns(c.width, c.mastery);
        const std::vector<double> fixed = c.mastery ? std::vector<double>{30, 56, 150, 130, 120, 120, 90, 120}
                                                    : std::vector<double>{30, 56, 150, 130, 120, 90, 120};
        ASSERT_EQ(m.widths.size(), fixed.size() + 1);
        EXPECT_EQ(m.widths[1], c.champion);
        std::vector<double> others = m.widths;
        others.erase(others.begin() + 1);
        EXPECT_EQ(others, fixed);
        EXPECT_EQ(m.content, c.content);
        EXPECT_EQ(m.scrolls, c.scrolls);
    }
}

// The side column keeps its 420 beside the augments card while the card keeps its least: the
// given one (its title), never under the 148 its two-column grid needs.
TEST(ChampionLayout, TheAugmentsSideColumnStandsBesideWhileTheCardFits) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double width, available, least;
        bool beside;
        double card, side;
    };
    const std::vector<Case> cases{
        {699, 643, 200, false, 643, 643}, {700, 344, 200, false, 344, 344}, {764, 408, 200, false, 408, 408},
        {1100, 635, 200, false, 635, 635}, {1100, 636, 200, true, 200, 420}, {1100, 584, 40, true, 148, 420},
        {1100, 583, none, false, 583, 583}, {1600, 1244, 200, true, 808, 420}, {700, -1, 200, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " in " + std::to_string(c.available));
        const AugmentColumns a = augmentColumns(c.width, c.available, c.least);
        EXPECT_EQ(a.beside, c.beside);
        EXPECT_EQ(a.card, c.card);
        EXPECT_EQ(a.side, c.side);
    }
}

TEST(ChampionLayout, TheBuildWidthIsEstimatedUntilMeasured) {
    EXPECT_EQ(buildWidth(650, false, std::nullopt), 618);
    EXPECT_EQ(buildWidth(1000, false, std::nullopt), 644);
    EXPECT_EQ(buildWidth(2400, false, std::nullopt), 2004);
    EXPECT_EQ(buildWidth(1856, true, std::nullopt), 700);
    EXPECT_EQ(buildWidth(1855, true, std::nullopt), 1499);
    EXPECT_EQ(buildWidth(1000, true, 812.5), 812.5);
    EXPECT_EQ(buildWidth(20, false, std::nullopt), 0);
}

TEST(ChampionLayout, GridColumnsFitTheirMinimum) {
    EXPECT_EQ(gridColumns(120, 120, 16), 1);
    EXPECT_EQ(gridColumns(255, 120, 16), 1);
    EXPECT_EQ(gridColumns(256, 120, 16), 2);
    EXPECT_EQ(gridColumns(0, 120, 16), 1);
    EXPECT_EQ(gridColumns(1000, 0, 16), 1);
}

// The toolbar takes the first form that fits: the compact row only without a chosen class,
// then the filter row in one, two or three rows and the grouping row long, short or stacked.
TEST(ChampionLayout, TheToolbarTakesTheFirstFormThatFits) {
    // Filters 60, chips 180, count 80, grouping 130 long and 60 short, view switch 110.
    const ToolbarPieces none{60, 0, 80, 130, 60, 110, 0};
    ToolbarPieces chosen = none;
    chosen.chips = 180;
    chosen.classes = 3;
    struct Case {
        double width;
        const ToolbarPieces* pieces;
        bool compact;
        int filterRows;
        int groupingForm;
    };
    const Case cases[] = {
        // 60 + 6 + 60 + 6 + 4 + 6 + 110 = 252: the compact row from there, without a class.
        {252, &none, true, 1, 1},
        {251, &none, false, 1, 2},
        // A class chosen: never compact. 60 + 6 + 180 + 6 + 80 = 332 in one row.
        {400, &chosen, false, 1, 1},
        {332, &chosen, false, 1, 1},
        {331, &chosen, false, 2, 1},
        // Two rows while the chips and "Filters … count" each fit: max(146, 180).
        {256, &chosen, false, 2, 1},
        {180, &chosen, false, 2, 3},
        {179, &chosen, false, 3, 3},
        // Grouping: long 130 + 16 + 110 = 256, short 60 + 16 + 110 = 186, else stacked.
        {255, &chosen, false, 2, 2},
        {186, &chosen, false, 2, 2},
        {185, &chosen, false, 2, 3},
    };
    for (const Case& c : cases) {
        const BrowserToolbar t = browserToolbar(c.width, *c.pieces);
        EXPECT_EQ(t.compact, c.compact) << c.width;
        if (t.compact) continue;
        EXPECT_EQ(t.filterRows, c.filterRows) << c.width;
        EXPECT_EQ(t.groupingForm, c.groupingForm) << c.width;
    }
    // The first of two chip rows holds ceil(n / 2): 5 chosen split 3 and 2.
    EXPECT_EQ(firstChipRow(5), 3);
    EXPECT_EQ(firstChipRow(4), 2);
    EXPECT_EQ(firstChipRow(1), 1);
    EXPECT_EQ(firstChipRow(0), 0);
}

// A repeated id (a champion in its mastery section and in A–Z) stays in the list twice and the
// keys move on from its first place, so Down from the second place goes back; with nothing
// selected Down takes the first and Up the last.
TEST(ChampionLayout, KeysStepThroughTheListedChampions) {
    const std::vector<std::int64_t> ids{103, 7, 1, 103, 22, 7};
    struct Case {
        std::optional<std::int64_t> selected;
        int step;
        std::optional<std::int64_t> next;
    };
    const std::vector<Case> cases{
        {std::nullopt, 1, 103}, {std::nullopt, -1, 7}, {999, 1, 103}, {999, -1, 7},
        {103, 1, 7},            {7, 1, 1},             {1, 1, 103},   {22, 1, 7},
        {103, -1, 103},         {22, -1, 103},         {7, -1, 103},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.selected.value_or(-1)) + " by " + std::to_string(c.step));
        EXPECT_EQ(stepThrough(ids, c.selected, c.step), c.next);
    }
    EXPECT_EQ(stepThrough({}, 103, 1), std::nullopt);
}

TEST(ChampionLayout, SkinsStepAroundAndNotWithoutSkins) {
    EXPECT_EQ(wrapStep(0, 1, 1), 0);
    EXPECT_EQ(wrapStep(0, -1, 1), 0);
    EXPECT_EQ(wrapStep(4, 1, 5), 0);
    EXPECT_EQ(wrapStep(0, -1, 5), 4);
    EXPECT_EQ(wrapStep(2, 1, 5), 3);
    EXPECT_EQ(wrapStep(0, 1, 0), std::nullopt);
}

TEST(ChampionLayout, TheArrangementOnEitherSideOfItsBoundaries) {
    struct Case {
        double width;
        bool table, grid;
        bool wide, wideGrid, gridOffered;
        double column;
        bool textBeside;
        double build;
    };
    const std::vector<Case> cases{
        {699.9, false, false, false, false, false, 0, false, 667.9},
        {700, false, false, true, false, false, 300, false, 344},
        {700, true, false, true, false, false, 0, false, 344},
        {1143.9, false, false, true, false, false, 300, false, 787.9},
        {1144, false, false, true, false, false, 300, true, 788},
        {1855.9, false, true, true, false, false, 300, true, 1499.9},
        {1856, false, true, true, true, true, 1100, false, 700},
        {1856, false, false, true, false, true, 300, true, 1500},
        {2399.9, false, false, true, false, true, 300, true, 2043.9},
        {2400, false, false, true, false, true, 340, true, 2004},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + (c.table ? " table" : "") + (c.grid ? " grid" : ""));
        const ChampionArrangement a = arrange(c.width, c.table, c.grid);
        EXPECT_EQ(a.narrow, !c.wide);
        EXPECT_EQ(a.wide, c.wide);
        EXPECT_EQ(a.table, c.table && c.wide);
        EXPECT_EQ(a.wideGrid, c.wideGrid);
        EXPECT_EQ(a.gridOffered, c.gridOffered);
        EXPECT_EQ(a.column, c.column);
        EXPECT_EQ(a.abilityTextBeside, c.textBeside);
        EXPECT_DOUBLE_EQ(a.buildWidth, c.build);
        const AbilityStrip strip = abilityStrip(c.width, c.grid);
        EXPECT_EQ(a.abilityContent, strip.content);
        EXPECT_EQ(a.abilityStage, strip.stage);
    }
    ChampionLayout layout;
    EXPECT_FALSE(layout.wide(699.9));
    EXPECT_TRUE(layout.wide(700));
    EXPECT_FALSE(layout.gridOffered(1855.9));
    EXPECT_TRUE(layout.gridOffered(1856));
}

}  // namespace
}  // namespace tovlin::ui::champion_layout
