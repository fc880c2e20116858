// The gameflow on its own, over the shared services bundle and a read interface of plain
// fields, with the League client stand-in: an accept waits for two fresh unanswered reads before
// it shows as failed, a failed accept can be clicked again, and only a preview stages an ended
// game.
#include "model/feature_services.h"
#include "model/gameflow.h"
#include "model/gameflow_reads.h"
#include "model/gameflow_seam.h"
#include "model/match.h"

#include "model/phase_groups.h"
#include "support/client_paths.h"
#include "support/coro_test.h"
#include "support/fake_league_client.h"
#include "support/log_capture.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tovlin::model::test {
namespace {

using tovlin::test::HttpAnswer;
namespace routes = tovlin::test::routes;

class GameflowStandIn final : public GameflowReads {
public:
    explicit GameflowStandIn(ChangeHub* hub) : current(hub) {}

    [[nodiscard]] const Match& match() const override { return current; }
    [[nodiscard]] bool clientRunning() const override { return true; }
    [[nodiscard]] Date now() const override { return Date{1000}; }
    [[nodiscard]] bool preview() const override { return inPreview; }

    QCoro::Task<client::ReadyCheck> readReadyCheck(client::LCUClient) override {
        ++reads;
        co_return answer;
    }
    bool takeFreshReadyCheck() override { return fresh; }
    void refetchReadyCheck() override { ++refetches; }
    void forgetInput() override { ++inputsForgotten; }

    Match current;
    bool inPreview = false;
    client::ReadyCheck answer;
    bool fresh = true;
    int reads = 0;
    int refetches = 0;
    int inputsForgotten = 0;
};

struct GameflowAlone : FeatureServices {
    GameflowAlone() : reads(&hub), feature(services(), reads) {}

    GameflowStandIn reads;
    Gameflow feature;
};

client::ReadyCheck readyCheckAnswered(const char* response) {
    client::ReadyCheck r;
    r.state = QStringLiteral("InProgress");
    r.playerResponse = QString::fromLatin1(response);
    return r;
}

TEST(GameflowAlone, AnAcceptFailsOnlyAfterTwoFreshUnansweredReads) {
    using State = ReadyCheckState;
    struct Read {
        const char* response;
        bool fresh;
        std::optional<State> shown;
    };
    struct Case {
        const char* name;
        // The accept was sent and waits for the client's answer.
        bool acceptSent;
        std::vector<Read> reads;
    };
    const std::vector<Case> cases = {
        {"two fresh unanswered reads", true, {{"None", true, State::accepting}, {"None", true, State::failed}}},
        // A value read again without a new event is not a second answer.
        {"kept values do not count",
         true,
         {{"None", true, State::accepting}, {"None", false, State::accepting}, {"None", false, State::accepting}}},
        {"answered after the first read", true, {{"None", true, State::accepting}, {"Accepted", true, State::accepted}}},
        {"no accept waits", false, {{"None", true, State::open}, {"None", true, State::open}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameflowAlone a;
        if (c.acceptSent) {
            GameflowSeam::readyCheck(a.feature).set(State::accepting);
            GameflowSeam::acceptPolls(a.feature) = 0;
        }
        for (const Read& r : c.reads) {
            a.reads.answer = readyCheckAnswered(r.response);
            a.reads.fresh = r.fresh;
            ASSERT_TRUE(tovlin::test::runTask(a.feature.readReadyCheck(client::LCUClient{})));
            EXPECT_EQ(a.feature.readyCheck(), r.shown) << r.response << (r.fresh ? " fresh" : " kept");
        }
    }
}

TEST(GameflowAlone, AnAcceptWaitsForTheClientAndAFailedOneCanBeClickedAgain) {
    GameflowAlone a;
    tovlin::test::FakeLeagueClient league;
    ASSERT_TRUE(league.start());
    a.client = client::LCUClient{league.port(), league.password(), client::LCUClient::leagueTimeout};
    league.route("GET", routes::readyCheck, HttpAnswer::json(R"({"state":"InProgress","playerResponse":"None"})"));
    league.route("POST", routes::readyCheck + "/accept", HttpAnswer::noContent());
    GameflowSeam::phase(a.feature).set(phases::readyCheck);
    GameflowSeam::readyCheck(a.feature).set(ReadyCheckState::open);

    // Sent: the state waits for the client's answer, which the ready check's next reads bring.
    ASSERT_TRUE(tovlin::test::runTask(a.feature.acceptMatch()));
    EXPECT_EQ(a.feature.readyCheck(), ReadyCheckState::accepting);
    EXPECT_EQ(GameflowSeam::acceptPolls(a.feature), 0);
    EXPECT_EQ(a.reads.refetches, 1);
    EXPECT_EQ(a.reads.inputsForgotten, 1);

    // A read that fails shows the accept as failed; the next click is taken again.
    GameflowSeam::readyCheck(a.feature).set(ReadyCheckState::open);
    league.route("GET", routes::readyCheck, HttpAnswer::json(R"({"message":"oops"})", 500));
    tovlin::test::LogCapture logs;
    for (int click = 1; click <= 2; ++click) {
        ASSERT_TRUE(tovlin::test::runTask(a.feature.acceptMatch()));
        EXPECT_EQ(a.feature.readyCheck(), ReadyCheckState::failed) << click;
    }
    EXPECT_EQ(logs.startingWith("accepting the match").size(), 2u);
    EXPECT_EQ(a.reads.refetches, 1);

    // Outside the ready check a click does nothing.
    GameflowSeam::phase(a.feature).set(phases::champSelect);
    const std::size_t asked = league.requests().size();
    ASSERT_TRUE(tovlin::test::runTask(a.feature.acceptMatch()));
    EXPECT_EQ(league.requests().size(), asked);
    EXPECT_EQ(a.feature.readyCheck(), ReadyCheckState::failed);
}

TEST(GameflowAlone, OnlyAPreviewStagesAnEndedGame) {
    const GameEnd end{42, 420, std::nullopt};
    for (const bool preview : {false, true}) {
        GameflowAlone a;
        a.reads.inPreview = preview;
        a.feature.stageGameEnd(end);
        EXPECT_EQ(a.feature.gameEnd(), preview ? std::optional<GameEnd>(end) : std::nullopt) << preview;
    }
}

}  // namespace
}  // namespace tovlin::model::test
