/*
 * Drives the champion-select side of the model against fake League client and OP.GG servers, and
 * checks the ARAM offer, picks from it, bench swaps, bench statistics and the teammates' seats.
 * Tests take a captured session, change a few JSON fields, decode it to a snapshot and call
 * champSelect(); they then read the current Match, the log and the requests the fakes recorded.
 * The loads are coroutines, so a test runs a task to its end or spins until a key, list or task
 * changes. The Match carries the shared state: offeredFor is the session id whose list was asked
 * for, benchAsked the champions already requested. resetMatch() swaps in a new Match, and work
 * begun earlier must leave the new one alone.
 */
#include "model_rig.h"

#include "foundation/http_transport.h"
#include "model/champ_select_seam.h"
#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "support/client_paths.h"
#include "support/coro_test.h"
#include "support/fake_client_state.h"
#include "support/fixtures.h"
#include "support/given_champions.h"
#include "support/log_capture.h"
#include "support/qt_print.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace tovlin::model {
namespace {

using json::Json;
using tovlin::test::FakeMcpServer;
using tovlin::test::HttpAnswer;
namespace routes = tovlin::test::routes;

const QByteArray subsetPath = "/lol-lobby-team-builder/champ-select/v1/subset-champion-list";
// Ends in the id of the action being patched, so the picks below are found here only while the
// player's pick action in the captured session has id 0.
const QByteArray pickPath = "/lol-champ-select/v1/session/actions/0";

// Reads a captured client message and returns the session itself: a capture that wraps it in an
// event has it under "data", another is the bare session. The open check is an EXPECT because
// GoogleTest's ASSERT macros need a function returning void.
Json capture(const char* name) {
    QFile file(tovlin::test::sharedDataPath(QStringLiteral("captures/lcu-champselect/") + QString::fromLatin1(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    Json j = Json::parse(file.readAll().toStdString());
    return j.contains("data") ? j["data"] : j;
}

// A real ARAM session with a bench (Alistar, 12) where the player (cell 0) holds Ahri (103)
// and a teammate (cell 1) Lee Sin (64); open: the subset offer of the timer's BAN_PICK phase
// with the player's pick still to make.
Json aramSession(bool open) {
    Json s = capture("lcu_champselect_session_custom3120_bench_finalization_2026_anonymized.json");
    s["myTeam"][0]["championId"] = 103;
    // Copied after the player's champion is set, so the two seats differ only in cellId and
    // championId.
    Json mate = s["myTeam"][0];
    mate["cellId"] = 1;
    mate["championId"] = 64;
    s["myTeam"].push_back(mate);
    // The flag moves several fields together. Open gives subset picks true, phase BAN_PICK and an
    // action in progress and not completed; closed gives false, FINALIZATION and a completed
    // action. A test that wants a single condition broken starts from the open session and changes
    // one field.
    s["allowSubsetChampionPicks"] = open;
    s["timer"]["phase"] = open ? "BAN_PICK" : "FINALIZATION";
    s["actions"][0][0]["championId"] = 0;
    s["actions"][0][0]["completed"] = !open;
    s["actions"][0][0]["isInProgress"] = open;
    return s;
}

// Must equal the id in the captured session: tests compare it with the key refreshOffers stores,
// and preset it so that pickOffered accepts the stored offer as belonging to this session.
const QString sessionId = QStringLiteral("07d79d06-52c3-45b8-b7df-7bba959f8b81");

// Fills only the three values these tests rank by; the rest keep their defaults.
league::PositionStats statsOf(std::int64_t tier, double winRate, std::int64_t games) {
    league::PositionStats s;
    s.tier = tier;
    s.winRate = winRate;
    s.games = games;
    return s;
}

// Lists the champion argument of each recorded tool call in the recorded order. Repeats stay in,
// so a test can see a champion asked twice, and a call without the argument shows up as an empty
// string.
std::vector<std::string> askedChampions(const FakeMcpServer& mcp) {
    std::vector<std::string> out;
    for (const auto& call : mcp.toolCalls()) {
        const Json& args = call.message["params"]["arguments"];
        out.push_back(args.value("champion", std::string()));
    }
    return out;
}

// Starts each test in champion select, in queue mode "aram", with a connected client and four
// known champions: 103, 64, 12 and 1. Tests for another mode, phase or connection change that one
// value afterwards.
class AramBench : public ::testing::Test {
protected:
    void SetUp() override {
        model = &rig.model();
        // These names reach the OP.GG calls in upper case, LeeSin as LEESIN, so the keys given to
        // answerBuilds must be written that way.
        test::giveChampions(*model, {{103, "Ahri"}, {64, "LeeSin"}, {12, "Alistar"}, {1, "Annie"}}, {.version = std::nullopt});
        test::phaseOf(*model).set(QStringLiteral("ChampSelect"));
        test::clientOf(*model) = rig.lcuClient();
        m().queueMode.set(QStringLiteral("aram"));
    }
    // Fetches the current Match at each call, so after resetMatch() it means the new one. A test
    // that has to watch the replaced Match keeps the pointer from heldMatch() instead.
    Match& m() { return test::editMatch(*model); }
    client::ChampSelectSnapshot snapshot(const Json& j) { return json::decode<client::ChampSelectSnapshot>(j); }
    // Every analysis answered with the real Ahri reply, those of `failing` keys with a tool error.
    void answerBuilds(std::set<std::string> failing = {}, int delayMs = 0) {
        const std::string text = tovlin::test::fixture(QStringLiteral("opgg/analysis_ahri_mid.txt")).toStdString();
        // The handler runs long after answerBuilds has returned, so it holds copies of the text,
        // the failing set and the delay rather than references.
        rig.mcp.onTool([text, failing, delayMs](const Json& message) {
            const std::string champion = message["params"]["arguments"].value("champion", std::string());
            const bool fail = failing.count(champion) > 0;
            // Repeats the id of the request, by which a JSON-RPC client pairs an answer with its
            // call; several calls can be open at once.
            HttpAnswer a = FakeMcpServer::toolText(message["id"].get<std::int64_t>(), fail ? "no data" : text, fail);
            a.delayMs = delayMs;
            return a;
        });
    }
    void waitForBench() {
        // Also true at once when no task was started, so a test that needs proof of a load must
        // check its results too. The ASSERT leaves only this helper: on a timeout the calling test
        // is marked failed but goes on.
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return !m().benchTask.task().isRunning(); }));
    }

    // Declared before state, which is built from *rig.client; members are constructed in this
    // order and destroyed in reverse.
    test::ModelRig rig;
    tovlin::test::FakeClientState state{*rig.client};
    TovlinModel* model = nullptr;
};

// ---- The offered champions ----

TEST_F(AramBench, OfferedChampionsOnlyWhileTheOfferIsOpen) {
    m().offered.set({1, 12, 103});
    // Chosen so that tier and win rate disagree: 1 has the best win rate, 0.60, but tier 2 puts it
    // last. 103 and 12 share tier 1, so 0.55 goes before 0.50, which gives 103, 12, 1.
    m().benchStats.set({{12, statsOf(1, 0.50, 5000)}, {103, statsOf(1, 0.55, 5000)}, {1, statsOf(2, 0.60, 5000)}});
    EXPECT_TRUE(model->champSelect().offeredChampions().empty()) << "no session";

    struct Case {
        const char* what;
        std::function<void(Json&)> change;
        std::vector<std::int64_t> shown;
    };
    // Each case after the first breaks one condition of the open offer; the stored list and
    // statistics stay as they are, so an empty result comes from the session alone.
    const std::vector<Case> cases{
        {"open offer: tier, then win rate", [](Json&) {}, {103, 12, 1}},
        {"subset picks absent", [](Json& s) { s.erase("allowSubsetChampionPicks"); }, {}},
        {"subset picks false", [](Json& s) { s["allowSubsetChampionPicks"] = false; }, {}},
        {"another timer phase", [](Json& s) { s["timer"]["phase"] = "PLANNING"; }, {}},
        {"the player's champion is locked",
         [](Json& s) {
             s["actions"][0][0]["championId"] = 103;
             s["actions"][0][0]["completed"] = true;
         },
         {}},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so no change carries over to the next.
        Json s = aramSession(true);
        c.change(s);
        m().session.set(snapshot(s));
        EXPECT_EQ(model->champSelect().offeredChampions(), c.shown) << c.what;
    }
}

// ---- Offer loads, once per session ----

TEST_F(AramBench, OffersAreAskedOncePerSessionAndAgainAfterAFailure) {
    rig.answer(subsetPath, "null");
    const client::ChampSelectSnapshot open = snapshot(aramSession(true));
    const std::shared_ptr<Match> match = test::heldMatch(*model);

    model->champSelect().refreshOffers(match, open);
    // Checked before any event is processed: the key is set when the load starts, not when it
    // ends, which keeps a sync arriving in between from sending a second request.
    EXPECT_EQ(m().offeredFor, sessionId);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !m().offeredFor; })) << "a null list clears the key";
    EXPECT_EQ(rig.requestsTo(subsetPath), 1);

    // Only 103 and 12 survive, in the order of the reply: 0, 100000 and -4 are dropped as invalid
    // ids.
    rig.answer(subsetPath, "[0, 103, 100000, 12, -4]");
    model->champSelect().refreshOffers(match, open);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !m().offered->empty(); }));
    EXPECT_EQ(m().offered.get(), (std::vector<std::int64_t>{103, 12}));
    EXPECT_EQ(m().offeredFor, sessionId);
    model->champSelect().refreshOffers(match, open);
    // Gives a wrongly started request time to arrive before the count is read.
    tovlin::test::drainEvents();
    EXPECT_EQ(rig.requestsTo(subsetPath), 2) << "the same session is not asked again";

    // Both ids are invalid, so the filtered list is empty. That counts as no answer: the key is
    // cleared for another try, and the list from the earlier session is not overwritten.
    rig.answer(subsetPath, "[0, 100000]");
    Json next = aramSession(true);
    next["id"] = "next-session";
    model->champSelect().refreshOffers(match, snapshot(next));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !m().offeredFor; })) << "no valid id: asked again later";
    EXPECT_EQ(m().offered.get(), (std::vector<std::int64_t>{103, 12})) << "the earlier offer stays";
    EXPECT_EQ(rig.requestsTo(subsetPath), 3);
}

