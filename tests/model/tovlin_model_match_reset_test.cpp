/*
 * Covers what happens around the start and the end of a match: a reset that replaces the match
 * object, stopping coach downloads, keeping league points, refreshing lane tables and answering
 * the ready check. Work under way is held up by hour-long sleeps on the rig's clock or by delayed
 * answers, so the tests can change the model in the middle of it. Accepting reads the ready check
 * first, sends the accept if it is still open, and then leaves it to later reads to confirm it or
 * to give up after two without an answer. The table tests build a new rig for each case wherever
 * requests or stored rows are counted.
 */
#include "model_rig.h"

#include "model/champ_select_seam.h"
#include "model/client_connection_seam.h"
#include "model/coach_seam.h"
#include "model/gameflow_seam.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "model/static_data.h"
#include "model/stored_games_seam.h"
#include "support/client_paths.h"
#include "support/coro_test.h"
#include "support/fixtures.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using State = ReadyCheckState;
namespace routes = tovlin::test::routes;

const QByteArray acceptPath = "/lol-matchmaking/v1/ready-check/accept";

// The two texts go into the JSON as they are, so they must not hold quotes or backslashes.
QByteArray matchResetReadyCheckJson(const char* state, const char* response, double timer = 8.0) {
    return QByteArray("{\"state\":\"") + state + "\",\"playerResponse\":\"" + response +
           "\",\"timer\":" + QByteArray::number(timer) + ",\"declinerIds\":[]}";
}

client::Profile::Rank matchResetRank(const char* tier, const char* division, std::int64_t lp) {
    // Without games won and lost: the lp table keeps none.
    return client::Profile::Rank{QString::fromLatin1(tier), QString::fromLatin1(division), lp, 0, 0};
}

// Builds a profile and shares its name with test::profileOf, which reaches the model's own; the
// calls below nest the two. Without a puuid the profile is there but names no account.
client::Profile profileOf(std::optional<QString> puuid) {
    client::Profile p;
    p.name = QStringLiteral("Tester#EUW");
    p.puuid = std::move(puuid);
    p.rank = matchResetRank("GOLD", "II", 40);
    p.flex = matchResetRank("SILVER", "I", 75);
    return p;
}

// A model in "ReadyCheck" with a client connection and the ready check shown as `shown`.
TovlinModel& inReadyCheck(test::ModelRig& rig, std::optional<State> shown) {
    TovlinModel& m = rig.model();
    test::clientOf(m) = rig.lcuClient();
    test::phaseOf(m).set(phases::readyCheck);
    test::readyCheckOf(m).set(shown);
    return m;
}

TEST(ResetMatch, InstallsAFreshMatchAndStopsTheOldOne) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    // This second owner keeps the old match alive after the reset, so that its clean-up can be
    // looked at.
    const std::shared_ptr<Match> old = test::heldMatch(m);
    // One seat is put in, since an empty list could not show that the reset cleared it.
    old->seats.push_back({});
    bool cancelled = false;
    old->buildTask.replace(TaskHandle::start(QStringLiteral("build"), [&](TaskContext c) -> QCoro::Task<> {
        // The sleep ends early when its token is cancelled, and alive() is false from then on.
        // Without a cancel the flag would not be set and the wait below would fail.
        co_await sleepFor(std::chrono::hours(1), c.token(), rig.clock);
        cancelled = !c.alive();
    }));
    // The manual step and the draft search are kept outside the match object, so a new match alone
    // would not clear them.
    m.navigation().setManualStep(view::Step::build);
    m.champSelect().setDraftSearch(true, QStringLiteral("ah"));

    m.resetMatch();
    // The cancelled task finishes in the event loop, not inside resetMatch(), so the test has to
    // wait. It also must not leave while the task can still write to the local flag.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return cancelled; }));
    EXPECT_NE(test::heldMatch(m), old);
    EXPECT_TRUE(old->seats.empty());
    EXPECT_FALSE(m.navigation().manualStep().has_value());
    EXPECT_TRUE(m.champSelect().draftSearch().empty());

    // Even an untouched match is replaced by a new object.
    const std::shared_ptr<Match> second = test::heldMatch(m);
    // Two resets in a row give two different objects, so a pointer comparison tells whether a
    // match has been reset.
    m.resetMatch();
    EXPECT_NE(test::heldMatch(m), second);
}

