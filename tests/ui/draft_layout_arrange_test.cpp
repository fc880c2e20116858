// The champion-select step's whole arrangement on both sides of every width and height it
// turns at, which middle columns show with what in them, and the facts read from a draft
// record as the host converts it.
#include "ui/draft_layout.h"

#include "ui/list_pool.h"
#include "ui/record_variant.h"
#include "view/view_state_draft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace tovlin::ui::draft_layout {
namespace {

// A pick turn with every section filled.
DraftFacts fullPick() {
    // Only hasPick marks the pick here: banPhase, pickTurn and locked keep their defaults, so
    // withBan and withLock can each add one flag to these facts.
    DraftFacts f;
    f.hasPick = true;
    f.pool = f.counters = f.matchup = f.hard = f.scaling = true;
    return f;
}

// Facts with only `held` set.
DraftFacts with(std::initializer_list<bool DraftFacts::*> held) {
    DraftFacts f;
    // Each entry is a pointer to a bool member, so a table row can name its facts directly;
    // f.*fact sets that member on this copy, and an empty list gives the default facts.
    for (bool DraftFacts::*fact : held) f.*fact = true;
    return f;
}

// Adds the ban phase and leaves the rest alone, so withBan(fullPick()) still has a pick. The ban
// decides the middle all the same: 1500 wide gives "ban", not "pickNarrow".
DraftFacts withBan(DraftFacts f) {
    f.banPhase = true;
    return f;
}

// Adds the lock to a copy of the facts. What it changes depends on the width: at 1500 the middle
// becomes "pickLocked", while at 1900 it stays "pickClassTwo".
DraftFacts withLock(DraftFacts f) {
    f.locked = true;
    return f;
}

// Each turning width (1036, 1280, 1856, 2236) is tried at the value itself and 0.1 below it, which
// shows that the boundary belongs to the wider side.
TEST(DraftArrangement, ByTheWidthOnEitherSideOfEachBoundary) {
    struct Case {
        double width;
        // Railless forces the narrow body and width class 0 but leaves the middle's name and the
        // column widths alone: 2236 railless is "narrow" with "pickWide" and 300, 280 and 600.
        bool railless;
        const char* arrangement;
        const char* middle;
        int widthClass;
        // A build width of 0 means there is no build column of its own; in this table it appears
        // from 1856 on.
        double ours, theirs, build;
        bool middleCapped, pickRowsWide, pickRowsLarge, thirdShown, scalingInColumn;
    };
    // The pick rows take their wide form only under the pick section of width class 1.
    const std::vector<Case> cases{
        {1035.9, false, "narrow", "pickNarrow", 0, 236, 204, 0, false, false, false, false, true},
        {1036, false, "wide", "pickNarrow", 1, 236, 204, 0, false, false, true, false, true},
        {1279.9, false, "wide", "pickNarrow", 1, 236, 204, 0, false, false, true, false, true},
        {1280, false, "wide", "pickNarrow", 1, 236, 204, 0, false, true, true, false, true},
        {1280, true, "narrow", "pickNarrow", 0, 236, 204, 0, false, false, false, false, true},
        {1855.9, false, "wide", "pickNarrow", 1, 236, 204, 0, false, true, true, false, true},
        {1856, false, "wide", "pickClassTwo", 2, 260, 240, 560, true, false, false, false, true},
        {2235.9, false, "wide", "pickClassTwo", 2, 260, 240, 560, true, false, false, false, true},
        {2236, false, "wide", "pickWide", 2, 300, 280, 600, true, false, false, true, false},
        {2236, true, "narrow", "pickWide", 0, 300, 280, 600, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + (c.railless ? " railless" : ""));
        // The height stays at 1000, where every width has the most room, so differences between
        // the rows come from the width and the railless flag alone.
        const DraftArrangement a = arrange(c.width, 1000, c.railless, fullPick());
        EXPECT_EQ(a.arrangement, QString::fromLatin1(c.arrangement));
        EXPECT_EQ(a.middle, QString::fromLatin1(c.middle));
        EXPECT_EQ(a.widthClass, c.widthClass);
        // Narrow goes with the width class, not with the middle's name: at 1036 the middle is
        // still "pickNarrow" while the body is already wide.
        EXPECT_EQ(a.narrow, c.widthClass == 0);
        EXPECT_EQ(a.oursWidth, c.ours);
        EXPECT_EQ(a.theirsWidth, c.theirs);
        EXPECT_EQ(a.buildWidth, c.build);
        // No cap is expressed as infinity, so finiteness is tested first and 360 only where a cap
        // is expected. The cap follows the width class: 2236 has it, 2236 railless in class 0 does
        // not.
        EXPECT_EQ(std::isfinite(a.middleMaxWidth), c.middleCapped);
        if (c.middleCapped) {
            EXPECT_EQ(a.middleMaxWidth, 360);
        }
        EXPECT_EQ(a.pickRowsWide, c.pickRowsWide);
        EXPECT_EQ(a.pickRowsLarge, c.pickRowsLarge);
        EXPECT_EQ(a.thirdShown, c.thirdShown);
        EXPECT_EQ(a.scalingInColumn, c.scalingInColumn);
    }
    // In the ban phase the widest panel keeps the tip in our column.
    EXPECT_TRUE(arrange(2236, 1000, false, withBan(fullPick())).scalingInColumn);
    EXPECT_EQ(arrange(2236, 1000, false, withBan(fullPick())).middle, QStringLiteral("banWide"));
    EXPECT_EQ(arrange(2235.9, 1000, false, withBan(fullPick())).middle, QStringLiteral("ban"));
}

// The middle columns that show share the room between the team columns (and the build column)
// equally, at most 360 in width class 2; the matchup and meta beside each other share their
// column.
TEST(DraftArrangement, MiddleColumnsShareTheRoomLeft) {
    struct Case {
        const char* what;
        double width;
        int count;
        // The expected width takes a gap of 14 between neighbours off the room, then divides. At
        // 1036 the room is 1036 − 32 − 236 − 204 − 28 = 536, and (536 − 14) / 2 = 261.
        double column;
    };
    const double unlimited = std::numeric_limits<double>::infinity();
    const std::vector<Case> cases{
        // 1400 − 32 − 236 − 204 − 28 = 900 for the middle.
        {"two columns", 1400, 2, 443},
        {"one column", 1400, 1, 900},
        {"narrowest wide body", 1036, 2, 261},
        // 1900 − 32 − 260 − 240 − 28 − 574 = 766: two of 376, capped.
        {"width class 2", 1900, 2, 360},
        // 2300 − 32 − 300 − 280 − 28 − 614 = 1046: three of 339⅓.
        {"widest, three columns", 2300, 3, (1046.0 - 28) / 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cap comes from arrange() and is handed on to middleColumnWidth, so this also checks
        // that the two functions fit together.
        const double cap = arrange(c.width, 1000, false, fullPick()).middleMaxWidth;
        EXPECT_EQ(cap, c.width >= 1856 ? 360 : unlimited);
        // Three columns give 1018 / 3, which has no exact binary form, so the comparison allows
        // the few last-place units of rounding that EXPECT_DOUBLE_EQ accepts.
        EXPECT_DOUBLE_EQ(middleColumnWidth(c.width, c.count, cap), c.column);
    }
    // Room that runs out ends at 0, never below: 400 − 32 − 236 − 204 − 28 = −100. A count of 0
    // also gives 0 instead of a division by zero.
    EXPECT_EQ(middleColumnWidth(400, 2, 360), 0);
    EXPECT_EQ(middleColumnWidth(1400, 0, 360), 0);
    EXPECT_EQ(shareWidth(900, 2), 443);
    EXPECT_EQ(shareWidth(900, 1), 900);
    // The gap alone is wider than this room: (10 − 14) / 2 = −2, held at 0.
    EXPECT_EQ(shareWidth(10, 2), 0);
    EXPECT_EQ(shareWidth(900, 0), 0);
}

// The room level turns at 1000, 880 and 720, and a height equal to the boundary gets the roomier
// level. From 2236 wide, level 0 already starts at 880, so 0.1 less drops straight to level 2.
TEST(DraftArrangement, ByTheHeightOnEitherSideOfEachRoomLevel) {
    struct Case {
        double width, height;
        // The locked build level follows the room level, not the build level: it is 0 at level 0
        // and 3 at every other level. At 2236 x 880 the build level is 1 but the locked one is 0.
        int level, buildLevel, lockedBuildLevel, metaBlock, metaBeside;
        bool hardShown, matchupUnderBuild, popovers;
    };
    const std::vector<Case> cases{
        {1500, 1000, 0, 0, 0, 8, 6, true, true, false},    {1500, 999.9, 1, 1, 3, 3, 3, false, true, false},
        {1500, 880, 1, 1, 3, 3, 3, false, true, false},    {1500, 879.9, 2, 2, 3, 3, 3, false, false, true},
        {1500, 720, 2, 2, 3, 3, 3, false, false, true},    {1500, 719.9, 3, 3, 3, 0, 0, false, false, true},
        // On the widest panel 880 is enough for the most room; the build column goes by the height.
        {2236, 880, 0, 1, 0, 8, 6, true, true, false},     {2235.9, 880, 1, 1, 3, 3, 3, false, true, false},
        {2236, 879.9, 2, 2, 3, 3, 3, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // The facts are locked because the matchup goes under the build only in the "pickLocked"
        // middle, which the 1500 rows reach.
        const DraftArrangement a = arrange(c.width, c.height, false, withLock(fullPick()));
        EXPECT_EQ(a.level, c.level);
        EXPECT_EQ(a.buildLevel, c.buildLevel);
        EXPECT_EQ(a.lockedBuildLevel, c.lockedBuildLevel);
        EXPECT_EQ(a.metaBlock, c.metaBlock);
        EXPECT_EQ(a.metaBeside, c.metaBeside);
        EXPECT_EQ(a.hardShown, c.hardShown);
        // The table's value holds for the height alone. At 2235.9 x 880 it is true, but the middle
        // there is "pickClassTwo", so false is expected.
        EXPECT_EQ(a.matchupUnderBuild, c.matchupUnderBuild && a.middle == QLatin1String("pickLocked"));
        EXPECT_EQ(a.matchupPopovers, c.popovers);
    }
    // The draft column keeps its tips in place at any height.
    DraftFacts none;
    EXPECT_FALSE(arrange(1500, 700, false, none).matchupPopovers);
}

// Every placement flag is compared in each case, so a section that turns up in a second place
// fails as surely as a missing one.
TEST(DraftArrangement, EachMiddleCasePlacesItsSections) {
    struct Case {
        const char* what;
        double width, height;
        DraftFacts facts;
        const char* middle;
        std::vector<bool> first;   // ban, pick, pool, build, matchup under build, beside row, scout row
        // The section flags say what belongs in the column even when it is not shown: a ban
        // without a pool at 1500 x 700 has shown false and pool true. Meta differs, being false
        // once it has no rows.
        std::vector<bool> second;  // shown, pool, matchup, counters, meta
        int metaSecondRows;
        std::vector<bool> third;  // shown, scaling
    };
    // The last two rows have the same facts and differ in height only: at 1000 the second column
    // shows with 6 meta rows, at 700 the meta has none and the column goes.
    const std::vector<Case> cases{
        {"ban, medium", 1500, 1000, withBan(fullPick()), "ban", {true, false, false, false, false, false, true},
         {true, true, false, false, true}, 8, {false, false}},
        {"ban, medium, no pool, no room for meta", 1500, 700, withBan(DraftFacts{}), "ban",
         {true, false, false, false, false, false, true}, {false, true, false, false, false}, 0, {false, false}},
        {"ban, widest", 2300, 1000, withBan(fullPick()), "banWide", {true, false, false, false, false, false, false},
         {true, true, false, false, false}, 0, {true, false}},
        {"ban, widest, nothing beside", 2300, 700, withBan(DraftFacts{}), "banWide",
         {true, false, false, false, false, false, false}, {false, true, false, false, false}, 0, {false, false}},
        {"pick, widest", 2300, 1000, fullPick(), "pickWide", {false, true, true, false, false, false, false},
         {true, false, true, true, false}, 0, {true, true}},
        {"pick, widest, only the scaling beside", 2300, 700, with({&DraftFacts::hasPick, &DraftFacts::scaling}), "pickWide",
         {false, true, true, false, false, false, false}, {false, false, true, true, false}, 0, {true, true}},
        {"pick, widest, nothing beside", 2300, 700, with({&DraftFacts::hasPick}), "pickWide",
         {false, true, true, false, false, false, false}, {false, false, true, true, false}, 0, {false, true}},
        {"pick locked, medium", 1500, 900, withLock(fullPick()), "pickLocked",
         {false, false, false, true, true, false, true}, {false, false, false, false, false}, 0, {false, false}},
        {"pick, medium", 1500, 1000, fullPick(), "pickNarrow", {false, true, false, false, false, true, true},
         {false, false, false, false, false}, 0, {false, false}},
        {"pick, wide", 1900, 1000, fullPick(), "pickClassTwo", {false, true, false, false, false, false, false},
         {true, false, true, false, true}, 6, {false, false}},
        {"pick locked, wide", 1900, 900, withLock(fullPick()), "pickClassTwo",
         {false, true, false, false, false, false, false}, {true, false, true, false, true}, 3, {false, false}},
        {"pick, wide, only the hard matchups at level 0", 1900, 1000, with({&DraftFacts::hasPick, &DraftFacts::hard}),
         "pickClassTwo", {false, true, false, false, false, false, false}, {true, false, true, false, true}, 6,
         {false, false}},
        {"pick, wide, low and empty", 1900, 700, with({&DraftFacts::hasPick, &DraftFacts::hard}), "pickClassTwo",
         {false, true, false, false, false, false, false}, {false, false, true, false, false}, 0, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DraftArrangement a = arrange(c.width, c.height, false, c.facts);
        // A wrong middle stops the whole test here, since the flags below would then be compared
        // with another case's columns.
        ASSERT_EQ(a.middle, QString::fromLatin1(c.middle));
        // The outer parentheses keep the macro from splitting the braced list at its commas.
        EXPECT_EQ((std::vector<bool>{a.banFirst, a.pickFirst, a.poolFirst, a.buildFirst, a.matchupUnderBuild,
                                     a.besideRow, a.scoutRow}),
                  c.first);
        EXPECT_EQ((std::vector<bool>{a.secondShown, a.poolSecond, a.matchupSecond, a.countersSecond, a.metaSecond}),
                  c.second);
        EXPECT_EQ(a.metaSecondRows, c.metaSecondRows);
        EXPECT_EQ((std::vector<bool>{a.thirdShown, a.scalingThird}), c.third);
        // The compact flags depend on the middle alone and hold even where the column itself is
        // hidden.
        EXPECT_EQ(a.metaSecondCompact, a.middle == QLatin1String("pickClassTwo"));
        EXPECT_EQ(a.metaThirdCompact, a.middle == QLatin1String("pickWide"));
    }
}

// A pick or a pick turn opens the wide body; a ban phase alone stays in the column. The ban still
// leads when both hold, so the body and the first section are chosen separately.
TEST(DraftArrangement, ThePickOrThePickTurnChoosesTheBodyAndItsFirstSection) {
    struct Case {
        const char* what;
        DraftFacts facts;
        const char* arrangement;
        const char* lead;
    };
    const std::vector<Case> cases{
        {"ban phase without a pick", with({&DraftFacts::banPhase}), "column", "ban"},
        {"ban phase with the pick", with({&DraftFacts::banPhase, &DraftFacts::hasPick}), "wide", "ban"},
        {"a pick", with({&DraftFacts::hasPick}), "wide", "pick"},
        {"the pick turn before a hover", with({&DraftFacts::pickTurn}), "wide", "pick"},
        {"nothing yet", DraftFacts{}, "column", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DraftArrangement a = arrange(1500, 1000, false, c.facts);
        EXPECT_EQ(a.arrangement, QString::fromLatin1(c.arrangement));
        EXPECT_EQ(a.leadSection, QString::fromLatin1(c.lead));
        // hasPick is passed through unchanged: the pick turn before a hover gets the wide body and
        // leads with "pick", yet hasPick stays false.
        EXPECT_EQ(a.hasPick, c.facts.hasPick);
    }
}

// Builds real draft records and reads the facts back from their converted form, so a field name
// that differs between the converter and facts() shows up here.
class DraftFactsOf : public ::testing::Test {
protected:
    DraftFacts of(const view::Draft& draft) { return facts(RecordConverter(pool).convert(draft, QStringLiteral("d"))); }
    // Champion 0 stands for none chosen, and an empty place for a seat without a pick turn to
    // come.
    static view::Slot seat(bool mine, std::int64_t champion, std::optional<std::int64_t> place, bool locked) {
        view::Slot s;
        s.mine = mine;
        s.champion = champion;
        s.place = place;
        s.locked = locked;
        return s;
    }
    static view::List listOf(int rows) {
        view::List list;
        for (int i = 0; i < rows; ++i) {
            view::Row row;
            row.id = 100 + i;
            list.rows.push_back(row);
        }
        return list;
    }

    // The owner is declared before the pool because members are destroyed in reverse order, which
    // keeps the pointer given to the pool valid for as long as the pool lives.
    QObject owner;
    ListPool pool{&owner};
};

// Only the first seat marked as his is read. A champion or a place there gives the pick, and a
// lock counts only with a champion; noPickAction takes away the pick but leaves the lock.
TEST_F(DraftFactsOf, ThePlayersSeatGivesThePickAndTheLock) {
    struct Case {
        const char* what;
        std::vector<view::Slot> seats;
        bool hasPick, locked;
        // The default lets the other rows leave this out; only the handed-out champion sets it.
        bool noPickAction = false;
    };
    const std::vector<Case> cases{
        {"no seat of his", {seat(false, 103, 1, true)}, false, false},
        {"his pick turn still to come", {seat(false, 0, 1, false), seat(true, 0, 2, false)}, true, false},
        {"a hovered champion", {seat(true, 103, std::nullopt, false)}, true, false},
        {"locked in", {seat(true, 103, std::nullopt, true)}, true, true},
        {"locked without a champion", {seat(true, 0, std::nullopt, true)}, false, false},
        {"the first seat of his counts", {seat(true, 0, std::nullopt, false), seat(true, 103, 1, true)}, false, false},
        // ARAM: the champion is handed out, locked, with no pick action.
        {"a champion handed out", {seat(true, 103, std::nullopt, true)}, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view::Draft d;
        d.ours.slots = c.seats;
        d.noPickAction = c.noPickAction;
        const DraftFacts f = of(d);
        EXPECT_EQ(f.hasPick, c.hasPick);
        EXPECT_EQ(f.locked, c.locked);
    }
}

// A matchup, hard matchups or a scaling card count as soon as they are present, even
// default-built, while the pool needs at least one row.
TEST_F(DraftFactsOf, TheSectionsWithSomethingToShow) {
    view::Draft d;
    EXPECT_EQ(of(d), DraftFacts{});
    d.banPhase = true;
    d.pickTurn = true;
    d.mine = listOf(0);       // a pool without rows shows nothing
    d.counters = listOf(2);
    d.matchup = view::Matchup{};
    d.hard = view::Matchups{};
    d.ours.scaling = view::Scaling{};  // the column's block alone brings no card
    EXPECT_FALSE(of(d).scaling);
    d.scaling = view::ScalingCard{};
    const DraftFacts f = of(d);
    EXPECT_TRUE(f.banPhase);
    EXPECT_TRUE(f.pickTurn);
    EXPECT_FALSE(f.pool);
    EXPECT_TRUE(f.counters);
    EXPECT_TRUE(f.matchup);
    EXPECT_TRUE(f.hard);
    EXPECT_TRUE(f.scaling);
    // One row is enough to turn the pool on, the counterpart of the empty list above.
    d.mine = listOf(1);
    EXPECT_TRUE(of(d).pool);
    // What a view has before any record: nothing at all.
    EXPECT_EQ(facts(QVariant(QVariantMap{})), DraftFacts{});
    // An invalid variant reads the same as an empty map, so facts() can be called before a draft
    // has been set.
    EXPECT_EQ(facts(QVariant()), DraftFacts{});
}

}  // namespace
}  // namespace tovlin::ui::draft_layout
