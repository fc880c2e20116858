// The kit's transport against loopback stand-ins that misbehave: trickling, huge, silent,
// redirecting.
#include "foundation/http_transport.h"

#include "support/caught.h"
#include "support/coro_test.h"
#include "support/http_server.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

namespace tovlin {
namespace {

using namespace std::chrono_literals;
using http::TransportError;
using test::HttpAnswer;
using test::HttpRequestSeen;
using test::HttpServer;

// The two limits measure different things: timeout bounds a stretch of silence, deadline the whole
// exchange. These values keep a stuck test short, and the cases lower whichever limit they are
// about.
http::Request getOf(const QUrl& url) {
    http::Request r;
    r.url = url;
    r.timeout = 2s;
    r.deadline = 5s;
    return r;
}

// Gives an empty optional when the request got a reply, so callers can also use it to check that
// nothing failed.
std::optional<TransportError> sendFailure(http::Request request) {
    return test::thrownBy<TransportError>(http::send(std::move(request)));
}

TEST(HttpTransport, ReplyHeadersAndBody) {
    // The answer echoes the method, the body and a header, so the one text "POST hello 42" proves
    // that all three reached the server.
    HttpServer server([](const HttpRequestSeen& r) {
        HttpAnswer a = HttpAnswer::json(r.method + ' ' + r.body + ' ' + r.header("x-probe"), 201);
        a.headers.emplace_back("X-Answer", "yes");
        return a;
    });
    http::Request request = getOf(server.url(QStringLiteral("/p")));
    request.method = "POST";
    request.body = QByteArrayLiteral("hello");
    request.headers.emplace_back("X-Probe", "42");
    const auto reply = test::runTask(http::send(std::move(request)));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 201);
    EXPECT_EQ(reply->body, "POST hello 42");
    // Header lookup ignores case, and an absent header gives an empty value rather than an error.
    EXPECT_EQ(reply->header("x-ANSWER"), "yes");
    EXPECT_EQ(reply->header("Content-Type"), "application/json");
    EXPECT_TRUE(reply->header("absent").isEmpty());
    // An error status is still a reply.
    server.setRoute([](const HttpRequestSeen&) { return HttpAnswer::json("gone", 404); });
    const auto missing = test::runTask(http::send(getOf(server.url())));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
    EXPECT_EQ(missing->body, "gone");
}

TEST(HttpTransport, SilenceTrickleAndRefusal) {
    HttpServer server([](const HttpRequestSeen& r) {
        if (r.path() == "/silent") return HttpAnswer::silence();
        return HttpAnswer::drip(QByteArray(1000, 'a'), 20ms);  // never silent for long, never done
    });
    http::Request silent = getOf(server.url(QStringLiteral("/silent")));
    silent.timeout = 200ms;
    auto failure = sendFailure(silent);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind(), TransportError::Kind::timeout);

    // Something arrives about every 20 ms, well within the 200 ms of allowed silence, so it is the
    // 400 ms deadline that has to end this exchange.
    http::Request trickle = getOf(server.url(QStringLiteral("/drip")));
    trickle.timeout = 200ms;
    trickle.deadline = 400ms;
    failure = sendFailure(trickle);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind(), TransportError::Kind::deadline);
    EXPECT_NE(failure->message().indexOf(QStringLiteral("400 ms")), -1) << failure->what();
    // The full 1000 bytes were not sent: the server stopped early because this side gave up.
    EXPECT_LT(server.bodyBytesSent(), 100);

    // The address is taken while the server still has its port. After stop nothing listens there,
    // and the connection is refused.
    const QUrl gone = server.url(QStringLiteral("/x"));
    server.stop();
    failure = sendFailure(getOf(gone));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind(), TransportError::Kind::connection);
}

TEST(HttpTransport, AHugeReplyIsAbandonedAtTheCap) {
    constexpr qint64 gigabyte = 1LL << 30;
    constexpr qint64 cap = 1 << 20;
    // With an announced length the size can be known from the headers; without one it shows as the
    // bytes come in. Both ways have to end in the same error.
    for (const bool announced : {false, true}) {
        SCOPED_TRACE(announced ? "with a length" : "without a length");
        HttpServer server([announced](const HttpRequestSeen&) { return HttpAnswer::huge(gigabyte, announced); });
        http::Request request = getOf(server.url(QStringLiteral("/big")));
        request.maxBytes = cap;
        const auto failure = sendFailure(request);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->kind(), TransportError::Kind::tooLarge);
        EXPECT_NE(failure->message().indexOf(QStringLiteral("larger than 1048576 bytes")), -1) << failure->what();
        // The server stopped soon after: the cap and the sockets' buffers, not the gigabyte.
        EXPECT_LT(server.bodyBytesSent(), cap + test::bytesInFlightAfterAbort());
        // The abandoned connection was closed by this side, in the middle of the gigabyte.
        EXPECT_TRUE(test::spinUntil([&] { return server.heldConnections() == 0; })) << server.heldConnections();
    }
    // A body exactly at the cap passes.
    HttpServer exact([](const HttpRequestSeen&) { return HttpAnswer::huge(cap); });
    // The limit is inclusive: 1048576 bytes pass, and it takes a larger body to fail.
    http::Request request = getOf(exact.url());
    request.maxBytes = cap;
    const auto reply = test::runTask(http::send(std::move(request)));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body.size(), cap);
}

