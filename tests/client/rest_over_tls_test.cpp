// Requests through the real session to the loopback stand-in, under the pinned test root.
#include "client/lcu_client.h"
#include "client/local_trust.h"

#include "support/caught.h"
#include "support/coro_test.h"
#include "support/fake_league_client.h"
#include "support/log_capture.h"

#include <QNetworkReply>

#include <gtest/gtest.h>

namespace tovlin::client {
namespace {

using test::FakeLeagueClient;
using test::HttpAnswer;

LCUClient clientOf(const FakeLeagueClient& fake, std::chrono::milliseconds timeout = LCUClient::leagueTimeout) {
    return LCUClient{fake.port(), fake.password(), timeout};
}

TEST(RestOverTls, HeadersOnTheWire) {
    FakeLeagueClient fake;
    ASSERT_TRUE(fake.start());
    fake.route("GET", "/lol-summoner/v1/current-summoner", HttpAnswer::json(R"({"gameName":"A"})"));
    fake.route("PUT", "/lol-perks/v1/currentpage", HttpAnswer::noContent());
    const LCUClient client = clientOf(fake);
    const auto body = test::runTask(client.request("GET", QStringLiteral("/lol-summoner/v1/current-summoner")));
    ASSERT_TRUE(body);
    EXPECT_EQ(*body, R"({"gameName":"A"})");
    const auto empty = test::runTask(client.request("PUT", QStringLiteral("/lol-perks/v1/currentpage"), QByteArrayLiteral("12")));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isEmpty());

