/*
 * Runs the coach's questions through the model, mostly against a runner that the test answers by
 * hand and at the end against a fake command line tool. sendCoachAsk adds a pending entry to
 * asks() and starts the runner, whose coroutine waits until the test replies. The test then spins
 * the event loop until that entry holds an answer or a failure. Entry ids count from 1 in each new
 * model, while the runner's calls are indexed from 0, so ask 1 is call 0.
 */
#include "model/coach_seam.h"
#include "model/gameflow_seam.h"
#include "model/stored_games_seam.h"
#include "model_rig.h"

#include "coach/claude_runner.h"
#include "coach/coach_failure.h"
#include "support/coro_test.h"
#include "support/fake_claude.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <memory>

namespace tovlin::model {
namespace {

// A runner the test answers by hand: each call waits until `reply` is set, then gives it.
struct HandRunner {
    // Shared between the calls list and the waiting coroutine, so whichever lets go last frees it.
    struct Call {
        QString question;
        QString facts;
        Completion done;
        std::optional<std::vector<QString>> paragraphs;  // none: fail
    };
    std::vector<std::shared_ptr<Call>> calls;

    // A call still waiting fails now, so no question's coroutine outlives the test waiting.
    ~HandRunner() {
        // An unanswered call has no paragraphs, so waking it makes wait throw. The tests declare
        // the runner after the rig, so this happens while the model still exists.
        for (const std::shared_ptr<Call>& call : calls)
            if (!call->done.isSet()) call->done.set();
    }

    void install(TovlinModel& m) {
        // The stored function keeps a pointer to this runner, so the runner must stay where it is
        // for as long as the model can ask.
        m.functions.askRunner = [this](QString question, QString facts, Lang) {
            auto call = std::make_shared<Call>();
            call->question = question;
            call->facts = facts;
            calls.push_back(call);
            return wait(call);
        };
    }
    // Static, with the call taken by value: the coroutine's frame owns its share of the call and
    // needs neither the lambda nor the runner once it is suspended.
    static QCoro::Task<std::pair<coach::Answer, coach::Usage>> wait(std::shared_ptr<Call> call) {
        co_await call->done;
        if (!call->paragraphs) throw coach::Failure(QStringLiteral("Claude Code: please sign in"));
        co_return std::pair<coach::Answer, coach::Usage>{coach::Answer{*call->paragraphs}, coach::Usage{120, 30}};
    }
    void answer(std::size_t i, std::optional<std::vector<QString>> paragraphs) {
        // The paragraphs go in before the completion is set, because the woken coroutine reads
        // them at once; none there means failure.
        calls.at(i)->paragraphs = std::move(paragraphs);
        calls.at(i)->done.set();
    }
};

// The chosen position matters to shownCoachAsks, which filters by it. The caller owns the runner
// and must keep it alive while the model is used.
TovlinModel& asking(test::ModelRig& rig, HandRunner& runner) {
    TovlinModel& m = rig.model();
    test::StoredGamesSeam::account(m.storedGames()).set(QStringLiteral("puuid-1"));
    m.coach().choosePosition(QStringLiteral("mid"));
    runner.install(m);
    return m;
}

// An id that is not in the list counts as unsettled, so waiting on a stopped or replaced question
// does not succeed.
bool settled(const TovlinModel& m, int id) {
    for (const CoachAsk& a : m.coach().asks())
        if (a.id == id) return a.answer || a.failure;
    return false;
}

TEST(CoachAsk, AQuestionRunsOneAtATimeAndIsAnswered) {
    test::ModelRig rig;
    HandRunner runner;
    TovlinModel& m = asking(rig, runner);
    // The spaces around the draft show that sending trims the text; sending without an argument
    // takes the question from the box and empties it.
    test::CoachSeam::askDraft(m.coach()).set(QStringLiteral("  Why do I lose mid?  "));
    m.coach().sendCoachAsk();
    ASSERT_EQ(m.coach().asks().size(), 1u);
    EXPECT_EQ(m.coach().asks().front().question, QStringLiteral("Why do I lose mid?"));
    EXPECT_EQ(m.coach().asks().front().id, 1);
    EXPECT_EQ(m.coach().askDraft(), QString());
    EXPECT_FALSE(m.coach().canAskCoach());

    // Pending blocks every other question, also of another position.
    m.coach().choosePosition(QStringLiteral("top"));
    m.coach().sendCoachAsk(QStringLiteral("And top?"));
    EXPECT_EQ(m.coach().asks().size(), 1u);
    EXPECT_TRUE(m.coach().shownCoachAsks().empty());  // hidden, not deleted
    m.coach().choosePosition(QStringLiteral("mid"));
    ASSERT_EQ(m.coach().shownCoachAsks().size(), 1u);

    tovlin::test::LogCapture logs;
    runner.answer(0, std::vector<QString>{QStringLiteral("You die early.")});
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return settled(m, 1); }));
    const CoachAsk& done = m.coach().asks().front();
    EXPECT_EQ(done.answer, std::vector<QString>{QStringLiteral("You die early.")});
    EXPECT_EQ(done.dropped, 0);
    // The figures are the fixed ones from wait, passed through unchanged.
    EXPECT_EQ(done.usage, (coach::Usage{120, 30}));
    EXPECT_TRUE(test::ModelRig::modelLines(logs).empty());
    EXPECT_TRUE(m.coach().canAskCoach());
}

