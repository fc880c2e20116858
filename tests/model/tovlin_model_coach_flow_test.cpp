/*
 * Takes the coach from opening its page to stored results: the download, the overview made from
 * ten games, the words a tool writes for it, reviews of single games and challenges. The tool is a
 * fake in a HOME arranged by the test, which also sets what it prints or how long it sleeps. Model
 * state changes first and the store follows in the background, so tests wait for the writer before
 * they read the store. Reviews wait behind a Completion, which lets a test act while one is under
 * way.
 */
#include "model/coach_seam.h"
#include "model/client_connection_seam.h"
#include "model/navigation.h"
#include "model/coach_engine.h"
#include "model/stored_games_seam.h"
#include "model_rig.h"

#include "coach/claude_runner.h"
#include "coach/coach_failure.h"
#include "support/coro_test.h"
#include "support/fake_claude.h"
#include "support/fixtures.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <QFile>

namespace tovlin::model {
namespace {

const QString coachFlowAccount = QStringLiteral("puuid-1");

QByteArray coachFlowFixtureBytes(const QString& relative) {
    QFile file(tovlin::test::fixturePath(relative));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

client::RecentGame coachFlowRow(std::int64_t id, int age) {
    client::RecentGame g;
    g.gameId = id;
    g.championId = 103;
    g.queueId = 420;
    g.position = QStringLiteral("mid");
    g.played = Date::fromUnix(1'750'000'000.0 - 86'400.0 * age);
    g.duration = 1800;
    return g;
}

// Ten mid games whose details the client gives; the client has nothing older.
TovlinModel& tenGames(test::ModelRig& rig) {
    TovlinModel& m = rig.model();
    test::clientOf(m) = rig.lcuClient();
    test::runningOf(m).set(true);
    test::StoredGamesSeam::account(m.storedGames()).set(coachFlowAccount);
    std::vector<client::RecentGame> rows;
    for (int i = 0; i < 10; ++i) {
        rows.push_back(coachFlowRow(1000 + i, i));
        rig.answer("/lol-match-history/v1/games/" + QByteArray::number(1000 + i),
                   coachFlowFixtureBytes(QStringLiteral("records/game.json")));
        rig.answer("/lol-match-history/v1/game-timelines/" + QByteArray::number(1000 + i),
                   coachFlowFixtureBytes(QStringLiteral("records/timeline.json")));
    }
    test::StoredGamesSeam::games(m.storedGames()).set(rig.store->mergedRecentGames(rows, coachFlowAccount));
    // An index of 100 means no older page is asked for, so the download ends as olderNot with
    // these ten games instead of looking for more to fill the window.
    test::StoredGamesSeam::historyNext(m.storedGames())[coachFlowAccount] = 100;
    m.coach().choosePosition(QStringLiteral("mid"));
    // The page has to be shown before a download or an overview run ends, or the tests would find
    // no announcement in said.
    m.navigation().showPage(view::Page::coach);
    return m;
}

using ToolAtHome = tovlin::test::ClaudeAtHome;

// The adjacent literals join into one line with no break in it, since the fake tool prints the
// whole result as a single line. The structured_output part holds the words the overview gets.
QString wordsResult() {
    return QStringLiteral(
        R"({"type":"result","is_error":false,"structured_output":{"lead":"Your laning holds.","lines":[],)"
        R"("focus":"Keep it up."},"usage":{"input_tokens":10,"output_tokens":5}})");
}

TEST(CoachFlow, OpeningTheCoachDownloadsMakesTheDueOverviewAndTheToolWordsIt) {
    test::ModelRig rig;
    TovlinModel& m = tenGames(rig);
    rig.settings->setCoach(coach::Engine::claude);
    rig.settings->setCoachAuto(false);
    ASSERT_TRUE(tovlin::test::runTask(m.coach().openCoach(QStringLiteral("mid"))));
    // The end of the download and the notice of a new overview are separate values, so both are
    // awaited before either is checked.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return m.coach().fetch() && m.coach().fetch()->end && m.coach().newOverview(); }));
    EXPECT_EQ(m.coach().fetch()->end, (CoachFetch::End{CoachFetch::End::Kind::olderNot, 0}));
    EXPECT_EQ(m.coach().said(), QStringLiteral("Download done: 10 games."));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return m.coach().windowGames().size() == 10; }));
    ASSERT_EQ(m.coach().overviews().size(), 1u);
    EXPECT_EQ(rig.store->overviews<coach::Overview>(coachFlowAccount, QStringLiteral("mid")).size(), 1u);
    EXPECT_FALSE(m.coach().overviews().front().words);  // without the automatic coach it waits for the click
    EXPECT_EQ(m.coach().newOverview(), m.coach().overviews().front());

