/*
 * Checks how the model reads the honor ballot at the end of a game and sends an honor on a click.
 * The reading tests script the ballot route and drive a manual clock, because readBallot waits
 * between its tries. The click tests put one ballot in the match and another, possibly newer, in
 * the fake client state, since honorTeammate reads the client's ballot again before it sends
 * anything. Both paths store what they find in the match, where ballotAsked, honoring and
 * honorFailed tell how the attempt ended.
 */
#include "model_rig.h"

#include "model/champ_select_seam.h"
#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "support/coro_test.h"
#include "support/fake_client_state.h"
#include "support/log_capture.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using json::Json;

const QByteArray ballotPath = "/lol-honor-v2/v1/ballot";

// The third entry is a bot, so allies() holds two players: index 0 is p-1 and index 1 is p-2. One
// vote is there to spend.
const char* const threeAllies = R"({
  "eligibleAllies": [
    {"puuid": "p-1", "championId": 103, "championName": "Ahri", "botPlayer": false},
    {"puuid": "p-2", "championId": 64, "championName": "Lee Sin", "botPlayer": false},
    {"puuid": "bot", "championId": 1, "championName": "Annie", "botPlayer": true}
  ],
  "honoredPlayers": [],
  "votePool": {"votes": 1}
})";

// Runs the task and marks its end (the flag must outlive the task).
QCoro::Task<> ballotMarkingEnd(QCoro::Task<> task, bool& done) {
    co_await std::move(task);
    done = true;
}

// Starts in EndOfGame, the phase in which the ballot is read, with a client that the ballot read
// gets as an argument.
class HonorBallot : public ::testing::Test {
protected:
    void SetUp() override {
        model = &rig.model();
        test::clientOf(*model) = *model->connection().discover()();
        client = *model->connection().client();
        test::phaseOf(*model).set(QStringLiteral("EndOfGame"));
    }
    // The client answers the ballot reads in turn, the last answer for every later read.
    void answers(std::vector<QByteArray> replies) {
        // The counter sits behind a shared pointer because the handler outlives this call and a
        // plain lambda cannot change its own captures.
        rig.client->route("GET", ballotPath, [replies, n = std::make_shared<std::size_t>(0)](const tovlin::test::HttpRequestSeen&) {
            // The index stops at the last reply: with three replies, reads 3, 4 and 5 all get
            // index 2. The list must hold at least one reply.
            const QByteArray& reply = replies[std::min(*n, replies.size() - 1)];
            ++*n;
            return tovlin::test::HttpAnswer::json(reply);
        });
    }
    // Runs the ballot read, moving the clock a second whenever it waits.
    void readBallot(const std::function<void(int)>& betweenReads = {}) {
        bool done = false;
        auto task = ballotMarkingEnd(model->champSelect().readBallot(test::heldMatch(*model), client), done);
        // Allows five waits at most, so a read that never gives up fails the test at the last
        // check and does not loop for good.
        for (int read = 1; !done && read <= 5; ++read) {
            // A pending timer means the answer has arrived and the task waits for its next try, so
            // moving the clock now wakes it.
            ASSERT_TRUE(tovlin::test::spinUntil([&] { return done || rig.clock.pendingTimers() > 0; }));
            if (done) break;
            // Called before the clock moves, so a change made here is in place when the task
            // wakes.
            if (betweenReads) betweenReads(read);
            rig.advance(std::chrono::seconds(1));
        }
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return done; }));
    }
    test::ModelRig rig;
    tovlin::test::FakeClientState state{*rig.client};
    TovlinModel* model = nullptr;
    client::LCUClient client;
};

TEST_F(HonorBallot, ReadUntilTeammatesShowUp) {
    tovlin::test::LogCapture log;
    const auto start = rig.clock.now();
    // An empty ally list and a null ballot both count as not ready yet, and the third answer ends
    // the reading.
    answers({R"({"eligibleAllies":[]})", "null", threeAllies});
    readBallot();
    EXPECT_EQ(rig.requestsTo(ballotPath), 3);
    ASSERT_TRUE(model->current().ballot->has_value());
    EXPECT_EQ(model->current().ballot.get()->allies().size(), 2u);
    EXPECT_EQ(log.startingWith("honor ballot: ").size(), 1u);
    // Three reads have two waits between them, a second each. No wait follows the read that
    // succeeds.
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(rig.clock.now() - start), std::chrono::seconds(2));
}

