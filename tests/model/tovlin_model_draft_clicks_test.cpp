/*
 * Runs clicks on draft champions against a fake client and checks the requests sent, the resulting
 * select state and the logged outcome. A test shows a session, which is stored in the fake client
 * and synced into the model, then clicks and looks at the PATCH bodies on the ban or pick action.
 * The first click on a champion hovers it and a later one locks it in, so the rig's clock decides
 * many outcomes and is moved by hand between steps. Some tests change the fake client without a
 * sync, or replace a route, to make model and client disagree or a request fail.
 */
#include "model_rig.h"

#include "model/champ_select_seam.h"
#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "support/champion_ids.h"
#include "support/client_paths.h"
#include "support/coro_test.h"
#include "support/draft_session.h"
#include "support/fake_client_state.h"
#include "support/fixtures.h"
#include "support/given_champions.h"
#include "support/log_capture.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using Json = json::Json;
using SelectState = Match::SelectState;
using tovlin::test::HttpAnswer;
using tovlin::test::HttpRequestSeen;
using tovlin::test::capturedDraftSession;
using tovlin::test::draftBanTurn;
using tovlin::test::draftDeclaring;
using tovlin::test::draftBanActionPath;
using tovlin::test::draftMyCell;
using tovlin::test::draftPickActionPath;
using tovlin::test::setDraftAction;
namespace routes = tovlin::test::routes;
using namespace tovlin::test::champions;

// Holds the model in champion select with a connected client. The helpers go through the same rig,
// so what click() sends is what patches() reads back.
class DraftClicks : public ::testing::Test {
protected:
    void SetUp() override {
        model = &rig.model();
        test::giveChampions(*model, {{jax, "Jax"}, {amumu, "Amumu"}, {ahri, "Ahri"}, {zed, "Zed"}, {157, "Yasuo"}}, {.fresh = true});
        test::phaseOf(*model).set(QStringLiteral("ChampSelect"));
        client = *model->connection().discover()();
        test::clientOf(*model) = client;
        // Lists all five champions given above, so the pickable set refuses nothing unless a test
        // replaces this route.
        rig.answer(routes::pickable, "[24,32,103,238,157]");
    }
    Match& match() { return test::editMatch(*model); }

    // The client shows `session`; the model syncs it.
    void show(Json session) {
        state.setSession(std::move(session));
        ASSERT_TRUE(tovlin::test::runTask(model->champSelect().sync(test::heldMatch(*model), client)));
    }
    // The interval is in seconds and separates a double click from a lock-in: with 0.5, a second
    // click at the same moment does nothing, while one 600 ms later locks in. runTask waits for
    // the whole click, so its effects can be checked right after.
    void click(std::int64_t champion, bool ban, double interval = 0.5) {
        ASSERT_TRUE(tovlin::test::runTask(model->champSelect().clickDraftChampion(champion, ban, interval)));
    }
    // The bodies PATCHed onto an action, in order.
    std::vector<Json> patches(const QByteArray& path) const {
        std::vector<Json> out;
        // Reads of the same path are left out, so the size of the result is the number of writes.
        for (const HttpRequestSeen& r : rig.client->requestsTo(path))
            if (r.method == "PATCH") out.push_back(Json::parse(r.body.toStdString()));
        return out;
    }
    // A hover sends the champion alone, a lock-in marks the action completed too.
    static Json body(std::int64_t champion, bool completed) {
        Json b = Json::object();
        b["championId"] = champion;
        // The key is left out for a hover, not set to false, because the bodies are compared as
        // whole values.
        if (completed) b["completed"] = true;
        return b;
    }
    // The click outcomes logged.
    static std::vector<std::string> clickLines(const tovlin::test::LogCapture& logs) {
        std::vector<std::string> out;
        // The two prefixes cover "selected", "selecting", "locked in" and "locking in", so
        // successes, refusals and failures all show up while other log lines don't disturb the
        // comparison.
        for (const std::string& line : logs.messages())
            if (line.rfind("select", 0) == 0 || line.rfind("lock", 0) == 0) out.push_back(line);
        return out;
    }

    test::ModelRig rig;
    // Takes a reference to the client inside rig, so rig must be declared, and thereby
    // constructed, first.
    tovlin::test::FakeClientState state{*rig.client};
    TovlinModel* model = nullptr;
    client::LCUClient client;
};