// Sends `count` requests at once and gives how many failed with `kind`.
QCoro::Task<int> failuresOf(int count, http::Request request, TransportError::Kind kind) {
    // A QCoro task starts running when it is created, so this loop sets the requests going
    // together, and the awaits further down merely collect their results in turn.
    std::vector<QCoro::Task<http::Reply>> running;
    for (int i = 0; i < count; ++i) running.push_back(http::send(request));
    int failed = 0;
    for (auto& task : running) {
        // The catch sits inside the loop so that one failure does not leave the remaining tasks
        // unawaited.
        try {
            co_await std::move(task);
        } catch (const TransportError& e) {
            // The comparison adds 1 or 0, so a failure of another kind, like a success, makes the
            // total fall short of count.
            failed += e.kind() == kind;
        }
    }
    co_return failed;
}

TEST(HttpTransport, AnEndedExchangeFreesItsConnection) {
    // More stalled exchanges than the manager keeps connections to one host.
    constexpr int stalled = 8;
    // Captured by reference, so that setting it later changes the running server's answers; it is
    // declared before the server and therefore outlives it.
    bool healthy = false;
    HttpServer server([&healthy](const HttpRequestSeen& r) {
        if (r.path() == "/drip") return HttpAnswer::drip(QByteArray(1000, 'a'), 20ms);
        return healthy ? HttpAnswer::json("back") : HttpAnswer::silence();
    });
    http::Request silent = getOf(server.url(QStringLiteral("/x")));
    silent.timeout = 200ms;
    // QNetworkAccessManager opens up to six parallel HTTP/1 connections to one host, so with eight
    // requests some start out in its queue. Those have to end in a timeout as well.
    EXPECT_EQ(test::runTask(failuresOf(stalled, silent, TransportError::Kind::timeout)), stalled);
    // Each timed-out exchange closed its connection; the peer was not left to end them.
    EXPECT_TRUE(test::spinUntil([&] { return server.heldConnections() == 0; })) << server.heldConnections();

    http::Request trickle = getOf(server.url(QStringLiteral("/drip")));
    // The silence limit stays at 2 s, which the steady drip does not reach, so the eight requests
    // have to end by their deadline.
    trickle.deadline = 300ms;
    EXPECT_EQ(test::runTask(failuresOf(stalled, trickle, TransportError::Kind::deadline)), stalled);
    EXPECT_TRUE(test::spinUntil([&] { return server.heldConnections() == 0; })) << server.heldConnections();

    // Once the peer answers again, the next request reaches it on a new connection.
    healthy = true;
    // Emptied so that the count at the end covers the last request alone; a stalled request sent
    // again late would show up as a second entry.
    server.clearJournal();
    const auto reply = test::runTask(http::send(getOf(server.url(QStringLiteral("/x")))));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "back");
    EXPECT_EQ(server.journal().size(), 1u);
}

// Qt takes a plain function pointer as message handler, which cannot capture anything, so the
// warnings have to be collected in a variable outside the test.
std::vector<QString> qtWarnings;

void keepWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg) qtWarnings.push_back(message);
}

// A reply that has failed but whose finish is still on its way from the network thread is not
// aborted on top, which would be a second error (Qt warns of it, at every shutdown that meets one).
TEST(HttpTransport, AFailedReplyIsNotAbortedAgain) {
    HttpServer server([](const HttpRequestSeen&) { return HttpAnswer::json("x"); });
    const QUrl gone = server.url(QStringLiteral("/x"));
    server.stop();
    // Started on the shared manager directly instead of through http::send, which gives the test
    // the QNetworkReply whose state it has to watch.
    QNetworkReply* reply = http::networkManager().get(QNetworkRequest(gone));
    bool failedWhileRunning = false;
    QObject::connect(reply, &QNetworkReply::errorOccurred, reply, [&] {
        // Qt emits errorOccurred before finished, so the reply has failed here but still counts as
        // running. Recording that proves the abort was called inside this gap; outside it the test
        // would pass without showing anything.
        failedWhileRunning = reply->isRunning();
        http::abortRunning();
    });
    qtWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    const bool finished = test::spinUntil([&] { return reply->isFinished(); });
    // The handler serves the whole process, so the previous one goes back before the checks below,
    // which may end or print.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(failedWhileRunning);
    EXPECT_EQ(reply->error(), QNetworkReply::ConnectionRefusedError);
    // gtest evaluates the streamed text just when the check fails, that is, when there is a
    // warning, so front is not called on an empty vector.
    EXPECT_TRUE(qtWarnings.empty()) << qtWarnings.front().toStdString();
    // The caller owns a reply obtained from the manager.
    delete reply;
}