    // The fake tool is put in place only after the overview exists without words, so the words
    // checked below come from the run started by the next call.
    ToolAtHome tool(tovlin::test::FakeClaude::printLines({wordsResult()}));
    m.coach().runCoachOverview();
    EXPECT_TRUE(m.coach().currentCoachRun().working);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !m.coach().coachRunWorking(); }));
    EXPECT_EQ(m.coach().currentCoachRun(), CoachRun{});
    EXPECT_EQ(m.coach().said(), QStringLiteral("The overview's text is ready."));
    // The writer saves in the background, so the model can have the words before the store does.
    // Reading the store without this wait could find the overview still without them.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !m.storedGames().writer().writing(); }));
    const auto stored = rig.store->overviews<coach::Overview>(coachFlowAccount, QStringLiteral("mid"));
    ASSERT_EQ(stored.size(), 1u);
    ASSERT_TRUE(stored.front().words);
    EXPECT_EQ(stored.front().words->lead, QStringLiteral("Your laning holds."));
    EXPECT_EQ(stored.front().writer, QStringLiteral("claude"));
    EXPECT_EQ(m.coach().overviews().front().words, stored.front().words);

    // Opening the page for the position takes the notice away.
    ASSERT_TRUE(tovlin::test::runTask(m.coach().openCoach(QStringLiteral("mid"))));
    EXPECT_FALSE(m.coach().newOverview());
}

