/*
 * Drives a snapshot sender on a fake clock and checks when it runs a round and what it passes on.
 * A round builds the view state and passes it on only if it differs from the last one. Setting an
 * observed value signals the hub, which wakes the sender; rounds keep 250 ms apart unless soon()
 * asks for one, and follow every 5 s when nothing happens. Advancing the clock, even by zero, lets
 * pending wake-ups run, so the tests set a value first and then move the clock. Counting builds
 * apart from lines tells a round that ran from one that sent something.
 */
#include "shell/protocol/snapshot_sender.h"

#include "support/coro_test.h"
#include "support/fake_clock.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovlin::shell {
namespace {

using std::chrono::milliseconds;
using tovlin::test::FakeClock;

// A model of one observed text, the sender over it, and the lines it sent.
struct SnapshotSenderRig {
    FakeClock clock;
    ChangeHub hub;
    Observed<std::string> phase{&hub, std::string("Lobby")};
    Observed<int> unseen{&hub, 0};  // changes that do not reach the tree
    std::vector<std::string> lines;
    // Counts every round, including those that send nothing.
    int builds = 0;
    // Declared after the clock, the hub and all that its callbacks use, so it is destroyed before
    // them. The callbacks hold `this`, so a rig must stay where it was made.
    SnapshotSender sender{clock, hub,
                          [this] {
                              ++builds;
                              view::ViewState state;
                              state.shell.phase = *phase;
                              return state;
                          },
                          [this](std::string line) { lines.push_back(std::move(line)); }};

