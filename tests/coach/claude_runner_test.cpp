/*
 * Runs the Claude Code launcher against small shell scripts that stand in for the real program,
 * then checks what the child received, what came back and which processes are left. A run goes
 * through attempt, which turns a Failure into text, and its output goes on to parseClaudeOutput,
 * which is also tested alone. Background starts a run without waiting, for the tests that stop
 * runs by tag or at quit. Scripts leave their process ids in files, and a test must wait for those
 * before it stops anything. The runs share one private working folder, so a test that spoils it
 * has to clear it.
 */
#include "coach/claude_output.h"
#include "coach/claude_runner.h"
#include "coach/coach_failure.h"
#include "support/coro_test.h"
#include "support/fake_claude.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace tovlin::coach {
namespace {

// Either `output` is set, possibly to an empty text, or `failure` holds the message. An unset
// output tells a failed run from one that wrote nothing.
struct Outcome {
    std::optional<QByteArray> output;
    QString failure;
};

// The parameters are taken by value because the coroutine suspends: its frame then owns copies,
// where references could outlive the caller's temporaries. Exceptions other than Failure pass
// through.
QCoro::Task<Outcome> attempt(QString exe, QByteArray input, QString tag, RunLimits limits) {
    Outcome o;
    try {
        o.output = co_await runClaude(exe, claudeArguments(Lang::en, reviewSchema()), input, tag, limits);
    } catch (const Failure& f) {
        o.failure = f.message();
    }
    co_return o;
}

// A run started now and driven by the event loop; `result` is set when it ends.
struct Background {
    // Shared with the coroutine, so the result has a place to go whatever happens to this object.
    // It must be declared before `task`, whose initializer already uses it.
    std::shared_ptr<std::optional<Outcome>> result = std::make_shared<std::optional<Outcome>>();
    QCoro::Task<> task;
    // The lambda captures nothing: it is a temporary that dies before the coroutine ends, and
    // captures would die with it. Arguments are copied into the coroutine's frame instead.
    Background(const QString& exe, const QString& tag, RunLimits limits)
        : task([](QString e, QString t, RunLimits l, std::shared_ptr<std::optional<Outcome>> out) -> QCoro::Task<> {
              *out = co_await attempt(e, QByteArray("{}\n"), t, l);
          }(exe, tag, limits, result)) {}
};

// Short limits, so that a broken run fails a test in seconds. `grace` is the time a child has to
// end on SIGTERM before it is killed.
RunLimits fast() {
    RunLimits l;
    l.limit = 5s;
    l.grace = 300ms;
    return l;
}

// The verdict is pasted in unescaped, so it must not hold quotes or backslashes. The usage adds up
// to 10 + 2 + 5 = 17 input tokens and 3 output tokens.
QString resultLine(const QString& verdict) {
    return QStringLiteral(R"({"type":"result","is_error":false,"result":"done","structured_output":{"verdict":")") +
           verdict +
           QStringLiteral(R"(","moments":[],"missed":[],"next":[]},"usage":{"input_tokens":10,"output_tokens":3,"cache_creation_input_tokens":2,"cache_read_input_tokens":5}})");
}

// Gives 0 while the file is missing, empty or not a number, so callers can poll until it is above
// 0.
qint64 pidIn(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    return f.readAll().trimmed().toLongLong();
}