    ASSERT_EQ(fake.requests().size(), 2u);
    const auto& get = fake.requests()[0];
    EXPECT_EQ(get.method, "GET");
    EXPECT_EQ(get.header("Authorization"), "Basic cmlvdDp0ZXN0LXBhc3N3b3JkLTQy");  // riot:test-password-42
    EXPECT_EQ(get.header("Accept"), "application/json");
    EXPECT_TRUE(get.header("Content-Type").isEmpty());
    EXPECT_TRUE(get.body.isEmpty());
    const auto& put = fake.requests()[1];
    EXPECT_EQ(put.method, "PUT");
    EXPECT_EQ(put.header("Content-Type"), "application/json");
    EXPECT_EQ(put.header("Accept"), "application/json");
    EXPECT_EQ(put.body, "12");
}

TEST(RestOverTls, StatusesAndQueries) {
    FakeLeagueClient fake;
    ASSERT_TRUE(fake.start());
    const QByteArray history = "/lol-match-history/v1/products/lol/current-summoner/matches?begIndex=0&endIndex=20";
    fake.route("GET", history, HttpAnswer::json(R"({"games":{"games":[]}})"));
    fake.route("GET", "/missing", HttpAnswer::json(R"({"httpStatus":404,"message":"gone"})", 404));
    fake.route("GET", "/redirect", [](const test::HttpRequestSeen&) {
        HttpAnswer reply;
        reply.status = 302;
        reply.headers.emplace_back("Location", "https://example.com/");
        return reply;
    });
    const LCUClient client = clientOf(fake);
    EXPECT_TRUE(test::runTask(client.request("GET", QString::fromLatin1(history))));
    EXPECT_EQ(fake.requests().back().target, history);

    auto failure = test::runTask(test::caught(client.request("GET", QStringLiteral("/missing"))));
    auto http = failure->as<LCUError>();
    ASSERT_TRUE(http);
    EXPECT_TRUE(http->isHttp(404));
    EXPECT_EQ(http->body(), QStringLiteral(R"({"httpStatus":404,"message":"gone"})"));
    // Redirects are not followed: the 3xx is the answer.
    failure = test::runTask(test::caught(client.request("GET", QStringLiteral("/redirect"))));
    http = failure->as<LCUError>();
    ASSERT_TRUE(http);
    EXPECT_TRUE(http->isHttp(302));
    // A wrong password is the client's 401.
    LCUClient wrong = client;
    wrong.password = QStringLiteral("other");
    failure = test::runTask(test::caught(wrong.request("GET", QString::fromLatin1(history))));
    http = failure->as<LCUError>();
    ASSERT_TRUE(http);
    EXPECT_TRUE(http->isHttp(401));
}

TEST(RestOverTls, SilentRouteTimesOut) {
    FakeLeagueClient fake;
    ASSERT_TRUE(fake.start());
    fake.route("GET", "/silent", HttpAnswer::silence());
    HttpAnswer late = HttpAnswer::json("1");
    late.delayMs = 100;
    fake.route("GET", "/late", late);
    const LCUClient client = clientOf(fake, std::chrono::milliseconds(400));
    EXPECT_TRUE(test::runTask(client.request("GET", QStringLiteral("/late"))));  // within the time-out
    const auto failure = test::runTask(test::caught(client.request("GET", QStringLiteral("/silent"))));
    const auto transport = failure->as<LCUTransportError>();
    ASSERT_TRUE(transport);
    EXPECT_TRUE(transport->code() == QNetworkReply::OperationCanceledError || transport->code() == QNetworkReply::TimeoutError)
        << transport->code();
}

TEST(RestOverTls, TrickleHugeAndRedirect) {
    FakeLeagueClient fake;
    ASSERT_TRUE(fake.start());
    fake.route("GET", "/drip", HttpAnswer::drip(QByteArray(1000, '1'), std::chrono::milliseconds(20)));
    fake.route("GET", "/huge", HttpAnswer::huge(1LL << 30));
    fake.route("GET", "/moved", HttpAnswer::redirect("/there"));
    fake.route("GET", "/there", HttpAnswer::json("1"));
    LCUClient client = clientOf(fake);
    client.deadline = std::chrono::milliseconds(300);
    auto failure = test::runTask(test::caught(client.request("GET", QStringLiteral("/drip"))));
    auto transport = failure->as<LCUTransportError>();
    ASSERT_TRUE(transport);
    EXPECT_EQ(transport->code(), QNetworkReply::TimeoutError);
    EXPECT_NE(QString::fromUtf8(transport->what()).indexOf(QStringLiteral("300 ms")), -1) << transport->what();

    failure = test::runTask(test::caught(clientOf(fake).request("GET", QStringLiteral("/huge"))));
    transport = failure->as<LCUTransportError>();
    ASSERT_TRUE(transport);
    EXPECT_EQ(transport->code(), QNetworkReply::UnknownContentError);
    EXPECT_NE(QString::fromUtf8(transport->what()).indexOf(QStringLiteral("larger than 16777216 bytes")), -1);
    EXPECT_LT(fake.bodyBytesSent(), LCUClient::leagueMaxBytes + test::bytesInFlightAfterAbort());

    // No redirect is followed, even on the same origin.
    failure = test::runTask(test::caught(clientOf(fake).request("GET", QStringLiteral("/moved"))));
    const auto http = failure->as<LCUError>();
    ASSERT_TRUE(http);
    EXPECT_TRUE(http->isHttp(302));
    EXPECT_TRUE(fake.requestsTo("/there").empty());
}

TEST(RestOverTls, OtherHostNameOnTheTestRootIsAccepted) {
    FakeLeagueClient fake({.certificate = FakeLeagueClient::Certificate::otherHost});
    ASSERT_TRUE(fake.start());
    fake.route("GET", "/x", HttpAnswer::json("true"));
    test::LogCapture log;
    const auto value = test::runTask(clientOf(fake).get<bool>(QStringLiteral("/x")));
    ASSERT_TRUE(value);
    EXPECT_TRUE(*value);
    EXPECT_TRUE(log.startingWith("LocalTrust: a 127.0.0.1").empty());
}

TEST(RestOverTls, OtherCaIsRefusedAndLoggedOnce) {
    LocalTrust::resetRefusalLog();
    FakeLeagueClient fake({.certificate = FakeLeagueClient::Certificate::otherCa});
    ASSERT_TRUE(fake.start());
    fake.route("GET", "/x", HttpAnswer::json("true"));
    test::LogCapture log;
    for (int i = 0; i < 2; ++i) {
        const auto failure = test::runTask(test::caught(clientOf(fake).request("GET", QStringLiteral("/x"))));
        const auto transport = failure->as<LCUTransportError>();
        ASSERT_TRUE(transport);
        EXPECT_EQ(transport->code(), QNetworkReply::SslHandshakeFailedError);
    }
    EXPECT_TRUE(fake.requests().empty());  // the password never reached it
    const auto lines = log.startingWith("LocalTrust: a 127.0.0.1 certificate not chained to Riot's root refused (");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0], "LocalTrust: a 127.0.0.1 certificate not chained to Riot's root refused (0)");
}

