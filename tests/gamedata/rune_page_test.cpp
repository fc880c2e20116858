#include "gamedata/rune_page.h"

#include <gtest/gtest.h>

#include <tuple>
#include <type_traits>
#include <vector>

namespace tovlin::gamedata {

namespace {

// Primary 8000 with four rows, secondary 8100 with four rows; 9999 is a rune of both trees.
const RuneTrees kTrees{
    {8000, {{8005, 8008}, {9101, 9111}, {9104, 9105}, {8014, 8017}}},
    {8100, {{8112, 8128}, {8126, 8139, 9999}, {8136, 8120}, {8135, 8105}}},
    {8300, {}},
};

RunePage valid() { return RunePage(8000, 8100, {8005, 9101, 9104, 8014, 8126, 8136, 5008, 5010, 5011}); }

}  // namespace

using Perks = RunePage::Perks;

// Whether a page exposes its slots for changes that could alter their count.
template <class T>
concept SlotsOpenToChange = requires(T page) { page.perks.clear(); } || requires(T page) { page.perks().clear(); };
static_assert(!SlotsOpenToChange<RunePage>);
static_assert(!std::is_constructible_v<RunePage, int, int, std::vector<int>>);
static_assert(std::tuple_size_v<Perks> == 9);

TEST(RunePage, AlwaysNinePerks) {
    EXPECT_EQ(RunePage(1, 2, {1, 2, 3, 4, 5, 6}).perks(), (Perks{1, 2, 3, 4, 5, 6, 0, 0, 0}));
    EXPECT_EQ(RunePage().perks(), Perks{});
    EXPECT_EQ(RunePage::fromList(1, 2, {1, 2, 3}).perks(), (Perks{1, 2, 3, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(RunePage::fromList(1, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}).perks(), (Perks{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(RunePage::fromList(1, 2, {}), RunePage(1, 2, {}));
    EXPECT_EQ(json::decodeText<RunePage>(R"({"primary":1,"secondary":2,"perks":[]})").perks(), Perks{});
    EXPECT_EQ(json::decodeText<RunePage>(R"({"primary":1,"secondary":2,"perks":[1,2,3,4,5,6,7,8,9,10]})").perks(),
              (Perks{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_THROW((void)json::decodeText<RunePage>(R"({"primary":1,"secondary":2})"), json::DecodeError);
    const RunePage page = valid();
    EXPECT_EQ(json::decodeText<RunePage>(json::encodeText(page)), page);
    EXPECT_EQ(json::encodeText(RunePage(1, 2, {})), R"({"perks":[0,0,0,0,0,0,0,0,0],"primary":1,"secondary":2})");
    // Slots past the ninth neither change nor read anything.
    RunePage edited = valid();
    edited.setPerk(9, 1);
    edited.setPerk(1000, 1);
    EXPECT_EQ(edited, valid());
    EXPECT_EQ(edited.perk(9), 0);
    edited.setPerk(8, 5001);
    EXPECT_EQ(edited.perk(8), 5001);
    EXPECT_EQ(edited.perks().size(), 9u);
}

TEST(RunePage, Choose) {
    RunePage p = valid();
    p.choose(8008, kTrees);  // primary keystone
    EXPECT_EQ(p.perks()[0], 8008);
    p.choose(8112, kTrees);  // secondary keystone: nothing
    EXPECT_EQ(p, RunePage(8000, 8100, {8008, 9101, 9104, 8014, 8126, 8136, 5008, 5010, 5011}));
    p.choose(8120, kTrees);  // another rune of row 2 replaces the row-2 pick
    EXPECT_EQ(p.perks()[4], 8126);
    EXPECT_EQ(p.perks()[5], 8120);
    p.choose(8135, kTrees);  // row 3: the older pick goes
    EXPECT_EQ(p.perks()[4], 8120);
    EXPECT_EQ(p.perks()[5], 8135);
    p.choose(8120, kTrees);  // clicking a pick again removes it
    EXPECT_EQ(p.perks()[4], 8135);
    EXPECT_EQ(p.perks()[5], 0);
    p.choose(9999, kTrees);  // not in the primary tree here: secondary row 1
    EXPECT_EQ(p.perks()[5], 9999);
    RunePage both = valid();
    RuneTrees shared = kTrees;
    shared[8000][1].push_back(9999);
    both.choose(9999, shared);  // in both trees: treated as primary
    EXPECT_EQ(both.perks()[1], 9999);
    EXPECT_EQ(both.perks()[4], 8126);
    RunePage unchanged = valid();
    unchanged.choose(8005, {});
    unchanged.choose(424242, kTrees);
    EXPECT_EQ(unchanged, valid());
}

TEST(RunePage, Validity) {
    EXPECT_TRUE(valid().isValid(kTrees));
    EXPECT_FALSE(valid().isValid({}));
    RunePage sameRow = valid();
    sameRow.setPerk(5, 8139);  // row 1 like slot 4
    EXPECT_FALSE(sameRow.isValid(kTrees));
    RunePage badShard = valid();
    badShard.setPerk(7, 5005);
    EXPECT_FALSE(badShard.isValid(kTrees));
    RunePage sameStyle = valid();
    sameStyle.setStyles(8000, 8000);
    EXPECT_FALSE(sameStyle.isValid(kTrees));
    RunePage incomplete = valid();
    incomplete.setPerk(2, 0);
    EXPECT_FALSE(incomplete.isValid(kTrees));
    RunePage wrongRow = valid();
    wrongRow.setPerk(1, valid().perk(2));
    wrongRow.setPerk(2, valid().perk(1));
    EXPECT_FALSE(wrongRow.isValid(kTrees));
    RunePage keystoneSecondary = valid();
    keystoneSecondary.setPerk(4, 8112);
    EXPECT_FALSE(keystoneSecondary.isValid(kTrees));
    RunePage threeRowPrimary(8300, 8100, valid().perks());
    EXPECT_FALSE(threeRowPrimary.isValid(kTrees));
}

TEST(RunePage, Missing) {
    EXPECT_EQ(valid().missing(), (RunePage::Missing{false, 0, 0}));
    EXPECT_EQ(RunePage(1, 2, {0, 5, 0, 0, 7}).missing(), (RunePage::Missing{true, 2, 1}));
}

}  // namespace tovlin::gamedata