// The client without an offer list answers 404: the syncs of that session do not ask again;
// a new session does.
TEST_F(AramBench, A404OfferIsNotAskedAgainWithinItsSession) {
    rig.answer(subsetPath, R"({"errorCode":"RPC_ERROR","httpStatus":404})", 404);
    const client::ChampSelectSnapshot open = snapshot(aramSession(true));
    const std::shared_ptr<Match> match = test::heldMatch(*model);
    m().offeredFor = sessionId;  // as the sync marks the load it starts
    // Runs the load itself instead of refreshOffers, so the test can wait for its end; the key
    // would not show it, since after a 404 it stays as it was.
    ASSERT_TRUE(tovlin::test::runTask(model->champSelect().loadOffered(rig.lcuClient(), match)));
    EXPECT_EQ(m().offeredFor, sessionId) << "the 404 stands for the session";
    for (int sync = 0; sync < 5; ++sync) model->champSelect().refreshOffers(match, open);
    tovlin::test::drainEvents();
    EXPECT_EQ(rig.requestsTo(subsetPath), 1);
    EXPECT_TRUE(m().offered->empty());

    // The new id differs from the kept key, which is what allows the second request, though the
    // answer is still 404.
    Json next = aramSession(true);
    next["id"] = "next-session";
    model->champSelect().refreshOffers(match, snapshot(next));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return rig.requestsTo(subsetPath) == 2; }));
}

