// The champion the player will play, from real recorded sessions as the client changes them
// after a bench swap or a trade: which champion is the pick, whose build loads, and what the
// ARAM headline and the pick's turn line say.
#include "shell/builders/aram_section.h"
#include "shell/builders/draft_texts.h"

#include "gamedata/game_data.h"
#include "model/champ_select_seam.h"
#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/model_rig.h"
#include "model/static_data_seam.h"
#include "support/client_paths.h"
#include "support/coro_test.h"
#include "support/fixtures.h"
#include "support/given_champions.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <functional>

namespace tovlin::shell {
namespace {

using json::Json;
using tovlin::test::FakeMcpServer;
namespace routes = tovlin::test::routes;

// Captures come in two shapes: an event wraps the session in "data", a plain session is the
// document itself. Both come back as the bare session.
Json playedCapture(const char* name) {
    const QByteArray bytes = tovlin::test::sharedData(QStringLiteral("captures/lcu-champselect/") + QLatin1String(name));
    Json j = Json::parse(bytes.toStdString());
    return j.contains("data") ? j["data"] : j;
}

// Finds the member by cellId, not by position, and returns a reference so that a case can edit the
// session in place. For an unknown cell it records a failure and returns the first member, just to
// have something valid to refer to.
Json& playedMember(Json& session, std::int64_t cell) {
    for (Json& member : session["myTeam"])
        if (member["cellId"] == cell) return member;
    ADD_FAILURE() << "no member in cell " << cell;
    return session["myTeam"][0];
}

class PlayedChampion : public ::testing::Test {
protected:
    void SetUp() override {
        model = &rig.model();
        model::test::giveChampions(*model, {{236, "Lucian"}, {12, "Alistar"}, {78, "Poppy"}, {523, "Aphelios"},
                                     {147, "Seraphine"}, {910, "Hwei"}, {904, "Zaahen"}}, {.fresh = true});
        model::test::phaseOf(*model).set(QStringLiteral("ChampSelect"));
        model::test::clientOf(*model) = rig.lcuClient();
        const std::string text = tovlin::test::fixture(QStringLiteral("opgg/analysis_ahri_mid.txt")).toStdString();
        // Every tool call gets the same analysis text, whatever champion was asked for, so the
        // test tells whose build was loaded by buildPick and not by the text. The reply repeats
        // the request's id; the text is captured by value because the handler outlives SetUp.
        rig.mcp.onTool([text](const Json& message) {
            return FakeMcpServer::toolText(message["id"].get<std::int64_t>(), text);
        });
    }
    model::Match& match() { return model::test::editMatch(*model); }

    model::test::ModelRig rig;
    model::TovlinModel* model = nullptr;
};

TEST_F(PlayedChampion, TheSeatsChampionIsThePickItsBuildAndItsHeadline) {
    const char* const bench = "lcu_champselect_session_custom3120_bench_finalization_2026_anonymized.json";
    const char* const draft = "lcu_wamp_event_champselect_session_draft_finalization_2026.json";
    struct Case {
        const char* what;
        const char* capture;
        const char* mode;
        std::function<void(Json&)> change;
        std::int64_t pick;
        std::string headline;  // the ARAM title, or the pick's turn line of a draft
    };
    const std::vector<Case> cases{
        {"ARAM: seat and action agree", bench, "aram", [](Json&) {}, 236, "ARAM · your champion: Lucian"},
        {"ARAM: Alistar swapped in from the bench, the action keeps Lucian", bench, "aram",
         [](Json& s) {
             // The first member is the player's seat in this capture. Just the seat and the bench
             // change; the action still names Lucian (236), so a pick of 12 shows that the seat
             // wins.
             s["myTeam"][0]["championId"] = 12;
             s["benchChampions"] = Json::array({Json{{"championId", 236}, {"isPriority", false}}});
         },
         12, "ARAM · your champion: Alistar"},
        {"draft: seat and action agree", draft, "ranked", [](Json&) {}, 78, "Locked in: Poppy"},
        {"draft: Poppy traded for Aphelios at finalization", draft, "ranked",
         [](Json& s) {
             // Cell 3 is the player's. The trade swaps the two seats and leaves the actions alone,
             // so the player's action still says 78 while the seat says 523.
             playedMember(s, 3)["championId"] = 523;
             playedMember(s, 4)["championId"] = 78;
         },
         523, "Locked in: Aphelios"},
        {"draft: an empty seat keeps the action's champion", draft, "ranked",
         [](Json& s) { playedMember(s, 3)["championId"] = 0; }, 78, "Locked in: Poppy"},
    };
    for (const Case& c : cases) {
        // The cases share one model. Without the reset, the build of the case before could satisfy
        // the wait below at once.
        model->resetMatch();
        match().unsupported.set(false);
        match().queueMode.set(QString::fromLatin1(c.mode));
        Json session = playedCapture(c.capture);
        c.change(session);
        // The edited session must be in place before sync asks the fake client for it.
        rig.answer(routes::champSelectSession, QByteArray::fromStdString(session.dump()));
        ASSERT_TRUE(tovlin::test::runTask(model->champSelect().sync(model::test::heldMatch(*model), rig.lcuClient())))
            << c.what;
        // The build loads after sync has returned. Waiting for buildPick as well as for loading to
        // end keeps the test from passing through before the load has begun.
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return match().buildPick.has_value() && !match().loading.get(); }))
            << c.what << " " << match().message.get().value_or(QStringLiteral("-")).toStdString() << " loading "
            << match().loading.get() << " key " << match().loadedKey.value_or(QStringLiteral("-")).toStdString();

        ASSERT_TRUE(match().pick.get()) << c.what;
        // A seat with champion 0 counts as empty, so in the last case the pick falls back to the
        // action's 78.
        EXPECT_EQ(match().pick.get()->championId, c.pick) << c.what;
        EXPECT_TRUE(match().pick.get()->locked) << c.what;
        EXPECT_EQ(match().buildPick->championId, c.pick) << c.what << ": the shown build is the seat's champion's";
        EXPECT_TRUE(match().build.get()) << c.what;
        const bool aram = QLatin1String(c.mode) == QLatin1String("aram");
        // Each mode has its own builder for the line: the ARAM section's title, or the draft's
        // turn text.
        const std::string headline = aram ? aramSection(*model).title : draftTurnState(*model, false).text.toStdString();
        EXPECT_EQ(headline, c.headline) << c.what;
    }
}

}  // namespace
}  // namespace tovlin::shell
