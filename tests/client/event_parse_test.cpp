// Parsing of the event socket's messages and the watched-path decoders.
#include "client/lcu_events.h"

#include "caught.h"
#include "support/coro_test.h"
#include "support/fake_league_client.h"

#include <gtest/gtest.h>

namespace tovlin {
namespace {

QString event(const char* uri, const char* eventType, const char* data) {
    QString text = QStringLiteral("[8,\"OnJsonApiEvent\",{\"uri\":\"") + QString::fromUtf8(uri) +
                   QStringLiteral("\",\"eventType\":\"") + QString::fromUtf8(eventType) + QLatin1Char('"');
    if (data) text += QStringLiteral(",\"data\":") + QString::fromUtf8(data);
    return text + QStringLiteral("}]");
}

bool isGone(const LCUEvents::Event& e) {
    return test::Caught{e.failure}.as<LCUError>().value_or(LCUError::badResponse()).isHttp(404) &&
           test::Caught{e.failure}.as<LCUError>()->body().isEmpty();
}

TEST(EventParse, MessagesThatGiveNothing) {
    const QString dropped[] = {
        QStringLiteral("not json"),
        QStringLiteral("\"a string\""),
        QStringLiteral("[8,\"OnJsonApiEvent\"]"),
        QStringLiteral(R"([5,"OnJsonApiEvent",{"uri":"/lol-lobby/v2/lobby","eventType":"Update","data":{}}])"),
        QStringLiteral(R"([8.5,"OnJsonApiEvent",{"uri":"/lol-lobby/v2/lobby","eventType":"Update","data":{}}])"),
        QStringLiteral(R"(["8","OnJsonApiEvent",{"uri":"/lol-lobby/v2/lobby","eventType":"Update","data":{}}])"),
        QStringLiteral(R"([8,"OnJsonApiEvent",[1,2]])"),
        QStringLiteral(R"([8,"OnJsonApiEvent",{"uri":7,"data":{}}])"),
        QStringLiteral(R"({"uri":"/lol-lobby/v2/lobby"})"),
        event("/lol-summoner/v1/current-summoner", "Update", "{}"),
        event("/lol-lobby/v2/lobby/members", "Update", "[]"),
        event("/lol-lobby/v2/lobb", "Update", "{}"),
    };
    for (const QString& message : dropped) EXPECT_FALSE(LCUEvents::parse(message)) << message.toStdString();
}

TEST(EventParse, WatchedPaths) {
    auto phase = LCUEvents::parse(event("/lol-gameflow/v1/gameflow-phase", "Update", "\"ChampSelect\""));
    ASSERT_TRUE(phase);
    EXPECT_EQ(phase->path, LCUEvents::phasePath);
    ASSERT_TRUE(phase->as<QString>());
    EXPECT_EQ(*phase->as<QString>(), QStringLiteral("ChampSelect"));

    auto lobby = LCUEvents::parse(event("/lol-lobby/v2/lobby", "Create", R"({"members":[{"a":1}]})"));
    ASSERT_TRUE(lobby && lobby->ok());
    EXPECT_EQ(lobby->as<json::Json>()->at("members").size(), 1u);

    // Deletions and missing or null data become a 404 with an empty body, whatever the data.
    for (const QString& gone : {event("/lol-lobby/v2/lobby", "Delete", R"({"members":[]})"),
                                event("/lol-champ-select/v1/session", "Update", "null"),
                                event("/lol-matchmaking/v1/ready-check", "Update", nullptr)}) {
        auto e = LCUEvents::parse(gone);
        ASSERT_TRUE(e);
        EXPECT_FALSE(e->ok());
        EXPECT_TRUE(isGone(*e));
        EXPECT_THROW((void)e->get(), LCUError);
    }

    // Data that do not decode still make an event, carrying the failure.
    auto bad = LCUEvents::parse(event("/lol-gameflow/v1/gameflow-phase", "Update", "42"));
    ASSERT_TRUE(bad);
    EXPECT_TRUE(test::Caught{bad->failure}.as<json::DecodeError>());
}

struct Check {
    QString state;
    TOVLIN_RECORD(state)
};

TEST(EventParse, DecodersCanBeInstalled) {
    EXPECT_FALSE(LCUEvents::setDecoder(QStringLiteral("/lol-summoner/v1/current-summoner"), LCUEvents::decoderFor<Check>()));
    ASSERT_TRUE(LCUEvents::setDecoder(LCUEvents::readyCheckPath, LCUEvents::decoderFor<Check>()));
    auto e = LCUEvents::parse(event("/lol-matchmaking/v1/ready-check", "Update", R"({"state":"InProgress","timer":3})"));
    ASSERT_TRUE(e && e->as<Check>());
    EXPECT_EQ(e->as<Check>()->state, QStringLiteral("InProgress"));
    e = LCUEvents::parse(event("/lol-matchmaking/v1/ready-check", "Update", R"({"timer":3})"));
    ASSERT_TRUE(e);
    const auto failure = test::Caught{e->failure}.as<json::DecodeError>();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->path(), "$.state");
    LCUEvents::setDecoder(LCUEvents::readyCheckPath, LCUEvents::decoderFor<json::Json>());

    std::vector<QString> paths;
    for (const auto& w : LCUEvents::watched()) paths.push_back(w.path);
    EXPECT_EQ(paths, (std::vector<QString>{LCUEvents::phasePath, LCUEvents::champSelectPath, LCUEvents::lobbyPath,
                                           LCUEvents::gameflowSessionPath, LCUEvents::readyCheckPath}));
}

TEST(EventFetch, WatchedPathsOnly) {
    test::FakeLeagueClient fake;
    ASSERT_TRUE(fake.start());
    fake.route("GET", "/lol-gameflow/v1/session", test::HttpAnswer::json(R"({"phase":"Lobby"})"));
    fake.route("GET", "/lol-gameflow/v1/gameflow-phase", test::HttpAnswer::json(R"("Lobby")"));
    const LCUClient client{fake.port(), fake.password(), LCUClient::leagueTimeout};
    const auto session = test::runTask(LCUEvents::fetch(client, LCUEvents::gameflowSessionPath));
    ASSERT_TRUE(session);
    EXPECT_EQ(std::any_cast<json::Json>(*session).at("phase"), "Lobby");
    const auto phase = test::runTask(LCUEvents::fetch(client, LCUEvents::phasePath));
    ASSERT_TRUE(phase);
    EXPECT_EQ(std::any_cast<QString>(*phase), QStringLiteral("Lobby"));

    fake.clearRequests();
    const auto failure = test::runTask(test::caught(LCUEvents::fetch(client, QStringLiteral("/lol-summoner/v1/current-summoner"))));
    const auto error = failure->as<LCUError>();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), LCUError::Kind::badResponse);
    EXPECT_TRUE(fake.requests().empty());
    // A missing path is the client's 404, not a decoding failure.
    const auto gone = test::runTask(test::caught(LCUEvents::fetch(client, LCUEvents::readyCheckPath)));
    ASSERT_TRUE(gone->as<LCUError>());
    EXPECT_TRUE(gone->as<LCUError>()->isHttp(404));
}

}  // namespace
}  // namespace tovlin