// Checks that refreshOffers backs out before it marks the session. A key set without a load would
// block the real one once the offer opens.
TEST_F(AramBench, OffersAreNotAskedOutsideAnOpenOffer) {
    struct Case {
        const char* what;
        std::function<void(Json&)> change;
        bool connected;
    };
    const std::vector<Case> cases{
        {"timer phase FINALIZATION", [](Json& s) { s["timer"]["phase"] = "FINALIZATION"; }, true},
        {"no subset picks", [](Json& s) { s["allowSubsetChampionPicks"] = false; }, true},
        {"no client", [](Json&) {}, false},
    };
    for (const Case& c : cases) {
        Json s = aramSession(true);
        c.change(s);
        if (!c.connected) test::clientOf(*model).reset();
        model->champSelect().refreshOffers(test::heldMatch(*model), snapshot(s));
        EXPECT_EQ(m().offeredFor, std::nullopt) << c.what;
        // Reconnects after the case without a client, so the next one would not pass merely for
        // lack of a connection.
        test::clientOf(*model) = rig.lcuClient();
    }
    tovlin::test::drainEvents();
    EXPECT_EQ(rig.requestsTo(subsetPath), 0);
}

TEST_F(AramBench, AnOfferLoadForAReplacedMatchWritesNothing) {
    // The two answers cover both writes a load can make: "[103]" would fill the list, "null" would
    // clear the key. Neither may happen once the Match has been replaced.
    for (const char* list : {"[103]", "null"}) {
        rig.answer(subsetPath, list);
        // Holding the pointer keeps the old Match alive past resetMatch(), so it can still be
        // inspected.
        const std::shared_ptr<Match> old = test::heldMatch(*model);
        old->offeredFor = sessionId;
        model->resetMatch();
        ASSERT_TRUE(tovlin::test::runTask(model->champSelect().loadOffered(rig.lcuClient(), old)));
        EXPECT_TRUE(old->offered->empty()) << list;
        EXPECT_EQ(old->offeredFor, sessionId) << list;
        EXPECT_TRUE(m().offered->empty()) << list;
    }
}