TEST_F(DraftClicks, FirstClickHoversAndALaterClickOnTheSameChampionLocksIn) {
    tovlin::test::LogCapture logs;
    show(draftBanTurn());
    click(jax, true);
    EXPECT_EQ(patches(draftBanActionPath), (std::vector<Json>{body(jax, false)}));
    EXPECT_EQ(match().banState.get(), SelectState::selectedAs(QStringLiteral("Jax")));
    ASSERT_TRUE(match().selected);
    EXPECT_EQ(match().selected->id, jax);

    show(state.session());  // the sync sees the hover
    // The rig's clock has not moved since the first click, so this one falls inside the 0.5 s
    // interval.
    click(jax, true);
    EXPECT_EQ(patches(draftBanActionPath).size(), 1u) << "a double click does not lock in";

    // 600 ms is past the 500 ms interval, so the next click on the same champion counts as the
    // confirmation.
    rig.advance(std::chrono::milliseconds(600));
    click(jax, true);
    EXPECT_EQ(patches(draftBanActionPath), (std::vector<Json>{body(jax, false), body(jax, true)}));
    EXPECT_EQ(match().banState.get(), SelectState::of(SelectState::Kind::locking)) << "the sync follows the lock";
    EXPECT_EQ(match().banLock, (Match::Lock{jax, 0}));
    EXPECT_EQ(clickLines(logs),
              (std::vector<std::string>{"selected Jax to ban on a click", "locked in Jax to ban on a click"}));
}

TEST_F(DraftClicks, AChampionHoveredInTheClientLongBeforeLocksOnTheFirstClick) {
    // Zed is already on the own action when the model first sees the session; no click of the
    // model put him there. After five seconds one click is enough, and the only PATCH carries
    // "completed".
    show(draftBanTurn(zed));
    rig.advance(std::chrono::seconds(5));
    click(zed, true);
    EXPECT_EQ(patches(draftBanActionPath), (std::vector<Json>{body(zed, true)}));
}

TEST_F(DraftClicks, APickClickRightAfterTheBanPhaseDoesNothing) {
    show(draftBanTurn(jax));
    // Both syncs happen at the same clock time, so the pick click below comes zero seconds after
    // the ban phase ended.
    show(draftDeclaring(jax));  // the ban phase ends now
    ASSERT_TRUE(match().pickCardAt);
    // Drops the requests of the two syncs, so that the empty list below speaks for the click
    // alone.
    rig.client->clearRequests();
    click(ahri, false);
    EXPECT_TRUE(rig.client->requests().empty());

    rig.advance(std::chrono::seconds(1));
    click(ahri, false);
    EXPECT_EQ(patches(draftPickActionPath), (std::vector<Json>{body(ahri, false)})) << "the upcoming pick is hovered";
}

TEST_F(DraftClicks, LockInIsRefusedWhenTheClientShowsAnotherChampion) {
    tovlin::test::LogCapture logs;
    show(draftBanTurn(jax));
    // Without this wait the click could be dropped as part of a double click and never get as far
    // as comparing champions.
    rig.advance(std::chrono::seconds(2));
    Json changed = state.session();
    setDraftAction(changed, 3, zed, false, true);
    // Set without show() on purpose: the model still believes in Jax while the client answers with
    // Zed. The refusal therefore shows that a lock-in looks at the client's current session before
    // it writes.
    state.setSession(changed);  // changed in the client, not yet synced
    click(jax, true);
    EXPECT_TRUE(patches(draftBanActionPath).empty());
    // A refusal goes back to idle; the failed state is kept for requests that fail.
    EXPECT_EQ(match().banState.get(), SelectState::of(SelectState::Kind::idle));
    EXPECT_EQ(clickLines(logs), (std::vector<std::string>{"locking in Jax to ban refused: another champion on the "
                                                          "action, taken, a teammate's, or the turn is over"}));
}

TEST_F(DraftClicks, ATeammatesBanHoverIsRefusedForABanOnly) {
    tovlin::test::LogCapture logs;
    Json session = draftBanTurn();
    setDraftAction(session, 1, ahri, false, true);  // cell 1 hovers Ahri to ban
    show(session);
    click(ahri, true);
    EXPECT_TRUE(patches(draftBanActionPath).empty());
    EXPECT_EQ(match().banState.get(), SelectState::of(SelectState::Kind::idle));
    EXPECT_EQ(clickLines(logs), (std::vector<std::string>{"selecting Ahri to ban refused: taken, a teammate's, not "
                                                          "available, or the turn is over"}));

    Json later = draftDeclaring(jax);
    // The same teammate hovers the same champion, but this time the click is a pick, and a ban
    // hover does not stand in its way.
    setDraftAction(later, 1, ahri, false, true);
    show(later);
    rig.advance(std::chrono::seconds(1));
    click(ahri, false);
    EXPECT_EQ(patches(draftPickActionPath), (std::vector<Json>{body(ahri, false)}));

    // Only the upcoming pick: a lock-in has no action to complete.
    show(state.session());
    rig.advance(std::chrono::seconds(1));
    // Calls the lock-in directly, past the click logic that would choose between hover and
    // lock-in. The count stays at 1, the hover sent before.
    ASSERT_TRUE(tovlin::test::runTask(model->champSelect().lockInChampion(ahri, false, 0.5)));
    EXPECT_EQ(patches(draftPickActionPath).size(), 1u);
}