TEST_F(HonorBallot, GivesUpAfterThreeReads) {
    // Set by hand, as whoever starts the read does. Giving up clears it, so a later tick may ask
    // again.
    test::editMatch(*model).ballotAsked = true;
    // A ballot with just a bot counts as one without teammates. The same reply serves all three
    // reads.
    answers({R"({"eligibleAllies":[{"puuid":"bot","botPlayer":true}]})"});
    readBallot();
    EXPECT_EQ(rig.requestsTo(ballotPath), 3);
    EXPECT_FALSE(model->current().ballot->has_value());
    EXPECT_FALSE(model->current().ballotAsked);
}

// A scripted end of game in which the client has no ballot: the core loop comes back every
// tick; a 404 is asked once until the end phases end.
TEST_F(HonorBallot, A404IsNotAskedAgainWhileTheGameEndLasts) {
    rig.client->route("GET", ballotPath, [](const tovlin::test::HttpRequestSeen&) {
        return tovlin::test::HttpAnswer::json(R"({"httpStatus":404,"message":"no ballot"})", 404);
    });
    for (int tick = 0; tick < 20; ++tick) {
        // Plays the part of the core loop, which starts no read while the flag is set. The 404
        // leaves it set, so tick 1 reads and the other 19 pass by.
        if (model->current().ballotAsked) continue;
        test::editMatch(*model).ballotAsked = true;
        readBallot();
    }
    EXPECT_EQ(rig.requestsTo(ballotPath), 1);
    EXPECT_FALSE(model->current().ballot->has_value());
    EXPECT_TRUE(model->current().ballotAsked);
    // The end phases left and came back: a new question.
    model->phaseChanged(QStringLiteral("WaitingForStats"));
    EXPECT_FALSE(model->current().ballotAsked);
}

TEST_F(HonorBallot, EndsWhenThePhaseMovesOn) {
    test::editMatch(*model).ballotAsked = true;
    answers({"null"});
    // The phase changes during the wait after read 1. The task finds Lobby when it wakes and ends
    // without a second read, and the flag stays set, unlike after giving up.
    readBallot([&](int) { test::phaseOf(*model).set(QStringLiteral("Lobby")); });
    EXPECT_EQ(rig.requestsTo(ballotPath), 1);
    EXPECT_FALSE(model->current().ballot->has_value());
    EXPECT_TRUE(model->current().ballotAsked);
}

TEST_F(HonorBallot, HonorsOnAClickAndReadsTheBallotAgain) {
    tovlin::test::LogCapture log;
    // The client's ballot; the next line gives the model the same one, so the click meets no
    // surprise.
    state.ballot = Json::parse(threeAllies);
    test::editMatch(*model).ballot.set(json::decode<client::Ballot>(state.ballot));
    ASSERT_TRUE(tovlin::test::runTask(model->champSelect().honorTeammate(1)));
    const auto honors = rig.client->requestsTo("/lol-honor/v1/honor");
    ASSERT_EQ(honors.size(), 1u);
    EXPECT_EQ(honors[0].body, R"({"honorType":"HEART","recipientPuuid":"p-2"})");
    // Kept by puuid and not by index, so the mark still fits after the ballot has been replaced.
    EXPECT_EQ(model->current().honoredHere.get(), std::set<QString>{QStringLiteral("p-2")});
    EXPECT_EQ(model->current().ballot.get()->honoredPlayers->size(), 1u) << "the ballot read after the honor";
    // Holds the index of the teammate while an honor is under way and is empty again once it ends.
    EXPECT_EQ(model->current().honoring.get(), std::nullopt);
    EXPECT_FALSE(model->current().honorFailed.get());
    EXPECT_TRUE(log.contains("honored a teammate on a click"));
}

