#include "coach/apple_coach.h"
#include "coach/overview_text.h"
#include "coach/coach_failure.h"
#include "coach/review_check.h"
#include "coach/review_run.h"
#include "fixture_game.h"
#include "support/coro_test.h"
#include "support/fake_claude.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace tovlin::coach {
namespace {

// A finished review fills analysis and leaves failure empty; a Failure does the opposite. Tests
// can therefore check either field without a try block of their own.
struct ReviewRunOutcome {
    std::optional<Analysis> analysis;
    QString failure;
};

// Takes the run by value because a coroutine's reference parameters may dangle once it suspends.
// Only Failure is turned into text; another kind of exception leaves the coroutine and is not
// mistaken for an expected refusal.
QCoro::Task<ReviewRunOutcome> reviewRunAttempt(ReviewRun run) {
    ReviewRunOutcome o;
    try {
        o.analysis = co_await reviewGame(std::move(run));
    } catch (const Failure& f) {
        o.failure = f.message();
    }
    co_return o;
}

// The answer the fake tool gives: right about the fixture game except where a test changes it.
json::Json answer(const char* firstTime, const char* firstWhat) {
    // The keys follow the tool's answer schema: verdict, moments, missed and next. The figures in
    // the fixed texts have to agree with the fixture game, because
    // FakeToolAnswerIsParsedAndChecked expects no issue at all.
    json::Json review = json::Json::object();
    review["verdict"] = "Zed's lead of 900 gold at 15:00 decided the lane.";
    json::Json moments = json::Json::array();
    auto moment = [](const char* t, const char* w) {
        json::Json m = json::Json::object();
        m["time"] = t;
        m["what"] = w;
        m["better"] = "Play safer";
        return m;
    };
    // Only this first moment varies between tests. The two after it stay correct, so a test that
    // spoils the first one expects 2 of 3 moments to survive the check.
    moments.push_back(moment(firstTime, firstWhat));
    moments.push_back(moment("14:59", "Zed killed you solo while 14 CS behind"));
    moments.push_back(moment("20:00", "Your team took the dragon"));
    review["moments"] = moments;
    review["missed"] = json::Json::array({"Vision: 18 vision score in 30 minutes"});
    review["next"] = json::Json::array({"Ward river", "Track the jungler", "Back earlier"});
    json::Json line = json::Json::object();
    line["type"] = "result";
    line["is_error"] = false;
    line["result"] = "done";
    line["structured_output"] = review;
    // Cached input counts as input: 100 + 20 gives the 120 input tokens the tests expect, beside
    // 40 output tokens.
    line["usage"] = json::Json{{"input_tokens", 100}, {"output_tokens", 40}, {"cache_read_input_tokens", 20}};
    return line;
}

QString resultScript(const json::Json& line) {
    // The tool's output is one JSON object per line: an init line comes first, so the reader has
    // to pass over it to reach the result.
    return tovlin::test::FakeClaude::printLines(
        {QStringLiteral(R"({"type":"system","subtype":"init"})"), QString::fromStdString(json::dump(line))});
}

// The built-in runner with the fake tool as the only candidate.
ReviewRunner fakeToolRunner(const QString& tool) {
    // The path is captured by value, since the runner is stored in a ReviewRun and called after
    // the reference parameter has gone.
    return [tool](QString facts, std::vector<Frame> frames, Lang lang) {
        RunLimits limits;
        limits.limit = 10s;
        limits.grace = 200ms;
        return claudeReview(std::move(facts), std::move(frames), lang, {tool}, limits);
    };
}

ReviewRun claudeRun(const tovlin::test::FakeClaude& fake) {
    // frames is left unset, which stands for a game without a recording. The runner holds only the
    // tool's path, so the FakeClaude has to live until the run is over.
    ReviewRun run;
    run.engine = Engine::claude;
    run.facts = test::fixtureFacts().text;
    run.runner = fakeToolRunner(fake.path());
    return run;
}

TEST(ReviewRun, FakeToolAnswerIsParsedAndChecked) {
    tovlin::test::LogCapture logs;
    tovlin::test::FakeClaude fake(resultScript(answer("9:59", "Kha'Zix ganked you in mid lane")));
    const auto out = tovlin::test::runTask(reviewRunAttempt(claudeRun(fake)));
    ASSERT_TRUE(out && out->analysis) << (out ? out->failure.toStdString() : "");
    const Analysis& a = *out->analysis;
    EXPECT_EQ(a.usage, (Usage{120, 40}));
    // A Claude run without pictures reports false and an empty list, not missing values. The
    // on-device run in Engines leaves both unset, and the two cases have to stay distinct.
    EXPECT_EQ(a.framed, false);
    EXPECT_EQ(a.frameTimes, std::vector<double>{});
    EXPECT_TRUE(logs.contains("coach: 0 deaths' frames, 120 + 40 tokens"));
    // No recording: the input is the plain fact text.
    const auto input = json::parseOrThrow(fake.input().toStdString());
    EXPECT_EQ(input["message"]["content"], test::fixtureFacts().text.toStdString());
    // The index depends on the order of the command-line arguments, so an argument added before
    // the system prompt shifts it.
    EXPECT_EQ(fake.arguments().at(17), reviewSystemPrompt(Lang::en));

    const auto [checked, issues] = check::check(a.review, test::fixtureFacts(), test::championNames(), false);
    EXPECT_TRUE(issues.empty());
    EXPECT_EQ(checked.moments.size(), 3u);
}

TEST(ReviewRun, CheckFlagsWhatTheFakeToolGotWrong) {
    struct Case {
        const char* time;
        const char* what;
        check::Issue::Kind kind;
    };
    // Each case spoils one thing: a gold figure, a champion, a time past the end of the 30-minute
    // game, and a moment that nothing in the facts supports.
    const std::vector<Case> cases = {
        {"9:59", "You were 2400 gold behind after the gank", check::Issue::Kind::number},
        {"9:59", "Yasuo ganked you in mid lane", check::Issue::Kind::champion},
        {"31:10", "Zed ended the game", check::Issue::Kind::clock},
        {"4:40", "You lost a two versus two in the river", check::Issue::Kind::unanchored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tovlin::test::FakeClaude fake(resultScript(answer(c.time, c.what)));
        const auto out = tovlin::test::runTask(reviewRunAttempt(claudeRun(fake)));
        ASSERT_TRUE(out && out->analysis);
        const auto [checked, issues] =
            check::check(out->analysis->review, test::fixtureFacts(), test::championNames(), false);
        // Comparing the whole list also shows that the two correct moments raise no issue of their
        // own.
        EXPECT_EQ(issues, (std::vector<check::Issue>{{c.kind, 0}}));
        EXPECT_EQ(checked.moments.size(), 2u);
    }
}

TEST(ReviewRun, FramesGoWithThePrompt) {
    tovlin::test::LogCapture logs;
    tovlin::test::FakeClaude fake(resultScript(answer("9:59", "Kha'Zix ganked you in mid lane")));
    ReviewRun run = claudeRun(fake);
    run.frames = []() -> QCoro::Task<std::vector<Frame>> {
        std::vector<Frame> frames;
        // Six deaths are offered. The first four count (599, 899, 1000 and 1001), which is the 4
        // in the log. The one at 899 has no pictures, so it gives neither a time nor any content,
        // and three times remain. Of the three pictures at 599 two are sent.
        frames.push_back(Frame{599, {"a", "b", "c"}});
        frames.push_back(Frame{899, {}});
        for (int i = 0; i < 4; ++i) frames.push_back(Frame{1000.0 + i, {"d"}});
        co_return frames;
    };
    const auto out = tovlin::test::runTask(reviewRunAttempt(std::move(run)));
    ASSERT_TRUE(out && out->analysis);
    EXPECT_EQ(out->analysis->framed, true);
    EXPECT_EQ(out->analysis->frameTimes, (std::vector<double>{599, 1000, 1001}));
    EXPECT_TRUE(logs.contains("coach: 4 deaths' frames, 120 + 40 tokens"));
    const auto content = json::parseOrThrow(fake.input().toStdString())["message"]["content"];
    ASSERT_TRUE(content.is_array());
    EXPECT_EQ(content.size(), 1u + 3u + 2u + 2u);  // text; caption + 2; caption + 1; caption + 1
}

// An on-device engine whose state the test changes between runs. The review sees those changes, so
// it works on this very object, which therefore has to outlive the ReviewRun that uses it.
class FakeEngine final : public OnDeviceEngine {
public:
    bool available = true;
    bool hungarian = false;
    int requests = 0;
    QString instructions;
    bool isAvailable() const override { return available; }
    bool supportsLocale(const QString& id) const override {
        // English is supported throughout, so there is a language to fall back on while hungarian
        // is false.
        return id == QLatin1String("en_US") || (hungarian && id == QLatin1String("hu_HU"));
    }
    QCoro::Task<json::Json> respond(QString i, QString, json::Json) override {
        ++requests;
        instructions = i;
        // Hands back only the review itself: the result line around it, with its token usage,
        // belongs to the command-line tool.
        co_return answer("3:10", "x")["structured_output"];
    }
};

TEST(ReviewRun, Engines) {
    tovlin::test::LogCapture logs;
    ReviewRun off;
    off.engine = Engine::off;
    EXPECT_EQ(tovlin::test::runTask(reviewRunAttempt(off))->failure, QStringLiteral("The AI analysis is off (Settings)."));

    const QString unavailable =
        QStringLiteral("Linuxon nincs eszközön futó modell: az edző szövegeit a Claude Code írja.");
    // engine keeps its default here, and that default takes the on-device path. With no review to
    // call, the run has to fail with the same text as an engine that is not available.
    ReviewRun none;  // no on-device review at all
    none.lang = Lang::hu;
    EXPECT_EQ(tovlin::test::runTask(reviewRunAttempt(none))->failure, unavailable);
    ReviewRun platform;  // this platform's engine: never available
    platform.onDevice = onDeviceReview(apple::platformEngine());
    platform.lang = Lang::hu;
    EXPECT_EQ(tovlin::test::runTask(reviewRunAttempt(platform))->failure, unavailable);

    FakeEngine engine;
    ReviewRun apple;
    apple.onDevice = onDeviceReview(engine);
    apple.lang = Lang::hu;
    int framesRead = 0;  // the on-device review never reads the recording
    apple.frames = [&framesRead]() -> QCoro::Task<std::vector<Frame>> {
        ++framesRead;
        co_return std::vector<Frame>{};
    };
    // The run is passed as a copy, so the same apple can be started again after the engine's flags
    // change.
    const auto out = tovlin::test::runTask(reviewRunAttempt(apple));
    ASSERT_TRUE(out && out->analysis);
    EXPECT_EQ(out->analysis->review.moments.front().time, QStringLiteral("3:10"));
    EXPECT_FALSE(out->analysis->usage || out->analysis->framed || out->analysis->frameTimes);
    EXPECT_EQ(engine.instructions, reviewSystemPrompt(Lang::en));  // no Hungarian: English instructions
    engine.hungarian = true;
    (void)tovlin::test::runTask(reviewRunAttempt(apple));
    EXPECT_EQ(engine.instructions, reviewSystemPrompt(Lang::hu));
    engine.available = false;
    const int before = engine.requests;
    EXPECT_EQ(tovlin::test::runTask(reviewRunAttempt(apple))->failure, unavailable);
    // Availability is looked at before the engine is asked, so the refused run adds no request.
    EXPECT_EQ(engine.requests, before);
    EXPECT_EQ(framesRead, 0);
    EXPECT_TRUE(logs.startingWith("coach: ").empty());

    ReviewRun missing;
    missing.engine = Engine::claude;
    missing.runner = fakeToolRunner(QStringLiteral("/nonexistent/claude"));
    EXPECT_TRUE(tovlin::test::runTask(reviewRunAttempt(missing))->failure.startsWith(QStringLiteral("Claude Code isn't on this computer")));
}

}  // namespace
}  // namespace tovlin::coach

