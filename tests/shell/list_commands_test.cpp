// The pick-list and ban-list edits, from the lobby plan's editor and from the champions page.
#include "shell/commands/command_dispatch.h"

#include "model/champ_select_seam.h"
#include "model/champion_page_seam.h"
#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/lobby_plan_seam.h"
#include "model/model_rig.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "model/static_data_seam.h"
#include "settings/app_settings.h"
#include "support/text_literals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace tovlin::shell {
namespace {

using tovlin::test::q;

namespace c = commands;
using model::TovlinModel;

class ListCommands : public ::testing::Test {
protected:
    void SetUp() override {
        m = &rig.model();
        auto data = std::make_shared<gamedata::GameData>(m->gameData());
        for (const auto& [id, name] : std::vector<std::pair<int, const char*>>{
                 {103, "Ahri"}, {84, "Akali"}, {166, "Akshan"}, {12, "Alistar"}, {238, "Zed"}, {1, "Annie"}}) {
            gamedata::GameData::Champion champion;
            champion.alias = champion.name = champion.english = q(name);
            data->champions[id] = champion;
        }
        data->fillByName();
        model::test::setGameData(*m, data);
    }
    // The lobby plan of a ranked lobby with the mid and top lanes; no quick-play slots.
    void lobby() {
        model::test::runningOf(*m).set(true);
        model::test::editMatch(*m).unsupported.set(false);
        model::test::phaseOf(*m).set(model::phases::lobby);
        model::test::editMatch(*m).queueMode.set(q("ranked"));
        model::test::LobbyPlanSeam::positions(m->lobbyPlan()).set({q("mid"), q("top")});
    }
    void lists(settings::ChampionList mid, settings::ChampionList ban = {}) {
        rig.settings->setPickLists({{q("mid"), std::move(mid)}});
        rig.settings->setBanList(std::move(ban));
    }
    settings::ChampionList mid() const { return rig.settings->pickLists().at(q("mid")); }
    std::optional<QString> run(const c::List& command) { return Dispatch::execute(command, *m); }

    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    TovlinModel* m = nullptr;
};

TEST_F(ListCommands, TheLobbyEditorOffersItsLanesAndTheBanList) {
    lists({103});
    EXPECT_EQ(run({q("mid"), list::Remove{103}}), q("list: not offered now")) << "no lobby";
    lobby();
    EXPECT_EQ(run({q("jungle"), list::Add{84}}), q("list: not offered now")) << "not a lobby lane";
    m->navigation().setManualStep(view::Step::game);
    EXPECT_EQ(run({q("mid"), list::Add{84}}), q("list: not offered now")) << "another step shown";
    m->navigation().setManualStep(std::nullopt);
    model::test::editMatch(*m).queueMode.set(q("aram"));
    EXPECT_EQ(run({std::nullopt, list::Add{84}}), q("list: not offered now")) << "no lobby plan in ARAM";
    model::test::editMatch(*m).queueMode.set(q("ranked"));
    EXPECT_EQ(run({std::nullopt, list::Add{84}}), std::nullopt);
    EXPECT_EQ(rig.settings->banList(), (settings::ChampionList{84}));
}

TEST_F(ListCommands, PickListEdits) {
    struct Case {
        const char* what;
        settings::ChampionList before;
        ListEdit edit;
        std::optional<const char*> refusal;
        settings::ChampionList after;
    };
    using D = list::Direction;
    const std::vector<Case> cases{
        {"move the first one up", {103, 84, 238}, list::Move{103, D::up}, "list: cannot move there", {103, 84, 238}},
        {"move the last one down", {103, 84, 238}, list::Move{238, D::down}, "list: cannot move there", {103, 84, 238}},
        {"move the first one first", {103, 84, 238}, list::Move{103, D::first}, "list: cannot move there", {103, 84, 238}},
        {"move one off the list", {103, 84}, list::Move{238, D::up}, "list: not on the list", {103, 84}},
        {"move down", {103, 84, 238}, list::Move{103, D::down}, std::nullopt, {84, 103, 238}},
        {"move first", {103, 84, 238}, list::Move{238, D::first}, std::nullopt, {238, 103, 84}},
        {"add a fifth", {103, 84, 238, 12}, list::Add{1}, std::nullopt, {103, 84, 238, 12, 1}},
        {"add a sixth", {103, 84, 238, 12, 1}, list::Add{166}, "list: already on the list, full or not owned",
         {103, 84, 238, 12, 1}},
        {"add one already listed", {103, 84}, list::Add{84}, "list: already on the list, full or not owned", {103, 84}},
        {"add an unknown champion", {103}, list::Add{777}, "list: unknown champion", {103}},
        {"remove", {103, 84}, list::Remove{103}, std::nullopt, {84}},
        {"remove one off the list", {103}, list::Remove{84}, "list: not on the list", {103}},
    };
    lobby();
    for (const Case& t : cases) {
        lists(t.before);
        const auto refusal = run({q("mid"), t.edit});
        EXPECT_EQ(refusal, t.refusal ? std::optional(q(*t.refusal)) : std::nullopt) << t.what;
        const auto& all = rig.settings->pickLists();
        EXPECT_EQ(all.contains(q("mid")) ? all.at(q("mid")) : settings::ChampionList{}, t.after) << t.what;
    }
}

TEST_F(ListCommands, AddWithoutAChampionTakesTheSearchTarget) {
    lobby();
    lists({103});
    EXPECT_EQ(run({q("mid"), list::Add{}}), q("list: nothing to add")) << "no search text";
    EXPECT_EQ(run({q("mid"), list::Search{q("a")}}), std::nullopt);
    EXPECT_EQ(m->navigation().listSearch().at(q("mid")), q("a"));
    ASSERT_EQ(m->gameData().searchChampions(q("a")).front(), 103) << "the fixture: Ahri is found first";
    // Ahri is listed: the next found one is the target.
    EXPECT_EQ(run({q("mid"), list::Add{}}), std::nullopt);
    ASSERT_EQ(mid().size(), 2u);
    EXPECT_NE(mid()[1], 103);
    EXPECT_FALSE(m->navigation().listSearch().contains(q("mid"))) << "the search text goes with the add";

    client::Profile profile;
    profile.owned = std::set<std::int64_t>{103};
    model::test::profileOf(*m).set(profile);
    EXPECT_EQ(run({q("mid"), list::Search{q("zed")}}), std::nullopt);
    EXPECT_EQ(run({q("mid"), list::Add{}}), q("list: nothing to add")) << "Zed is not owned";
}

TEST_F(ListCommands, TheBanListMovesOnlyFirst) {
    lobby();
    lists({}, {103, 84, 238});
    EXPECT_EQ(run({std::nullopt, list::Move{84, list::Direction::up}}), q("list: cannot move there"));
    EXPECT_EQ(run({std::nullopt, list::Move{103, list::Direction::first}}), q("list: cannot move there"));
    EXPECT_EQ(run({std::nullopt, list::Move{238, list::Direction::first}}), std::nullopt);
    EXPECT_EQ(rig.settings->banList(), (settings::ChampionList{238, 103, 84}));
    EXPECT_EQ(run({std::nullopt, list::Add{84}}), q("list: already on the list, full or not owned"));
    EXPECT_EQ(run({std::nullopt, list::Remove{103}}), std::nullopt);
    EXPECT_EQ(rig.settings->banList(), (settings::ChampionList{238, 84}));
}

TEST_F(ListCommands, TheChampionsPageAddsAndRemovesOnItsLanes) {
    lists({103});
    m->navigation().showPage(view::Page::champions);
    model::ChampionBrowse browse;
    browse.position = q("mid");
    model::test::ChampionPageSeam::browse(m->championPage()).set(browse);
    EXPECT_EQ(run({q("mid"), list::Search{q("ah")}}), q("list: not offered now"));
    EXPECT_EQ(run({q("mid"), list::Move{103, list::Direction::down}}), q("list: not offered now"));
    EXPECT_EQ(run({q("mid"), list::Add{}}), q("list: not offered now"));
    EXPECT_EQ(run({std::nullopt, list::Add{84}}), q("list: not offered now")) << "the ban list is the lobby's";
    EXPECT_EQ(run({q("top"), list::Add{84}}), q("list: not offered now")) << "a lane the page does not show";
    EXPECT_EQ(run({q("mid"), list::Add{84}}), std::nullopt);
    EXPECT_EQ(run({q("mid"), list::Remove{103}}), std::nullopt);
    EXPECT_EQ(mid(), (settings::ChampionList{84}));
    model::test::editMatch(*m).unsupported.set(true);
    EXPECT_EQ(run({q("mid"), list::Remove{84}}), q("list: not offered now"));
}

// The champions page's lanes: the browser's lane, in the table view the lobby's meta lane when
// the browser names none, and outside ARAM the shown champion's own lane.
TEST_F(ListCommands, TheChampionsPageOffersTheTablesLaneAndNotTheChampionsLaneInAram) {
    lists({});
    m->navigation().showPage(view::Page::champions);
    model::test::metaLaneOf(*m).set(q("mid"));
    opgg::MetaChampion ahri;
    ahri.name = q("Ahri");
    model::test::setLanes(*m, {{q("top"), {ahri}}});  // Ahri, the first by name, is shown
    struct Case {
        const char* name;
        std::optional<QString> position;
        bool table;
        bool aram;
        std::vector<const char*> offered;
    };
    const std::vector<Case> cases{
        {"the table with no lane: the meta lane and the champion's", std::nullopt, true, false, {"mid", "top"}},
        {"the table with a lane", q("jungle"), true, false, {"jungle", "top"}},
        {"the list with no lane: the champion's alone", std::nullopt, false, false, {"top"}},
        {"ARAM: never the champion's lane", std::nullopt, false, true, {}},
        {"ARAM in the table: the table's lane", std::nullopt, true, true, {"mid"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model::ChampionBrowse browse;
        browse.position = c.position;
        browse.table = c.table;
        model::test::ChampionPageSeam::browse(m->championPage()).set(browse);
        model::test::ChampionPageSeam::aram(m->championPage()).set(c.aram);
        for (const char* lane : {"top", "jungle", "mid", "adc", "support"}) {
            const bool offered = std::find_if(c.offered.begin(), c.offered.end(),
                                              [&](const char* o) { return QLatin1String(o) == QLatin1String(lane); }) !=
                                 c.offered.end();
            EXPECT_EQ(run({q(lane), list::Add{84}}), offered ? std::nullopt : std::optional(q("list: not offered now")))
                << lane;
            if (offered) {
                EXPECT_EQ(run({q(lane), list::Remove{84}}), std::nullopt) << lane;
            }
        }
    }
}

}  // namespace
}  // namespace tovlin::shell