// The fetched keys record which downloads need not be made again. Stopping takes back the key of a
// download that was cut short, so that it can be made later, and keeps the key of one that had
// ended.
TEST(StopCoachWork, ForgetsOnlyAnUnfinishedDownload) {
    struct Case {
        const char* name;
        bool finished;
        bool keyKept;
    };
    for (const Case& c : {Case{"running", false, false}, Case{"finished", true, true}}) {
        SCOPED_TRACE(c.name);
        test::ModelRig rig;
        TovlinModel& m = rig.model();
        CoachFetch fetch;
        fetch.position = QStringLiteral("mid");
        // A fetch that has an end counts as finished; without one it counts as running.
        if (c.finished) fetch.end = CoachFetch::End{};
        test::CoachSeam::fetch(m.coach()).set(fetch);
        test::CoachSeam::fetched(m.coach()).insert(m.coach().coachFetchKey(QStringLiteral("mid")));
        // The second key belongs to another position and has to stay in both cases.
        test::CoachSeam::fetched(m.coach()).insert(m.coach().coachFetchKey(QStringLiteral("top")));
        test::CoachSeam::pending(m.coach()) = QStringLiteral("mid");
        test::CoachSeam::fetchTask(m.coach()).replace(TaskHandle::start(QStringLiteral("coach-fetch"), [&](TaskContext t) -> QCoro::Task<> {
            // Keeps the task in its slot until stopWork() cancels it.
            co_await sleepFor(std::chrono::hours(1), t.token(), rig.clock);
        }));

        m.coach().stopWork();
        EXPECT_EQ(m.coach().fetched().count(m.coach().coachFetchKey(QStringLiteral("mid"))), c.keyKept ? 1u : 0u);
        EXPECT_EQ(m.coach().fetched().count(m.coach().coachFetchKey(QStringLiteral("top"))), 1u);
        EXPECT_FALSE(m.coach().pending().has_value());
        EXPECT_FALSE(m.coach().fetchTask().task().isEmpty());  // the slot keeps the cancelled task
        EXPECT_TRUE(m.coach().fetchTask().task().isCancelled());
    }
}

// With an empty task slot there is nothing to cancel, and stopping leaves the slot empty.
TEST(StopCoachWork, WithoutADownloadOnlyClearsThePending) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    test::CoachSeam::pending(m.coach()) = QStringLiteral("top");
    m.coach().stopWork();
    EXPECT_FALSE(m.coach().pending().has_value());
    EXPECT_TRUE(m.coach().fetchTask().task().isEmpty());
}

// Queues 420 and 440 are written, while 400, 450 and a game without a queue are not. The row goes
// to the puuid of the profile if it has one, otherwise to the stored account, and with neither of
// them nothing is written.
TEST(KeepLP, WritesRankedQueuesForTheKnownAccount) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> queue;
        std::optional<QString> puuid;           // of the profile; none: no profile
        std::optional<QString> storedAccount;
        std::optional<QString> writtenFor;      // none: nothing written, counter unchanged
    };
    const QString me = QStringLiteral("puuid-me");
    const QString kept = QStringLiteral("puuid-kept");
    const Case cases[] = {
        {"solo with profile", 420, me, kept, me},
        {"flex with profile", 440, me, std::nullopt, me},
        {"profile without puuid takes the stored account", 420, QString(), kept, kept},
        {"no profile takes the stored account", 440, std::nullopt, kept, kept},
        {"aram", 450, me, kept, std::nullopt},
        {"draft normal", 400, me, kept, std::nullopt},
        {"no queue", std::nullopt, me, kept, std::nullopt},
        {"no account at all", 420, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ModelRig rig;
        TovlinModel& m = rig.model();
        // Three inputs are told apart: no puuid in the case means no profile, an empty one means a
        // profile without a puuid, and any other text is the profile's puuid.
        if (c.puuid) test::profileOf(m).set(profileOf(c.puuid->isEmpty() ? std::nullopt : c.puuid));
        test::StoredGamesSeam::account(m.storedGames()).set(c.storedAccount);

        m.storedGames().keepLP(GameEnd{7001, c.queue, matchResetRank("GOLD", "II", 40)}, std::nullopt);
        // The writer works in the background, so the store is read after it has finished.
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return !m.storedGames().writer().writing(); }));
        EXPECT_EQ(m.storedGames().lpKept(), c.writtenFor ? 1 : 0);
        // Both accounts are checked, so a row written for the wrong one is noticed too. In the
        // first case the profile's account gets the row and the stored account stays empty.
        for (const QString& account : {me, kept}) {
            const auto rows = rig.store->lpHistory(account);
            // An optional without a value equals no account, so cases that write nothing take the
            // else branch for both.
            if (c.writtenFor == account) {
                ASSERT_EQ(rows.size(), 1u);
                EXPECT_EQ(rows[0].gameId, 7001);
                EXPECT_EQ(rows[0].queueId, *c.queue);
                EXPECT_EQ(rows[0].before, matchResetRank("GOLD", "II", 40));
                // The rank after the game was not known in this call, so the row has a rank before
                // and none after.
                EXPECT_FALSE(rows[0].after.has_value());
            } else {
                EXPECT_TRUE(rows.empty());
            }
        }
    }
}

