// OP.GG's limits on the kit's transport: no redirect followed (so the session id stays with
// OP.GG), a whole exchange within its deadline, a reply within its cap.
#include "opgg/http_transport.h"
#include "opgg/opgg_client.h"
#include "opgg/opgg_error.h"

#include "client/caught.h"
#include "support/coro_test.h"
#include "support/fake_mcp_server.h"

#include <gtest/gtest.h>

namespace tovlin::opgg {
namespace {

using namespace std::chrono_literals;
using test::HttpAnswer;

Transport shortDeadline() {
    return [](HttpRequest r) {
        r.deadline = 300ms;
        return networkTransport()(std::move(r));
    };
}

TEST(OPGGTransport, LimitsAreOPGGsAtMost) {
    std::vector<HttpRequest> seen;
    const Transport recording = [&seen](HttpRequest r) -> QCoro::Task<HttpResponse> {
        seen.push_back(r);
        co_return HttpResponse{200, {}, {}};
    };
    HttpRequest generous;
    generous.timeout = 120s;
    generous.deadline = 120s;
    generous.maxBytes = 1LL << 30;
    generous.redirects = http::Redirects::sameOrigin;
    HttpRequest tight;
    tight.timeout = 100ms;
    tight.deadline = 200ms;
    tight.maxBytes = 1000;
    ASSERT_TRUE(test::runTask(networkTransport(recording)(generous)));
    ASSERT_TRUE(test::runTask(networkTransport(recording)(tight)));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].timeout, 30s);
    EXPECT_EQ(seen[0].deadline, 30s);
    EXPECT_EQ(seen[0].maxBytes, 8 * 1024 * 1024);
    EXPECT_EQ(seen[0].redirects, http::Redirects::none);
    EXPECT_EQ(seen[1].timeout, 100ms);
    EXPECT_EQ(seen[1].deadline, 200ms);
    EXPECT_EQ(seen[1].maxBytes, 1000);
}

TEST(OPGGTransport, ARedirectIsAnHttpErrorAndTheSessionStaysHome) {
    test::HttpServer elsewhere([](const test::HttpRequestSeen&) { return HttpAnswer::json("{}"); });
    test::FakeMcpServer server;
    const QByteArray away = elsewhere.url(QStringLiteral("/mcp")).toEncoded();
    server.onTool([away](const json::Json&) { return HttpAnswer::redirect(away, 307); });
    OPGGClient client(std::nullopt, server.url());
    const auto failure = test::runTask(test::caught(client.callTool(QStringLiteral("lol_a"), json::Json::object(), true)));
    const auto error = failure->as<OPGGError>();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), OPGGError::Kind::http);
    EXPECT_EQ(error->status(), 307);
    ASSERT_FALSE(server.toolCalls().empty());
    EXPECT_FALSE(server.toolCalls().front().sessionId.isEmpty());  // it was sent, to OP.GG only
    EXPECT_TRUE(elsewhere.journal().empty());
}

TEST(OPGGTransport, ATrickleEndsAtTheDeadlineAndAHugeReplyAtTheCap) {
    test::FakeMcpServer server;
    server.onTool([](const json::Json& m) {
        const HttpAnswer whole = test::FakeMcpServer::toolText(m["id"].get<std::int64_t>(), std::string(2000, 'a'));
        return HttpAnswer::drip(whole.body, 20ms);
    });
    OPGGClient slow(std::nullopt, server.url(), shortDeadline());
    auto failure = test::runTask(test::caught(slow.callTool(QStringLiteral("lol_a"), json::Json::object(), true)));
    auto error = failure->as<TransportError>();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), TransportError::Kind::deadline);

    server.onTool([](const json::Json&) { return HttpAnswer::huge(1LL << 30); });
    OPGGClient client(std::nullopt, server.url());
    failure = test::runTask(test::caught(client.callTool(QStringLiteral("lol_a"), json::Json::object(), true)));
    error = failure->as<TransportError>();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), TransportError::Kind::tooLarge);
    EXPECT_LT(server.bodyBytesSent(), maxReplyBytes + 32 * 1024 * 1024);
}

}  // namespace
}  // namespace tovlin::opgg
