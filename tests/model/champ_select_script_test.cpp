// A champion select played through the stand-ins as the player lives it: the model started
// against the League client (events pushed on its socket), OP.GG answering the champion
// analysis, the static data served from the real files. The player hovers Ahri, edits a rune
// and locks in; the tests check what the client received.
#include "model_rig.h"

#include "draft_stand_ins.h"
#include "model/client_connection.h"
#include "model/gameflow.h"
#include "model/pick_build.h"
#include "model/champ_select_seam.h"
#include "model/static_data_seam.h"
#include "support/champion_ids.h"
#include "support/client_paths.h"
#include "support/coro_test.h"
#include "support/draft_session.h"
#include "support/fake_client_state.h"
#include "support/fixtures.h"
#include "support/log_capture.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tovlin::model {
namespace {

using json::Json;
using tovlin::test::capturedDraftSession;
using tovlin::test::draftMyCell;
using Kind = ApplyState::Kind;
using namespace std::chrono_literals;
using namespace tovlin::test::champions;
namespace routes = tovlin::test::routes;

const QByteArray pagesPath = "/lol-perks/v1/pages";
const QByteArray selectionPath = "/lol-champ-select/v1/session/my-selection";
const QByteArray itemSetsPath = "/lol-item-sets/v1/item-sets/4242/sets";

// The analysis reply's first rune page, with Dark Harvest (8128) for Electrocute and Sudden
// Impact (8137) for Eyeball Collection, a rune the served trees no longer hold.
const std::vector<std::int64_t> editedPerks{8128, 8139, 8137, 8135, 8226, 8210, 5008, 5008, 5001};

// A real draft session in its pick phase; the local player (cell 3) goes mid here and holds
// Cleanse and Exhaust, which no build of the analysis asks for.
Json midLaneSession() {
    Json session = capturedDraftSession();
    for (Json& member : session["myTeam"])
        if (member["cellId"] == draftMyCell) {
            member["assignedPosition"] = "middle";
            member["spell1Id"] = 1;
            member["spell2Id"] = 3;
        }
    return session;
}

// The session with the player's pick on Ahri: hovered (its turn runs) or locked in.
Json pickSession(bool locked) {
    Json session = midLaneSession();
    for (Json& group : session["actions"])
        for (Json& action : group)
            if (action["actorCellId"] == draftMyCell && action["type"] == "pick") {
                action["championId"] = ahri;
                action["completed"] = locked;
                action["isInProgress"] = !locked;
            }
    for (Json& member : session["myTeam"])
        if (member["cellId"] == draftMyCell) {
            member["championId"] = locked ? ahri : 0;
            member["championPickIntent"] = ahri;
        }
    return session;
}

// Runs the task and marks its end (the flag must outlive the task).
QCoro::Task<> markingEnd(QCoro::Task<> task, bool& done) {
    co_await std::move(task);
    done = true;
}

class ScriptedChampSelect : public ::testing::Test {
protected:
    void SetUp() override {
        rig.answer("/lol-gameflow/v1/session",
                   R"({"phase":"ChampSelect","map":{"id":11,"gameMode":"CLASSIC"},
                       "gameData":{"gameId":0,"queue":{"id":420,"gameMode":"CLASSIC","description":"Ranked Solo/Duo"}}})");
        rig.answer("/riotclient/region-locale", R"({"region":"EUW","locale":"en_US"})");
        rig.answer("/lol-champ-select/v1/pickable-champion-ids", "[1,32,103,157]");
        state.setPages(Json::parse(R"([{"id":20,"name":"My page","isEditable":true,"current":true}])"));
        state.setSession(midLaneSession());
        const std::string analysis = tovlin::test::fixture(QStringLiteral("opgg/analysis_ahri_mid.txt")).toStdString();
        test::serveTools(rig.mcp, [analysis](const std::string& tool, const Json&) -> std::optional<std::string> {
            if (tool == test::analysisTool) return analysis;
            return std::nullopt;
        });
        rig.setPhase(QStringLiteral("ChampSelect"));
    }

    TovlinModel& m() { return rig.model(); }
    Match& match() { return test::editMatch(m()); }

    // Runs the model until `done`: what is on its way arrives first, then fake time moves
    // 100 ms a step.
    bool until(const std::function<bool()>& done, int steps = 300) {
        return tovlin::test::stepUntil(done, [this] { rig.advance(100ms); }, steps);
    }
    // Lets the model run a while with nothing awaited.
    void idle(int steps = 20) {
        until([] { return false; }, steps);
    }

