/*
 * Checks the two commands for choosing a champion in ARAM: picking one from the offered subset and
 * swapping with the bench. The first test goes through the conditions under which
 * `Dispatch::execute` accepts or refuses a command, using a model whose state is set directly. The
 * second lets accepted commands run against the fake client and waits for the requests they send.
 * The two commands exclude each other: a pick needs the offer to be open, a swap needs it to be
 * closed.
 */
#include "shell/commands/command_dispatch.h"

#include "model/champ_select_seam.h"
#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/model_rig.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "model/static_data_seam.h"
#include "support/coro_test.h"
#include "support/fake_client_state.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <functional>

namespace tovlin::shell {
namespace {

using json::Json;
using model::TovlinModel;

const QString aramMode = QStringLiteral("aram");

// An ARAM session of the subset pick: the player (cell 0) still to pick, Alistar (12) on the
// bench; `open` is the offer's timer phase.
Json session(bool open) {
    // The phase BAN_PICK stands for an open offer and FINALIZATION for a closed one; the rest of
    // the session is the same in both. The pick action has the id 5, which turns up again in the
    // address of the request expected below.
    return Json::parse(std::string(R"({"id":"s-1","localPlayerCellId":0,"allowSubsetChampionPicks":true,)") +
                       R"("timer":{"phase":")" + (open ? "BAN_PICK" : "FINALIZATION") + R"("},)" +
                       R"("myTeam":[{"cellId":0,"championId":103}],"theirTeam":[],)" +
                       R"("actions":[[{"id":5,"actorCellId":0,"type":"pick","championId":0,"completed":false,"isInProgress":true}]],)" +
                       R"("benchChampions":[{"championId":12}]})");
}

// Owns the model and its fake client. `state` is built from `rig.client`, so `rig` has to stay
// declared before it; `m` is only a shortcut that SetUp fills in.
class BenchCommands : public ::testing::Test {
protected:
    void SetUp() override {
        m = &rig.model();
        // Works on a copy of the game data and then hands the whole copy to the model, so the data
        // in use is not altered in place.
        auto data = std::make_shared<gamedata::GameData>(m->gameData());
        // The three champions cover the roles in the tests: 103 is held by the player, 64 is
        // offered and 12 is on the bench.
        for (const auto& [id, name] : std::vector<std::pair<int, const char*>>{{103, "Ahri"}, {64, "LeeSin"}, {12, "Alistar"}}) {
            gamedata::GameData::Champion c;
            c.alias = c.name = c.english = QString::fromLatin1(name);
            data->champions[id] = c;
        }
        model::test::setGameData(*m, data);
        model::test::clientOf(*m) = rig.lcuClient();
    }
    // Champion select of a supported ARAM game on the draft step, with the given session.
    void inAramDraft(bool open) {
        // Meets all the conditions for a command at once, so that a case can break a single one
        // afterwards.
        model::test::phaseOf(*m).set(model::phases::champSelect);
        model::Match& x = model::test::editMatch(*m);
        x.unsupported.set(false);
        x.queueMode.set(aramMode);
        x.session.set(json::decode<client::ChampSelectSnapshot>(session(open)));
        x.offered.set({103, 64});
        // Equals the id inside the session JSON, which ties the offered list to this session.
        x.offeredFor = QStringLiteral("s-1");
    }
    model::test::ModelRig rig;
    tovlin::test::FakeClientState state{*rig.client};
    TovlinModel* m = nullptr;
};

TEST_F(BenchCommands, OfferedAndRefused) {
    struct Case {
        const char* what;
        Command command;
        bool open;
        // Runs after the ARAM draft has been set up and spoils one condition; `none` leaves it as
        // it is.
        std::function<void(TovlinModel&)> change;
        bool offered;
    };
    const auto none = [](TovlinModel&) {};
    const std::vector<Case> cases{
        {"pick an offered champion", commands::PickOffered{64}, true, none, true},
        {"pick a champion not offered", commands::PickOffered{12}, true, none, false},
        {"pick with the offer closed", commands::PickOffered{64}, false, none, false},
        {"pick while a pick runs", commands::PickOffered{64}, true,
         [](TovlinModel& t) { model::test::editMatch(t).offerPicking.set(103); }, false},
        {"pick in another mode", commands::PickOffered{64}, true,
         [](TovlinModel& t) { model::test::editMatch(t).queueMode.set(QStringLiteral("ranked")); }, false},
        {"pick while support is unknown", commands::PickOffered{64}, true,
         [](TovlinModel& t) { model::test::editMatch(t).unsupported.set(std::nullopt); }, false},
        {"pick on the build step", commands::PickOffered{64}, true,
         [](TovlinModel& t) { t.navigation().setManualStep(view::Step::build); }, false},
        {"swap with the bench", commands::BenchSwap{12}, false, none, true},
        {"swap a champion not on the bench", commands::BenchSwap{64}, false, none, false},
        {"swap during the offer", commands::BenchSwap{12}, true, none, false},
        {"swap while a swap runs", commands::BenchSwap{12}, false,
         [](TovlinModel& t) { model::test::editMatch(t).benchSwapping.set(12); }, false},
        {"swap without a session", commands::BenchSwap{12}, false,
         [](TovlinModel& t) { model::test::editMatch(t).session.set(std::nullopt); }, false},
        {"swap outside champion select", commands::BenchSwap{12}, false,
         [](TovlinModel& t) { model::test::phaseOf(t).set(QStringLiteral("InProgress")); }, false},
    };
    for (const Case& c : cases) {
        // The cases share one model. Without the reset, a mark such as `offerPicking` or the
        // manual build step of an earlier case would make a later one fail for the wrong reason.
        m->resetMatch();
        m->navigation().setManualStep(std::nullopt);
        inAramDraft(c.open);
        c.change(*m);
        // No value means that the command was accepted; otherwise the text begins with the
        // command's name, as in "pickOffered: not offered now".
        const std::optional<QString> refusal = Dispatch::execute(c.command, *m);
        if (c.offered) {
            EXPECT_EQ(refusal, std::nullopt) << c.what;
        } else {
            EXPECT_EQ(refusal, commandName(c.command) + QStringLiteral(": not offered now")) << c.what;
        }
    }
}

TEST_F(BenchCommands, TheCommandsRunTheModelsClicks) {
    // The session is given twice, to the fake client for the requests and through `inAramDraft` to
    // the model for the decision whether the command is offered. The two must agree.
    state.setSession(session(true));
    rig.answer("/lol-lobby-team-builder/champ-select/v1/subset-champion-list", "[103, 64]");
    inAramDraft(true);
    ASSERT_EQ(Dispatch::execute(commands::PickOffered{64}, *m), std::nullopt);
    // No event loop has run since `execute`, so the mark must have been set within the call
    // itself. That is what lets the second click below be refused.
    EXPECT_EQ(m->current().offerPicking.get(), 64) << "marked before the first request";
    // Runs the event loop until the request for action 5 has been made. An ASSERT, because the
    // following steps make sense only with the pick under way.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return rig.requestsTo("/lol-champ-select/v1/session/actions/5") == 1; }));
    EXPECT_EQ(Dispatch::execute(commands::PickOffered{64}, *m), QStringLiteral("pickOffered: not offered now"))
        << "a second click while the first runs";

    // Closes the offer on both sides, as a bench swap is refused while it is open.
    state.setSession(session(false));
    model::test::editMatch(*m).session.set(json::decode<client::ChampSelectSnapshot>(session(false)));
    ASSERT_EQ(Dispatch::execute(commands::BenchSwap{12}, *m), std::nullopt);
    // Waits for the mark to be cleared too, not just for the request: until then a further swap
    // would be refused.
    ASSERT_TRUE(tovlin::test::spinUntil(
        [&] { return rig.requestsTo("/lol-champ-select/v1/session/bench/swap/12") == 1 && !m->current().benchSwapping.get(); }));
}

}  // namespace
}  // namespace tovlin::shell
