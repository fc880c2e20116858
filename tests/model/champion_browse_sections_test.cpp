// The browser list's sections: searching, A–Z with the highest mastery, tiers under the pick
// list, lanes and classes, and which champions end up rare.
#include "model/model_pages.h"

#include "foundation/formatters.h"
#include "foundation/l10n.h"
#include "support/qt_print.h"
#include "support/text_literals.h"

#include <gtest/gtest.h>

namespace tovlin::model {

// Readable sections in failure output.
[[maybe_unused]] static void PrintTo(const ChampionBrowse::Section& s, std::ostream* os) {
    *os << "{" << (s.title ? s.title->toStdString() : std::string("-")) << ", tier "
        << (s.tier ? std::to_string(*s.tier) : std::string("-")) << ", ids";
    for (const std::int64_t id : s.ids) *os << " " << id;
    *os << "}";
}

namespace {

using Key = L10n::Key;
using Ids = std::vector<std::int64_t>;
using Grouping = ChampionBrowse::Grouping;
using Section = ChampionBrowse::Section;
using tovlin::test::latin1;

// Expected titles come from the same L10n calls as this, with the count used both to pick the key
// and as an argument. The tests therefore pin which title and count a section gets, not the
// wording.
QString header(const QString& label, int count, Lang lang = Lang::en) {
    return L10n::text(L10n::byCount(Key::champGroupHeader, count), lang, {label, count});
}
QString az(int count) { return header(L10n::text(Key::champGroupNone, Lang::en), count); }
QString tierTitle(int tier, int count) {
    return header(tier == 0 ? L10n::text(Key::tierZero, Lang::en) : L10n::text(Key::tierLong, Lang::en, {tier}), count);
}

// An empty grouping means no choice was made: the tests below then expect A–Z without a lane and
// the tier sections with one. Fields not set here keep their defaults.
ChampionBrowse browse(std::optional<QString> position, std::optional<Grouping> grouping) {
    ChampionBrowse b;
    b.position = std::move(position);
    b.grouping = grouping;
    return b;
}

// Ten champions 1..10: tiers and ranks for most, lanes and tags for some.
ChampionBrowse::SectionInputs inputs() {
    ChampionBrowse::SectionInputs in;
    // Each entry is an id, then tier and rank. Tier 1 holds 3 at rank 1, and 1 and 7 both at rank
    // 4, so it sorts to 3, 1, 7 with the tie in list order. Tier 2 has no champion, 6 has a tier
    // that gets no section, and 8 to 10 have no entry.
    in.tiers = {{1, {1, 4}}, {2, {0, 2}}, {3, {1, 1}}, {4, {0, 1}}, {5, {3, 9}}, {6, {7, 1}}, {7, {1, 4}}};
    in.lanes = {{1, latin1("mid")}, {2, latin1("top")}, {3, latin1("mid")}, {4, latin1("support")}, {5, latin1("aram")}};
    // The order inside a tag list matters: 1 and 3 carry the same two tags the other way round. An
    // empty list (4), an unknown first tag (5) and a missing entry (7 to 10) are three separate
    // ways to have no class.
    in.tags = std::make_shared<const ChampionBrowse::ClassTags>(
        ChampionBrowse::ClassTags{{1, {latin1("Mage"), latin1("Support")}},
                                  {2, {latin1("Fighter")}},
                                  {3, {latin1("Support"), latin1("Mage")}},
                                  {4, {}},
                                  {5, {latin1("Wizard")}},
                                  {6, {latin1("Mage")}}});
    return in;
}
const Ids all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

TEST(ChampionBrowseSections, ASearchGivesOneUntitledSectionWhateverTheGrouping) {
    ChampionBrowse::SectionInputs in = inputs();
    in.searching = true;
    in.mastery = {{3, 50000}};
    for (const std::optional<Grouping> g :
         {std::optional<Grouping>{}, std::optional{Grouping::name}, std::optional{Grouping::tier},
          std::optional{Grouping::position}, std::optional{Grouping::role}}) {
        // The ids are out of order to show that a search keeps the order it was given. Under the
        // position grouping 7 would otherwise be rare, having no lane, so the empty rare list is a
        // real check.
        const ChampionBrowse::Divided d = ChampionBrowse::sections({7, 3, 1}, browse(QStringLiteral("mid"), g), in);
        EXPECT_EQ(d.sections, (std::vector<Section>{{std::nullopt, std::nullopt, {7, 3, 1}}}));
        EXPECT_TRUE(d.rare.empty());
    }
}

TEST(ChampionBrowseSections, AToZLeadsWithTheHighestMasteryOnlyWithoutALane) {
    ChampionBrowse::SectionInputs in = inputs();
    // 12 champions with points; 4 and 9 tie, 11 has none.
    Ids ids;
    for (std::int64_t id = 1; id <= 13; ++id) ids.push_back(id);
    // Sorted by points this gives 2, 6, 4, 9, 13, 8, 12, 3 and then 1 with 100. The section stops
    // at eight, so 1 and those below it are left out although they have points; 4 stays before 9
    // on equal points.
    in.mastery = {{1, 100},  {2, 9000}, {3, 300}, {4, 7000}, {5, 50},   {6, 8000}, {7, 60},
                  {8, 2000}, {9, 7000}, {10, 10}, {11, 0},   {12, 400}, {13, 5000}};
    const ChampionBrowse::Divided own = ChampionBrowse::sections(ids, browse(std::nullopt, std::nullopt), in);
    ASSERT_EQ(own.sections.size(), 2u);
    EXPECT_EQ(own.sections[0], (Section{L10n::text(Key::champOwnSection, Lang::en), std::nullopt, {2, 6, 4, 9, 13, 8, 12, 3}}));
    // The champions of the first section are repeated here: A–Z stays the full list, so its count
    // is 13 and not the 5 left over.
    EXPECT_EQ(own.sections[1], (Section{az(13), std::nullopt, ids}));
    EXPECT_TRUE(own.rare.empty());

    const ChampionBrowse::Divided withLane = ChampionBrowse::sections(ids, browse(QStringLiteral("mid"), Grouping::name), in);
    EXPECT_EQ(withLane.sections, (std::vector<Section>{{az(13), std::nullopt, ids}}));

    // Without points the leading section is dropped altogether instead of standing there empty.
    in.mastery.clear();
    EXPECT_EQ(ChampionBrowse::sections(ids, browse(std::nullopt, Grouping::name), in).sections,
              (std::vector<Section>{{az(13), std::nullopt, ids}}));
}

TEST(ChampionBrowseSections, AnEmptyListIsOneEmptyAToZSectionAndNothingElsewhere) {
    const ChampionBrowse::SectionInputs in = inputs();
    EXPECT_EQ(ChampionBrowse::sections({}, browse(std::nullopt, std::nullopt), in).sections,
              (std::vector<Section>{{az(0), std::nullopt, {}}}));
    // These groupings make a section only where a champion falls into it, while A–Z above keeps
    // its header with a count of 0.
    for (const Grouping g : {Grouping::tier, Grouping::position, Grouping::role}) {
        const ChampionBrowse::Divided d = ChampionBrowse::sections({}, browse(QStringLiteral("mid"), g), in);
        EXPECT_TRUE(d.sections.empty());
        EXPECT_TRUE(d.rare.empty());
    }
}

TEST(ChampionBrowseSections, TiersInRankOrderUnderThePickList) {
    struct Case {
        const char* name;
        std::optional<QString> position;
        std::optional<Grouping> grouping;
        Ids pickList;
        std::vector<Section> sections;
        Ids rare;
    };
    // Unlike the other headers, the pick list's title names the lane and carries no count.
    const QString midList = L10n::text(Key::pickListTitle, Lang::en) + QStringLiteral(" · ") +
                            L10n::laneName(u"mid", Lang::en);
    // In the second case the list 9, 42, 3, 9 becomes 9, 3: 42 is not among the ids and the second
    // 9 is a repeat. Being listed takes 3 out of tier 1, whose count falls from 3 to 2, and keeps
    // 9 from being rare although it has no tier. The first case has a list too, but without a lane
    // it has no effect.
    const std::vector<Case> cases{
        {"no lane: tier sections only, tier 7 nowhere",
         std::nullopt,
         Grouping::tier,
         {3},
         {{tierTitle(0, 2), 0, {4, 2}}, {tierTitle(1, 3), 1, {3, 1, 7}}, {tierTitle(3, 1), 3, {5}}},
         {8, 9, 10}},
        {"a lane: the listed champions first and only there",
         QStringLiteral("mid"),
         std::nullopt,
         {9, 42, 3, 9},
         {{midList, std::nullopt, {9, 3}},
          {tierTitle(0, 2), 0, {4, 2}},
          {tierTitle(1, 2), 1, {1, 7}},
          {tierTitle(3, 1), 3, {5}}},
         {8, 10}},
        {"a lane with an empty list",
         QStringLiteral("mid"),
         Grouping::tier,
         {},
         {{tierTitle(0, 2), 0, {4, 2}}, {tierTitle(1, 3), 1, {3, 1, 7}}, {tierTitle(3, 1), 3, {5}}},
         {8, 9, 10}},
    };
    for (const Case& c : cases) {
        ChampionBrowse::SectionInputs in = inputs();
        in.pickList = c.pickList;
        const ChampionBrowse::Divided d = ChampionBrowse::sections(all, browse(c.position, c.grouping), in);
        EXPECT_EQ(d.sections, c.sections) << c.name;
        EXPECT_EQ(d.rare, c.rare) << c.name;
    }
}

TEST(ChampionBrowseSections, LanesAndClassesInTheirFixedOrder) {
    const ChampionBrowse::SectionInputs in = inputs();
    const ChampionBrowse::Divided lanes = ChampionBrowse::sections(all, browse(std::nullopt, Grouping::position), in);
    EXPECT_EQ(lanes.sections, (std::vector<Section>{
                                  {header(L10n::laneName(u"top", Lang::en), 1), std::nullopt, {2}},
                                  {header(L10n::laneName(u"mid", Lang::en), 2), std::nullopt, {1, 3}},
                                  {header(L10n::laneName(u"support", Lang::en), 1), std::nullopt, {4}},
                              }));
    // 6 is rare here through its missing lane, while the tier grouping puts it neither in a
    // section nor among the rare.
    EXPECT_EQ(lanes.rare, (Ids{5, 6, 7, 8, 9, 10})) << "no lane, or a lane outside the five";

    const ChampionBrowse::Divided classes = ChampionBrowse::sections(all, browse(std::nullopt, Grouping::role), in);
    EXPECT_EQ(classes.sections, (std::vector<Section>{
                                    {header(L10n::className(u"Fighter", Lang::en), 1), std::nullopt, {2}},
                                    {header(L10n::className(u"Mage", Lang::en), 2), std::nullopt, {1, 6}},
                                    {header(L10n::className(u"Support", Lang::en), 1), std::nullopt, {3}},
                                }))
        << "by the first tag only";
    EXPECT_EQ(classes.rare, (Ids{4, 5, 7, 8, 9, 10})) << "no tags, or a first tag outside the six";
}

TEST(ChampionBrowseSections, TitlesAreInTheChosenLanguage) {
    ChampionBrowse::SectionInputs in = inputs();
    in.lang = Lang::hu;
    const ChampionBrowse::Divided d = ChampionBrowse::sections({4}, browse(std::nullopt, Grouping::tier), in);
    ASSERT_EQ(d.sections.size(), 1u);
    EXPECT_EQ(d.sections[0].title, header(L10n::text(Key::tierZero, Lang::hu), 1, Lang::hu));
    // If the Hungarian texts fell back to English, the check above would still pass, as both sides
    // would fall back alike; this one would fail.
    EXPECT_NE(d.sections[0].title, tierTitle(0, 1));
}

}  // namespace
}  // namespace tovlin::model