    // The client's session changes and tells the model on its socket.
    void push(const Json& session) {
        state.setSession(session);
        rig.client->sendEvent(QString::fromLatin1(routes::champSelectSession), QStringLiteral("Update"), QByteArray::fromStdString(session.dump()));
    }

    // The model started in champion select, its socket open and the served static data loaded.
    void open(bool autoApply) {
        rig.settings->setAutoApply(autoApply);
        m().start();
        ASSERT_TRUE(until([&] {
            return m().gameflow().phase() == QStringLiteral("ChampSelect") && m().connection().pushed().has_value() && !m().connection().ticking() &&
                   !m().gameData().trees.empty();
        }));
        // The served champion list and trees are short ones: Ahri and Sorcery join the loaded data.
        auto data = std::make_shared<gamedata::GameData>(m().gameData());
        gamedata::GameData::Champion entry;
        entry.alias = entry.name = entry.english = QStringLiteral("Ahri");
        data->champions[ahri] = entry;
        if (!data->trees.contains(8200))
            data->trees[8200] = {{8214, 8229, 8230}, {8224, 8226, 8275}, {8210, 8234, 8233}, {8237, 8232, 8236}};
        test::setGameData(m(), data);
    }

    // Hover → the build from the analysis → two primary runes picked in its place.
    void hoverAndEdit() {
        push(pickSession(false));
        // The capture's own hover (Amumu) had its build loaded at the start: wait for Ahri's.
        ASSERT_TRUE(until([&] {
            return match().buildPick && match().buildPick->championId == ahri && match().build.get().has_value() &&
                   !match().loading.get();
        }));
        ASSERT_TRUE(m().pickBuild().pickBuildDisplay().has_value());
        EXPECT_EQ(m().pickBuild().pickBuildDisplay()->champion, QStringLiteral("Ahri"));
        const league::Build& loaded = *match().build.get();
        EXPECT_FALSE(loaded.fromRiot);
        EXPECT_EQ(loaded.primaryStyleId, 8100);
        EXPECT_EQ(loaded.subStyleId, 8200);
        EXPECT_EQ(loaded.perkIds, (std::vector<std::int64_t>{8112, 8139, 8138, 8135, 8226, 8210, 5008, 5008, 5001}));
        EXPECT_GE(test::callsOf(rig.mcp, test::analysisTool), 1);
        m().pickBuild().pickRune(8128);
        m().pickBuild().pickRune(8137);
        ASSERT_TRUE(m().pickBuild().editedMatchBuild().has_value());
        EXPECT_EQ(m().pickBuild().editedMatchBuild()->perkIds, editedPerks);
        EXPECT_EQ(m().pickBuild().runeEditProblem(), std::nullopt);
        EXPECT_TRUE(writes().empty()) << "a hover writes nothing";
    }

    void lockIn() {
        push(pickSession(true));
        ASSERT_TRUE(until([&] { return match().pick.get() && match().pick.get()->locked; }));
    }

    // "METHOD path" of every request but the reads, in order.
    std::vector<std::string> writes() const {
        std::vector<std::string> out;
        for (const auto& r : rig.client->requests())
            if (r.method != "GET") out.push_back((r.method + ' ' + r.path()).toStdString());
        return out;
    }
    static std::vector<std::string> allThree() {
        return {"POST " + pagesPath.toStdString(), "PATCH " + selectionPath.toStdString(),
                "PUT " + itemSetsPath.toStdString()};
    }
    bool applied() { return match().applyState.get() == ApplyState::of(Kind::applied); }

    // The page, spells and item set the client holds are the edited build's.
    void expectTheEditedBuildWritten() {
        ASSERT_EQ(state.pages().size(), 2u);
        const Json& page = state.pages()[1];
        EXPECT_EQ(page["name"], "Tovlin: Ahri mid");
        EXPECT_EQ(page["primaryStyleId"], 8100);
        EXPECT_EQ(page["subStyleId"], 8200);
        EXPECT_EQ(page["selectedPerkIds"].get<std::vector<std::int64_t>>(), editedPerks);

        const league::Build& build = *match().build.get();
        ASSERT_EQ(build.spellIds.size(), 2u);
        for (const Json& member : state.session()["myTeam"])
            if (member["cellId"] == draftMyCell) {
                const std::set<std::int64_t> held{member["spell1Id"].get<std::int64_t>(), member["spell2Id"].get<std::int64_t>()};
                EXPECT_EQ(held, (std::set<std::int64_t>(build.spellIds.begin(), build.spellIds.end())));
            }

        const Json sets = Json::parse(state.itemSets().toStdString());
        ASSERT_EQ(sets["itemSets"].size(), 1u);
        EXPECT_EQ(sets["itemSets"][0]["title"], "Tovlin: Ahri mid");
        EXPECT_EQ(sets["itemSets"][0]["associatedChampions"], Json::array({ahri}));
    }