TEST(CoachFlow, TheEngineInEffectAndWhetherItWorksAlone) {
    struct Case {
        const char* what;
        coach::Engine stored;
        bool automatic;
        bool tool;           // ~/.local/bin/claude
        bool onDeviceWords;  // an on-device overview writer put in place
        bool overviewRunner;
        coach::Engine inEffect;
        bool overviewAlone;
        bool reviewAlone;
    };
    using E = coach::Engine;
    // A stored on-device choice counts only when an on-device writer is in place; otherwise claude
    // takes over, with or without the tool. Claude does not work alone in any case, not even with
    // automatic on or a runner put in. Only the last case works alone, and just for overviews,
    // because appleOverview is the one function it sets: apple in effect, overview true, review
    // false.
    const Case cases[] = {
        {"claude with the tool waits for a click", E::claude, true, true, false, false, E::claude, false, false},
        {"a stored on-device choice with the tool", E::apple, true, true, false, false, E::claude, false, false},
        {"a stored on-device choice without the tool", E::apple, true, false, false, false, E::claude, false, false},
        {"claude without the tool, a runner in its place", E::claude, true, false, false, true, E::claude, false, false},
        {"the automatic coach off", E::claude, false, true, false, false, E::claude, false, false},
        {"the coach off", E::off, true, true, false, false, E::off, false, false},
        {"an on-device writer put in place", E::apple, true, true, true, false, E::apple, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ModelRig rig;
        TovlinModel& m = rig.model();
        rig.settings->setCoach(c.stored);
        rig.settings->setCoachAuto(c.automatic);
        // Only the presence of these functions matters here. The test asks which engine is chosen
        // and starts no run, so the empty words are just enough to give the coroutines a result.
        if (c.onDeviceWords)
            m.functions.appleOverview = [](QString, Lang) -> QCoro::Task<coach::Words> { co_return coach::Words{}; };
        if (c.overviewRunner)
            m.functions.overviewRunner = [](QString, Lang) -> QCoro::Task<std::pair<coach::Words, coach::Usage>> {
                co_return std::pair<coach::Words, coach::Usage>{};
            };
        // Declared outside the branches so that the arranged HOME lives through the checks below
        // and ends with the round, before the next case sets up its own.
        std::optional<ToolAtHome> home;
        if (c.tool) {
            home.emplace(QStringLiteral("exit 0\n"));
        } else {
            home.emplace(ToolAtHome::Empty{});
            // An empty HOME does not rule out a tool found elsewhere, which would make a case
            // without the tool untrue. GTEST_SKIP returns from the whole test, so the remaining
            // cases do not run then.
            if (coach::claudeExecutable()) GTEST_SKIP() << "Claude Code is installed outside HOME";
        }
        EXPECT_EQ(coachEngine(*rig.settings, m.functions), c.inEffect);
        EXPECT_EQ(coachWorksAlone(*rig.settings, m.functions, CoachWork::overview), c.overviewAlone);
        EXPECT_EQ(coachWorksAlone(*rig.settings, m.functions, CoachWork::review), c.reviewAlone);
        EXPECT_EQ(rig.settings->coach(), c.stored) << "the stored choice stays";
    }
}

// Claude Code spends the player's plan: it writes only on a click, never on its own.
TEST(CoachFlow, WithClaudeCodeADueOverviewWaitsForTheClick) {
    struct Case {
        const char* what;
        coach::Engine stored;
        bool automatic;
        bool worded;
    };
    const Case cases[] = {
        {"claude", coach::Engine::claude, true, false},
        {"a stored on-device choice", coach::Engine::apple, true, false},
        {"the automatic coach off", coach::Engine::claude, false, false},
        {"the coach off", coach::Engine::off, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ModelRig rig;
        TovlinModel& m = tenGames(rig);
        rig.settings->setCoach(c.stored);
        rig.settings->setCoachAuto(c.automatic);
        // The tool is ready before the coach opens, so an automatic run would find it if one were
        // started. That no words appear is then the coach's decision, not the result of a missing
        // tool.
        ToolAtHome tool(tovlin::test::FakeClaude::printLines({wordsResult()}));
        ASSERT_TRUE(tovlin::test::runTask(m.coach().openCoach(QStringLiteral("mid"))));
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return m.coach().windowGames().size() == 10; }));
        // The overview itself is made in each case, even with the coach off; only its words need
        // an engine.
        ASSERT_EQ(m.coach().overviews().size(), 1u);
        if (!c.worded) {
            // The automatic run would have started with the refresh that made the overview.
            EXPECT_FALSE(m.coach().currentCoachRun().working);
            EXPECT_FALSE(m.coach().overviews().front().words);
            // The fake leaves its arguments in this file when it runs, so a missing file shows
            // that the tool was not started at all, not just that its words went unused.
            EXPECT_FALSE(QFile::exists(tool.fake().file(QStringLiteral("args"))));
            continue;
        }
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return m.coach().overviews().front().words.has_value(); }));
        EXPECT_EQ(m.coach().overviews().front().words->lead, QStringLiteral("Your laning holds."));
        EXPECT_EQ(m.coach().overviews().front().writer, QStringLiteral("claude"));
        EXPECT_FALSE(tool.fake().input().isEmpty());
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return !m.storedGames().writer().writing(); }));
        EXPECT_EQ(rig.settings->coach(), c.stored);
    }
}