TEST_F(HonorBallot, RefusedClicks) {
    struct Case {
        const char* what;
        const char* fresh;  // the client's ballot at the click
        // Whether the user is shown an error. In the first two cases the new ballot explains the
        // refusal itself: p-1 is honored, or the one vote is spent. In the last a vote is left but
        // p-1 is gone.
        bool failed;
    };
    const std::vector<Case> cases{
        {"already honored in the client",
         R"({"eligibleAllies":[{"puuid":"p-1"},{"puuid":"p-2"}],"honoredPlayers":[{"recipientPuuid":"p-1"}],"votePool":{"votes":2}})",
         false},
        {"every vote used",
         R"({"eligibleAllies":[{"puuid":"p-1"},{"puuid":"p-2"}],"honoredPlayers":[{"recipientPuuid":"p-2"}],"votePool":{"votes":1}})",
         false},
        {"no longer on the ballot while votes remain", R"({"eligibleAllies":[{"puuid":"p-2"}],"votePool":{"votes":1}})",
         true},
    };
    for (const Case& c : cases) {
        tovlin::test::LogCapture log;
        rig.client->clearRequests();
        state.ballot = Json::parse(c.fresh);
        // The model still shows the older ballot, on which index 0 is p-1 and can be clicked.
        test::editMatch(*model).ballot.set(json::decode<client::Ballot>(Json::parse(threeAllies)));
        ASSERT_TRUE(tovlin::test::runTask(model->champSelect().honorTeammate(0))) << c.what;
        EXPECT_TRUE(rig.client->requestsTo("/lol-honor/v1/honor").empty()) << c.what;
        EXPECT_EQ(model->current().honorFailed.get(), c.failed) << c.what;
        // Even a refused click leaves the client's newer ballot in the match.
        EXPECT_EQ(model->current().ballot.get(), json::decode<client::Ballot>(state.ballot)) << c.what;
        EXPECT_EQ(model->current().honoring.get(), std::nullopt) << c.what;
        EXPECT_TRUE(log.contains("honor refused: the teammate is not on the ballot, already honored, or no vote is left"))
            << c.what;
    }
}

TEST_F(HonorBallot, ClicksThatDoNothing) {
    state.ballot = Json::parse(threeAllies);
    test::editMatch(*model).ballot.set(json::decode<client::Ballot>(state.ballot));
    // Two allies make 0 and 1 the valid indexes. Index 2 would be the bot's place in the raw list,
    // so it shows that bots are dropped before counting.
    for (const int index : {-1, 2, 3}) {  // the bot is not among the allies
        ASSERT_TRUE(tovlin::test::runTask(model->champSelect().honorTeammate(index)));
    }
    // Stands for an honor already under way. The next click, though on a valid index, must neither
    // read the ballot nor replace the 0.
    test::editMatch(*model).honoring.set(0);
    ASSERT_TRUE(tovlin::test::runTask(model->champSelect().honorTeammate(1)));
    EXPECT_EQ(rig.requestsTo(ballotPath), 0);
    EXPECT_EQ(model->current().honoring.get(), 0);
}

TEST_F(HonorBallot, FailedHonorIsShown) {
    tovlin::test::LogCapture log;
    state.ballot = Json::parse(threeAllies);
    test::editMatch(*model).ballot.set(json::decode<client::Ballot>(state.ballot));
    rig.client->route("POST", "/lol-honor/v1/honor", tovlin::test::HttpAnswer::json(R"({"message":"x"})", 503));
    ASSERT_TRUE(tovlin::test::runTask(model->champSelect().honorTeammate(0)));
    EXPECT_TRUE(model->current().honorFailed.get());
    EXPECT_EQ(model->current().honoring.get(), std::nullopt);
    EXPECT_TRUE(log.contains("honor failed: HTTP 503"));
    // A teammate is marked as honored only after the client accepted, so the failed try leaves no
    // mark.
    EXPECT_TRUE(model->current().honoredHere->empty());
}

}  // namespace
}  // namespace tovlin::model