TEST(ClaudeRunner, ChildGetsTheArgumentsInputEnvironmentAndPrivateFolder) {
    // The child inherits this process's environment, so the variables are set here. Two groups are
    // dropped by prefix, but CLAUDE_CONFIG_DIR only by its exact name, which is why the longer
    // CLAUDE_CONFIG_DIR_X must come through.
    qputenv("ANTHROPIC_API_KEY", "secret");
    qputenv("CLAUDE_CODE_USE_BEDROCK", "1");
    qputenv("CLAUDE_CONFIG_DIR", "/x");
    qputenv("CLAUDE_CONFIG_DIR_X", "kept");
    qputenv("TOVLIN_PLAIN", "kept");
    // The first line is not JSON, so the parse at the end also shows that such lines are skipped.
    tovlin::test::FakeClaude fake(tovlin::test::FakeClaude::printLines({QStringLiteral("progress text"), resultLine(QStringLiteral("ok"))}));
    const QByteArray input = userMessage(QStringLiteral("Game: facts"), {});
    const auto out = tovlin::test::runTask(attempt(fake.path(), input, QStringLiteral("game"), fast()));
    ASSERT_TRUE(out && out->output);

    const QStringList args = fake.arguments();
    ASSERT_EQ(args.size(), 18);
    EXPECT_EQ(args, claudeArguments(Lang::en, reviewSchema()));
    EXPECT_EQ(args.at(0), QStringLiteral("-p"));
    EXPECT_EQ(args.at(7), QString::fromStdString(json::dump(reviewSchema())));
    // Empty arguments must arrive as arguments of their own; if they were lost, the options after
    // them would shift.
    EXPECT_TRUE(args.at(11).isEmpty());
    EXPECT_TRUE(args.at(15).isEmpty());
    EXPECT_EQ(args.at(16), QStringLiteral("--system-prompt"));
    EXPECT_EQ(args.at(17), reviewSystemPrompt(Lang::en));

    EXPECT_EQ(fake.input(), input);
    EXPECT_EQ(input, QByteArray(R"({"message":{"content":"Game: facts","role":"user"},"type":"user"})"
                                "\n"));

    const QStringList env = fake.environment();
    for (const QString& line : env) {
        EXPECT_FALSE(line.startsWith(QLatin1String("ANTHROPIC_"))) << line.toStdString();
        EXPECT_FALSE(line.startsWith(QLatin1String("CLAUDE_CODE_USE_"))) << line.toStdString();
        EXPECT_FALSE(line.startsWith(QLatin1String("CLAUDE_CONFIG_DIR="))) << line.toStdString();
    }
    EXPECT_TRUE(env.contains(QStringLiteral("CLAUDE_CONFIG_DIR_X=kept")));
    EXPECT_TRUE(env.contains(QStringLiteral("TOVLIN_PLAIN=kept")));

    // Compared as a canonical path, since the way to the folder may lead through a symbolic link.
    EXPECT_EQ(fake.workingFolder(), QFileInfo(coachFolder()).canonicalFilePath());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(coachFolder()).constData(), &st), 0);
    // The mask takes in the setuid, setgid and sticky bits too, so exactly owner-only access
    // passes.
    EXPECT_EQ(st.st_mode & 07777, 0700u);

    const auto [review, usage] = parseClaudeOutput<Review>(*out->output, Lang::en);
    EXPECT_EQ(review.verdict, QStringLiteral("ok"));
    EXPECT_EQ(usage, (Usage{17, 3}));
}