TEST(CoachFlow, AStoppedOverviewRunKeepsNoWordsAndAnOffCoachFailsAtOnce) {
    test::ModelRig rig;
    TovlinModel& m = tenGames(rig);
    rig.settings->setCoach(coach::Engine::claude);
    ASSERT_TRUE(tovlin::test::runTask(m.coach().openCoach(QStringLiteral("mid"))));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return m.coach().overviews().size() == 1; }));

    // Thirty seconds is far longer than the test needs, so the process is still alive when the
    // stop comes and its early end below is the work of the stop.
    ToolAtHome tool(QStringLiteral("sleep 30\n"));
    m.coach().runCoachOverview();
    ASSERT_TRUE(tovlin::test::spinUntil([] { return coach::runningProcesses(QStringLiteral("overview")) == 1; }));
    const int runs = test::CoachSeam::overviewRuns(m.coach());
    m.coach().stopCoachOverview();
    EXPECT_EQ(test::CoachSeam::overviewRuns(m.coach()), runs + 1);
    EXPECT_EQ(m.coach().currentCoachRun(), (CoachRun{false, true, std::nullopt}));
    EXPECT_TRUE(tovlin::test::spinUntil([] { return coach::runningProcesses(QStringLiteral("overview")) == 0; }));
    tovlin::test::drainEvents();
    // Checked again after the process is gone, because its late end must not turn the stopped run
    // into a failure. The three values are working, stopped and failure.
    EXPECT_EQ(m.coach().currentCoachRun(), (CoachRun{false, true, std::nullopt}));
    EXPECT_FALSE(rig.store->overviews<coach::Overview>(coachFlowAccount, QStringLiteral("mid")).front().words);
    m.coach().stopCoachOverview();  // nothing works: nothing changes
    EXPECT_EQ(test::CoachSeam::overviewRuns(m.coach()), runs + 1);

    // With the engine off a run still has to finish by itself: it stops working and leaves a
    // failure text, which the page can show in place of the earlier stopped state.
    rig.settings->setCoach(coach::Engine::off);
    m.coach().runCoachOverview();
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !m.coach().coachRunWorking(); }));
    EXPECT_EQ(m.coach().currentCoachRun().failure, QStringLiteral("The AI analysis is off (Settings)."));
}

// The gate lets a test look at the model while the review is under way. Both arguments are taken
// by value, so they live in the coroutine's own frame; references could outlive what they point to
// during the wait.
QCoro::Task<coach::Analysis> waitedReview(std::shared_ptr<Completion> gate, coach::Analysis analysis) {
    co_await *gate;
    co_return analysis;
}

// The exception travels through the task to whoever awaits it, so the model has to turn it into a
// failure text. The co_await makes this a coroutine although it has no co_return.
QCoro::Task<coach::Analysis> failedReview(std::shared_ptr<Completion> gate) {
    co_await *gate;
    throw coach::Failure(QStringLiteral("The AI analysis is off (Settings)."));
}

coach::Analysis analysis(std::vector<coach::Review::Moment> moments) {
    coach::Analysis a;
    a.review.verdict = QStringLiteral("A steady game.");
    a.review.moments = std::move(moments);
    a.review.next = {QStringLiteral("Ward."), QStringLiteral("Back on time."), QStringLiteral("Track the jungler.")};
    return a;
}