    // Times are absolute, not steps: at(5000) after at(4999) moves 1 ms, and repeating the same
    // time moves none but still delivers what is pending. Within a test the times must not go
    // down.
    void at(int ms) {  // moves the clock to `ms` after the start
        const auto target = start + milliseconds(ms);
        clock.advance(std::chrono::duration_cast<milliseconds>(target - clock.now()));
    }
    Clock::TimePoint start = clock.now();
};

// The rig's model handed on in process: each tree that differs as records, no line made.
struct HandingSenderRig {
    FakeClock clock;
    ChangeHub hub;
    Observed<std::string> phase{&hub, std::string("Lobby")};
    Observed<int> unseen{&hub, 0};
    std::vector<std::string> handed;
    SnapshotSender sender{clock, hub,
                          [this] {
                              view::ViewState state;
                              state.shell.phase = *phase;
                              return state;
                          },
                          SnapshotSender::Hand([this](const view::ViewState& state) { handed.push_back(state.shell.phase); })};
};

TEST(SnapshotSender, HandsOnOnlyAChangedTreeAndEncodesNone) {
    HandingSenderRig rig;
    rig.sender.start();
    EXPECT_EQ(rig.handed, (std::vector<std::string>{"Lobby"})) << "the first tree always";
    rig.clock.advance(milliseconds(5000));
    rig.unseen.set(1);  // a change outside the tree
    rig.clock.advance(milliseconds(300));
    // Three rounds: the one at start, the one at 5000 ms, and the one woken by `unseen`.
    EXPECT_EQ(rig.sender.rounds(), 3);
    EXPECT_EQ(rig.handed.size(), 1u) << "an unchanged tree is not handed on";
    rig.phase.set("ChampSelect");
    rig.clock.advance(milliseconds(300));
    EXPECT_EQ(rig.sender.rounds(), 4);
    EXPECT_EQ(rig.handed, (std::vector<std::string>{"Lobby", "ChampSelect"})) << "a change once";
    EXPECT_EQ(rig.sender.handedOut(), 2);
    EXPECT_EQ(rig.sender.encoded(), 0) << "no line is made to compare";
}

TEST(SnapshotSender, TheLineSenderEncodesEachRoundToCompareIt) {
    SnapshotSenderRig rig;
    rig.sender.start();
    rig.at(10000);
    // Rounds at 0, 5000 and 10000 ms. Each one is encoded, as the text is what gets compared, but
    // only the first differs from what went before.
    EXPECT_EQ(rig.sender.rounds(), 3);
    EXPECT_EQ(rig.sender.encoded(), 3);
    EXPECT_EQ(rig.sender.handedOut(), 1);
    EXPECT_EQ(rig.lines.size(), 1u);
}

TEST(SnapshotSender, FirstRoundSendsThenOnlyTheFiveSecondRounds) {
    SnapshotSenderRig rig;
    rig.sender.start();
    ASSERT_EQ(rig.lines.size(), 1u) << "the first round runs at once";
    EXPECT_NE(rig.lines[0].find(R"("phase":"Lobby")"), std::string::npos);
    rig.at(4999);
    EXPECT_EQ(rig.builds, 1);
    rig.at(5000);
    EXPECT_EQ(rig.builds, 2);
    rig.at(20000);
    // Rounds at 0, 5, 10, 15 and 20 s.
    EXPECT_EQ(rig.builds, 5) << "a round every 5 s while nothing changes";
    EXPECT_EQ(rig.lines.size(), 1u) << "unchanged bytes are not sent";
}

TEST(SnapshotSender, ABurstOfChangesGivesAtMostTwoRounds) {
    SnapshotSenderRig rig;
    rig.sender.start();
    rig.at(1000);
    for (int i = 0; i < 10; ++i) {
        // Ten changes between 1000 and 1045 ms. The interval since the start round is long over,
        // so the first change may be answered at once; the rest share one round 250 ms later, well
        // before 1600.
        rig.phase.set("Phase " + std::to_string(i));
        rig.at(1000 + 5 * (i + 1));
    }
    rig.at(1600);
    // Less one for the round at start.
    EXPECT_LE(rig.builds - 1, 2);
    EXPECT_LE(rig.lines.size() - 1, 2u);
    EXPECT_NE(rig.lines.back().find(R"("phase":"Phase 9")"), std::string::npos) << "the last state is sent";
}

TEST(SnapshotSender, WakeUpsArePacedToTheInterval) {
    SnapshotSenderRig rig;
    rig.sender.start();
    rig.at(100);
    rig.phase.set("ChampSelect");  // during the wait: ends it, but the round waits for 250 ms
    rig.at(249);
    EXPECT_EQ(rig.builds, 1);
    rig.at(250);
    EXPECT_EQ(rig.builds, 2);
    ASSERT_EQ(rig.lines.size(), 2u);
    // A change long after the interval is answered at once.
    rig.at(3000);
    rig.phase.set("InProgress");
    // No time passes here. The next quiet round would be due at 5250 ms, so the third build can
    // only come from the change.
    rig.at(3000);
    EXPECT_EQ(rig.builds, 3);
    EXPECT_EQ(rig.lines.size(), 3u);
}

TEST(SnapshotSender, AChangeAfterTheIntervalIsAnsweredWithoutATimer) {
    SnapshotSenderRig rig;
    rig.sender.start();
    rig.at(1000);
    rig.phase.set("ChampSelect");
    // Delivers queued events without touching the clock, so a round that needed a timer would not
    // show up.
    QCoreApplication::sendPostedEvents();  // the hub's signal, the clock standing still
    EXPECT_EQ(rig.builds, 2);
    ASSERT_EQ(rig.lines.size(), 2u);
    EXPECT_NE(rig.lines.back().find(R"("phase":"ChampSelect")"), std::string::npos);
    // Within the interval the round still waits for it.
    rig.phase.set("InProgress");
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(rig.builds, 2);
    // 250 ms after the round at 1000.
    rig.at(1250);
    EXPECT_EQ(rig.builds, 3);
}

TEST(SnapshotSender, SoonRunsOneRoundInsideTheIntervalAndThePacingCountsFromIt) {
    SnapshotSenderRig rig;
    rig.sender.start();
    rig.at(20);
    rig.phase.set("ChampSelect");
    rig.sender.soon();
    rig.at(20);  // the hub's signal, then the next turn: the clock standing still
    EXPECT_EQ(rig.builds, 2) << "not waiting out the interval";
    ASSERT_EQ(rig.lines.size(), 2u);
    EXPECT_NE(rig.lines.back().find(R"("phase":"ChampSelect")"), std::string::npos);
    // The change's own wake-up adds no round; a later one waits 250 ms from the early round.
    rig.at(100);
    EXPECT_EQ(rig.builds, 2);
    rig.phase.set("InProgress");
    rig.at(269);
    EXPECT_EQ(rig.builds, 2);
    // The early round ran at 20 ms, so the next may run at 270, not at 250 as counted from the
    // start.
    rig.at(270);
    EXPECT_EQ(rig.builds, 3);
    // Several asks in one turn give one round.
    rig.at(400);
    rig.sender.soon();
    rig.sender.soon();
    // The paced wait would last until 520 ms, so this round is due to soon(), and the two calls
    // share it.
    rig.at(400);
    EXPECT_EQ(rig.builds, 4);
    // None once stopped.
    rig.sender.stop();
    rig.sender.soon();
    rig.at(10000);
    EXPECT_EQ(rig.builds, 4);
    EXPECT_EQ(rig.clock.pendingTimers(), 0u);
}

TEST(SnapshotSender, AChangeOutsideTheTreeRunsARoundAndSendsNothing) {
    SnapshotSenderRig rig;
    rig.sender.start();
    rig.at(1000);
    // The hub signals for any observed value, so the sender has to build the tree to find out that
    // nothing in it changed.
    rig.unseen.set(1);
    rig.at(1000);
    EXPECT_EQ(rig.builds, 2);
    EXPECT_EQ(rig.lines.size(), 1u);
}

TEST(SnapshotSender, StoppedWhileWaitingEndsWithoutAnotherRound) {
    SnapshotSenderRig rig;
    rig.sender.start();
    rig.at(100);
    rig.sender.stop();
    rig.phase.set("GameStart");
    // Long enough for four quiet rounds; neither the change nor the timer may start one after
    // stop().
    rig.at(20000);
    EXPECT_EQ(rig.builds, 1);
    EXPECT_EQ(rig.lines.size(), 1u);
    EXPECT_EQ(rig.clock.pendingTimers(), 0u);
}

TEST(SnapshotSender, ATimedDutyShortensTheWaitButNotBelowTheInterval) {
    FakeClock clock;
    ChangeHub hub;
    int builds = 0;
    // Time left until the duty, counted from now and read through a reference, so the test can
    // change it during a wait.
    Clock::Duration due{2000};
    SnapshotSender sender(
        clock, hub,
        [&] {
            ++builds;
            return view::ViewState{};
        },
        [](std::string) {}, SenderTiming{}, [&] {
            SnapshotSender::Duties d;
            d.nextDue = [&] { return due; };
            return d;
        }());
    sender.start();
    clock.advance(milliseconds(1999));
    EXPECT_EQ(builds, 1);
    // The wait under way was set from 2000 and still ends there. The next one sees -50 and is
    // raised to 250 ms, giving a round at 2250; without that lower bound an overdue duty would
    // start rounds back to back.
    due = Clock::Duration{-50};  // overdue from now on: the interval still holds
    clock.advance(milliseconds(1));
    EXPECT_EQ(builds, 2);
    clock.advance(milliseconds(249));
    EXPECT_EQ(builds, 2);
    clock.advance(milliseconds(1));
    EXPECT_EQ(builds, 3);
}

TEST(SnapshotSender, TheMediaLineGoesOutWhenItChangesBeforeTheSnapshot) {
    FakeClock clock;
    ChangeHub hub;
    Observed<MediaLine> media{&hub};
    Observed<std::string> phase{&hub, std::string("Lobby")};
    std::vector<std::string> out;  // both kinds, in the order written
    SnapshotSender sender(
        clock, hub,
        [&] {
            view::ViewState state;
            state.shell.phase = *phase;
            return state;
        },
        [&](std::string) { out.push_back("snapshot"); },
        SenderTiming{},
        [&] {
            SnapshotSender::Duties d;
            d.media = [&] { return *media; };
            d.sendMedia = [&](std::string line) { out.push_back(line); };
            return d;
        }());
    sender.start();
    EXPECT_EQ(out, std::vector<std::string>{"snapshot"}) << "the empty media line is not sent at first";
    const MediaLine one{{QStringLiteral("/v")}, {{QStringLiteral("0123456789abcdef0123456789abcdef"), QStringLiteral("/v/a.mp4")}}};
    // Both values change before the clock moves, so a single round handles them and the order of
    // the two lines can be checked.
    media.set(one);
    phase.set("InProgress");
    clock.advance(milliseconds(250));
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1], mediaLineText(one));
    EXPECT_EQ(out[2], "snapshot");
    phase.set("EndOfGame");  // the media line unchanged: not sent again
    clock.advance(milliseconds(250));
    // One more entry, the snapshot alone.
    EXPECT_EQ(out.size(), 4u);
    media.set(MediaLine{});  // back to empty: the empty line replaces the last one
    clock.advance(milliseconds(250));
    // The phase is unchanged, so only the media line is added. An empty line is sent now because
    // it differs from the last one sent, whereas at the start there was nothing to replace.
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[4], R"({"t":"media","folders":[],"files":{}})");
}

}  // namespace
}  // namespace tovlin::shell
