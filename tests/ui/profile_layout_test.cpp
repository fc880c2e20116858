/*
 * Checks two value-level pieces of the profile screen without a window: the width rules that
 * choose its layout, and the entry that splits typed text into name, tag and region. The layout
 * functions are called with numbers on both sides of their limits, so a limit that moves or turns
 * exclusive fails here. The lookup tests drive an entry through its setters and then read what it
 * shows. Order matters there, because the region shown depends on which of the model, a pick, a
 * pasted region or the tag spoke last.
 */
#include "ui/profile_layout.h"
#include "ui/lookup_entry.h"

#include <gtest/gtest.h>

namespace tovlin::ui {
namespace {

TEST(ProfileLayout, WidthThresholds) {
    struct Case {
        double width;
        bool small, side, wide;
    };
    // Each limit is tried on the spot and just below it: 699.9 is still small and 700 is not. From
    // 700 up to 1100 no flag is set, and from 1856 side and wide hold together.
    for (const Case& c : {Case{0, true, false, false}, Case{699.9, true, false, false}, Case{700, false, false, false},
                          Case{1099, false, false, false}, Case{1100, false, true, false},
                          Case{1855.9, false, true, false}, Case{1856, false, true, true}}) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(profile_layout::smallTabs(c.width), c.small);
        EXPECT_EQ(profile_layout::sideBySide(c.width), c.side);
        EXPECT_EQ(profile_layout::wide(c.width), c.wide);
    }
}

// Compares with the single functions rather than with literals, so the limits themselves are
// pinned only by the test above.
TEST(ProfileLayout, TheArrangementGathersTheThresholds) {
    for (const double width : {0.0, 699.9, 700.0, 1099.9, 1100.0, 1855.9, 1856.0}) {
        SCOPED_TRACE(width);
        const ProfileArrangement a = profile_layout::arrange(width);
        EXPECT_EQ(a.smallTabs, profile_layout::smallTabs(width));
        EXPECT_EQ(a.sideBySide, profile_layout::sideBySide(width));
        EXPECT_EQ(a.wide, profile_layout::wide(width));
    }
}

TEST(ProfileLayout, RecentGamesCard) {
    // Wide shows it; narrow only when nothing else has content and there are games.
    EXPECT_TRUE(profile_layout::recentShown(1856, false, false, true));
    // One below the wide limit the games alone no longer suffice; the two middle flags decide, and
    // both must be true.
    EXPECT_FALSE(profile_layout::recentShown(1855, false, false, true));
    EXPECT_TRUE(profile_layout::recentShown(800, true, true, true));
    EXPECT_FALSE(profile_layout::recentShown(800, true, false, true));
    EXPECT_FALSE(profile_layout::recentShown(800, true, true, false));
}

TEST(ProfileLayout, BandArrangement) {
    // Name 200, ranks in a row 400, masteries 180: one row needs 200 + 28 + 400 + 28 + 180 + 40.
    struct Case {
        double width;
        double mastery;
        const char* expected;
    };
    // The sum above is 876, so 875 already stacks. Without masteries their gap goes too: 200 + 28
    // + 400 + 40 = 668. Stacking holds down to 440, the ranks' 400 plus 40.
    for (const Case& c : {Case{876, 180, "wide"}, Case{875, 180, "stacked"}, Case{440, 180, "stacked"},
                          Case{439, 180, "narrow"}, Case{668, 0, "wide"}, Case{667, 0, "stacked"}}) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(profile_layout::bandArrangement(c.width, 200, 400, c.mastery), QLatin1String(c.expected));
    }
}

struct Typed {
    const char* name;
    const char* tag;
    const char* region;
};

