// The browser's groups from the model: the search, the class filter, the meta map of the chosen
// lane, the lane's pick list, the profile's mastery and the settings' language.
#include "model/champion_browser.h"
#include "model/gameflow_seam.h"
#include "model/static_data_seam.h"
#include "model_rig.h"
#include "model/champion_page_seam.h"

#include "foundation/formatters.h"
#include "support/champion_ids.h"
#include "support/given_champions.h"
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

namespace test {
namespace {

using Key = L10n::Key;
using ChampionBrowserIds = std::vector<std::int64_t>;
using Section = ChampionBrowse::Section;
using tovlin::test::latin1;
using namespace tovlin::test::champions;

// A row carries a name and no id, so it counts for a champion only if its name matches one in the
// static data. "Nobody" below matches none.
opgg::MetaChampion championBrowserMeta(const char* name, std::int64_t tier, std::int64_t rank, double pickRate = 0.05) {
    opgg::MetaChampion m;
    m.name = latin1(name);
    m.tier = tier;
    m.rank = rank;
    m.pickRate = pickRate;
    return m;
}

// The count selects the text key through byCount and is also filled into the text, so it has to
// equal the number of ids expected in the section.
QString championBrowserHeader(const QString& label, int count, Lang lang = Lang::en) {
    return L10n::text(L10n::byCount(Key::champGroupHeader, count), lang, {label, count});
}

class ChampionBrowser : public ::testing::Test {
protected:
    ChampionBrowser() : model(rig.model()) {
        // The champions are given out of name order, with Ahri last, so an expected list in name
        // order shows that the browser sorted it.
        giveChampions(model,
                      {{annie, "Annie", nullptr, {latin1("Mage")}},
                       {garen, "Garen", nullptr, {latin1("Fighter"), latin1("Tank")}},
                       {lux, "Lux", nullptr, {latin1("Mage"), latin1("Support")}},
                       {ahri, "Ahri", nullptr, {latin1("Mage"), latin1("Assassin")}}},
                      {.version = latin1("16.1.1"), .fresh = true, .only = true});
    }
    // Starts from a default ChampionBrowse, so a class filter or grouping from an earlier call is
    // gone unless it is passed again.
    void browse(std::optional<QString> position, std::set<QString> roles = {},
                std::optional<ChampionBrowse::Grouping> grouping = std::nullopt) {
        ChampionBrowse b;
        b.position = std::move(position);
        b.roles = std::move(roles);
        b.grouping = grouping;
        model::test::ChampionPageSeam::browse(model.championPage()).set(b);
    }
    // Takes the meta rows of the position set last, so browse() has to run first.
    ChampionBrowse::Divided groups(const QString& search = {}) {
        return championBrowserGroups(model, search, model.staticData().metaByChampion(model.championPage().browse().position));
    }

    // The rig stands before the model reference because members are initialised in declaration
    // order and the reference is bound to rig.model().
    ModelRig rig;
    TovlinModel& model;
};

TEST_F(ChampionBrowser, TheClassFilterKeepsAnyMatchingTagAndTheSearchKeepsItsOrder) {
    browse(std::nullopt, {latin1("Support")});
    EXPECT_EQ(groups().sections, (std::vector<Section>{{championBrowserHeader(L10n::text(Key::champGroupNone, Lang::en), 1), std::nullopt, {lux}}}))
        << "a second tag counts";

    browse(std::nullopt, {latin1("Mage")});
    EXPECT_EQ(groups().sections[0].ids, (ChampionBrowserIds{ahri, annie, lux})) << "in name order, the fighter dropped";

    // Ahri, Annie and Garen contain an "a", Lux does not. The Mage filter set above still holds
    // and drops Garen, which leaves two. A search gives a section without a title.
    EXPECT_EQ(groups(latin1("a")).sections, (std::vector<Section>{{std::nullopt, std::nullopt, {ahri, annie}}}))
        << "the search's matches, then the filter; Garen matches but is no mage";

    browse(std::nullopt);
    EXPECT_EQ(groups(latin1("a")).sections[0].ids.size(), 3u);
}

TEST_F(ChampionBrowser, WithALaneOnlyThatLanesMetaRowsCount) {
    // Ahri has a row in both lanes, tier 0 in mid and tier 2 on top, so a mix-up of lanes would
    // move her to another section.
    test::setLanes(model, {{latin1("mid"), {championBrowserMeta("Ahri", 0, 1), championBrowserMeta("Lux", 1, 3), championBrowserMeta("Nobody", 0, 2)}},
                     {latin1("top"), {championBrowserMeta("Garen", 1, 2), championBrowserMeta("Ahri", 2, 9, 0.5)}}});
    rig.settings->setPickLists({{latin1("mid"), {int(lux), int(garen)}}, {latin1("top"), {int(ahri)}}});

    browse(latin1("mid"));
    const ChampionBrowse::Divided tiers = groups();
    // The pick list comes first and keeps its saved order, Garen included although he has no mid
    // row. Lux's tier 1 section is absent because the pick list already holds her. "Nobody" is
    // tier 0 too but does not raise the count above 1.
    EXPECT_EQ(tiers.sections,
              (std::vector<Section>{
                  {L10n::text(Key::pickListTitle, Lang::en) + QStringLiteral(" · ") + L10n::laneName(u"mid", Lang::en), std::nullopt,
                   {lux, garen}},
                  {championBrowserHeader(L10n::text(Key::tierZero, Lang::en), 1), 0, {ahri}},
              }));
    EXPECT_EQ(tiers.rare, (ChampionBrowserIds{annie}));

    // Grouping by position drops the pick list section, so Garen, who has no mid row, moves to the
    // rare ones beside Annie.
    browse(latin1("mid"), {}, ChampionBrowse::Grouping::position);
    const ChampionBrowse::Divided lanes = groups();
    EXPECT_EQ(lanes.sections,
              (std::vector<Section>{{championBrowserHeader(L10n::laneName(u"mid", Lang::en), 2), std::nullopt, {ahri, lux}}}));
    EXPECT_EQ(lanes.rare, (ChampionBrowserIds{annie, garen}));

    browse(std::nullopt, {}, ChampionBrowse::Grouping::position);
    // Ahri's pick rate of 0.5 on top beats 0.05 in mid, so top holds Ahri and Garen, and mid holds
    // Lux.
    EXPECT_EQ(groups().sections.size(), 2u) << "without a lane each champion sits in its most picked lane";
}

TEST_F(ChampionBrowser, MasteryComesFromTheProfileAndTitlesFollowTheLanguage) {
    browse(std::nullopt);
    EXPECT_EQ(groups().sections.size(), 1u) << "no profile, no own section";

    client::Profile profile;
    // Garen is ahead of Annie in both numbers, so the expected order, Garen then Annie, is the
    // reverse of the name order.
    profile.mastery[garen] = {5, 20000};
    profile.mastery[annie] = {2, 500};
    test::profileOf(model).set(profile);
    rig.settings->setLang(Lang::hu);
    const ChampionBrowse::Divided d = groups();
    ASSERT_EQ(d.sections.size(), 2u);
    EXPECT_EQ(d.sections[0], (Section{L10n::text(Key::champOwnSection, Lang::hu), std::nullopt, {garen, annie}}));
    // The count is still 4: Garen and Annie stay in the general section although the own section
    // lists them as well.
    EXPECT_EQ(d.sections[1].title, championBrowserHeader(L10n::text(Key::champGroupNone, Lang::hu), 4, Lang::hu));
}

}  // namespace
}  // namespace test
}  // namespace tovlin::model
