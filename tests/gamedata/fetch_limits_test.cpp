// A static file within its limits: a trickle ends at the deadline, a huge file at the cap,
// redirects are followed on the same origin only.
#include "gamedata/fetch.h"
#include "gamedata/static_data_error.h"

#include "support/caught.h"
#include "support/coro_test.h"
#include "support/fake_static_data.h"

#include <gtest/gtest.h>

namespace tovlin::gamedata {
namespace {

using namespace std::chrono_literals;
using test::HttpAnswer;

// Resolving against the server's root keeps its scheme, host and port, so each path asked for
// shares the origin that the redirect test relies on.
QUrl at(const test::FakeStaticData& server, const char* path) { return server.root().resolved(QUrl(QString::fromLatin1(path))); }

// Empty when the fetch succeeds, so callers assert on the result before reading its kind or
// description.
std::optional<StaticDataError> fetchFailure(const Fetch& fetch, QUrl url) {
    return test::thrownBy<StaticDataError>(fetch(std::move(url)));
}

TEST(FetchLimits, TrickleAndHugeFile) {
    test::FakeStaticData server;
    // Data keeps arriving here, so a limit on silence alone would not end the transfer; the
    // deadline has to span all of it.
    server.setAnswer(QStringLiteral("slow.json"), HttpAnswer::drip(QByteArray(1000, 'a'), 20ms));
    // 1 << 30 is 1073741824 bytes, 32 times the default cap of 33554432.
    server.setAnswer(QStringLiteral("huge.json"), HttpAnswer::huge(1LL << 30));
    FetchLimits shortDeadline;
    shortDeadline.deadline = 300ms;
    auto failure = fetchFailure(defaultFetch(shortDeadline), at(server, "slow.json"));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind(), StaticDataError::Kind::transport);
    EXPECT_NE(failure->description().indexOf(QStringLiteral("300 ms")), -1) << failure->what();

    failure = fetchFailure(defaultFetch(), at(server, "huge.json"));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind(), StaticDataError::Kind::transport);
    EXPECT_NE(failure->description().indexOf(QStringLiteral("larger than 33554432 bytes")), -1) << failure->what();
    // The error alone would also fit a file read to its end and then refused. The count of bytes
    // sent shows that the transfer was cut off, allowing for what was still under way at that
    // moment.
    EXPECT_LT(server.bodyBytesSent(), FetchLimits{}.maxBytes + test::bytesInFlightAfterAbort());
}

TEST(FetchLimits, RedirectsStayOnTheOrigin) {
    test::HttpServer elsewhere([](const test::HttpRequestSeen&) { return HttpAnswer::json("[\"elsewhere\"]"); });
    test::FakeStaticData server;
    server.setFile(QStringLiteral("real.json"), "[\"15.1.1\"]");
    server.setAnswer(QStringLiteral("moved.json"), HttpAnswer::redirect("/real.json", 301));
    // The target is an absolute address on the second server. Both servers run at once, so they
    // can't share an address and port, and that makes it another origin.
    server.setAnswer(QStringLiteral("away.json"), HttpAnswer::redirect(elsewhere.url(QStringLiteral("/real.json")).toEncoded()));
    const auto reply = test::runTask(defaultFetch()(at(server, "moved.json")));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, "[\"15.1.1\"]");
    EXPECT_EQ(server.requestCount(QStringLiteral("real.json")), 1);

    const auto failure = fetchFailure(defaultFetch(), at(server, "away.json"));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind(), StaticDataError::Kind::transport);
    // A failure could also be reported after the other server had answered; the empty journal
    // shows that it got no request.
    EXPECT_TRUE(elsewhere.journal().empty());
}

}  // namespace
}  // namespace tovlin::gamedata