    test::ModelRig rig;
    tovlin::test::FakeClientState state{*rig.client};
};

TEST_F(ScriptedChampSelect, LockInWithAutoApplyWritesTheEditedBuildOnce) {
    tovlin::test::LogCapture log;
    open(true);
    if (HasFatalFailure()) return;
    hoverAndEdit();
    if (HasFatalFailure()) return;
    lockIn();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(until([&] { return applied(); }));
    EXPECT_EQ(writes(), allThree());
    expectTheEditedBuildWritten();
    EXPECT_EQ(log.count("auto-apply on the lock-in"), 1);
    EXPECT_EQ(log.startingWith("applied runes=true spells=true items=true").size(), 1u);

    // Later sessions of the same locked pick write nothing again.
    push(pickSession(true));
    idle();
    push(pickSession(true));
    idle();
    EXPECT_EQ(writes(), allThree());
    EXPECT_EQ(log.count("auto-apply on the lock-in"), 1);
}

TEST_F(ScriptedChampSelect, WithoutAutoApplyNothingIsWrittenUntilTheClick) {
    open(false);
    if (HasFatalFailure()) return;
    hoverAndEdit();
    if (HasFatalFailure()) return;
    lockIn();
    if (HasFatalFailure()) return;
    push(pickSession(true));
    idle(30);
    EXPECT_TRUE(writes().empty()) << "the lock-in alone writes nothing";
    EXPECT_EQ(match().applyState.get(), ApplyState::of(Kind::idle));
    EXPECT_EQ(state.pages().size(), 1u);

    // Two clicks, the second while the first run is still on its way.
    bool firstDone = false;
    bool secondDone = false;
    auto first = markingEnd(m().pickBuild().applyBuild(false, false), firstDone);
    EXPECT_EQ(match().applyState.get(), ApplyState::of(Kind::applying));
    auto second = markingEnd(m().pickBuild().applyBuild(false, false), secondDone);
    ASSERT_TRUE(until([&] { return firstDone && secondDone; }));
    EXPECT_TRUE(applied());
    EXPECT_EQ(writes(), allThree());
    expectTheEditedBuildWritten();
}

TEST_F(ScriptedChampSelect, PhaseEndingMidRunKeepsThePageAndReportsNothing) {
    tovlin::test::LogCapture log;
    open(true);
    if (HasFatalFailure()) return;
    hoverAndEdit();
    if (HasFatalFailure()) return;
    // The game starts as soon as the page is in: every later phase read finds it.
    rig.client->route("GET", routes::phase, [this](const tovlin::test::HttpRequestSeen&) {
        return tovlin::test::HttpAnswer::json(state.pages().size() > 1 ? "\"InProgress\"" : "\"ChampSelect\"");
    });
    lockIn();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(until([&] { return log.contains("apply: champion select ended (InProgress), nothing more written"); }));
    idle();
    EXPECT_EQ(writes(), std::vector<std::string>{"POST " + pagesPath.toStdString()});
    ASSERT_EQ(state.pages().size(), 2u) << "the written page stays";
    EXPECT_EQ(state.pages()[1]["selectedPerkIds"].get<std::vector<std::int64_t>>(), editedPerks);
    EXPECT_EQ(match().applyState.get(), ApplyState::of(Kind::idle));
    EXPECT_FALSE(match().applyRunning);
    EXPECT_TRUE(log.startingWith("applied").empty());
    EXPECT_TRUE(log.startingWith("apply failed").empty());

    // The client's game begins: still nothing more reaches it.
    rig.setPhase(QStringLiteral("InProgress"), true);
    ASSERT_TRUE(until([&] { return m().gameflow().phase() == QStringLiteral("InProgress"); }));
    idle();
    EXPECT_EQ(writes(), std::vector<std::string>{"POST " + pagesPath.toStdString()});
}

}  // namespace
}  // namespace tovlin::model