TEST(ClaudeRunner, OpenFolderIsMadePrivateAndALinkIsRefused) {
    // Starts from a folder that others can read and enter; the run must tighten it to 0700 and not
    // just accept that it exists.
    QDir().mkpath(coachFolder());
    QFile::setPermissions(coachFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                             QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    tovlin::test::FakeClaude fake(tovlin::test::FakeClaude::printLines({resultLine(QStringLiteral("ok"))}));
    ASSERT_TRUE(tovlin::test::runTask(attempt(fake.path(), "{}\n", QStringLiteral("game"), fast())));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(coachFolder()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);

    // The real folder has to go first, as a link cannot be made over an existing name.
    tovlin::test::TempDir elsewhere;
    QDir(coachFolder()).removeRecursively();
    ASSERT_TRUE(QFile::link(elsewhere.path(), coachFolder()));
    bool refused = false;
    // Calls runClaude directly, because attempt would let a plain std::runtime_error through. The
    // flag may be a reference here since runTask finishes the coroutine before `refused` goes
    // away.
    tovlin::test::runTask([](QString exe, bool& flag) -> QCoro::Task<> {
        try {
            co_await runClaude(exe, {}, "\n", QStringLiteral("game"), fast());
        } catch (const std::runtime_error&) {
            flag = true;
        }
    }(fake.path(), refused));
    EXPECT_TRUE(refused);
    EXPECT_TRUE(fake.arguments().size() == 18);  // from the first run only
    // Removes the link itself, not its target, so that later runs can create a real folder again.
    QFile::remove(coachFolder());
}

TEST(ClaudeRunner, FailureTexts) {
    // An empty `failure` means that the run must return `output`. `readInput` tells whether the
    // script reads its input before the body runs.
    struct Case {
        const char* name;
        QString body;
        bool readInput;
        QString failure;
        QByteArray output;
    };
    const QString longLine(300, QLatin1Char('x'));
    // Error output becomes the failure only when standard output is empty: its first non-blank
    // line, cut to 200 characters, so 300 x's give 200. With both empty the run returns an empty
    // output, even after exit code 3. Garbage comes back byte for byte; judging it is the parser's
    // work.
    const std::vector<Case> cases = {
        {"stderr only", QStringLiteral("printf '\\n\\nline A\\nline B\\n' >&2"), true, QStringLiteral("Claude Code: line A"), {}},
        {"stderr cut", QStringLiteral("printf '%s\\n' ") + longLine + QStringLiteral(" >&2"), true,
         QStringLiteral("Claude Code: ") + QString(200, QLatin1Char('x')), {}},
        {"stdout wins over stderr", QStringLiteral("echo out; echo err >&2"), true, {}, "out\n"},
        {"both empty", QStringLiteral("exit 3"), true, {}, {}},
        {"exits before reading", QStringLiteral("exit 0"), false, {}, {}},
        {"garbage", QStringLiteral("printf 'not json\\n\\001\\002\\n'"), true, {}, "not json\n\x01\x02\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tovlin::test::FakeClaude fake(c.body, c.readInput);
        // A large input so that an early exit makes the write hit a closed pipe.
        const QByteArray input = c.readInput ? QByteArray("{}\n") : QByteArray(4 * 1024 * 1024, 'a');
        const auto out = tovlin::test::runTask(attempt(fake.path(), input, QStringLiteral("game"), fast()));
        ASSERT_TRUE(out);
        EXPECT_EQ(out->failure, c.failure);
        if (c.failure.isEmpty()) {
            ASSERT_TRUE(out->output);
            EXPECT_EQ(*out->output, c.output);
        }
    }
}

TEST(ClaudeRunner, EmptyAndGarbageOutputParseAsNoAnswer) {
    try {
        (void)parseClaudeOutput<Review>(QByteArray("not json\n\x01\n"), Lang::hu);
        FAIL();
    } catch (const Failure& f) {
        EXPECT_EQ(f.message(), QStringLiteral("Claude Code: nem jött válasz"));
    }
}

// The script prints without end, so only the runner can stop it. Past the 64 KiB cap the collected
// output is thrown away, not cut, which makes it read as no answer later.
TEST(ClaudeRunner, OutputOverTheCapEndsTheChildWithNoAnswer) {
    tovlin::test::LogCapture logs;
    tovlin::test::FakeClaude fake(QStringLiteral("while :; do echo yyyyyyyyyyyyyyyyyyyyyyyyyyyyyy; done"));
    RunLimits limits = fast();
    limits.streamCap = 64 * 1024;
    const auto out = tovlin::test::runTask(attempt(fake.path(), "{}\n", QStringLiteral("game"), limits));
    ASSERT_TRUE(out && out->output);
    EXPECT_TRUE(out->output->isEmpty());
    EXPECT_EQ(logs.startingWith("coach: the Claude Code output went over").size(), 1u);
    EXPECT_TRUE(tovlin::test::processGone(pidIn(fake.file(QStringLiteral("pid")))));
}

TEST(ClaudeRunner, TimeLimitStopsASleepingChildAndKeepsWhatItWrote) {
    tovlin::test::FakeClaude fake(QStringLiteral("echo '{\"type\":\"system\"}'; sleep 30"));
    RunLimits limits = fast();
    // Far below the script's 30 s sleep, so the time limit is what ends the run. What was written
    // before that is still returned, and with no result line in it the parser reports no answer.
    limits.limit = 200ms;
    const auto began = std::chrono::steady_clock::now();
    const auto out = tovlin::test::runTask(attempt(fake.path(), "{}\n", QStringLiteral("game"), limits));
    ASSERT_TRUE(out && out->output);
    EXPECT_EQ(*out->output, QByteArray("{\"type\":\"system\"}\n"));
    EXPECT_LT(std::chrono::steady_clock::now() - began, 5s);
    try {
        (void)parseClaudeOutput<Review>(*out->output, Lang::en);
        ADD_FAILURE();
    } catch (const Failure& f) {
        EXPECT_EQ(f.message(), QStringLiteral("Claude Code: no answer"));
    }
}

// An ignored signal stays ignored across exec, so the helper's sleep inherits the trap. Inside `sh
// -c`, `$0` is the script's folder, and since exec keeps the process id, gpid names the sleep
// itself.
TEST(ClaudeRunner, StopByTagEndsTheWholeGroupAndLeavesOtherTags) {
    // The child ignores SIGTERM and leaves a helper that ignores it too and holds the pipes.
    tovlin::test::FakeClaude stubborn(QStringLiteral(
        "trap '' TERM\n"
        "sh -c 'echo $$ > \"$0/gpid\"; exec sleep 30' \"$d\" &\n"
        "while :; do sleep 0.05; done"));
    tovlin::test::FakeClaude other(QStringLiteral("sleep 30"));
    RunLimits limits = fast();
    // Long enough that only the stop under test can end these runs.
    limits.limit = 60s;
    Background ask(stubborn.path(), QStringLiteral("ask"), limits);
    Background game(other.path(), QStringLiteral("game"), limits);
    // The script sets its trap before it starts the helper, so once gpid is there SIGTERM is
    // surely ignored. A stop sent earlier might end the script at once and prove nothing.
    ASSERT_TRUE(tovlin::test::spinUntil([&] {
        return pidIn(stubborn.file(QStringLiteral("gpid"))) > 0 && pidIn(other.file(QStringLiteral("pid"))) > 0;
    }));
    const qint64 child = pidIn(stubborn.file(QStringLiteral("pid")));
    const qint64 helper = pidIn(stubborn.file(QStringLiteral("gpid")));
    // Counts runs, not processes: the script and its helper make one.
    EXPECT_EQ(runningProcesses(QStringLiteral("ask")), 1);

    const auto began = std::chrono::steady_clock::now();
    terminateProcesses(QStringLiteral("ask"));
    // The run's coroutine goes on from the event loop, so the test has to turn it until the result
    // is set.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return ask.result->has_value(); }));
    EXPECT_LT(std::chrono::steady_clock::now() - began, 20s) << "not held until the helper's sleep ends";
    // Waited for separately, as the result may be set a moment before the processes have vanished.
    EXPECT_TRUE(tovlin::test::spinUntil([&] { return tovlin::test::processGone(child) && tovlin::test::processGone(helper); }));
    EXPECT_EQ(runningProcesses(QStringLiteral("ask")), 0);

    // The other tag is still running until it is stopped too.
    tovlin::test::drainEvents();
    // Pending events were handled just before, so a stop that had wrongly reached this tag would
    // show by now.
    EXPECT_FALSE(game.result->has_value());
    EXPECT_EQ(runningProcesses(QStringLiteral("game")), 1);
    terminateAllProcesses();
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return game.result->has_value(); }));
    EXPECT_EQ(runningProcesses(QStringLiteral("game")), 0);
}