TEST(LookupEntry, SplitsTheTypedRiotId) {
    struct Case {
        const char* what;
        QString text;
        Typed expected;
    };
    // The third part must be exactly a region code; otherwise the tag may name the region. So
    // "EUW#x" is refused and EUW comes from the tag EUW1, while a tag that names nothing leaves
    // the starting EUNE.
    const std::vector<Case> cases{
        {"a hash into an empty field", QStringLiteral("#"), {"", "", "EUNE"}},
        {"name, tag and region pasted, blanks around", QStringLiteral("  Aster \t# NA1#EUW"), {"Aster", "NA1", "EUW"}},
        {"a region in lower case is not taken", QStringLiteral("Aster#NA1#euw"), {"Aster", "NA1", "NA"}},
        {"three hashes: the rest is no code", QStringLiteral("Aster#EUW1#EUW#x"), {"Aster", "EUW1", "EUW"}},
        {"a tag of digits keeps the region", QStringLiteral("Aster#1234"), {"Aster", "1234", "EUNE"}},
        {"a tag that names no code", QStringLiteral("Aster#XYZ"), {"Aster", "XYZ", "EUNE"}},
        {"eun1 reads EUNE", QStringLiteral("Aster#eun1"), {"Aster", "eun1", "EUNE"}},
        {"SG2 reads SEA", QStringLiteral("Aster#SG2"), {"Aster", "SG2", "SEA"}},
        {"OC1 reads OCE", QStringLiteral("Aster#OC1"), {"Aster", "OC1", "OCE"}},
        {"no hash: the name stays untrimmed", QStringLiteral(" Aster "), {" Aster ", "", "EUNE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new entry for each case, since a region taken earlier would otherwise show in the next
        // one.
        LookupEntry e;
        e.setName(c.text);
        EXPECT_EQ(e.name(), QString::fromUtf8(c.expected.name));
        EXPECT_EQ(e.tag(), QString::fromUtf8(c.expected.tag));
        EXPECT_EQ(e.regionShown(), QString::fromUtf8(c.expected.region));
        // Any hash moves the focus on to the tag, even when both parts are empty.
        EXPECT_EQ(e.tagFocused(), c.text.contains(QLatin1Char('#')));
    }
}

TEST(LookupEntry, TagRuleAfterAPastedRegion) {
    LookupEntry e;
    e.setName(QStringLiteral("Aster#NA1#EUW"));
    // The pasted region wins over the tag, which alone would give NA.
    EXPECT_EQ(e.regionShown(), QStringLiteral("EUW"));
    e.setTag(QStringLiteral("KR"));
    EXPECT_EQ(e.regionShown(), QStringLiteral("KR"));
    // Back to the tag the region was taken with: the tag picks nothing.
    e.setTag(QStringLiteral("NA1"));
    EXPECT_EQ(e.regionShown(), QStringLiteral("KR"));
}

TEST(LookupEntry, RegionShownAndSearchText) {
    LookupEntry e;
    EXPECT_EQ(e.regionShown(), QStringLiteral("EUNE"));
    e.setModelRegion(QStringLiteral("EUW"));
    EXPECT_EQ(e.regionShown(), QStringLiteral("EUW"));
    e.pickRegion(QStringLiteral("KR"));
    // The pick hides the model's new region but does not discard it: NA appears once the entry is
    // cleared.
    e.setModelRegion(QStringLiteral("NA"));
    EXPECT_EQ(e.regionShown(), QStringLiteral("KR"));
    e.pickRegion(QStringLiteral("nowhere"));
    EXPECT_EQ(e.regionShown(), QStringLiteral("KR"));

    e.setName(QStringLiteral("Aster"));
    EXPECT_EQ(e.riotId(), QString());  // no tag: Return does nothing
    e.setTag(QStringLiteral("EUW1"));
    EXPECT_EQ(e.riotId(), QStringLiteral("Aster#EUW1"));
    e.clear();
    EXPECT_EQ(e.riotId(), QString());
    EXPECT_EQ(e.regionShown(), QStringLiteral("NA"));
}

TEST(LookupEntry, ChosenSuggestionFillsNameTagAndRegion) {
    LookupEntry e;
    e.setName(QStringLiteral("Ast"));
    // A chosen suggestion arrives as one whole text through the same setter as typing, replacing
    // the partial name.
    e.setName(QStringLiteral("Aster#EUW1#EUW"));
    EXPECT_EQ(e.name(), QStringLiteral("Aster"));
    EXPECT_EQ(e.tag(), QStringLiteral("EUW1"));
    EXPECT_EQ(e.regionShown(), QStringLiteral("EUW"));
    EXPECT_TRUE(e.tagFocused());
}

}  // namespace
}  // namespace tovlin::ui