TEST(CoachFlow, AReviewIsStoredAndShownAndAnEraseDuringItLeavesNothing) {
    for (const bool erase : {false, true}) {
        SCOPED_TRACE(erase ? "erased meanwhile" : "kept");
        test::ModelRig rig;
        TovlinModel& m = rig.model();
        auto gate = std::make_shared<Completion>();
        const coach::Analysis answer = analysis({});
        const auto task = m.coach().startGameReview(7, coach::Facts{}, [gate, answer] { return waitedReview(gate, answer); });
        ASSERT_TRUE(task);
        // A second review of the same game is refused while the first one works, so game 7 can't
        // have two runs at once.
        EXPECT_FALSE(m.coach().startGameReview(7, coach::Facts{}, [gate, answer] { return waitedReview(gate, answer); }));
        EXPECT_TRUE(m.coach().reviews().at(7).working);
        if (erase) {
            // The erase is played by hand while the gate is still closed: the counter goes up and
            // the reviews are cleared. When the gate opens, the answer belongs to erased data and
            // may reach neither the store nor the model.
            ++test::StoredGamesSeam::erasures(m.storedGames());
            test::CoachSeam::reviews(m.coach()).set({});
        }
        gate->set();
        ASSERT_TRUE(tovlin::test::runTask(task->finished()));
        // In the kept case this gives the write time to land; in the erased case it makes sure
        // that a wrong write would be seen by the check below.
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return !m.storedGames().writer().writing(); }));
        EXPECT_EQ(rig.store->review<coach::Analysis>(7).has_value(), !erase);
        if (erase)
            EXPECT_TRUE(m.coach().reviews().empty());
        else
            EXPECT_EQ(m.coach().reviews().at(7), (Coaching{false, answer, std::nullopt}));
    }
}

TEST(CoachFlow, AFailedReviewKeepsTheEarlierOneAndTheCheckIsLogged) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    coach::Facts facts;
    facts.duration = 600;
    facts.events = {120};
    facts.minutes = {10};
    // The facts allow one moment and rule out the other: 2:00 is 120 seconds, which is among the
    // events, while 55:00 is 3300 seconds, past the duration of 600. That gives the one clock
    // issue and the one moment not shown in the log line.
    const coach::Analysis answer =
        analysis({{QStringLiteral("2:00"), QStringLiteral("You died."), QStringLiteral("Ward.")},
                  {QStringLiteral("55:00"), QStringLiteral("You died."), QStringLiteral("Ward.")}});
    tovlin::test::LogCapture logs;
    auto gate = std::make_shared<Completion>();
    gate->set();
    auto first = m.coach().startGameReview(7, facts, [gate, answer] { return waitedReview(gate, answer); });
    ASSERT_TRUE(first && tovlin::test::runTask(first->finished()));
    const std::vector<std::string> lines = test::ModelRig::modelLines(logs);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "coach: 1 issues (clock), 1 moments not shown");
    EXPECT_EQ(m.coach().reviews().at(7).analysis, answer);  // the engine's review, all moments

    // This gate stays closed at first, so the state in between can be checked: working is true
    // again while the earlier answer is still there. The failure then adds its text and leaves
    // that answer alone.
    auto shut = std::make_shared<Completion>();
    auto failing = m.coach().startGameReview(7, facts, [shut]() -> QCoro::Task<coach::Analysis> {
        return failedReview(shut);
    });
    EXPECT_EQ(m.coach().reviews().at(7), (Coaching{true, answer, std::nullopt}));
    shut->set();
    ASSERT_TRUE(failing && tovlin::test::runTask(failing->finished()));
    EXPECT_EQ(m.coach().reviews().at(7), (Coaching{false, answer, QStringLiteral("The AI analysis is off (Settings).")}));
}

