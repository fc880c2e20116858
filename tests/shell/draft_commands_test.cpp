/*
 * Runs commands through Dispatch::execute against a TovlinModel and checks whether they are
 * accepted: no value means accepted, a QString is the refusal text. The fixture starts in champion
 * select on mid with three champions added to the static data. The tests then change a few match,
 * settings or profile fields between runs, so a later expectation builds on the state that the
 * lines before it left.
 */
#include "shell/commands/command_dispatch.h"

#include "model/champ_select_seam.h"
#include "model/gameflow_seam.h"
#include "model/model_rig.h"
#include "model/phase_groups.h"
#include "model/static_data_seam.h"
#include "settings/app_settings.h"
#include "support/coro_test.h"
#include "support/qt_print.h"
#include "support/text_literals.h"

#include <gtest/gtest.h>

#include <functional>

namespace tovlin::shell {
namespace {

using tovlin::test::q;

namespace c = commands;
using model::TovlinModel;
namespace phases = model::phases;
using SelectKind = model::Match::SelectState::Kind;

class DraftCommands : public ::testing::Test {
protected:
    void SetUp() override {
        m = &rig.model();
        // The champions go into a copy of the static data, and the copy then replaces the model's
        // data through the seam. Click's test counts on 99 staying an unknown id.
        auto data = std::make_shared<gamedata::GameData>(m->gameData());
        for (const auto& [id, name] : std::vector<std::pair<int, const char*>>{{103, "Ahri"}, {238, "Zed"}, {7, "LeBlanc"}}) {
            gamedata::GameData::Champion champion;
            champion.alias = champion.name = champion.english = q(name);
            data->champions[id] = champion;
        }
        model::test::setGameData(*m, data);
        // The stub counts its calls, so a test can tell whether a command asked for the interval
        // at all.
        m->functions.doubleClickInterval = [this] {
            ++intervalReads;
            return 0.7;
        };
        model::test::phaseOf(*m).set(phases::champSelect);
        match().unsupported.set(false);
        match().myLane = q("mid");
    }
    model::Match& match() { return model::test::editMatch(*m); }
    std::optional<QString> run(const Command& command) { return Dispatch::execute(command, *m); }
    // A profile whose only mid game is on `championId`: the pool of mid.
    void poolOf(std::int64_t championId) {
        client::Profile p;
        client::RecentGame g;
        g.championId = championId;
        g.position = q("mid");
        g.queueId = 420;
        p.games = {g};
        model::test::profileOf(*m).set(p);
    }

