/*
 * Exercises the in-memory source that answers for both the League client and the live game
 * endpoint. Reads are looked up by path in a table of JSON texts and give 404 when absent, while
 * writes throw a refusal that names method and path. The one write that can succeed is the accept
 * of a ready check, once the fake clock has moved eight seconds past the start time given to the
 * source. The ready check and the write gate are shared pointers, so a test can watch or steer
 * them while the source is answering.
 */
#include "app/preview_source.h"

#include "client/lcu_client.h"
#include "client/lcu_error.h"
#include "foundation/task.h"
#include "support/caught.h"
#include "support/coro_test.h"
#include "support/fake_clock.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::app {
namespace {

using namespace std::chrono_literals;

// Values are raw JSON, so a plain string carries its own quotes. The accented name is there to
// show that bodies go out as UTF-8.
const preview::Answers table = {
    {QStringLiteral("/lol-gameflow/v1/gameflow-phase"), QStringLiteral("\"Matchmaking\"")},
    {QStringLiteral("/liveclientdata/gamestats"), QStringLiteral("{\"gameTime\":12.5,\"mapName\":\"Map11\"}")},
    {QStringLiteral("/lol-summoner/v1/current-summoner"), QStringLiteral("{\"gameName\":\"Jåték\"}")},
};

// An empty text gives an empty URL, which one test uses on purpose.
http::Request request(const char* method, const QString& url) {
    http::Request r;
    r.method = QByteArray(method);
    r.url = QUrl(url);
    return r;
}

// Runs one request to its end. If runTask yields no value the result is a default-built reply,
// left for the caller's checks to reject.
http::Reply previewSourceAnswered(const preview::Source& source, http::Request r) {
    return test::runTask(source.answer(std::move(r))).value_or(http::Reply{});
}

// Gives the refusal thrown for the request, or an empty optional when it was answered instead.
std::optional<preview::Refused> previewSourceRefusal(const preview::Source& source, http::Request r) {
    return test::thrownBy<preview::Refused>(source.answer(std::move(r)));
}

TEST(PreviewSource, ReadsAnswerFromTheTableByPathAlone) {
    test::FakeClock clock;
    // The null pointer leaves out the ready check, so the table alone decides. The last argument
    // is the instant from which the source counts its time.
    const preview::Source source(table, nullptr, clock, clock.now());

    const http::Reply hit = previewSourceAnswered(source, request("GET", QStringLiteral("https://127.0.0.1:0/lol-summoner/v1/current-summoner")));
    EXPECT_EQ(hit.status, 200);
    EXPECT_EQ(hit.body, QStringLiteral("{\"gameName\":\"Jåték\"}").toUtf8());
    EXPECT_TRUE(hit.headers.empty());

    // An unknown path is a normal reply with status 404, not an exception. Turning it into an
    // error is left to the client.
    const http::Reply miss = previewSourceAnswered(source, request("GET", QStringLiteral("https://127.0.0.1:0/lol-lobby/v2/lobby")));
    EXPECT_EQ(miss.status, 404);
    EXPECT_TRUE(miss.body.isEmpty());

    // The query is not part of the path; scheme, host and port do not matter.
    EXPECT_EQ(previewSourceAnswered(source, request("GET", QStringLiteral("https://127.0.0.1:4711/lol-gameflow/v1/gameflow-phase?x=1"))).body,
              QByteArray("\"Matchmaking\""));
    EXPECT_EQ(previewSourceAnswered(source, request("GET", QStringLiteral("https://127.0.0.1:2999/liveclientdata/gamestats"))).body,
              previewSourceAnswered(source, request("GET", QStringLiteral("https://127.0.0.1:0/liveclientdata/gamestats"))).body);

    // No URL reads as "/".
    EXPECT_EQ(previewSourceAnswered(source, request("GET", QString())).status, 404);
    // The 404 above could come from any unknown path. With an entry for "/" the same empty URL is
    // found, which proves how it is read.
    const preview::Source rooted({{QStringLiteral("/"), QStringLiteral("{}")}}, nullptr, clock, clock.now());
    EXPECT_EQ(previewSourceAnswered(rooted, request("GET", QString())).status, 200);
}

// Converting a text to UTF-8 costs a copy, so paths that share one QString also share one body.
// The test compares buffer addresses to see this, as equal contents would not show it.
TEST(PreviewSource, HoldsOneBodyForATextSharedByManyPaths) {
    test::FakeClock clock;
    const QString game = QStringLiteral("{\"gameId\":1,\"note\":\"Jåték\"}");
    // Games 1 and 2 hold the same implicitly shared QString. Game 3 is built from the raw
    // characters and so gets a buffer of its own with equal text.
    const preview::Answers shared = {
        {QStringLiteral("/lol-match-history/v1/games/1"), game},
        {QStringLiteral("/lol-match-history/v1/games/2"), game},
        {QStringLiteral("/lol-match-history/v1/games/3"), QString(game.constData(), game.size())},
        {QStringLiteral("/lol-lobby/v2/lobby"), QString()},
    };
    const preview::Source source(shared, nullptr, clock, clock.now());

    const preview::AnswerBodies& bodies = source.bodies();
    EXPECT_EQ(bodies.at(QStringLiteral("/lol-match-history/v1/games/1")).constData(),
              bodies.at(QStringLiteral("/lol-match-history/v1/games/2")).constData());
    // Sharing follows the QString buffer, not the contents: equal text in a separate buffer gets a
    // separate body.
    EXPECT_NE(bodies.at(QStringLiteral("/lol-match-history/v1/games/1")).constData(),
              bodies.at(QStringLiteral("/lol-match-history/v1/games/3")).constData());
    // Shared or not, the three paths must give the same bytes to a caller.
    for (const char* id : {"1", "2", "3"}) {
        const http::Reply reply = previewSourceAnswered(
            source, request("GET", QStringLiteral("https://127.0.0.1:0/lol-match-history/v1/games/") + QLatin1String(id)));
        EXPECT_EQ(reply.status, 200) << id;
        EXPECT_EQ(reply.body, game.toUtf8()) << id;
    }
    // An empty text is still an answer.
    const http::Reply empty = previewSourceAnswered(source, request("GET", QStringLiteral("https://127.0.0.1:0/lol-lobby/v2/lobby")));
    EXPECT_EQ(empty.status, 200);
    EXPECT_TRUE(empty.body.isEmpty());
}

// Whatever is not a read is refused, even when the table has an entry for the path.
TEST(PreviewSource, RefusesEveryWrite) {
    test::FakeClock clock;
    const preview::Source source(table, nullptr, clock, clock.now());
    struct Case {
        const char* method;
        const char* path;
    };
    // The method is not normalised: "post" is refused and reported in lower case, and an empty
    // method is refused as well, although its path is one the table could answer.
    const Case cases[] = {
        {"POST", "/lol-lobby/v2/play-again"},
        {"post", "/lol-lobby/v2/play-again"},
        {"PATCH", "/lol-champ-select/v1/session/my-selection"},
        {"PUT", "/lol-gameflow/v1/gameflow-phase"},  // a path the table reads
        {"DELETE", "/lol-perks/v1/pages/7"},
        {"", "/lol-summoner/v1/current-summoner"},
    };
    for (const Case& c : cases) {
        const auto refused = previewSourceRefusal(source, request(c.method, QStringLiteral("https://127.0.0.1:0") + QLatin1String(c.path)));
        ASSERT_TRUE(refused) << c.method << ' ' << c.path;
        // For the DELETE case this reads "Preview: DELETE /lol-perks/v1/pages/7 refused, nothing
        // is written". An empty method leaves two spaces after the colon.
        EXPECT_EQ(refused->description(), QStringLiteral("Preview: ") + QLatin1String(c.method) + QLatin1Char(' ') +
                                              QLatin1String(c.path) + QStringLiteral(" refused, nothing is written"));
        EXPECT_EQ(*refused, preview::Refused(QLatin1String(c.method), QLatin1String(c.path)));
    }
    // Equality takes in the method as well as the path; otherwise the comparison above would
    // accept a refusal naming the wrong method.
    EXPECT_FALSE(preview::Refused(QStringLiteral("POST"), QStringLiteral("/a")) ==
                 preview::Refused(QStringLiteral("PUT"), QStringLiteral("/a")));
    // The percent-encoded path is what the refusal names.
    const auto encoded = previewSourceRefusal(source, request("POST", QStringLiteral("https://127.0.0.1:0/lol-chat/v1/a%20b")));
    ASSERT_TRUE(encoded);
    EXPECT_EQ(encoded->path(), QStringLiteral("/lol-chat/v1/a%20b"));
}

// Two real clients with different ports use one source, which works because the lookup ignores the
// port.
TEST(PreviewSource, ServesTheLeagueClientAndTheLiveClientAlike) {
    test::FakeClock clock;
    const preview::Source source(table, nullptr, clock, clock.now());
    client::LCUClient league{0, std::nullopt, client::LCUClient::leagueTimeout, source.transport()};
    client::LCUClient live{client::LCUClient::livePort, std::nullopt, client::LCUClient::liveTimeout, source.transport()};

    // get<QString> decodes the JSON, so the quotes held in the table are gone here, while
    // request() in the next check hands back the undecoded body.
    EXPECT_EQ(test::runTask(league.get<QString>(QStringLiteral("/lol-gameflow/v1/gameflow-phase"))), QStringLiteral("Matchmaking"));
    EXPECT_EQ(test::runTask(live.request("GET", QStringLiteral("/liveclientdata/gamestats"))),
              test::runTask(league.request("GET", QStringLiteral("/liveclientdata/gamestats"))));

    // The source's plain 404 reply reaches the caller as the client's own error type, carrying the
    // status.
    const auto missing = test::thrownBy<client::LCUError>(league.request("GET", QStringLiteral("/lol-lobby/v2/lobby")));
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->isHttp(404));

