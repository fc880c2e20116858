/*
 * Runs actOnSwap against a fake client and checks how a click on a position or pick-order offer is
 * carried out, refused, failed or dropped. The fixture puts the model into champion select and
 * connects it to the fake client. A test then chooses the session the client serves, clicks, and
 * looks at the POSTs sent, the log lines and the match's swapping and swapFailed flags. The offer
 * passed with the click is only what was known at that time; the session read afresh from the
 * client decides.
 */
#include "model_rig.h"

#include "model/champ_select_seam.h"
#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "support/client_paths.h"
#include "support/coro_test.h"
#include "support/draft_session.h"
#include "support/fake_client_state.h"
#include "support/fixtures.h"
#include "support/log_capture.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using Json = json::Json;
using tovlin::test::capturedDraftSession;
using SwapsKind = client::Swap::Kind;
using Verb = client::Swap::Verb;
using tovlin::test::HttpAnswer;
using tovlin::test::HttpRequestSeen;
namespace routes = tovlin::test::routes;

// The captured draft session carries position and pick-order offers.
void setOffer(Json& session, const char* list, std::int64_t id, const char* offerState) {
    // An id that is not in the list leaves the session as it was.
    for (Json& offer : session[list])
        if (offer["id"] == id) offer["state"] = offerState;
}

client::Swap swapOf(SwapsKind kind, std::int64_t id, const char* offerState) {
    return client::Swap{kind, id, 0, QString::fromLatin1(offerState)};
}

class Swaps : public ::testing::Test {
protected:
    // The phase and the client are both needed before a click can have any effect. The result of
    // discover() is run and dereferenced on the spot, so the fake client has to be found here.
    void SetUp() override {
        model = &rig.model();
        test::phaseOf(*model).set(QStringLiteral("ChampSelect"));
        test::clientOf(*model) = *model->connection().discover()();
    }
    Match& match() { return test::editMatch(*model); }
    // Runs the task to its end, so callers can read flags and requests straight afterwards.
    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this function,
    // not the calling test.
    void act(const client::Swap& swap, Verb verb) { ASSERT_TRUE(tovlin::test::runTask(model->champSelect().actOnSwap(swap, verb))); }
    // Keeps the POST paths in the order sent; the GET of the session is left out, so an empty list
    // means that no answer reached the client.
    std::vector<QByteArray> posts() const {
        std::vector<QByteArray> out;
        for (const HttpRequestSeen& r : rig.client->requests())
            if (r.method == "POST") out.push_back(r.path());
        return out;
    }
    // The space after "-swaps" picks out the messages about a click and skips request paths, where
    // a slash follows that word.
    static std::vector<std::string> swapLines(const tovlin::test::LogCapture& logs) {
        std::vector<std::string> out;
        for (const std::string& line : logs.messages())
            if (line.find("-swaps ") != std::string::npos) out.push_back(line);
        return out;
    }

    // The order of declaration matters: state is built on rig's client, so rig has to be
    // constructed before it and destroyed after it.
    test::ModelRig rig;
    tovlin::test::FakeClientState state{*rig.client};
    TovlinModel* model = nullptr;
};

TEST_F(Swaps, AnAnswerNeedsTheOfferInItsExpectedStateOnTheFreshSession) {
    struct Case {
        const char* what;
        const char* fresh;  // the offer's state when the click is carried out
        Verb verb;
        std::optional<QByteArray> post;
        std::string line;
    };
    // A request needs the offer to be AVAILABLE, while accept and decline need it RECEIVED. Any
    // other pairing here expects no POST and a line saying it was refused.
    const std::vector<Case> cases{
        {"request an available trade", "AVAILABLE", Verb::request, "/lol-champ-select/v1/session/position-swaps/4/request",
         "position-swaps request on a click"},
        {"a trade already requested", "SENT", Verb::request, std::nullopt,
         "position-swaps request refused: the client no longer offers it"},
        {"accept a received trade", "RECEIVED", Verb::accept, "/lol-champ-select/v1/session/position-swaps/4/accept",
         "position-swaps accept on a click"},
        {"accept a trade the teammate withdrew", "AVAILABLE", Verb::accept, std::nullopt,
         "position-swaps accept refused: the client no longer offers it"},
        {"decline a received trade", "RECEIVED", Verb::decline, "/lol-champ-select/v1/session/position-swaps/4/decline",
         "position-swaps decline on a click"},
    };
    for (const Case& c : cases) {
        tovlin::test::LogCapture logs;
        Json session = capturedDraftSession();
        setOffer(session, "positionSwaps", 4, c.fresh);
        state.setSession(session);
        // The client is shared by all cases, so earlier requests are cleared to leave only this
        // case's POST. The log capture is new in each round for the same reason.
        rig.client->clearRequests();
        // The click carries RECEIVED in every case, even where a request goes through because the
        // client says AVAILABLE. This shows that the state in the click does not decide.
        act(swapOf(SwapsKind::position, 4, "RECEIVED"), c.verb);
        EXPECT_EQ(posts(), c.post ? std::vector<QByteArray>{*c.post} : std::vector<QByteArray>{}) << c.what;
        EXPECT_EQ(swapLines(logs), std::vector<std::string>{c.line}) << c.what;
        EXPECT_FALSE(match().swapping.get()) << c.what;
        // A refusal does not count as a failure: the flag stays false in the refused cases too.
        EXPECT_FALSE(match().swapFailed.get()) << c.what;
    }
}