namespace tovlin::coach {
namespace {

// Accepts every locale, so the Hungarian prompt is used as it is and not replaced by the English
// one.
class WordsEngine final : public OnDeviceEngine {
public:
    QString instructions;
    json::Json schema;
    bool isAvailable() const override { return true; }
    bool supportsLocale(const QString&) const override { return true; }
    QCoro::Task<json::Json> respond(QString i, QString, json::Json s) override {
        instructions = i;
        schema = s;
        co_return json::parseOrThrow(R"({"lead":"l","lines":["a",""],"focus":"f"})");
    }
};

TEST(AppleCoach, OverviewWordsKeepEmptyLines) {
    WordsEngine engine;
    const auto words = tovlin::test::runTask(apple::overview(QStringLiteral("facts"), Lang::hu, engine));
    ASSERT_TRUE(words);
    // The empty second line stays in the list. Lines belong to the numbered patterns by position,
    // so dropping it would move later lines to the wrong pattern.
    EXPECT_EQ(*words, (Words{QStringLiteral("l"), {QStringLiteral("a"), QString()}, QStringLiteral("f")}));
    EXPECT_EQ(engine.instructions, overviewSystemPrompt(Lang::hu));
    EXPECT_EQ(engine.schema["properties"]["lines"]["description"],
              "One entry for each numbered pattern, in order: at most one sentence from its own numbers, or empty");
    // The on-device schema sets a lower bound on next, which the command-line tool's schema in
    // coach::reviewSchema does not have.
    EXPECT_EQ(apple::reviewSchema()["properties"]["next"]["minItems"], 3);
    EXPECT_FALSE(apple::platformEngine().isAvailable());
}

}  // namespace
}  // namespace tovlin::coach