TEST(ClaudeRunner, EndingAllAtQuitLeavesNoProcessOfAnyGroupAndNoRunSuspended) {
    tovlin::test::LogCapture logs;
    // One ignores SIGTERM and leaves a helper that ignores it too; the other ends on it.
    tovlin::test::FakeClaude stubborn(QStringLiteral(
        "trap '' TERM\n"
        "sh -c 'echo $$ > \"$0/gpid\"; exec sleep 30' \"$d\" &\n"
        "while :; do sleep 0.05; done"));
    tovlin::test::FakeClaude obedient(QStringLiteral("sleep 30"));
    RunLimits limits = fast();
    limits.limit = 60s;
    limits.grace = 60s;  // only the quit's own kill may end the stubborn one
    Background review(stubborn.path(), QStringLiteral("game"), limits);
    Background ask(obedient.path(), QStringLiteral("ask"), limits);
    ASSERT_TRUE(tovlin::test::spinUntil([&] {
        return pidIn(stubborn.file(QStringLiteral("gpid"))) > 0 && pidIn(obedient.file(QStringLiteral("pid"))) > 0;
    }));
    const std::vector<qint64> pids{pidIn(stubborn.file(QStringLiteral("pid"))),
                                   pidIn(stubborn.file(QStringLiteral("gpid"))),
                                   pidIn(obedient.file(QStringLiteral("pid")))};

    // Unlike the stop by tag, this call blocks until it is done: at quit no event loop will run
    // afterwards to finish the coroutines. The argument is how long the children may take to end
    // on SIGTERM before they are killed.
    endAllProcesses(300ms);
    // Nothing more is turned: on return every run has ended and every process is gone.
    for (const qint64 pid : pids) EXPECT_TRUE(tovlin::test::processGone(pid)) << pid;
    EXPECT_TRUE(review.result->has_value());
    EXPECT_TRUE(ask.result->has_value());
    EXPECT_EQ(runningProcesses(QStringLiteral("game")) + runningProcesses(QStringLiteral("ask")), 0);
    // One, not two: the plain sleep ended on SIGTERM within the 300 ms.
    EXPECT_EQ(logs.startingWith("quit: 1 Claude Code runs did not end on SIGTERM; killed").size(), 1u);

    endAllProcesses(300ms);  // nothing left: returns at once, logs nothing
    // Still the single line from the first call.
    EXPECT_EQ(logs.startingWith("quit:").size(), 1u);
}

