// The browser's groups from the model: the search, the class filter, the meta map of the chosen
// lane, the lane's pick list, the profile's mastery and the settings' language.
#include "model_rig.h"
#include "model/champion_page_seam.h"

#include "foundation/formatters.h"
#include "support/qt_print.h"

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
using Ids = std::vector<std::int64_t>;
using Section = ChampionBrowse::Section;

constexpr std::int64_t annie = 1, garen = 86, lux = 99, ahri = 103;

QString q(const char* text) { return QString::fromLatin1(text); }

void giveChampions(TovlinModel& model) {
    auto data = std::make_shared<gamedata::GameData>(model.gameData());
    data->version = q("16.1.1");
    data->online = true;
    data->champions.clear();
    for (const auto& [id, name, tags] : std::vector<std::tuple<int, const char*, QStringList>>{
             {annie, "Annie", {q("Mage")}},
             {garen, "Garen", {q("Fighter"), q("Tank")}},
             {lux, "Lux", {q("Mage"), q("Support")}},
             {ahri, "Ahri", {q("Mage"), q("Assassin")}}}) {
        gamedata::GameData::Champion c;
        c.alias = c.name = c.english = q(name);
        c.info.tags = tags;
        data->champions[id] = c;
    }
    data->fillByName();
    model.gameTried = model.clock->now();
    model.game.set(data);
}

opgg::MetaChampion meta(const char* name, std::int64_t tier, std::int64_t rank, double pickRate = 0.05) {
    opgg::MetaChampion m;
    m.name = q(name);
    m.tier = tier;
    m.rank = rank;
    m.pickRate = pickRate;
    return m;
}

QString header(const QString& label, int count, Lang lang = Lang::en) {
    return L10n::text(Key::champGroupHeader, lang, {label, count});
}

class ChampionBrowser : public ::testing::Test {
protected:
    ChampionBrowser() : model(rig.model()) { giveChampions(model); }
    void browse(std::optional<QString> position, std::set<QString> roles = {},
                std::optional<ChampionBrowse::Grouping> grouping = std::nullopt) {
        ChampionBrowse b;
        b.position = std::move(position);
        b.roles = std::move(roles);
        b.grouping = grouping;
        model::test::ChampionPageSeam::browse(model.championPage()).set(b);
    }
    ChampionBrowse::Divided groups(const QString& search = {}) {
        return model.championBrowserGroups(search, model.metaByChampion(model.championPage().browse().position));
    }

    ModelRig rig;
    TovlinModel& model;
};

TEST_F(ChampionBrowser, TheClassFilterKeepsAnyMatchingTagAndTheSearchKeepsItsOrder) {
    browse(std::nullopt, {q("Support")});
    EXPECT_EQ(groups().sections, (std::vector<Section>{{header(L10n::text(Key::champGroupNone, Lang::en), 1), std::nullopt, {lux}}}))
        << "a second tag counts";

    browse(std::nullopt, {q("Mage")});
    EXPECT_EQ(groups().sections[0].ids, (Ids{ahri, annie, lux})) << "in name order, the fighter dropped";

    EXPECT_EQ(groups(q("a")).sections, (std::vector<Section>{{std::nullopt, std::nullopt, {ahri, annie}}}))
        << "the search's matches, then the filter; Garen matches but is no mage";

    browse(std::nullopt);
    EXPECT_EQ(groups(q("a")).sections[0].ids.size(), 3u);
}

TEST_F(ChampionBrowser, WithALaneOnlyThatLanesMetaRowsCount) {
    model.lanes.set({{q("mid"), {meta("Ahri", 0, 1), meta("Lux", 1, 3), meta("Nobody", 0, 2)}},
                     {q("top"), {meta("Garen", 1, 2), meta("Ahri", 2, 9, 0.5)}}});
    rig.settings->setPickLists({{q("mid"), {int(lux), int(garen)}}, {q("top"), {int(ahri)}}});

    browse(q("mid"));
    const ChampionBrowse::Divided tiers = groups();
    EXPECT_EQ(tiers.sections,
              (std::vector<Section>{
                  {L10n::text(Key::pickListTitle, Lang::en) + QStringLiteral(" · ") + L10n::laneName(u"mid", Lang::en), std::nullopt,
                   {lux, garen}},
                  {header(L10n::text(Key::tierZero, Lang::en), 1), 0, {ahri}},
              }));
    EXPECT_EQ(tiers.rare, (Ids{annie}));

    browse(q("mid"), {}, ChampionBrowse::Grouping::position);
    const ChampionBrowse::Divided lanes = groups();
    EXPECT_EQ(lanes.sections,
              (std::vector<Section>{{header(L10n::laneName(u"mid", Lang::en), 2), std::nullopt, {ahri, lux}}}));
    EXPECT_EQ(lanes.rare, (Ids{annie, garen}));

    browse(std::nullopt, {}, ChampionBrowse::Grouping::position);
    EXPECT_EQ(groups().sections.size(), 2u) << "without a lane each champion sits in its most picked lane";
}

TEST_F(ChampionBrowser, MasteryComesFromTheProfileAndTitlesFollowTheLanguage) {
    browse(std::nullopt);
    EXPECT_EQ(groups().sections.size(), 1u) << "no profile, no own section";

    client::Profile profile;
    profile.mastery[garen] = {5, 20000};
    profile.mastery[annie] = {2, 500};
    model.profile.set(profile);
    rig.settings->setLang(Lang::hu);
    const ChampionBrowse::Divided d = groups();
    ASSERT_EQ(d.sections.size(), 2u);
    EXPECT_EQ(d.sections[0], (Section{L10n::text(Key::champOwnSection, Lang::hu), std::nullopt, {garen, annie}}));
    EXPECT_EQ(d.sections[1].title, header(L10n::text(Key::champGroupNone, Lang::hu), 4, Lang::hu));
}

}  // namespace
}  // namespace test
}  // namespace tovlin::model