// ---- Picking from the offer ----

TEST_F(AramBench, PicksAndLocksAnOfferedChampion) {
    tovlin::test::LogCapture log;
    state.setSession(aramSession(true));
    // The click reads the list again before it picks. Champion 1, in the stored list but not in
    // this one, is gone afterwards.
    rig.answer(subsetPath, "[0, 103, 12, 100000]");
    m().offeredFor = sessionId;
    m().offered.set({103, 12, 1});

    ASSERT_TRUE(tovlin::test::runTask(model->champSelect().pickOffered(103)));
    const auto patches = rig.client->requestsTo(pickPath);
    ASSERT_EQ(patches.size(), 1u);
    EXPECT_EQ(patches[0].method, "PATCH");
    // One PATCH both chooses and locks the champion: "completed" true is the lock.
    EXPECT_EQ(patches[0].body, R"({"championId":103,"completed":true})");
    EXPECT_EQ(m().offered.get(), (std::vector<std::int64_t>{103, 12})) << "the fresh list, valid ids only";
    EXPECT_EQ(m().offerPicking.get(), 103) << "kept after a pick";
    EXPECT_FALSE(m().offerFailed.get());
    EXPECT_TRUE(log.contains("picked and locked offered Ahri on a click"));
}

TEST_F(AramBench, APickFinishesInTheMatchItStartedIn) {
    state.setSession(aramSession(true));
    // Answering the list read is the moment between the start of the click and its PATCH, so
    // replacing the Match here hits the pick halfway.
    rig.client->route("GET", subsetPath, [&](const tovlin::test::HttpRequestSeen&) {
        model->resetMatch();  // a new champion select while the click runs
        return HttpAnswer::json("[103]");
    });
    const std::shared_ptr<Match> started = test::heldMatch(*model);
    started->offeredFor = sessionId;
    ASSERT_TRUE(tovlin::test::runTask(model->champSelect().pickOffered(103)));
    // The pick is still sent, and its results go to the Match the click began in; the new one
    // shows neither a pick nor an offer.
    EXPECT_EQ(rig.client->requestsTo(pickPath).size(), 1u);
    EXPECT_EQ(started->offerPicking.get(), 103);
    EXPECT_EQ(started->offered.get(), std::vector<std::int64_t>{103});
    EXPECT_NE(test::heldMatch(*model), started);
    EXPECT_EQ(m().offerPicking.get(), std::nullopt);
    EXPECT_TRUE(m().offered->empty());
}

TEST_F(AramBench, RefusedAndFailedPicks) {
    struct Case {
        const char* what;
        std::int64_t champion;
        std::optional<QString> offeredFor;
        QByteArray list;
        int listStatus;
        std::string line;
        std::vector<std::int64_t> offeredAfter;
    };
    const std::string refusal = " refused: not offered, already picked, or the offer is over";
    // Each case starts with the stored list {12}, so offeredAfter shows how far the click came. A
    // missing or foreign key leaves {12} although the fake would have offered 103; a fresh list
    // with valid ids replaces it with {103} even when the pick is then refused; a list without
    // valid ids or a failed read keeps {12}. An id unknown to the game data is logged as #777.
    const std::vector<Case> cases{
        {"the session changed", 103, QStringLiteral("earlier-session"), "[103]", 200, "picking offered Ahri" + refusal,
         {12}},
        {"no offer loaded", 103, std::nullopt, "[103]", 200, "picking offered Ahri" + refusal, {12}},
        {"not among the fresh offer", 12, sessionId, "[103]", 200, "picking offered Alistar" + refusal, {103}},
        {"an unknown champion", 777, sessionId, "[103]", 200, "picking offered #777" + refusal, {103}},
        {"a fresh list without valid ids", 12, sessionId, "[0, 100000]", 200, "picking offered Alistar" + refusal,
         {12}},
        {"the list read fails", 103, sessionId, R"({"message":"boom"})", 500,
         "picking offered Ahri failed: League client HTTP 500: {\"message\":\"boom\"}", {12}},
    };
    state.setSession(aramSession(true));
    for (const Case& c : cases) {
        tovlin::test::LogCapture log;
        rig.client->clearRequests();
        rig.answer(subsetPath, c.list, c.listStatus);
        // The cases share one Match, so the key, list and both flags are set again each time;
        // otherwise offerFailed from one case would satisfy the next.
        m().offeredFor = c.offeredFor;
        m().offered.set({12});
        m().offerPicking.set(std::nullopt);
        m().offerFailed.set(false);
        ASSERT_TRUE(tovlin::test::runTask(model->champSelect().pickOffered(c.champion))) << c.what;
        EXPECT_TRUE(rig.client->requestsTo(pickPath).empty()) << c.what;
        EXPECT_EQ(m().offerPicking.get(), std::nullopt) << c.what;
        // A refusal raises the flag just as a failed read does. Bench swaps differ: there only a
        // failed request does.
        EXPECT_TRUE(m().offerFailed.get()) << c.what;
        EXPECT_EQ(m().offered.get(), c.offeredAfter) << c.what;
        EXPECT_EQ(test::ModelRig::modelLines(log), std::vector<std::string>{c.line}) << c.what;
        EXPECT_EQ(m().offeredFor, c.offeredFor) << c.what << ": a refusal keeps the key";
    }
}

