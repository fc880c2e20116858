/*
 * Covers the MCP client in two layers. resultText takes a reply body, plain JSON or an event
 * stream, and returns its text or throws an OPGGError. McpSession opens a session on the first
 * call, shares that opening between calls, numbers its requests and opens anew after an HTTP 400.
 * The session tests run against a local fake server and judge by what it received: order, ids,
 * session ids and protocol version.
 */
#include "opgg/mcp_reply.h"
#include "opgg/mcp_session.h"

#include "support/coro_test.h"
#include "support/fake_mcp_server.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace tovlin::opgg {
namespace {

using tovlin::test::FakeMcpServer;
using tovlin::test::HttpAnswer;

std::int64_t idOf(const json::Json& m) { return m["id"].get<std::int64_t>(); }

json::Json langArgs() { return json::Json{{"lang", "en_US"}}; }

// Turns an OPGGError into an empty result and hands it out through error if given. Other
// exceptions, such as a transport failure, pass through to the test. The session is held by
// reference and must outlive the task.
QCoro::Task<std::optional<QString>> call(McpSession& c, const char* tool, OPGGError* error = nullptr) {
    try {
        co_return co_await c.callTool(QString::fromUtf8(tool), langArgs(), false);
    } catch (const OPGGError& e) {
        if (error) *error = e;
    }
    co_return std::nullopt;
}

TEST(McpReply, FindsTheReplyInEventStreams) {
    const QByteArray sse = "text/event-stream; charset=utf-8";
    struct Case {
        const char* body;
        // Unset means that the body holds no reply for id 7 and resultText has to throw.
        std::optional<const char*> text;
    };
    const Case cases[] = {
        // a notification event first, then ours; "data:" with and without a blank
        {"event: message\ndata: {\"method\":\"x\"}\n\ndata:{\"id\":7,\"result\":{\"content\":[{\"text\":\"A\"}]}}\n\n", "A"},
        // a reply for another id is skipped
        {"data: {\"id\":6,\"result\":{\"content\":[{\"text\":\"no\"}]}}\n\ndata: {\"id\":7,\"result\":{\"content\":[{\"text\":\"B\"}]}}\n\n", "B"},
        // data split over lines, CR LF endings, no closing blank line
        {"data: {\"id\":7,\r\ndata: \"result\":{\"content\":[{\"text\":\"C\"}]}}\r\n", "C"},
        // no event for this id
        {"data: {\"id\":8,\"result\":{}}\n\n", std::nullopt},
    };
    for (const auto& c : cases) {
        try {
            const QString text = resultText(QByteArray(c.body), sse, 7);
            // Reaching this line means a text was returned, so a case that expects none must fail
            // here.
            ASSERT_TRUE(c.text) << c.body;
            EXPECT_EQ(text, QString::fromUtf8(*c.text));
        } catch (const OPGGError& e) {
            EXPECT_FALSE(c.text) << c.body;
            EXPECT_EQ(e, OPGGError::noText());
        }
    }
    // A plain JSON body is taken whatever its id.
    EXPECT_EQ(resultText("{\"id\":99,\"result\":{\"content\":[{\"text\":\"D\"}]}}", "application/json", 7), QStringLiteral("D"));
}

TEST(McpReply, ErrorsAndIsError) {
    auto fails = [](const char* body) -> OPGGError {
        try {
            (void)resultText(QByteArray(body), "application/json", 1);
        } catch (const OPGGError& e) {
            return e;
        }
        // This value equals none of the expected errors, so a body that wrongly succeeds shows up
        // as a mismatch.
        return OPGGError::parse(QStringLiteral("no failure"));
    };
    EXPECT_EQ(fails(R"({"error":{"code":-32602,"message":"bad"}})"), OPGGError::rpc(QStringLiteral("-32602 bad")));
    // The code is left out but the blank after it stays, so the message starts with a space.
    EXPECT_EQ(fails(R"({"error":{"message":"bad"}})"), OPGGError::rpc(QStringLiteral(" bad")));
    const std::string long1000(1000, 'x');
    const std::string body = R"({"result":{"isError":true,"content":[{"text":")" + long1000 + R"("}]}})";
    // Of the 1000 characters the first 300 are kept, which bounds what a tool can put into an
    // error.
    EXPECT_EQ(fails(body.c_str()), OPGGError::tool(QString(300, QLatin1Char('x'))));
    // The error flag is honoured even without content; otherwise this would be reported as a
    // missing text.
    EXPECT_EQ(fails(R"({"result":{"isError":true}})"), OPGGError::tool(QString()));
    EXPECT_EQ(fails(R"({"result":{"content":[]}})"), OPGGError::noText());
    // Valid JSON that is not an object counts as a reply without text and must not escape as a
    // JSON exception.
    EXPECT_EQ(fails("[1]"), OPGGError::noText());
    EXPECT_EQ(OPGGError::http(500).description(), QStringLiteral("OP.GG HTTP error: 500"));
}

TEST(McpSession, IdsAndOneSharedOpening) {
    FakeMcpServer server;
    McpSession session(server.url());
    // A QCoro task starts running when it is created, so both calls are under way before the first
    // is awaited. That makes the second one arrive while the session is still being opened.
    auto both = [](McpSession& c) -> QCoro::Task<int> {
        auto a = call(c, "lol_a");
        auto b = call(c, "lol_b");
        const auto ra = co_await std::move(a);
        const auto rb = co_await std::move(b);
        co_return (ra ? 1 : 0) + (rb ? 1 : 0);
    };
    EXPECT_EQ(tovlin::test::runTask(both(session)), 2);
    EXPECT_EQ(server.initializeCount(), 1);
    const auto calls = server.calls();
    ASSERT_EQ(calls.size(), 4u);  // initialize, initialized, two tool calls
    EXPECT_EQ(calls[0].message["method"], "initialize");
    EXPECT_EQ(idOf(calls[0].message), 2);  // the first call took 1, the opening it started 2
    // No session exists yet at this point; the id arrives with the answer and is sent from the
    // next message on.
    EXPECT_TRUE(calls[0].sessionId.isEmpty());
    // A notification carries no id and uses up no number, which is why the second tool call gets 3
    // and not 4.
    EXPECT_EQ(calls[1].message, json::Json::parse(R"({"jsonrpc":"2.0","method":"notifications/initialized"})"));
    EXPECT_EQ(calls[1].sessionId, "s1");
    const auto tools = server.toolCalls();
    EXPECT_EQ(idOf(tools[0].message), 1);
    EXPECT_EQ(idOf(tools[1].message), 3);
    EXPECT_EQ(tools[0].protocolVersion, "2025-06-18");
    EXPECT_EQ(tools[0].message["params"]["name"], "lol_a");
}

TEST(McpSession, AnotherProtocolVersionIsEchoed) {
    FakeMcpServer server;
    // The answer has to carry id 2, because the tool call that triggers the opening has already
    // taken 1. It comes as an event stream, so the opening must read that form too.
    server.setInitializeAnswers({HttpAnswer{200,
                                            {{"Mcp-Session-Id", "abc"}, {"Content-Type", "text/event-stream"}},
                                            "data: {\"id\":2,\"result\":{\"protocolVersion\":\"2025-03-26\"}}\n\n",
                                            0,
                                            false}});
    McpSession session(server.url());
    EXPECT_TRUE(tovlin::test::runTask(call(session, "lol_a")).value());
    // The version the server chose replaces the client's own 2025-06-18 in the header of later
    // requests.
    EXPECT_EQ(server.toolCalls().at(0).protocolVersion, "2025-03-26");
    EXPECT_EQ(server.toolCalls().at(0).sessionId, "abc");
}

TEST(McpSession, A400IsResentOnceWithTheSameIdOnANewSession) {
    tovlin::test::LogCapture capture;
    FakeMcpServer server;
    int seen = 0;
    server.onTool([&seen](const json::Json& m) {
        // The first tool call is refused and the later ones succeed, so the text "fine" can only
        // come from a resend.
        if (seen++ == 0) return HttpAnswer{400, {}, "Bad session", 0, false};
        return FakeMcpServer::toolTextStream(idOf(m), "fine");
    });
    McpSession session(server.url());
    EXPECT_EQ(tovlin::test::runTask(call(session, "lol_x")).value(), QStringLiteral("fine"));
    const auto tools = server.toolCalls();
    ASSERT_EQ(tools.size(), 2u);
    // The resend is the same request, so it keeps its id; the session id moves from s1 to s2.
    EXPECT_EQ(idOf(tools[0].message), idOf(tools[1].message));
    EXPECT_EQ(tools[0].sessionId, "s1");
    EXPECT_EQ(tools[1].sessionId, "s2");
    EXPECT_TRUE(capture.contains("OP.GG lol_x: HTTP 400 Bad session"));
}

TEST(McpSession, TwoFailuresInARowFailWithTheStatus) {
    tovlin::test::LogCapture capture;
    FakeMcpServer server;
    server.onTool([](const json::Json&) { return HttpAnswer{400, {}, "no", 0, false}; });
    McpSession session(server.url());
    OPGGError error = OPGGError::noText();
    EXPECT_FALSE(tovlin::test::runTask(call(session, "lol_x", &error)).value());
    // The caller gets the HTTP status itself, not a general failure to open a session.
    EXPECT_EQ(error, OPGGError::http(400));
    // Two attempts on two sessions and then the end: a server that always answers 400 must not
    // cause an endless loop.
    EXPECT_EQ(server.toolCalls().size(), 2u);
    EXPECT_EQ(server.initializeCount(), 2);
    // Both attempts failed, yet the log has one line for them.
    EXPECT_EQ(capture.startingWith("OP.GG lol_x: HTTP 400").size(), 1u);

    server.onTool([](const json::Json& m) { return FakeMcpServer::toolText(idOf(m), "secret reply", true); });
    // Drops the lines of the first half, so the comparison below sees just what the next call
    // logs.
    capture.clear();
    auto quietCall = [](McpSession& c) -> QCoro::Task<bool> {
        try {
            // The last argument is true here and false in the other calls. With it the log names
            // the tool and no more, so the reply's text stays out.
            co_await c.callTool(QStringLiteral("lol_get_summoner_profile"), json::Json::object(), true);
        } catch (const OPGGError&) {
            co_return false;
        }
        co_return true;
    };
    EXPECT_EQ(tovlin::test::runTask(quietCall(session)), false);
    EXPECT_EQ(capture.messages(), (std::vector<std::string>{"OP.GG lol_get_summoner_profile: no answer"}));
}

TEST(McpSession, OpeningFailuresAndUnsafeSessionIds) {
    struct Case {
        HttpAnswer initialize;
        OPGGError expected;
    };
    // A failed status is reported as such. A 200 without a session id, or with one that contains a
    // blank, counts as no session, since the id has to go into the header of later requests.
    const Case cases[] = {
        {HttpAnswer{503, {}, {}, 0, false}, OPGGError::http(503)},
        {HttpAnswer{200, {}, "{}", 0, false}, OPGGError::noSession()},
        {HttpAnswer{200, {{"Mcp-Session-Id", "a b"}}, "{}", 0, false}, OPGGError::noSession()},
    };
    for (const auto& c : cases) {
        FakeMcpServer server;
        server.setInitializeAnswers({c.initialize});
        McpSession session(server.url());
        OPGGError error = OPGGError::noText();
        EXPECT_FALSE(tovlin::test::runTask(call(session, "lol_a", &error)).value());
        EXPECT_EQ(error, c.expected) << error.description().toStdString();
        // The next call opens again.
        EXPECT_FALSE(tovlin::test::runTask(call(session, "lol_a")).value());
        // Two calls make two openings: a failed one is not remembered, so the session can recover
        // once the server does.
        EXPECT_EQ(server.initializeCount(), 2);
    }
}

TEST(McpSession, AnEndpointThatDoesNotAnswerIsATransportFailure) {
    tovlin::test::HttpServer silent([](const tovlin::test::HttpRequestSeen&) { return HttpAnswer{200, {}, {}, 0, true}; });
    http::Request seenTimeout;
    // Notes the request as the session made it and then shortens the wait to 200 ms, so the test
    // does not sit through the real limit. Copying has to come first, or the check at the end
    // would see the shortened value.
    McpSession session(silent.url(QStringLiteral("/mcp")), [&](http::Request r) {
        seenTimeout = r;
        r.timeout = std::chrono::milliseconds(200);
        return networkTransport()(std::move(r));
    });
    // Catches the transport's own error type and nothing else; an OPGGError would leave the task
    // and fail the test.
    auto attempt = [](McpSession& c) -> QCoro::Task<bool> {
        try {
            co_await c.callTool(QStringLiteral("lol_a"), json::Json::object(), false);
        } catch (const http::TransportError&) {
            co_return true;
        }
        co_return false;
    };
    EXPECT_EQ(tovlin::test::runTask(attempt(session)), true);
    EXPECT_EQ(seenTimeout.timeout, std::chrono::milliseconds(30000));
}

}  // namespace
}  // namespace tovlin::opgg