TEST(CoachAsk, ASentenceWithANumberTheFactsDoNotHoldIsDroppedAndLogged) {
    test::ModelRig rig;
    HandRunner runner;
    TovlinModel& m = asking(rig, runner);
    m.coach().sendCoachAsk(QStringLiteral("How often do I win?"));
    tovlin::test::LogCapture logs;
    // Two sentences: the first has 7 and 9, which the facts do not hold, and is dropped; the
    // second has no number and stays. That gives dropped 1 and one log line.
    runner.answer(0, std::vector<QString>{QStringLiteral("You won 7 of 9 games. Keep your wards up.")});
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return settled(m, 1); }));
    EXPECT_EQ(m.coach().asks().front().dropped, 1);
    EXPECT_EQ(m.coach().asks().front().answer, std::vector<QString>{QStringLiteral("Keep your wards up.")});
    EXPECT_EQ(test::ModelRig::modelLines(logs), std::vector<std::string>{"coach answer: 1 sentences not shown"});
}

TEST(CoachAsk, StoppingGivesTheQuestionBackOnlyToAnEmptyBoxAndDropsTheLateAnswer) {
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "box typed" : "box empty");
        test::ModelRig rig;
        HandRunner runner;
        TovlinModel& m = asking(rig, runner);
        test::CoachSeam::askDraft(m.coach()).set(QStringLiteral("Why do I lose?"));
        m.coach().sendCoachAsk();
        // Sending has already emptied the box, so without this line stopping finds it empty and
        // puts the question back.
        if (typed) test::CoachSeam::askDraft(m.coach()).set(QStringLiteral("Something else"));
        m.coach().stopCoachAsk();
        EXPECT_TRUE(m.coach().asks().empty());
        EXPECT_EQ(m.coach().askDraft(), typed ? QStringLiteral("Something else") : QStringLiteral("Why do I lose?"));
        // The runner still holds the call after the stop, so it can reply late; draining the
        // events gives that reply its chance to reach the list, which must stay empty.
        runner.answer(0, std::vector<QString>{QStringLiteral("Late.")});
        tovlin::test::drainEvents();
        EXPECT_TRUE(m.coach().asks().empty());
        EXPECT_TRUE(m.coach().canAskCoach());
    }
}

TEST(CoachAsk, AFailedQuestionCanBeRetriedAsANewOne) {
    test::ModelRig rig;
    HandRunner runner;
    TovlinModel& m = asking(rig, runner);
    m.coach().sendCoachAsk(QStringLiteral("First?"));
    runner.answer(0, std::nullopt);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return settled(m, 1); }));
    EXPECT_EQ(m.coach().asks().front().failure, QStringLiteral("Claude Code: please sign in"));
    m.coach().sendCoachAsk(QStringLiteral("Second?"));
    ASSERT_EQ(m.coach().asks().size(), 2u);

    // Retrying while the second is pending does nothing.
    const CoachAsk failed = m.coach().asks().front();
    m.coach().retryCoachAsk(failed);
    EXPECT_EQ(m.coach().asks().size(), 2u);

    runner.answer(1, std::vector<QString>{QStringLiteral("Fine.")});
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return settled(m, 2); }));
    // The retry removes failed ask 1 and appends its question under a new id, so the list goes
    // from 1, 2 to 2, 3 and its size stays two. The argument is a copy, so it does not depend on
    // the removed entry.
    m.coach().retryCoachAsk(failed);
    ASSERT_EQ(m.coach().asks().size(), 2u);
    EXPECT_EQ(m.coach().asks().at(0).id, 2);
    EXPECT_EQ(m.coach().asks().at(1).id, 3);
    EXPECT_EQ(m.coach().asks().at(1).question, QStringLiteral("First?"));
    EXPECT_EQ(runner.calls.back()->question, QStringLiteral("First?"));
}

