/*
 * Drives a guard through pairs of client state and game phase, and compares what it logs with the
 * begin and end calls it makes on the activity behind it. Repeated states must stay silent.
 */
#include "app/nap_guard.h"

#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovlin::app {
namespace {

struct Recorded final : ProcessActivity {
    // Points into the test's own vector, because the guard takes ownership of this object and the
    // test could not read a member.
    std::vector<std::string>* calls;
    explicit Recorded(std::vector<std::string>* c) : calls(c) {}
    void begin(Options o, const QString& reason) override {
        calls->push_back(std::string(o.latencyCritical ? "begin critical: " : "begin: ") + reason.toStdString());
    }
    void end() override { calls->push_back("end"); }
};

TEST(NapGuard, FollowsTheClientAndTheGame) {
    struct Step {
        bool client;
        const char* phase;
        std::vector<std::string> lines;  // log lines written by this step
        std::vector<std::string> calls;
    };
    // A change of latency shows as end followed by a new begin. In the Reconnect step the client
    // is gone but the phase is still in game, so the hold stays.
    const std::vector<Step> steps = {
        {false, "None", {}, {}},
        {true, "Lobby", {"app nap: held"}, {"begin: League client running"}},
        {true, "GameStart", {"app nap: held, latency critical (in game)"}, {"end", "begin critical: League client running"}},
        {true, "InProgress", {}, {}},
        {false, "Reconnect", {}, {}},
        {true, "EndOfGame", {"app nap: held"}, {"end", "begin: League client running"}},
        {true, "Lobby", {}, {}},
        {false, "None", {"app nap: released"}, {"end"}},
        {false, "", {}, {}},
    };
    // Declared before the guard, so it outlives the activity that writes to it.
    std::vector<std::string> calls;
    NapGuard guard(std::make_unique<Recorded>(&calls));
    for (const auto& s : steps) {
        tovlin::test::LogCapture log;
        calls.clear();
        guard.evaluate(s.client, QString::fromLatin1(s.phase));
        EXPECT_EQ(log.messages(), s.lines) << s.phase;
        EXPECT_EQ(calls, s.calls) << s.phase;
    }
}

TEST(NapGuard, ThisPlatformHasNothingToHold) {
    tovlin::test::LogCapture log;
    NapGuard guard;  // the platform's activity: a no-op here
    guard.evaluate(true, QStringLiteral("InProgress"));
    EXPECT_TRUE(guard.held() && guard.held()->latencyCritical);
    guard.evaluate(false, QString());
    EXPECT_FALSE(guard.held());
    EXPECT_EQ(log.messages(), (std::vector<std::string>{"app nap: held, latency critical (in game)", "app nap: released"}));
}

}  // namespace
}  // namespace tovlin::app