TEST(CoachFlow, AChallengeFromTheGoalIsRecordedOnTheOverviewAndStoppingMarksIt) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    test::StoredGamesSeam::account(m.storedGames()).set(coachFlowAccount);
    // Game 900 is the only stored game, so the challenge counts from it, as the third value of
    // expected shows.
    test::StoredGamesSeam::games(m.storedGames()).set({coachFlowRow(900, 0)});
    coach::Overview overview;
    overview.made = Date::fromUnix(1'750'000'000);
    overview.account = coachFlowAccount;
    overview.position = QStringLiteral("jungle");
    overview.goal = coach::Goal{records::Rating::Area::laning, 61};
    // The overview goes into both the store and the model, because the challenge and later the
    // stop are checked on both copies.
    rig.store->saveOverview(overview);
    test::CoachSeam::overviews(m.coach()).set({overview});

    m.coach().startGoalChallenge();
    const coach::Challenge expected{records::Rating::Area::laning, 61, 900, coachFlowAccount};
    EXPECT_EQ(m.coach().challenge(), expected);
    EXPECT_EQ(m.coach().overviews().front().challenge, expected);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !m.storedGames().writer().writing(); }));
    EXPECT_EQ(rig.store->overviews<coach::Overview>(coachFlowAccount, QStringLiteral("jungle")).front().challenge, expected);

    // Another account does not see it.
    test::StoredGamesSeam::account(m.storedGames()).set(QStringLiteral("puuid-2"));
    // The challenge is hidden here, not removed: it carries its account, and after the switch back
    // stopChallenge still finds it and marks the overview as stopped.
    EXPECT_FALSE(m.coach().challenge());
    test::StoredGamesSeam::account(m.storedGames()).set(coachFlowAccount);

    m.coach().stopChallenge();
    EXPECT_FALSE(m.coach().challenge());
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !m.storedGames().writer().writing(); }));
    EXPECT_EQ(rig.store->overviews<coach::Overview>(coachFlowAccount, QStringLiteral("jungle")).front().stopped, true);
    EXPECT_EQ(m.coach().overviews().front().stopped, true);

    // From the progress page with no games: counted from game 0, nothing on any overview.
    test::StoredGamesSeam::games(m.storedGames()).set({});
    m.coach().startChallenge(records::Rating::Area::vision, 40);
    EXPECT_EQ(m.coach().challenge(), (coach::Challenge{records::Rating::Area::vision, 40, 0, coachFlowAccount}));
    m.coach().stopChallenge();
    EXPECT_FALSE(m.coach().challenge());
}

}  // namespace
}  // namespace tovlin::model

namespace tovlin::model {
namespace {

TEST(CoachFlow, PositionGamesReadOnlyTheirKindOfStoredGame) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    test::StoredGamesSeam::account(m.storedGames()).set(coachFlowAccount);
    std::vector<client::RecentGame> rows;
    for (int i = 0; i < 4; ++i) {
        client::RecentGame g = coachFlowRow(1000 + i, i);
        // Odd places become queue 450 games with position all, so the rows alternate: 1000 and
        // 1002 stay mid, while 1001 and 1003 are the two that aram must find.
        if (i % 2 == 1) {
            g.queueId = 450;
            g.position = QStringLiteral("all");
        }
        rows.push_back(g);
        // All four games get details, so a game missing from a result was left out for its kind or
        // the limit, not for lack of data.
        rig.store->saveDetails(1000 + i, coachFlowFixtureBytes(QStringLiteral("records/game.json")),
                               coachFlowFixtureBytes(QStringLiteral("records/timeline.json")));
    }
    test::StoredGamesSeam::games(m.storedGames()).set(rig.store->mergedRecentGames(rows, coachFlowAccount));
    const auto aram = tovlin::test::runTask(m.storedGames().loadPositionGames(QStringLiteral("aram"), 10));
    const auto mid = tovlin::test::runTask(m.storedGames().loadPositionGames(QStringLiteral("mid"), 10));
    const auto limited = tovlin::test::runTask(m.storedGames().loadPositionGames(QStringLiteral("mid"), 1));
    ASSERT_TRUE(aram && mid && limited);
    EXPECT_EQ(aram->size(), 2u);
    EXPECT_EQ(mid->size(), 2u);
    EXPECT_EQ(limited->size(), 1u);
    // The newest game, 1000, is the centre and does not count itself. Of the three older ones,
    // 1001 and 1003 are of the other kind, which leaves 1002.
    const auto around =
        tovlin::test::runTask(m.storedGames().loadCoachGamesAround(m.storedGames().games().front(), 10));
    ASSERT_TRUE(around);
    EXPECT_EQ(around->size(), 1u);  // the one older mid game
}

}  // namespace
}  // namespace tovlin::model