    // The refusal passes through the client under its own type, so callers can tell a refused
    // write from an HTTP failure.
    const auto write = test::thrownBy<preview::Refused>(
        league.request("POST", QStringLiteral("/lol-lobby/v2/play-again"), QByteArray("{}")));
    ASSERT_TRUE(write);
    EXPECT_EQ(write->path(), QStringLiteral("/lol-lobby/v2/play-again"));
}

// Follows one ready check through its life: not yet armed, armed, accepted. The fake clock moves
// just when told to, so the limit can be tested exactly.
TEST(PreviewReadyCheck, ArmsAfterEightSecondsAndTakesTheAccept) {
    test::FakeClock clock;
    // The test keeps its own pointer to read accepted(), the state that an accept sent through the
    // source changes.
    auto check = std::make_shared<preview::ReadyCheckFake>();
    const preview::Source source(table, check, clock, clock.now());
    const QString base = QStringLiteral("https://127.0.0.1:0");
    // The lambdas send a fresh request at each call, so a result reflects the clock and the accept
    // state of that moment.
    const auto phase = [&] { return previewSourceAnswered(source, request("GET", base + QStringLiteral("/lol-gameflow/v1/gameflow-phase"))); };
    const auto readyCheck = [&] { return previewSourceAnswered(source, request("GET", base + QStringLiteral("/lol-matchmaking/v1/ready-check"))); };
    const auto accept = [&] { return request("POST", base + QStringLiteral("/lol-matchmaking/v1/ready-check/accept")); };

    clock.advance(5s);
    EXPECT_TRUE(previewSourceRefusal(source, accept()));  // too early: refused like every write
    // The refused accept must leave no trace, or the check would show up as already accepted once
    // it arms.
    EXPECT_FALSE(check->accepted());
    EXPECT_EQ(readyCheck().status, 404);

    clock.advance(2900ms);  // 7.9 s
    EXPECT_EQ(phase().body, QByteArray("\"Matchmaking\""));
    clock.advance(100ms);  // 8.0 s
    // The limit is inclusive: 5 s + 2.9 s = 7.9 s still reads the table's phase, and 100 ms more
    // reaches 8.0 s, where the armed check replaces it.
    EXPECT_EQ(phase().body, QByteArray("\"ReadyCheck\""));
    // The body is compared byte for byte, so key order and the spelling 3.0 count as well.
    EXPECT_EQ(readyCheck().body,
              QByteArray(R"({"state":"InProgress","playerResponse":"None","timer":3.0,"declinerIds":[]})"));

    for (int i = 0; i < 2; ++i) {  // a second accept is harmless
        const http::Reply accepted = previewSourceAnswered(source, accept());
        EXPECT_EQ(accepted.status, 204);
        EXPECT_TRUE(accepted.body.isEmpty());
    }
    // Reading the check after the accept still finds it in progress; just the player's response
    // has changed.
    EXPECT_EQ(readyCheck().status, 200);
    EXPECT_EQ(readyCheck().body,
              QByteArray(R"({"state":"InProgress","playerResponse":"Accepted","timer":3.0,"declinerIds":[]})"));
    // A decline or any other write stays refused.
    EXPECT_TRUE(previewSourceRefusal(source, request("POST", base + QStringLiteral("/lol-matchmaking/v1/ready-check/decline"))));
    EXPECT_TRUE(previewSourceRefusal(source, request("PUT", base + QStringLiteral("/lol-matchmaking/v1/ready-check/accept"))));
}