// The entry of offer 5 is not edited. Only the pick of cell 3 is marked as completed, and that has
// to be enough to stop the request.
TEST_F(Swaps, APickOrderOfferDroppedAfterAPickIsRefused) {
    Json session = capturedDraftSession();
    for (Json& group : session["actions"])
        for (Json& a : group)
            if (a["actorCellId"] == 3 && a["type"] == "pick") a["completed"] = true;
    state.setSession(session);
    act(swapOf(SwapsKind::pickOrder, 5, "AVAILABLE"), Verb::request);
    EXPECT_TRUE(posts().empty());
}

TEST_F(Swaps, FailuresAreKeptUntilTheNextAttempt) {
    tovlin::test::LogCapture logs;
    // The first attempt already fails at reading the session, before any POST.
    rig.client->route("GET", routes::champSelectSession, HttpAnswer::json(R"({"message":"down"})", 503));
    act(swapOf(SwapsKind::position, 4, "AVAILABLE"), Verb::request);
    EXPECT_TRUE(match().swapFailed.get());
    EXPECT_FALSE(match().swapping.get());

    state.setSession(capturedDraftSession());
    // Replaces the 503 answer. The session is taken from state at the time of each request, so the
    // read now succeeds and the next failure can only come from the POST.
    rig.client->route("GET", routes::champSelectSession, [this](const HttpRequestSeen&) {
        return HttpAnswer::json(QByteArray::fromStdString(state.session().dump()));
    });
    rig.client->route("POST", "/lol-champ-select/v1/session/position-swaps/4/request",
                      HttpAnswer::json(R"({"message":"no"})", 500));
    act(swapOf(SwapsKind::position, 4, "AVAILABLE"), Verb::request);
    EXPECT_TRUE(match().swapFailed.get());

    rig.client->route("POST", "/lol-champ-select/v1/session/position-swaps/4/request", HttpAnswer::noContent());
    act(swapOf(SwapsKind::position, 4, "AVAILABLE"), Verb::request);
    EXPECT_FALSE(match().swapFailed.get()) << "a new attempt clears it";

    const auto lines = swapLines(logs);
    ASSERT_EQ(lines.size(), 3u);
    // Only the start is compared, as the rest holds the error's own text; rfind with position 0
    // tests for a prefix.
    EXPECT_EQ(lines[0].rfind("position-swaps request failed: ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("position-swaps request failed: ", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2], "position-swaps request on a click");
}

TEST_F(Swaps, ASecondClickWhileOneIsInFlightIsDroppedAndOtherPhasesDoNothing) {
    state.setSession(capturedDraftSession());
    rig.client->route("GET", routes::champSelectSession, [this](const HttpRequestSeen&) {
        HttpAnswer a = HttpAnswer::json(QByteArray::fromStdString(state.session().dump()));
        // The delay keeps the first click waiting for the session long enough for the second to
        // arrive.
        a.delayMs = 200;
        return a;
    });
    // A QCoro task starts running when it is called, so swapping is already true before anything
    // is awaited. The task is kept and run to its end below.
    QCoro::Task<> first = model->champSelect().actOnSwap(swapOf(SwapsKind::position, 4, "AVAILABLE"), Verb::request);
    ASSERT_TRUE(match().swapping.get());
    // The second click is for the other kind of offer, so one running swap blocks both kinds.
    act(swapOf(SwapsKind::pickOrder, 5, "AVAILABLE"), Verb::request);
    ASSERT_TRUE(tovlin::test::runTask(std::move(first)));
    // A single read shows that the second click was dropped before it asked the client for
    // anything.
    EXPECT_EQ(rig.client->requestsTo(routes::champSelectSession).size(), 1u);
    EXPECT_EQ(posts(), (std::vector<QByteArray>{"/lol-champ-select/v1/session/position-swaps/4/request"}));

    rig.client->clearRequests();
    // Outside champion select not even the session is read, hence the check on all requests and
    // not just on POSTs.
    test::phaseOf(*model).set(QStringLiteral("InProgress"));
    act(swapOf(SwapsKind::position, 4, "AVAILABLE"), Verb::request);
    EXPECT_TRUE(rig.client->requests().empty());
}

}  // namespace
}  // namespace tovlin::model