TEST_F(AramBench, ClicksThatDoNothing) {
    struct Case {
        const char* what;
        std::function<void(TovlinModel&, Match&)> given;
    };
    const std::vector<Case> cases{
        {"outside champion select", [](TovlinModel& t, Match&) { test::phaseOf(t).set(QStringLiteral("InProgress")); }},
        {"another queue mode", [](TovlinModel&, Match& x) { x.queueMode.set(QStringLiteral("ranked")); }},
        {"mode not known", [](TovlinModel&, Match& x) { x.queueMode.set(std::nullopt); }},
        {"no client", [](TovlinModel& t, Match&) { test::clientOf(t).reset(); }},
        {"a pick and a swap in flight",
         [](TovlinModel&, Match& x) {
             // Both flags are set because the loop tries a pick and a swap. The value 1 is neither
             // of the clicked champions, 103 and 12, so a click that overwrote a flag would show.
             x.offerPicking.set(1);
             x.benchSwapping.set(1);
         }},
    };
    state.setSession(aramSession(false));
    for (const Case& c : cases) {
        tovlin::test::LogCapture log;
        rig.client->clearRequests();
        // Clears the flags of the previous case; phase, client and mode are then restored because
        // a case may have changed them.
        model->resetMatch();
        test::phaseOf(*model).set(QStringLiteral("ChampSelect"));
        test::clientOf(*model) = rig.lcuClient();
        m().queueMode.set(QStringLiteral("aram"));
        m().offeredFor = sessionId;
        c.given(*model, m());
        // Taken after the case has made its change, so the later comparison holds for set and
        // unset flags alike.
        const auto picking = m().offerPicking.get();
        const auto swapping = m().benchSwapping.get();
        ASSERT_TRUE(tovlin::test::runTask(model->champSelect().pickOffered(103))) << c.what;
        ASSERT_TRUE(tovlin::test::runTask(model->champSelect().swapWithBench(12))) << c.what;
        EXPECT_TRUE(rig.client->requests().empty()) << c.what;
        // Silence is the point: a refused click writes a log line, so an empty log shows that
        // these return before that stage.
        EXPECT_TRUE(test::ModelRig::modelLines(log).empty()) << c.what;
        EXPECT_EQ(m().offerPicking.get(), picking) << c.what;
        EXPECT_EQ(m().benchSwapping.get(), swapping) << c.what;
        EXPECT_FALSE(m().offerFailed.get() || m().benchSwapFailed.get()) << c.what;
    }
}

// ---- Bench swaps ----