TEST(CoachAsk, AskingIsOfferedOnlyWhenTheCoachCanAnswer) {
    struct Case {
        const char* name;
        bool runner;
        bool windowGame;
        QString phase;
        coach::Engine engine;
        bool offered;
    };
    // The refused rows with a runner differ from the first row only in phase or engine. The last
    // row has a game in the window, so an empty window cannot be what refuses it.
    const std::vector<Case> cases = {
        {"replacement runner, empty window", true, false, QString(), coach::Engine::claude, true},
        {"champion select", true, false, QStringLiteral("ChampSelect"), coach::Engine::claude, false},
        {"in game", true, false, QStringLiteral("Reconnect"), coach::Engine::claude, false},
        {"coach off", true, false, QString(), coach::Engine::off, false},
        {"no runner and no tool", false, true, QString(), coach::Engine::claude, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the rig is built, so a tool installed under the real home directory is not
        // found there.
        qputenv("HOME", "/nonexistent-home");
        test::ModelRig rig;
        TovlinModel& m = rig.model();
        HandRunner runner;
        if (c.runner) runner.install(m);
        if (c.windowGame) test::CoachSeam::windowGames(m.coach()).push_back(coach::Game{});
        test::phaseOf(m).set(c.phase);
        rig.settings->setCoach(c.engine);
        EXPECT_EQ(m.coach().canAskCoach(), c.offered);
        // Sending must check the conditions itself: a refused question leaves no entry, not even a
        // failed one.
        m.coach().sendCoachAsk(QStringLiteral("Anything?"));
        EXPECT_EQ(m.coach().asks().size(), c.offered ? 1u : 0u);
    }
}

TEST(CoachAsk, TheCommandLineToolAnswersAndCanBeStopped) {
    tovlin::test::TempDir home;
    QDir().mkpath(home.file(QStringLiteral(".local/bin")));
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    {
        const QString result = QStringLiteral(
            R"({"type":"result","is_error":false,"structured_output":{"paragraphs":["Ward more."]},)"
            R"("usage":{"input_tokens":10,"output_tokens":5}})");
        tovlin::test::FakeClaude fake(tovlin::test::FakeClaude::printLines({result}));
        // The link puts the fake where the model looks for the tool under HOME, so it must exist
        // before the question is sent.
        QFile::link(fake.path(), home.file(QStringLiteral(".local/bin/claude")));
        test::ModelRig rig;
        TovlinModel& m = rig.model();
        rig.settings->setCoach(coach::Engine::claude);
        test::CoachSeam::windowGames(m.coach()).push_back(coach::Game{});
        m.coach().sendCoachAsk(QStringLiteral("What now?"));
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return settled(m, 1); }));
        EXPECT_EQ(m.coach().asks().front().failure, std::nullopt);
        EXPECT_EQ(m.coach().asks().front().answer, std::vector<QString>{QStringLiteral("Ward more.")});
        // The tool's input is JSON, in which line breaks are escaped, so the test looks for a
        // backslash followed by n and not for real line breaks.
        EXPECT_TRUE(fake.input().contains("\\n\\nThe player's question:\\nWhat now?"));
    }
    {
        tovlin::test::FakeClaude hanging(QStringLiteral("sleep 30\n"));
        // QFile::link does not replace an existing name, so the first fake's link has to go first.
        QFile::remove(home.file(QStringLiteral(".local/bin/claude")));
        QFile::link(hanging.path(), home.file(QStringLiteral(".local/bin/claude")));
        test::ModelRig rig;
        TovlinModel& m = rig.model();
        rig.settings->setCoach(coach::Engine::claude);
        test::CoachSeam::windowGames(m.coach()).push_back(coach::Game{});
        m.coach().sendCoachAsk(QStringLiteral("What now?"));
        // Waiting for the process to start makes sure that the stop meets a running tool and not a
        // question still being prepared.
        ASSERT_TRUE(tovlin::test::spinUntil([] { return coach::runningProcesses(QStringLiteral("ask")) == 1; }));
        m.coach().stopCoachAsk();
        // Stopping has to end the process as well as remove the entry; the script's long sleep
        // keeps it from finishing quickly by itself.
        EXPECT_TRUE(tovlin::test::spinUntil([] { return coach::runningProcesses(QStringLiteral("ask")) == 0; }));
        tovlin::test::drainEvents();
        EXPECT_TRUE(m.coach().asks().empty());
        // The question was passed as an argument and never stood in the box, yet it is put there
        // because the box is empty.
        EXPECT_EQ(m.coach().askDraft(), QStringLiteral("What now?"));
    }
    qputenv("HOME", oldHome);
}

}  // namespace
}  // namespace tovlin::model