// A held write waits, reads never do; released, the write gets its usual answer: refused, or
// the armed check's accept taken, unless the gate refuses the accept too.
TEST(PreviewWriteGate, HoldsWritesUntilReleasedThenAnswersAsUsual) {
    test::FakeClock clock;
    auto check = std::make_shared<preview::ReadyCheckFake>();
    auto gate = std::make_shared<preview::WriteGate>();
    // The gate is an extra argument, and the source is copied into the coroutine below; both
    // copies work on the same gate and check.
    const preview::Source source(table, check, clock, clock.now(), gate);
    const QString base = QStringLiteral("https://127.0.0.1:0");
    const auto accept = [&] { return request("POST", base + QStringLiteral("/lol-matchmaking/v1/ready-check/accept")); };
    // Arms the check first, so that the gate alone decides how the accepts at the end turn out.
    clock.advance(8s);

    gate->hold();
    bool refused = false;
    // The lambda object is gone once this statement ends, so it captures nothing and takes source
    // and request by value into the coroutine frame. The flag is taken by reference, which holds
    // because the task is finished before the test returns.
    auto write = [](preview::Source s, http::Request r, bool& out) -> QCoro::Task<> {
        try {
            (void)co_await s.answer(std::move(r));
        } catch (const preview::Refused&) {
            out = true;
        }
    }(source, request("PATCH", base + QStringLiteral("/lol-champ-select/v1/session/actions/9")), refused);
    (void)test::runTask(sleepFor(60ms, CancelToken()));  // real time: the write keeps waiting
    // One waiting write and no refusal yet shows that the request is parked at the gate, neither
    // answered nor lost.
    EXPECT_EQ(gate->waiting(), 1);
    EXPECT_FALSE(refused);
    // This read is sent while the write is still parked, so a gate that also held reads would
    // stall here.
    EXPECT_EQ(previewSourceAnswered(source, request("GET", base + QStringLiteral("/lol-summoner/v1/current-summoner"))).status, 200);
    // Must come before the task is run to its end, which a closed gate would prevent.
    gate->release();
    EXPECT_TRUE(test::runTask(std::move(write)));
    EXPECT_TRUE(refused);
    EXPECT_EQ(gate->waiting(), 0);

    // An open gate lets the armed check take the accept as if there were no gate.
    EXPECT_EQ(previewSourceAnswered(source, accept()).status, 204);
    // The same accept that has just returned 204 is now refused, with the check still armed; the
    // gate's word comes first.
    gate->refuseAccept();
    EXPECT_TRUE(previewSourceRefusal(source, accept()));
}