// The same game is kept twice, first without and then with the rank after it. The second write
// fills in the row of the first: 40 points before and 58 after, in one row. The counter still
// reaches 2, as it counts writes and not rows.
TEST(KeepLP, TheSecondWriteCompletesTheRow) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    test::profileOf(m).set(profileOf(QStringLiteral("p1")));
    const GameEnd end{7001, 420, matchResetRank("GOLD", "II", 40)};
    m.storedGames().keepLP(end, std::nullopt);
    m.storedGames().keepLP(end, matchResetRank("GOLD", "II", 58));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !m.storedGames().writer().writing(); }));
    const auto rows = rig.store->lpHistory(QStringLiteral("p1"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].before, matchResetRank("GOLD", "II", 40));
    EXPECT_EQ(rows[0].after, matchResetRank("GOLD", "II", 58));
    EXPECT_EQ(m.storedGames().lpKept(), 2);
}

// The counter goes up for a ranked game of a known account even when there is no store to hold the
// row.
TEST(KeepLP, WithoutAStoreOnlyCounts) {
    test::ModelRig rig({.withStore = false});
    TovlinModel& m = rig.model();
    test::profileOf(m).set(profileOf(QStringLiteral("p1")));
    m.storedGames().keepLP(GameEnd{7001, 420, std::nullopt}, std::nullopt);
    EXPECT_EQ(m.storedGames().lpKept(), 1);
}

TEST(RefreshLanes, TakesTheAnswerAndKeepsTheOldOnAFailure) {
    test::ModelRig rig;
    bool fail = false;
    rig.mcp.onTool([&](const json::Json& message) {
        const std::int64_t id = message["id"].get<std::int64_t>();
        // The handler looks at the flag on each call, so setting it later makes the same server
        // fail.
        if (fail) return tovlin::test::HttpAnswer{500, {}, "down", 0, false};
        const QByteArray meta = tovlin::test::fixture(QStringLiteral("opgg/lane_meta.txt"));
        return tovlin::test::FakeMcpServer::toolText(id, meta.toStdString());
    });
    TovlinModel& m = rig.model();
    ASSERT_TRUE(tovlin::test::runTask(m.staticData().refreshLanes()));
    ASSERT_EQ(m.staticData().lanes().size(), 5u);
    // This is a copy; a reference would be compared with itself after the second refresh.
    const opgg::LaneTables first = m.staticData().lanes();

    fail = true;
    rig.opgg->setPatch(QStringLiteral("15.12.1"));  // a new patch drops the kept answer
    ASSERT_TRUE(tovlin::test::runTask(m.staticData().refreshLanes()));
    // Two calls prove that the second refresh did reach the server, so the unchanged tables come
    // from the failure and not from a kept answer.
    EXPECT_EQ(rig.mcp.toolCalls().size(), 2u);
    EXPECT_EQ(m.staticData().lanes(), first);
}