TEST_F(AramBench, BenchSwaps) {
    struct Case {
        const char* what;
        bool offerOpen;
        std::int64_t champion;
        int sessionStatus;
        bool swapped;
        bool failed;
        std::string line;
    };
    // The refusals and the failure end differently: a refused swap leaves benchSwapFailed false
    // and logs why, while a failed session read sets it. The open-offer case asks for 12, which is
    // on the bench, so the offer alone is the cause.
    const std::vector<Case> cases{
        {"on the bench", false, 12, 200, true, false, "bench swap on a click"},
        {"not on the bench", false, 1, 200, false, false,
         "bench swap refused: not on the bench, or Mayhem's offer is open"},
        {"on the bench during an open offer", true, 12, 200, false, false,
         "bench swap refused: not on the bench, or Mayhem's offer is open"},
        {"the session read fails", false, 12, 503, false, true, "bench swap failed: League client HTTP 503: {}"},
    };
    for (const Case& c : cases) {
        tovlin::test::LogCapture log;
        rig.client->clearRequests();
        // Set anew for each case, which also undoes the first case's swap: there the fake gave the
        // player champion 12.
        state.setSession(aramSession(c.offerOpen));
        // Overrides the session route after setSession. It is used by the last case only, so no
        // later one meets the 503.
        if (c.sessionStatus != 200) rig.answer(routes::champSelectSession, "{}", c.sessionStatus);
        m().benchSwapFailed.set(false);
        ASSERT_TRUE(tovlin::test::runTask(model->champSelect().swapWithBench(c.champion))) << c.what;
        const auto posts = rig.client->requestsTo("/lol-champ-select/v1/session/bench/swap/12");
        EXPECT_EQ(posts.size(), c.swapped ? 1u : 0u) << c.what;
        if (c.swapped) {
            EXPECT_EQ(posts[0].method, "POST");
            EXPECT_EQ(state.session()["myTeam"][0]["championId"], 12) << "the client swapped";
        }
        // Cleared after a swap, a refusal and a failure alike; a leftover value would block the
        // next click.
        EXPECT_EQ(m().benchSwapping.get(), std::nullopt) << c.what;
        EXPECT_EQ(m().benchSwapFailed.get(), c.failed) << c.what;
        EXPECT_EQ(test::ModelRig::modelLines(log), std::vector<std::string>{c.line}) << c.what;
    }
}

// ---- Bench statistics ----

TEST_F(AramBench, EachCandidateIsAskedOncePerMatch) {
    answerBuilds({"LEESIN"});
    Json s = aramSession(false);
    s["benchChampions"].push_back(Json{{"championId", 64}});   // on the bench and a teammate's
    s["benchChampions"].push_back(Json{{"championId", 0}});    // never asked
    s["benchChampions"].push_back(Json{{"championId", 4242}});  // unknown to the game data
    m().offered.set({1});
    model->champSelect().updateBench(test::heldMatch(*model), snapshot(s));
    EXPECT_EQ(m().benchTask.task().name(), QStringLiteral("bench"));
    // Champion 1 comes from the offer, 12 from the captured bench, and 64 from both the bench and
    // the teammate but is held once. The set is filled before any answer arrives, which is why the
    // second call below adds nothing while the task runs.
    EXPECT_EQ(m().benchAsked, (std::set<std::int64_t>{1, 12, 64})) << "the player's own Ahri is not asked";

    model->champSelect().updateBench(test::heldMatch(*model), snapshot(s));  // while the task runs
    waitForBench();
    std::vector<std::string> asked = askedChampions(rig.mcp);
    // The calls overlap, so their order of arrival is not fixed.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"ALISTAR", "ANNIE", "LEESIN"}));
    for (const auto& call : rig.mcp.toolCalls())
        EXPECT_EQ(call.message["params"]["arguments"].value("game_mode", std::string()), "aram");
    ASSERT_EQ(m().benchStats->size(), 2u) << "the failed champion has no entry";
    ASSERT_TRUE(m().benchStats->count(1) && m().benchStats->count(12));
    EXPECT_GT(m().benchStats->at(12).games, 0);
    EXPECT_TRUE(m().benchTask.task().isEmpty()) << "cleared once the results are in";

    model->champSelect().updateBench(test::heldMatch(*model), snapshot(s));
    EXPECT_FALSE(m().benchTask.task().isRunning()) << "nothing left to ask, the failed one included";
    // LEESIN stays in benchAsked despite its error, so the failed champion is not retried within
    // this Match.
    EXPECT_EQ(rig.mcp.toolCalls().size(), 3u);

    Json later = s;
    // 103 was left out as the player's own champion; lying on the bench makes it a candidate, even
    // though myTeam still shows the player holding it.
    later["benchChampions"].push_back(Json{{"championId", 103}});  // the player's champion on the bench
    model->champSelect().updateBench(test::heldMatch(*model), snapshot(later));
    waitForBench();
    // The last call is the new one, since the three others were recorded earlier.
    EXPECT_EQ(askedChampions(rig.mcp).back(), "AHRI");
}

TEST_F(AramBench, BenchStatisticsOnlyInAram) {
    answerBuilds();
    // The session has a bench and a teammate to ask about, so the mode alone must stop the load,
    // before anything is marked as asked.
    m().queueMode.set(QStringLiteral("ranked"));
    model->champSelect().updateBench(test::heldMatch(*model), snapshot(aramSession(false)));
    EXPECT_TRUE(m().benchTask.task().isEmpty());
    EXPECT_TRUE(m().benchAsked.empty());
}