TEST(RestOverTls, NoSecretInTheLog) {
    FakeLeagueClient fake;
    ASSERT_TRUE(fake.start());
    test::LogCapture log;
    (void)test::runTask(test::caught(clientOf(fake).request("GET", QStringLiteral("/nothing-here"))));
    for (const auto& line : log.messages()) {
        EXPECT_EQ(line.find("test-password-42"), std::string::npos) << line;
        EXPECT_EQ(line.find("cmlvdDp0ZXN0"), std::string::npos) << line;
    }
}

TEST(LocalTrustRoot, BuiltInRootIsTheLeagueClientAuthority) {
    const auto root = LocalTrust::builtInRoot();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->toDer().size(), 1060);
    EXPECT_EQ(root->subjectInfo(QSslCertificate::CommonName).value(0),
              QStringLiteral("LoL Game Engineering Certificate Authority"));
    EXPECT_EQ(root->issuerInfo(QSslCertificate::Organization).value(0), QStringLiteral("Riot Games"));
    EXPECT_EQ(root->version(), QByteArray("1"));
}

TEST(LocalTrustRoot, EnvironmentOverride) {
    const QByteArray saved = qgetenv("TOVLIN_CLIENT_CA");
    test::LogCapture log;
    qputenv("TOVLIN_CLIENT_CA", FakeLeagueClient::testRootPath().toUtf8());
    const auto root = LocalTrust::loadRoot();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->subjectInfo(QSslCertificate::CommonName).value(0), QStringLiteral("Tovlin Test Root"));
    EXPECT_EQ(log.startingWith("LocalTrust: root certificate taken from TOVLIN_CLIENT_CA (").size(), 1u);
    qputenv("TOVLIN_CLIENT_CA", QByteArrayLiteral("/nonexistent/ca.pem"));
    EXPECT_FALSE(LocalTrust::loadRoot());
    EXPECT_EQ(log.startingWith("LocalTrust: TOVLIN_CLIENT_CA (/nonexistent/ca.pem) holds no certificate").size(), 1u);
    qunsetenv("TOVLIN_CLIENT_CA");
    EXPECT_EQ(LocalTrust::loadRoot(), LocalTrust::builtInRoot());
    qputenv("TOVLIN_CLIENT_CA", saved);
}

TEST(LocalTrustRoot, OnlyTheHostNameMismatchOn127IsForgiven) {
    const QSslCertificate cert = *LocalTrust::builtInRoot();
    const QSslError mismatch(QSslError::HostNameMismatch, cert);
    const QSslError untrusted(QSslError::UnableToGetLocalIssuerCertificate, cert);
    const QSslError expired(QSslError::CertificateExpired, cert);
    const QString local = QStringLiteral("127.0.0.1");
    EXPECT_TRUE(LocalTrust::accept(local, {}));
    EXPECT_TRUE(LocalTrust::accept(local, {mismatch}));
    EXPECT_FALSE(LocalTrust::accept(local, {mismatch, untrusted}));
    EXPECT_FALSE(LocalTrust::accept(local, {expired}));
    EXPECT_FALSE(LocalTrust::accept(QStringLiteral("localhost"), {mismatch}));
    EXPECT_FALSE(LocalTrust::tls(QStringLiteral("localhost")));
    const auto pinned = LocalTrust::tls(local);
    ASSERT_TRUE(pinned);
    EXPECT_EQ(pinned->configuration.caCertificates().size(), 1);
}

}  // namespace
}  // namespace tovlin::client