    // m points into the rig, so it is valid just as long as the rig lives.
    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    TovlinModel* m = nullptr;
    int intervalReads = 0;
};

TEST_F(DraftCommands, ClickIsOfferedOnlyOnTheTurnOfItsSide) {
    const QString refused = q("click: not your turn");
    // The second value of Click picks the action: true is a ban, false a pick.
    EXPECT_EQ(run(c::Click{103, true}), refused) << "no ban turn";
    match().banTurn.set(true);
    EXPECT_EQ(run(c::Click{103, false}), refused) << "a pick while only the ban turn runs";
    EXPECT_EQ(run(c::Click{99, true}), refused) << "unknown champion";
    match().banState.set(model::Match::SelectState::of(SelectKind::selecting));
    EXPECT_EQ(run(c::Click{103, true}), refused) << "the first selection is still being sent";
    match().banState.set(model::Match::SelectState::of(SelectKind::idle));
    EXPECT_EQ(run(c::Click{103, true}), std::nullopt);
    // Four refused runs and one accepted run come before this, so a count of 1 also shows that a
    // refusal does not read the interval.
    EXPECT_EQ(intervalReads, 1) << "the interval is read when the command runs";
    model::test::phaseOf(*m).set(phases::inProgress);
    EXPECT_EQ(run(c::Click{103, true}), refused) << "outside champion select";
}

TEST_F(DraftCommands, PickClicksDuringTheBanPhaseNeedAShownPickRow) {
    // The pick turn is not set in this test, so the accepted picks rest on declaring.
    match().declaring.set(true);
    match().banPhase.set(true);
    rig.settings->setPickLists({{q("mid"), {238}}});
    EXPECT_EQ(run(c::Click{103, false}), q("click: not your turn")) << "Ahri is on no pick row";
    EXPECT_EQ(run(c::Click{238, false}), std::nullopt) << "a pick-card suggestion";
    poolOf(103);
    EXPECT_EQ(run(c::Click{103, false}), std::nullopt) << "a pool row";
    match().banPhase.set(false);
    // LeBlanc is neither on the mid list nor in the pool, which is what the ban phase would have
    // asked for.
    EXPECT_EQ(run(c::Click{7, false}), std::nullopt) << "after the ban phase any known champion";
}

TEST_F(DraftCommands, DraftReturnSelectsTheCardRowAndEmptiesTheSearch) {
    const QString refused = q("draftReturn: nothing to select");
    match().declaring.set(true);
    // Of the fixture's three champions "ze" matches Zed alone, so taking 238 later leaves nothing
    // to select.
    m->champSelect().setDraftSearch(false, q("ze"));
    match().queueMode.set(q("aram"));
    EXPECT_EQ(run(c::DraftReturn{false}), refused) << "an aram queue";
    match().queueMode.set(q("ranked"));
    EXPECT_EQ(run(c::DraftReturn{true}), refused) << "not the ban phase";
    match().marks.mutate([](model::Match::Marks& marks) { marks.taken = {238}; });
    EXPECT_EQ(run(c::DraftReturn{false}), refused) << "the only match is taken";
    // The typed text has to survive all three refusals; the accepted run below clears it.
    EXPECT_EQ(m->champSelect().draftSearch().at(q("pick")), q("ze")) << "a refusal changes nothing";
    match().marks.mutate([](model::Match::Marks& marks) { marks.taken.clear(); });
    EXPECT_EQ(run(c::DraftReturn{false}), std::nullopt);
    EXPECT_EQ(m->champSelect().draftSearch().at(q("pick")), QString());
}

TEST_F(DraftCommands, SwapNeedsTheShownOfferInTheStateOfTheVerb) {
    using Kind = client::Swap::Kind;
    using Verb = client::Swap::Verb;
    // One offer is available and one received, so a verb can be tried on an offer in the wrong
    // state. The id alone is not enough: kind and state must fit too.
    match().marks.mutate([](model::Match::Marks& marks) {
        marks.swaps = {client::Swap{Kind::position, 4, 1, q("AVAILABLE")}, client::Swap{Kind::pickOrder, 5, 2, q("RECEIVED")}};
    });
    struct Case {
        const char* what;
        c::Swap command;
        const char* queue;
        bool offered;
    };
    const std::vector<Case> cases{
        {"request an available one", {Kind::position, 4, Verb::request}, "ranked", true},
        {"accept an available one", {Kind::position, 4, Verb::accept}, "ranked", false},
        {"another kind with the same id", {Kind::champion, 4, Verb::request}, "ranked", false},
        {"accept a received one", {Kind::pickOrder, 5, Verb::accept}, "ranked", true},
        {"decline a received one", {Kind::pickOrder, 5, Verb::decline}, "ranked", true},
        {"accept in an aram queue", {Kind::pickOrder, 5, Verb::accept}, "aram", false},
        {"request in an aram queue", {Kind::position, 4, Verb::request}, "aram", true},
    };
    // The rows share one match, and the queue mode is set again for each, so a row does not
    // inherit the aram of another.
    for (const Case& row : cases) {
        match().queueMode.set(q(row.queue));
        EXPECT_EQ(run(row.command), row.offered ? std::nullopt : std::optional(q("swap: not offered now"))) << row.what;
    }
    match().swapping.set(client::Swap{Kind::position, 4, 1, q("AVAILABLE")});
    EXPECT_EQ(run(c::Swap{Kind::pickOrder, 5, Verb::accept}), q("swap: not offered now")) << "one answer at a time";
}

TEST_F(DraftCommands, ViewNeedsTheLobbyPlanAndTheLanesList) {
    const QString refused = q("view: not on the lane's list");
    rig.settings->setPickLists({{q("mid"), {103}}});
    model::test::phaseOf(*m).set(phases::lobby);
    EXPECT_EQ(run(c::View{103, q("mid")}), refused) << "no queue mode: no lobby plan";
    // The phase and the list were already in place, so the queue mode is what turns the same kind
    // of request from refused to accepted further down.
    match().queueMode.set(q("ranked"));
    EXPECT_EQ(run(c::View{238, q("mid")}), refused);
    EXPECT_EQ(run(c::View{103, q("top")}), refused) << "a lane without a list";
    EXPECT_EQ(run(c::View{103, q("mid")}), std::nullopt);
    EXPECT_EQ(match().viewed.get(), (model::Match::Viewed{103, q("mid")}));
}

}  // namespace
}  // namespace tovlin::shell