// Maps the client's payload and the state shown so far to the state to show next. An accept
// without an answer stands one counted read: the count goes from 0 to 1 and still shows accepting,
// and the next read turns it into failed and clears the count. A ready check that was declined, is
// over, or lacks its state or response gives no state and clears the count as well.
TEST(ReadyCheckState, MapsThePayloadAndCountsPollsAfterAnAccept) {
    struct Case {
        const char* name;
        std::optional<const char*> state;
        std::optional<const char*> response;
        std::optional<State> shown;
        // No value means that no accept has been sent yet; 0 means that one was sent and no read
        // has been counted since.
        std::optional<int> polls;
        // When false, an unanswered payload leaves both the state and the count as they were.
        bool countPoll;
        std::optional<State> result;
        std::optional<int> pollsAfter;
    };
    const Case cases[] = {
        {"answered", "InProgress", "Accepted", State::accepting, 1, true, State::accepted, std::nullopt},
        {"first counted poll", "InProgress", "None", State::accepting, 0, true, State::accepting, 1},
        {"second counted poll", "InProgress", "None", State::accepting, 1, true, State::failed, std::nullopt},
        {"poll not counted", "InProgress", "None", State::accepting, 0, false, State::accepting, 0},
        {"accept not sent yet", "InProgress", "None", State::accepting, std::nullopt, true, State::accepting,
         std::nullopt},
        {"nothing shown yet", "InProgress", "None", std::nullopt, std::nullopt, true, State::open, std::nullopt},
        {"failed stays failed", "InProgress", "None", State::failed, std::nullopt, true, State::failed, std::nullopt},
        {"declined", "InProgress", "Declined", State::accepting, 0, true, std::nullopt, std::nullopt},
        {"over", "Invalid", "None", State::open, 1, true, std::nullopt, std::nullopt},
        {"no state", std::nullopt, "None", State::open, std::nullopt, true, std::nullopt, std::nullopt},
        {"no response", "InProgress", std::nullopt, State::open, 0, true, std::nullopt, std::nullopt},
    };
    // One rig serves all cases, because the shown state and the count are set anew for each.
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::readyCheckOf(m).set(c.shown);
        test::acceptPollsOf(m) = c.polls;
        client::ReadyCheck r;
        if (c.state) r.state = QString::fromLatin1(*c.state);
        if (c.response) r.playerResponse = QString::fromLatin1(*c.response);
        EXPECT_EQ(test::readyCheckStateOf(m, r, c.countPoll), c.result);
        EXPECT_EQ(test::acceptPollsOf(m), c.pollsAfter);
        // The mapping changes the count itself but not the shown state.
        EXPECT_EQ(m.gameflow().readyCheck(), c.shown);  // the caller stores the result
    }
}

// Goes once through the whole course: accept, two reads without an answer, failure, a second
// accept and the client's confirmation.
TEST(AcceptMatch, SendsOneAcceptAndFailsAfterTwoUnansweredReads) {
    test::ModelRig rig;
    rig.answer(routes::readyCheck, tovlin::test::fixture(QStringLiteral("model/ready_check_inprogress.json")));
    rig.client->route("POST", acceptPath, tovlin::test::HttpAnswer::noContent());
    TovlinModel& m = inReadyCheck(rig, State::open);
    tovlin::test::LogCapture logs;

    ASSERT_TRUE(tovlin::test::runTask(m.gameflow().acceptMatch()));
    ASSERT_EQ(rig.requestsTo(acceptPath), 1);
    EXPECT_TRUE(rig.client->requestsTo(acceptPath)[0].body.isEmpty());
    EXPECT_EQ(m.gameflow().readyCheck(), State::accepting);
    // The read that acceptMatch() makes before sending is not counted, so the count starts at 0
    // after the accept.
    EXPECT_EQ(test::acceptPollsOf(m), 0);
    EXPECT_EQ(m.navigation().lastInput(), Date{-1e18});
    EXPECT_EQ(logs.count("accepted the match on a click"), 1);

    // The client keeps reporting no answer: the first counted read keeps accepting, the second fails.
    ASSERT_TRUE(tovlin::test::runTask(m.gameflow().readReadyCheck(rig.lcuClient())));
    EXPECT_EQ(m.gameflow().readyCheck(), State::accepting);
    EXPECT_EQ(test::acceptPollsOf(m), 1);
    ASSERT_TRUE(tovlin::test::runTask(m.gameflow().readReadyCheck(rig.lcuClient())));
    EXPECT_EQ(m.gameflow().readyCheck(), State::failed);
    EXPECT_FALSE(test::acceptPollsOf(m).has_value());

    // Another click tries again.
    ASSERT_TRUE(tovlin::test::runTask(m.gameflow().acceptMatch()));
    EXPECT_EQ(rig.requestsTo(acceptPath), 2);
    EXPECT_EQ(m.gameflow().readyCheck(), State::accepting);

    // The client confirms.
    rig.answer(routes::readyCheck, matchResetReadyCheckJson("InProgress", "Accepted"));
    ASSERT_TRUE(tovlin::test::runTask(m.gameflow().readReadyCheck(rig.lcuClient())));
    EXPECT_EQ(m.gameflow().readyCheck(), State::accepted);
    EXPECT_FALSE(test::acceptPollsOf(m).has_value());
}

