// Typed reads through LCUClient::get, answered by a scripted transport.
#include "client/lcu_client.h"

#include "support/caught.h"
#include "support/coro_test.h"

#include <gtest/gtest.h>

namespace tovlin::client {
namespace {

struct Sample {
    int id = 0;
    QString name;
    std::optional<int> level;
    TOVLIN_RECORD(id, name, level)
};

LCUClient answering(int status, QByteArray body) {
    LCUClient client{4321, QStringLiteral("pw"), LCUClient::leagueTimeout};
    client.transport = [status, body](http::Request request) -> QCoro::Task<http::Reply> {
        if (request.method != "GET" || request.body) co_return http::Reply{400, {}, {}};
        co_return http::Reply{status, {}, body};
    };
    return client;
}

TEST(TypedGet, PhaseTextIsTheBareString) {
    const auto phase = test::runTask(answering(200, "\"ChampSelect\"").get<QString>(QStringLiteral("/lol-gameflow/v1/gameflow-phase")));
    ASSERT_TRUE(phase);
    EXPECT_EQ(*phase, QStringLiteral("ChampSelect"));
    const auto optionalPhase = test::runTask(
        answering(200, "\"Lobby\"").get<std::optional<QString>>(QStringLiteral("/lol-gameflow/v1/gameflow-phase")));
    ASSERT_TRUE(optionalPhase);
    EXPECT_EQ(*optionalPhase, QStringLiteral("Lobby"));
}

TEST(TypedGet, NullEmptyAndErrors) {
    const QString path = QStringLiteral("/sample");
    // Null: nothing for the optional form, a decoding failure for the plain one.
    auto optional = test::runTask(answering(200, "null").get<std::optional<Sample>>(path));
    ASSERT_TRUE(optional);
    EXPECT_FALSE(*optional);
    auto failure = test::runTask(test::caught(answering(200, "null").get<Sample>(path)));
    EXPECT_TRUE(failure->as<json::DecodeError>());
    // An empty 204 body is not JSON, for both forms.
    failure = test::runTask(test::caught(answering(204, "").get<std::optional<Sample>>(path)));
    EXPECT_TRUE(failure->as<json::DecodeError>());
    // A 404 stays an HTTP failure.
    failure = test::runTask(test::caught(answering(404, R"({"message":"nope"})").get<std::optional<Sample>>(path)));
    const auto http = failure->as<LCUError>();
    ASSERT_TRUE(http);
    EXPECT_TRUE(http->isHttp(404));
    EXPECT_EQ(http->body(), QStringLiteral(R"({"message":"nope"})"));
    // Extra keys are ignored; a missing required key fails the whole reply, naming it.
    auto sample = test::runTask(answering(200, R"({"id":3,"name":"x","extra":[1]})").get<Sample>(path));
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->id, 3);
    EXPECT_FALSE(sample->level);
    failure = test::runTask(test::caught(answering(200, R"([{"id":3}])").get<std::vector<Sample>>(path)));
    const auto decode = failure->as<json::DecodeError>();
    ASSERT_TRUE(decode);
    EXPECT_EQ(decode->path(), "$[0].name");
    const auto ids = test::runTask(answering(200, "[1,2,3]").get<std::vector<int>>(path));
    ASSERT_TRUE(ids);
    EXPECT_EQ(*ids, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace tovlin::client
