// The request layer with a transport that records what it is given.
#include "client/lcu_client.h"

#include "support/caught.h"
#include "support/coro_test.h"

#include <gtest/gtest.h>

#include <memory>

namespace tovlin::client {
namespace {

struct Recorder {
    std::vector<http::Request> requests;
    http::Reply reply{200, {}, QByteArrayLiteral("{}")};
};

LCUClient recordingClient(std::shared_ptr<Recorder> recorder, std::optional<QString> password = QStringLiteral("pw")) {
    LCUClient client{4321, std::move(password), LCUClient::leagueTimeout};
    client.transport = [recorder](http::Request request) -> QCoro::Task<http::Reply> {
        recorder->requests.push_back(request);
        co_return recorder->reply;
    };
    return client;
}

TEST(RequestRules, HeadersAndUrl) {
    auto recorder = std::make_shared<Recorder>();
    const LCUClient client = recordingClient(recorder);
    test::runTask([&]() -> QCoro::Task<> {
        co_await client.request("GET", QStringLiteral("/lol-match-history/v1/products/lol/current-summoner/matches?begIndex=0&endIndex=20"));
        co_await client.request("PUT", QStringLiteral("/lol-perks/v1/currentpage"), QByteArrayLiteral("7"));
    }());
    ASSERT_EQ(recorder->requests.size(), 2u);
    const auto& get = recorder->requests[0];
    EXPECT_EQ(get.method, "GET");
    EXPECT_EQ(get.url.toString(QUrl::FullyEncoded),
              QStringLiteral("https://127.0.0.1:4321/lol-match-history/v1/products/lol/current-summoner/matches?begIndex=0&endIndex=20"));
    EXPECT_EQ(get.header("Authorization"), "Basic cmlvdDpwdw==");
    EXPECT_EQ(get.header("Accept"), "application/json");
    EXPECT_TRUE(get.header("Content-Type").isEmpty());
    EXPECT_FALSE(get.body);
    EXPECT_EQ(get.timeout, std::chrono::milliseconds(5000));
    EXPECT_EQ(get.deadline, std::chrono::milliseconds(5000));
    EXPECT_EQ(get.maxBytes, 16 * 1024 * 1024);
    EXPECT_EQ(get.redirects, http::Redirects::none);
    const auto& put = recorder->requests[1];
    EXPECT_EQ(put.method, "PUT");
    EXPECT_EQ(put.header("Content-Type"), "application/json");
    EXPECT_EQ(put.body, QByteArrayLiteral("7"));
}

TEST(RequestRules, NoPasswordNoAuthorization) {
    auto recorder = std::make_shared<Recorder>();
    const LCUClient client = recordingClient(recorder, std::nullopt);
    test::runTask(client.request("GET", QStringLiteral("/liveclientdata/gamestats")));
    ASSERT_EQ(recorder->requests.size(), 1u);
    EXPECT_TRUE(recorder->requests[0].header("Authorization").isEmpty());
    EXPECT_EQ(basicAuthorization(QStringLiteral("s3cr3t")), "Basic cmlvdDpzM2NyM3Q=");
}

TEST(RequestRules, BadPathsFailWithoutSending) {
    auto recorder = std::make_shared<Recorder>();
    const LCUClient client = recordingClient(recorder);
    for (const QString& path : {QStringLiteral("lol-summoner"), QStringLiteral("@evil.example/x"), QStringLiteral(""),
                               QStringLiteral("/a b"), QStringLiteral("/x%zz")}) {
        SCOPED_TRACE(path.toStdString());
        const auto failure = test::runTask(test::caught(client.request("GET", path)));
        ASSERT_TRUE(failure);
        EXPECT_TRUE(failure->as<LCUTransportError>());
    }
    EXPECT_TRUE(recorder->requests.empty());
}

TEST(RequestRules, StatusHandling) {
    auto recorder = std::make_shared<Recorder>();
    const LCUClient client = recordingClient(recorder);
    recorder->reply = http::Reply{204, {}, {}};
    auto body = test::runTask(client.request("POST", QStringLiteral("/x")));
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->isEmpty());

    recorder->reply = http::Reply{0, {}, {}};
    auto failure = test::runTask(test::caught(client.request("GET", QStringLiteral("/x"))));
    auto error = failure->as<LCUError>();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), LCUError::Kind::badResponse);
    EXPECT_EQ(error->description(), QStringLiteral("League client: unexpected response"));

    const QByteArray longBody = QByteArray(150, 'a') + QByteArray("e\xcc\x81") + QByteArray(100, 'b') + "\xff";
    recorder->reply = http::Reply{500, {}, longBody};
    failure = test::runTask(test::caught(client.request("GET", QStringLiteral("/x"))));
    error = failure->as<LCUError>();
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->isHttp(500));
    EXPECT_EQ(error->body().size(), 150 + 2 + 100 + 1);
    EXPECT_TRUE(error->body().endsWith(QChar(0xFFFD)));
    // 150 "a", one "é" written as two code points, 49 "b".
    EXPECT_EQ(error->description(), QStringLiteral("League client HTTP 500: ") + QString(150, QLatin1Char('a')) +
                                        QStringLiteral("e\u0301") + QString(49, QLatin1Char('b')));
}

}  // namespace
}  // namespace tovlin::client