// The shown state is still open when the click comes, but the client knows better. The read before
// the accept finds this out, so nothing is sent and the state follows the payload: accepted if the
// player had accepted, none if the check was declined or is over.
TEST(AcceptMatch, AnAnsweredOrEndedReadyCheckIsRefused) {
    struct Case {
        const char* name;
        QByteArray payload;
        std::optional<State> after;
    };
    const Case cases[] = {
        {"accepted in the client itself", matchResetReadyCheckJson("InProgress", "Accepted"), State::accepted},
        {"declined by the player", matchResetReadyCheckJson("InProgress", "Declined"), std::nullopt},
        {"declined by someone", matchResetReadyCheckJson("Invalid", "None"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ModelRig rig;
        rig.answer(routes::readyCheck, c.payload);
        TovlinModel& m = inReadyCheck(rig, State::open);
        tovlin::test::LogCapture logs;
        ASSERT_TRUE(tovlin::test::runTask(m.gameflow().acceptMatch()));
        EXPECT_EQ(rig.requestsTo(acceptPath), 0);
        EXPECT_EQ(m.gameflow().readyCheck(), c.after);
        EXPECT_EQ(test::ModelRig::modelLines(logs),
                  std::vector<std::string>{"accepting the match refused: answered or over"});
    }
}

// Either of the two requests can fail, and both end in the failed state with one log line that has
// the HTTP status and the body.
TEST(AcceptMatch, AFailedReadOrAcceptShowsFailed) {
    struct Case {
        const char* name;
        tovlin::test::HttpAnswer read;
        tovlin::test::HttpAnswer accept;
        std::string line;
        // A refused accept was sent once; after a failed read none is sent.
        int accepts;
    };
    const Case cases[] = {
        {"accept refused", tovlin::test::HttpAnswer::json(matchResetReadyCheckJson("InProgress", "None")),
         tovlin::test::HttpAnswer::json(R"({"message":"busy"})", 500),
         R"(accepting the match failed: League client HTTP 500: {"message":"busy"})", 1},
        {"no ready check", tovlin::test::HttpAnswer::json(R"({"message":"none"})", 404),
         tovlin::test::HttpAnswer::noContent(),
         R"(accepting the match failed: League client HTTP 404: {"message":"none"})", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ModelRig rig;
        rig.client->route("GET", routes::readyCheck, c.read);
        rig.client->route("POST", acceptPath, c.accept);
        TovlinModel& m = inReadyCheck(rig, State::open);
        tovlin::test::LogCapture logs;
        ASSERT_TRUE(tovlin::test::runTask(m.gameflow().acceptMatch()));
        EXPECT_EQ(rig.requestsTo(acceptPath), c.accepts);
        EXPECT_EQ(m.gameflow().readyCheck(), State::failed);
        // No count is left behind, so a later unanswered read does not go on counting for an
        // accept that failed.
        EXPECT_FALSE(test::acceptPollsOf(m).has_value());
        EXPECT_EQ(test::ModelRig::modelLines(logs), std::vector<std::string>{c.line});
    }
}

// A click counts in the ready check phase, with a client and a check that is open or failed. The
// cases break one of these conditions at a time.
TEST(AcceptMatch, DoesNothingOutsideItsGuards) {
    struct Case {
        const char* name;
        QString phase;
        std::optional<State> shown;
        bool connected;
    };
    const Case cases[] = {
        {"already accepting", phases::readyCheck, State::accepting, true},
        {"already accepted", phases::readyCheck, State::accepted, true},
        {"no ready check", phases::readyCheck, std::nullopt, true},
        {"champion select", phases::champSelect, State::open, true},
        {"no client", phases::readyCheck, State::open, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ModelRig rig;
        // An open ready check is ready to be served, so a click that passed a guard would show up
        // as a request.
        rig.answer(routes::readyCheck, matchResetReadyCheckJson("InProgress", "None"));
        TovlinModel& m = inReadyCheck(rig, c.shown);
        // Replaces the phase that inReadyCheck() has just set, for the champion select case.
        test::phaseOf(m).set(c.phase);
        if (!c.connected) test::clientOf(m).reset();
        // A known input time is noted first, so the check below can tell that the ignored click
        // left it alone. After an accept that was sent, the test above finds it far in the past.
        m.navigation().noteInput(rig.now());
        tovlin::test::LogCapture logs;
        ASSERT_TRUE(tovlin::test::runTask(m.gameflow().acceptMatch()));
        EXPECT_TRUE(rig.client->requests().empty());
        EXPECT_EQ(m.gameflow().readyCheck(), c.shown);
        EXPECT_EQ(m.navigation().lastInput(), rig.now());
        EXPECT_TRUE(test::ModelRig::modelLines(logs).empty());
    }
}

// The first click has started its read but not sent the accept when the second one comes. The
// second must end without a request of its own, so both counts stay at 1.
TEST(AcceptMatch, TwoClicksSendOneAccept) {
    test::ModelRig rig;
    rig.answer(routes::readyCheck, matchResetReadyCheckJson("InProgress", "None"));
    rig.client->route("POST", acceptPath, tovlin::test::HttpAnswer::noContent());
    TovlinModel& m = inReadyCheck(rig, State::open);
    QCoro::Task<> first = m.gameflow().acceptMatch();  // waits for its read
    ASSERT_TRUE(tovlin::test::runTask(m.gameflow().acceptMatch()));
    ASSERT_TRUE(tovlin::test::runTask(std::move(first)));
    EXPECT_EQ(rig.requestsTo(routes::readyCheck), 1);
    EXPECT_EQ(rig.requestsTo(acceptPath), 1);
}

TEST(AcceptMatch, AStateMovedOnDuringTheReadIsLeftAlone) {
    test::ModelRig rig;
    rig.client->route("GET", routes::readyCheck, [](const tovlin::test::HttpRequestSeen&) {
        tovlin::test::HttpAnswer a = tovlin::test::HttpAnswer::json(matchResetReadyCheckJson("InProgress", "None"));
        // The delay leaves time for the phase change below while the click waits for its answer.
        a.delayMs = 50;
        return a;
    });
    rig.client->route("POST", acceptPath, tovlin::test::HttpAnswer::noContent());
    TovlinModel& m = inReadyCheck(rig, State::open);
    QCoro::Task<> click = m.gameflow().acceptMatch();
    m.phaseChanged(phases::champSelect);  // the phase left the ready check meanwhile
    // The answer still says that the check is open, so the click has to look at the model again
    // after the read: it sends no accept and does not bring back the ready check that the phase
    // change removed.
    ASSERT_TRUE(tovlin::test::runTask(std::move(click)));
    EXPECT_EQ(rig.requestsTo(acceptPath), 0);
    EXPECT_FALSE(m.gameflow().readyCheck().has_value());
}

// The click is waiting for its read when the model is destroyed. Its task has to end without using
// the model again, so the accept is not sent although the answer shows an open check.
TEST(AcceptMatch, AModelGoneDuringTheReadEndsTheClick) {
    test::ModelRig rig;
    rig.client->route("GET", routes::readyCheck, [](const tovlin::test::HttpRequestSeen&) {
        tovlin::test::HttpAnswer a = tovlin::test::HttpAnswer::json(matchResetReadyCheckJson("InProgress", "None"));
        a.delayMs = 50;
        return a;
    });
    rig.client->route("POST", acceptPath, tovlin::test::HttpAnswer::noContent());
    // The test owns the task, while the server and the client connection belong to the rig, so
    // both are still there when the task goes on.
    QCoro::Task<> click = inReadyCheck(rig, State::open).gameflow().acceptMatch();
    rig.dropModel();
    ASSERT_TRUE(tovlin::test::runTask(std::move(click)));
    EXPECT_EQ(rig.requestsTo(acceptPath), 0);
}

}  // namespace
}  // namespace tovlin::model