// Arming needs the fake, not just the time. Sixty seconds is well past the limit, and still the
// phase comes from the table, the ready check is absent and the accept is refused.
TEST(PreviewReadyCheck, WithoutTheFakeTheTableAnswersWhateverTheTime) {
    test::FakeClock clock;
    const preview::Source source(table, nullptr, clock, clock.now());
    clock.advance(60s);
    EXPECT_FALSE(source.armed());
    const QString base = QStringLiteral("https://127.0.0.1:0");
    EXPECT_EQ(previewSourceAnswered(source, request("GET", base + QStringLiteral("/lol-gameflow/v1/gameflow-phase"))).body,
              QByteArray("\"Matchmaking\""));
    EXPECT_EQ(previewSourceAnswered(source, request("GET", base + QStringLiteral("/lol-matchmaking/v1/ready-check"))).status, 404);
    EXPECT_TRUE(previewSourceRefusal(source, request("POST", base + QStringLiteral("/lol-matchmaking/v1/ready-check/accept"))));
}

// Takes the accept through the real client, from request to the state read back afterwards.
TEST(PreviewReadyCheck, AcceptThroughTheClientReadsAcceptedAfterwards) {
    test::FakeClock clock;
    auto check = std::make_shared<preview::ReadyCheckFake>();
    const preview::Source source(table, check, clock, clock.now());
    client::LCUClient league{0, std::nullopt, client::LCUClient::leagueTimeout, source.transport()};
    clock.advance(8s);
    // The 204 reply has no body and must come through as an empty byte array, not as an error. A
    // task that gave no value would not compare equal to it.
    EXPECT_EQ(test::runTask(league.request("POST", QStringLiteral("/lol-matchmaking/v1/ready-check/accept"))), QByteArray());
    EXPECT_TRUE(check->accepted());
    const auto body = test::runTask(league.request("GET", QStringLiteral("/lol-matchmaking/v1/ready-check")));
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->contains("\"playerResponse\":\"Accepted\""));
}

}  // namespace
}  // namespace tovlin::app