TEST(HttpTransport, RedirectPolicies) {
    // A second server on the same machine differs by its port, which is enough to make it another
    // origin.
    HttpServer other([](const HttpRequestSeen&) { return HttpAnswer::json("elsewhere"); });
    const QByteArray otherUrl = other.url(QStringLiteral("/file")).toEncoded();
    // Paths other than the three named ones, "/away" below among them, are sent on to the second
    // server.
    HttpServer server([otherUrl](const HttpRequestSeen& r) {
        if (r.path() == "/here") return HttpAnswer::redirect("/there");
        if (r.path() == "/there") return HttpAnswer::json("arrived");
        if (r.path() == "/loop") return HttpAnswer::redirect("/loop");
        return HttpAnswer::redirect(otherUrl, 307);
    });
    // Builds the request without sending it. The Authorization header is there so that the
    // journals can show which server received it.
    const auto sendTo = [&](const char* path, http::Redirects policy) {
        http::Request r = getOf(server.url(QString::fromLatin1(path)));
        r.redirects = policy;
        r.headers.emplace_back("Authorization", "Basic c2VjcmV0");
        return r;
    };
    // None: the 3xx is the reply.
    auto reply = test::runTask(http::send(sendTo("/here", http::Redirects::none)));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 302);
    EXPECT_EQ(reply->header("location"), "/there");
    // Same origin: followed, with the headers.
    server.clearJournal();
    reply = test::runTask(http::send(sendTo("/here", http::Redirects::sameOrigin)));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, "arrived");
    // The journal holds the request for "/here" and then the one for "/there"; the second entry is
    // the followed request, which must still carry the header.
    ASSERT_EQ(server.journal().size(), 2u);
    EXPECT_EQ(server.journal()[1].header("authorization"), "Basic c2VjcmV0");
    // Another port is another origin: refused before anything reaches it.
    auto failure = sendFailure(sendTo("/away", http::Redirects::sameOrigin));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind(), TransportError::Kind::redirect);
    EXPECT_TRUE(other.journal().empty());
    failure = sendFailure(sendTo("/away", http::Redirects::none));
    // With no following, the 307 is itself the reply, so there is no failure, and the second
    // server again sees nothing.
    EXPECT_FALSE(failure);
    EXPECT_TRUE(other.journal().empty());
    // A loop ends.
    failure = sendFailure(sendTo("/loop", http::Redirects::sameOrigin));
    ASSERT_TRUE(failure);
    // The server would go on redirecting to the same path without end; the transport has to give
    // up by itself and report it as a redirect error, not as a timeout.
    EXPECT_EQ(failure->kind(), TransportError::Kind::redirect);
}

TEST(HttpTransport, MessagesShowNoSecret) {
    HttpServer server([](const HttpRequestSeen&) { return HttpAnswer::silence(); });
    // The request carries credentials in three places, the user info, the query and a header. The
    // silent server makes it time out, which produces the error text to search for them.
    QUrl url = server.url(QStringLiteral("/x"));
    url.setUserInfo(QStringLiteral("riot:pw"));
    url.setQuery(QStringLiteral("token=abc"));
    http::Request request = getOf(url);
    request.timeout = 100ms;
    request.headers.emplace_back("Authorization", "Basic c2VjcmV0");
    const auto failure = sendFailure(request);
    ASSERT_TRUE(failure);
    const std::string text = failure->what();
    EXPECT_EQ(text.find("c2VjcmV0"), std::string::npos) << text;
    EXPECT_EQ(text.find("pw"), std::string::npos) << text;
    EXPECT_EQ(text.find("abc"), std::string::npos) << text;
}

TEST(HttpTransport, OriginsAndTheManager) {
    const auto same = [](const char* a, const char* b) {
        return http::sameOrigin(QUrl(QString::fromLatin1(a)), QUrl(QString::fromLatin1(b)));
    };
    // The host is compared without regard to case, and an https address without a port counts as
    // port 443. The paths play no part.
    EXPECT_TRUE(same("https://a.example/x", "https://A.example:443/y"));
    EXPECT_FALSE(same("https://a.example/x", "http://a.example/x"));
    EXPECT_FALSE(same("http://127.0.0.1:80/x", "http://127.0.0.1:81/x"));
    EXPECT_FALSE(same("https://a.example/x", "https://b.example/x"));
    // File addresses have no host, so even two identical ones do not share an origin.
    EXPECT_FALSE(same("file:///x", "file:///x"));
    QNetworkAccessManager& manager = http::networkManager();
    // Repeated calls give the same manager, which is what lets the test above reach running
    // replies through it.
    EXPECT_EQ(&manager, &http::networkManager());
    EXPECT_EQ(manager.cache(), nullptr);
}

}  // namespace
}  // namespace tovlin