// The helper inherits the script's output pipe and keeps it open for 30 s after the script has
// ended. A run that waited for the pipe to close would be held up by it, although the answer is
// already complete.
TEST(ClaudeRunner, HelperHoldingThePipeDoesNotHangTheRun) {
    tovlin::test::FakeClaude fake(QStringLiteral("sh -c 'echo $$ > \"$0/gpid\"; exec sleep 30' \"$d\" &\n") +
                          tovlin::test::FakeClaude::printLines({resultLine(QStringLiteral("ok"))}));
    const auto out = tovlin::test::runTask(attempt(fake.path(), "{}\n", QStringLiteral("game"), fast()));
    ASSERT_TRUE(out && out->output);
    EXPECT_EQ(parseClaudeOutput<Review>(*out->output, Lang::en).first.verdict, QStringLiteral("ok"));
    // The id must be known before the kill below: with 0, kill would signal the test's own process
    // group.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return pidIn(fake.file(QStringLiteral("gpid"))) > 0; }));
    ::kill(static_cast<pid_t>(pidIn(fake.file(QStringLiteral("gpid")))), SIGKILL);
}

// A cancelled token ends the run with OperationCancelled, not with an empty output. The missing
// pid file shows that the script never started, as it writes that file first.
TEST(ClaudeRunner, CancelledBeforeLaunchStartsNothing) {
    tovlin::test::FakeClaude fake(QStringLiteral("echo hi"));
    CancelToken token;
    token.cancel();
    bool cancelled = false;
    tovlin::test::runTask([](QString exe, CancelToken t, bool& flag) -> QCoro::Task<> {
        try {
            co_await runClaude(exe, {}, "\n", QStringLiteral("game"), fast(), t);
        } catch (const OperationCancelled&) {
            flag = true;
        }
    }(fake.path(), token, cancelled));
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(QFile::exists(fake.file(QStringLiteral("pid"))));
}