TEST_F(DraftClicks, ThePickableSetDecidesOnlyWhenItIsKnown) {
    struct Case {
        const char* what;
        HttpAnswer answer;
        std::optional<std::set<std::int64_t>> stored;
        bool hovered;
    };
    // Ahri is 103. In the second case the new answer [24] beats the stored {103}, so she is
    // refused. In the last case the read fails and the stored {24} still rules her out; with
    // nothing stored, as in the third, the hover goes ahead.
    const std::vector<Case> cases{
        {"read and allowed", HttpAnswer::json("[103]"), std::nullopt, true},
        {"read and not allowed", HttpAnswer::json("[24]"), std::set<std::int64_t>{103}, false},
        {"unreadable, nothing known", HttpAnswer::json("{}", 500), std::nullopt, true},
        {"unreadable, the older set decides", HttpAnswer::json("{}", 500), std::set<std::int64_t>{24}, false},
    };
    for (const Case& c : cases) {
        show(draftDeclaring(jax));
        rig.advance(std::chrono::seconds(1));
        rig.client->route("GET", routes::pickable, c.answer);
        // Set after show(), so the sync can't overwrite the case's stored set.
        match().pickable.set(c.stored);
        // A hover in the case before leaves its state behind; each case has to start from idle.
        match().pickState.set(SelectState::of(SelectState::Kind::idle));
        rig.client->clearRequests();
        click(ahri, false);
        EXPECT_EQ(patches(draftPickActionPath).size(), c.hovered ? 1u : 0u) << c.what;
    }
}

TEST_F(DraftClicks, FailedReadsAndWritesEndInTheFailedStates) {
    tovlin::test::LogCapture logs;
    show(draftBanTurn(amumu));

    // First failure: the session can't be read, so the click ends before any write.
    rig.client->route("GET", routes::champSelectSession, HttpAnswer::json(R"({"message":"gone"})", 500));
    click(jax, true);
    EXPECT_EQ(match().banState.get(), SelectState::failedOn(amumu)) << "the champion on the action before";

    state.setSession(state.session());
    // The body is built when the request arrives, so it follows later changes to the state. With
    // reads working again, the next click gets as far as the PATCH, which is made to fail below.
    rig.client->route("GET", routes::champSelectSession, [this](const HttpRequestSeen&) {
        return HttpAnswer::json(QByteArray::fromStdString(state.session().dump()));
    });
    rig.client->route("PATCH", draftBanActionPath, HttpAnswer::json(R"({"message":"no"})", 500));
    // Both failures end in the same state, so without this reset the second check would pass on
    // the leftover of the first.
    match().banState.set(SelectState::of(SelectState::Kind::idle));
    click(jax, true);
    EXPECT_EQ(match().banState.get(), SelectState::failedOn(amumu));
    const auto lines = clickLines(logs);
    ASSERT_EQ(lines.size(), 2u);
    // Only the prefix is compared, because the text after it depends on the error.
    for (const std::string& line : lines) EXPECT_EQ(line.rfind("selecting Jax to ban failed: ", 0), 0u) << line;
}

TEST_F(DraftClicks, NothingReachesTheClientForAnImplausibleChampion) {
    show(draftBanTurn());
    // Zero, a negative id and one far too large are each tried as ban and as pick. No request at
    // all may go out, not even a read.
    for (const std::int64_t id : {std::int64_t{0}, std::int64_t{-5}, std::int64_t{100000}}) {
        rig.client->clearRequests();
        click(id, true);
        click(id, false);
        EXPECT_TRUE(rig.client->requests().empty()) << id;
    }
}

TEST_F(DraftClicks, AClickWhileOneIsInFlightIsDropped) {
    show(draftDeclaring(jax));
    rig.advance(std::chrono::seconds(1));
    // Zed (238) is in this answer too, so his missing PATCH can only come from the click still in
    // flight.
    HttpAnswer slow = HttpAnswer::json("[24,103,238]");
    slow.delayMs = 200;
    rig.client->route("GET", routes::pickable, slow);
    // A QCoro task starts running at the call and returns at its first suspension, here while the
    // delayed answer is awaited. That is why the state is already selecting on the next line. The
    // task has to be kept and finished below.
    QCoro::Task<> first = model->champSelect().clickDraftChampion(ahri, false, 0.5);
    EXPECT_EQ(match().pickState.get(), SelectState::of(SelectState::Kind::selecting));
    click(zed, false);
    ASSERT_TRUE(tovlin::test::runTask(std::move(first)));
    EXPECT_EQ(patches(draftPickActionPath), (std::vector<Json>{body(ahri, false)}));
}

}  // namespace
}  // namespace tovlin::model
