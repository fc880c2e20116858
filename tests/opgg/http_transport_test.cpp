// OP.GG's limits on the kit's transport: no redirect followed (the 3xx is the answer, an HTTP
// error to the session, so the session id stays with OP.GG), a whole exchange within its
// deadline, a reply within its cap.
#include "opgg/http_transport.h"

#include "support/caught.h"
#include "support/coro_test.h"
#include "support/fake_mcp_server.h"

#include <gtest/gtest.h>

namespace tovlin::opgg {
namespace {

using namespace std::chrono_literals;
using tovlin::test::HttpAnswer;

// A tool call on an opened session, as the MCP session sends it.
http::Request toolCall(const QUrl& url) {
    // The session id matches the first one the fake server hands out. Time and size limits keep
    // their defaults unless a test sets them.
    http::Request r;
    r.method = "POST";
    r.url = url;
    r.headers = {{"Content-Type", "application/json"}, {"Mcp-Session-Id", "s1"}, {"MCP-Protocol-Version", "2025-06-18"}};
    r.body = QByteArrayLiteral(R"({"jsonrpc":"2.0","id":2,"method":"tools/call","params":{"name":"lol_a","arguments":{}}})");
    return r;
}

TEST(OPGGTransport, LimitsAreOPGGsAtMost) {
    std::vector<http::Request> seen;
    // Stands in for the network and stores the request as it looks after the limits were applied.
    const http::Transport recording = [&seen](http::Request r) -> QCoro::Task<http::Reply> {
        seen.push_back(r);
        co_return http::Reply{200, {}, {}};
    };
    // Exceeds every limit, so each field must come back lowered: 120 s to 30 s, 1 GiB to 8 MiB,
    // and redirects to none.
    http::Request generous;
    generous.timeout = 120s;
    generous.deadline = 120s;
    generous.maxBytes = 1LL << 30;
    generous.redirects = http::Redirects::sameOrigin;
    // Lies below the limits and must pass unchanged; raising 100 ms to 30 s would override a
    // caller that wants to give up sooner.
    http::Request tight;
    tight.timeout = 100ms;
    tight.deadline = 200ms;
    tight.maxBytes = 1000;
    ASSERT_TRUE(tovlin::test::runTask(networkTransport(recording)(generous)));
    ASSERT_TRUE(tovlin::test::runTask(networkTransport(recording)(tight)));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].timeout, 30s);
    EXPECT_EQ(seen[0].deadline, 30s);
    EXPECT_EQ(seen[0].maxBytes, 8 * 1024 * 1024);
    EXPECT_EQ(seen[0].redirects, http::Redirects::none);
    EXPECT_EQ(seen[1].timeout, 100ms);
    EXPECT_EQ(seen[1].deadline, 200ms);
    EXPECT_EQ(seen[1].maxBytes, 1000);
}

TEST(OPGGTransport, ARedirectIsTheAnswerAndTheSessionStaysHome) {
    tovlin::test::HttpServer elsewhere([](const tovlin::test::HttpRequestSeen&) { return HttpAnswer::json("{}"); });
    tovlin::test::FakeMcpServer server;
    const QByteArray away = elsewhere.url(QStringLiteral("/mcp")).toEncoded();
    // A 307 asks the client to repeat the POST with its body, so a transport that followed it
    // would carry the session header to the other server.
    server.onTool([away](const json::Json&) { return HttpAnswer::redirect(away, 307); });
    const auto reply = tovlin::test::runTask(networkTransport()(toolCall(server.url())));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 307);  // not 2xx: the session's HTTP error
    ASSERT_EQ(server.toolCalls().size(), 1u);
    EXPECT_EQ(server.toolCalls()[0].sessionId, "s1");
    // The other server logs what reaches it, so an empty journal proves that no request was sent
    // there, not merely that its answer was ignored.
    EXPECT_TRUE(elsewhere.journal().empty());
}

TEST(OPGGTransport, ATrickleEndsAtTheDeadlineAndAHugeReplyAtTheCap) {
    tovlin::test::FakeMcpServer server;
    server.onTool([](const json::Json& m) {
        const HttpAnswer whole = tovlin::test::FakeMcpServer::toolText(m["id"].get<std::int64_t>(), std::string(2000, 'a'));
        // Data keeps arriving at short intervals, so a limit on silence alone would not end this
        // exchange. The deadline counts from the start whatever progress is made.
        return HttpAnswer::drip(whole.body, 20ms);
    });
    http::Request slow = toolCall(server.url());
    slow.deadline = 300ms;
    auto failure = tovlin::test::thrownBy<http::TransportError>(networkTransport()(slow));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind(), http::TransportError::Kind::deadline);

    // Announces 1 GiB, far above the 8 MiB cap.
    server.onTool([](const json::Json&) { return HttpAnswer::huge(1LL << 30); });
    failure = tovlin::test::thrownBy<http::TransportError>(networkTransport()(toolCall(server.url())));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind(), http::TransportError::Kind::tooLarge);
    // Shows that the transfer was cut off near the cap and not read to the end before being
    // refused. The allowance covers bytes already on their way when the client stopped.
    EXPECT_LT(server.bodyBytesSent(), maxReplyBytes + tovlin::test::bytesInFlightAfterAbort());
}

}  // namespace
}  // namespace tovlin::opgg