TEST(ClaudeRunner, ExecutableSearchAndFirstLine) {
    tovlin::test::TempDir dir;
    // The files are written without the execute bit; b and c get it below. The search takes the
    // first candidate that can be run, so b wins over c by its place.
    const QString a = dir.write(QStringLiteral("a/claude"), "#!/bin/sh\n");
    const QString b = dir.write(QStringLiteral("b/claude"), "#!/bin/sh\n");
    const QString c = dir.write(QStringLiteral("c/claude"), "#!/bin/sh\n");
    QFile::setPermissions(b, QFile::ReadOwner | QFile::ExeOwner);
    QFile::setPermissions(c, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(claudeExecutable({a, b, c}), b);  // the first is not executable
    // The second path exists but is a folder, and a folder does not count even though it can be
    // entered.
    EXPECT_EQ(claudeExecutable({dir.path() + QStringLiteral("/none"), dir.path()}), std::nullopt);
    EXPECT_EQ(claudeCandidates(),
              (QStringList{QDir::homePath() + QStringLiteral("/.local/bin/claude"),
                           QStringLiteral("/opt/homebrew/bin/claude"), QStringLiteral("/usr/local/bin/claude")}));

    EXPECT_EQ(firstLine(QStringLiteral("\n\n")), QString());
    EXPECT_EQ(firstLine(QStringLiteral("\nfirst\nsecond")), QStringLiteral("first"));
    EXPECT_EQ(firstLine(QString(300, QLatin1Char('a'))).size(), 200);
    // A longer name that merely starts like the dropped one is kept.
    EXPECT_TRUE(keepsEnvironmentVariable(QStringLiteral("CLAUDE_CONFIG_DIRECTORY")));
    EXPECT_FALSE(keepsEnvironmentVariable(QStringLiteral("CLAUDE_CONFIG_DIR")));
}

TEST(ClaudeRunner, MessageContentWithFrames) {
    // Without frames the content is a plain string; once a frame is passed it is an array. A frame
    // without images adds no part, so the array below holds just the text.
    EXPECT_EQ(messageContent(QStringLiteral("t"), {}), json::Json("t"));
    const auto onlyText = messageContent(QStringLiteral("t"), {Frame{61, {}}});
    ASSERT_TRUE(onlyText.is_array());
    EXPECT_EQ(onlyText.size(), 1u);
    // Seven parts: the text, then a caption and two images for each death. Seconds are cut, not
    // rounded, so 65.9 reads 1:05, and 700 reads 11:40.
    const auto content =
        messageContent(QStringLiteral("t"), {Frame{65.9, {"ab", "cd"}}, Frame{700, {"ef", "gh"}}});
    ASSERT_EQ(content.size(), 7u);
    EXPECT_EQ(content[1]["text"], "Frames of the player's screen before the death at 1:05 (6 s before, at it):");
    // Base64 of the bytes "ab".
    EXPECT_EQ(content[2]["source"]["data"], "YWI=");
    EXPECT_EQ(content[2]["source"]["media_type"], "image/jpeg");
    EXPECT_EQ(content[4]["text"], "Frames of the player's screen before the death at 11:40 (6 s before, at it):");
}

TEST(ClaudeOutput, ResultLines) {
    struct Case {
        const char* name;
        QByteArray output;
        QString failure;
        QString verdict;
    };
    const QByteArray ok = resultLine(QStringLiteral("late")).toUtf8();
    // The last result line with a usable answer counts, whatever lines follow it. A set is_error
    // wins over an answer in the same line and gives the first non-blank line of its text, "boom".
    // A last result of the wrong shape falls back to the one before it. "no review" means a result
    // line without answer or text, "no answer" that there was no result line.
    const std::vector<Case> cases = {
        {"later result wins", resultLine(QStringLiteral("early")).toUtf8() + "\n" + ok + "\n{\"type\":\"x\"}\n", {},
         QStringLiteral("late")},
        {"error with answer", R"({"type":"result","is_error":true,"result":"\nboom\nmore","structured_output":{"verdict":"v","moments":[],"missed":[],"next":[]}})",
         QStringLiteral("Claude Code: boom"), {}},
        {"no answer, text", R"({"type":"result","result":"Please run /login"})", QStringLiteral("Claude Code: Please run /login"), {}},
        {"no answer, no text", R"({"type":"result"})", QStringLiteral("Claude Code: no review"), {}},
        {"wrong shape falls back", ok + "\n" + R"({"type":"result","structured_output":{"verdict":1}})", {}, QStringLiteral("late")},
        {"no result", R"({"type":"assistant"})", QStringLiteral("Claude Code: no answer"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const auto [review, usage] = parseClaudeOutput<Review>(c.output, Lang::en);
            EXPECT_EQ(review.verdict, c.verdict);
            // Reached only when parsing succeeds, so a case that should have failed is caught
            // here.
            EXPECT_TRUE(c.failure.isEmpty());
        } catch (const Failure& f) {
            EXPECT_EQ(f.message(), c.failure);
        }
    }
    // Missing counts are taken as 0: 10 + 5 = 15 input tokens, and 0 output tokens.
    const auto partial = parseClaudeOutput<Review>(
        R"({"type":"result","structured_output":{"verdict":"v","moments":[],"missed":[],"next":[]},"usage":{"input_tokens":10,"cache_read_input_tokens":5}})",
        Lang::en);
    EXPECT_EQ(partial.second, (Usage{15, 0}));
}

}  // namespace
}  // namespace tovlin::coach