// Counts the OP.GG requests the program has open at once, at the transport.
struct OpenRequests {
    int running = 0;
    int most = 0;
};

// Wraps the real send and keeps the count around it. The peak is raised before the await, and the
// count goes down on the error path too, as a request that threw would otherwise be counted as
// open for good. The shared pointer is a by-value parameter, so it lives in the coroutine's frame
// until the send ends.
QCoro::Task<http::Reply> countedSend(std::shared_ptr<OpenRequests> open, http::Request request) {
    open->most = std::max(open->most, ++open->running);
    http::Reply reply;
    try {
        reply = co_await http::send(std::move(request));
    } catch (...) {
        --open->running;
        throw;
    }
    --open->running;
    co_return reply;
}

// Builds its own rig instead of using the fixture, whose SetUp calls rig.model() at once: here the
// counting client has to be in place before the model is first asked for.
TEST(AramBenchStatistics, AtMostEightCallsAtOnce) {
    test::ModelRig rig;
    auto open = std::make_shared<OpenRequests>();
    rig.opgg = std::make_unique<opgg::OPGGClient>(
        rig.mcp.url(), std::nullopt, [open](http::Request r) { return countedSend(open, std::move(r)); });
    TovlinModel& model = rig.model();
    std::vector<test::GivenChampion> champions;
    static const char* const names[] = {"Aatrox", "Annie", "Olaf", "Galio", "Fizz", "Urgot",
                                        "Leblanc", "Vladimir", "Kayle", "Sion", "Sivir", "Soraka"};
    std::vector<std::int64_t> offered;
    // Twelve candidates, ids 200 to 211, are more than the limit of eight, so four must wait for a
    // free place.
    for (int i = 0; i < 12; ++i) {
        champions.push_back({200 + i, names[i]});
        offered.push_back(200 + i);
    }
    test::giveChampions(model, champions, {.version = std::nullopt});
    const std::string text = tovlin::test::fixture(QStringLiteral("opgg/analysis_ahri_mid.txt")).toStdString();
    rig.mcp.onTool([text](const Json& message) {
        HttpAnswer a = FakeMcpServer::toolText(message["id"].get<std::int64_t>(), text);
        // Keeps each call open long enough for the others to start; with immediate answers the
        // peak might stay under eight.
        a.delayMs = 20;
        return a;
    });
    Match& m = test::editMatch(model);
    m.queueMode.set(QStringLiteral("aram"));
    m.offered.set(offered);
    Json s = aramSession(false);
    // Leaves the offer as the only source of known candidates. The teammate's 64 is not among the
    // champions given here, so it is not asked and the total stays at twelve.
    s["benchChampions"] = Json::array();
    model.champSelect().updateBench(test::heldMatch(model), json::decode<client::ChampSelectSnapshot>(s));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !m.benchTask.task().isRunning(); }));
    EXPECT_EQ(rig.mcp.toolCalls().size(), 12u);
    // Exact on purpose: more than eight would break the limit, fewer would mean the calls are not
    // sent side by side.
    EXPECT_EQ(open->most, 8);
    EXPECT_EQ(m.benchStats->size(), 12u);
}

TEST_F(AramBench, ResultsForAReplacedMatchAreDropped) {
    // The delay keeps the load running while the Match is replaced below.
    answerBuilds({}, 50);
    model->champSelect().updateBench(test::heldMatch(*model), snapshot(aramSession(false)));
    const std::shared_ptr<Match> old = test::heldMatch(*model);
    model->resetMatch();
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !old->benchTask.task().isRunning(); }));
    // The results are dropped altogether: the old Match does not get them, and the new one has
    // nothing marked as asked, so it can ask for itself.
    EXPECT_TRUE(old->benchStats->empty());
    EXPECT_TRUE(m().benchStats->empty());
    EXPECT_TRUE(m().benchAsked.empty());
}

TEST_F(AramBench, SyncsAskForTheOfferOnceAndEachBenchChampionOnce) {
    answerBuilds();
    state.setSession(aramSession(true));
    rig.answer(subsetPath, "[1, 12]");
    const auto sync = [&] {
        // On failure the ASSERT leaves only this lambda, not the test.
        ASSERT_TRUE(tovlin::test::runTask(model->champSelect().sync(test::heldMatch(*model), rig.lcuClient())));
    };
    sync();
    // Champion 1 is known through the offer alone, whose list arrives after the first sync has
    // started its load, so the following syncs are there to pick it up. 12 is in the offer and on
    // the bench and must still be asked once.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !m().offered->empty() && !m().benchTask.task().isRunning(); }));
    sync();
    sync();
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !m().benchTask.task().isRunning(); }));
    // Comes when the list and the statistics are in, to show that a finished load is not repeated
    // either.
    sync();
    EXPECT_EQ(rig.requestsTo(subsetPath), 1);
    std::map<std::string, int> calls;
    for (const std::string& champion : askedChampions(rig.mcp)) ++calls[champion];
    for (const char* champion : {"ALISTAR", "LEESIN", "ANNIE"}) EXPECT_EQ(calls[champion], 1) << champion;
    EXPECT_EQ(m().benchAsked, (std::set<std::int64_t>{1, 12, 64}));
    EXPECT_EQ(m().benchStats->size(), 3u);
    EXPECT_EQ(model->champSelect().offeredChampions().size(), 2u);
}

// ---- Seats ----

// A real draft (queue 400): the player is cell 3; cell 0 has locked Seraphine (147).
Json draftSession() { return capture("lcu_wamp_event_champselect_session_draft_banpick_2026.json"); }

TEST_F(AramBench, SeatsOfTheTeammates) {
    test::giveChampions(*model, {{147, "Seraphine"}, {32, "Amumu"}}, {.version = std::nullopt});
    Json s = draftSession();
    // Cell 1 has a hidden name, cell 2 an empty tag line, cell 4 is a bot without a position. The
    // edits go by index, so they must come before the list is reversed.
    s["myTeam"][1]["nameVisibilityType"] = "HIDDEN";
    s["myTeam"][2]["tagLine"] = "";
    s["myTeam"][4]["isHumanoid"] = true;
    s["myTeam"][4].erase("assignedPosition");
    for (Json& group : s["actions"])  // cell 1 hovers Amumu without locking it
        for (Json& action : group)
            if (action["actorCellId"] == 1 && action["type"] == "pick") action["championId"] = 32;
    // The expected seats are in cell order, so the reversed input shows that they are sorted and
    // not taken as they come.
    std::reverse(s["myTeam"].begin(), s["myTeam"].end());
    m().queueId.set(400);
    model->champSelect().updateSeats(test::heldMatch(*model), snapshot(s));

    using Seat = scouting::players::Seat;
    // Builds an expected seat; an empty optional leaves the field unset, which is not the same as
    // an empty string.
    const auto seat = [](std::optional<const char*> name, std::optional<const char*> tag, std::int64_t cell,
                         std::optional<std::int64_t> champion, const char* lane, bool bot) {
        Seat x;
        if (name) x.gameName = QString::fromUtf8(*name);
        if (tag) x.tagLine = QString::fromUtf8(*tag);
        x.ours = true;
        x.cell = cell;
        x.championId = champion;
        x.lane = QString::fromLatin1(lane);
        x.bot = bot;
        return x;
    };
    // Cell 3, the player, gets no seat. A name without a tag line is dropped whole, so cell 2 has
    // neither. Cell 1 only hovers Amumu, so it has no champion, unlike cell 0 with its lock. The
    // bot has no name, and its missing position becomes the lane "all".
    const std::vector<Seat> expected{
        seat("Lockkis", "EUW", 0, 147, "support", false),
        seat(std::nullopt, std::nullopt, 1, std::nullopt, "mid", false),
        seat(std::nullopt, std::nullopt, 2, std::nullopt, "jungle", false),
        seat(std::nullopt, std::nullopt, 4, std::nullopt, "all", true),
    };
    EXPECT_EQ(m().seats, expected);
    EXPECT_EQ(m().players->size(), 4u) << "the cards follow the seats";
}

TEST_F(AramBench, NoSeatsInTheQueuesWithoutScouting) {
    for (const std::optional<std::int64_t> queue : {std::optional<std::int64_t>(420), std::optional<std::int64_t>(1700),
                                                    std::optional<std::int64_t>(1710), std::optional<std::int64_t>()}) {
        // Fills seats and cards through a queue that has them first; without this the empty lists
        // below would prove nothing. The last case is a queue that is not known, printed as 0.
        m().queueId.set(400);
        model->champSelect().updateSeats(test::heldMatch(*model), snapshot(draftSession()));
        ASSERT_EQ(m().players->size(), 4u);
        m().queueId.set(queue);
        model->champSelect().updateSeats(test::heldMatch(*model), snapshot(draftSession()));
        EXPECT_TRUE(m().seats.empty()) << queue.value_or(0);
        EXPECT_TRUE(m().players->empty()) << queue.value_or(0) << ": the cards are rebuilt";
    }
}

}  // namespace
}  // namespace tovlin::model
