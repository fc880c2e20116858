// Parsing of the event socket's messages and the watched-path decoders.
#include "client/lcu_events.h"

#include "support/caught.h"
#include "support/coro_test.h"
#include "support/fake_league_client.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace tovlin::client {
namespace {

QString event(const char* uri, const char* eventType, const char* data) {
    QString text = QStringLiteral("[8,\"OnJsonApiEvent\",{\"uri\":\"") + QString::fromUtf8(uri) +
                   QStringLiteral("\",\"eventType\":\"") + QString::fromUtf8(eventType) + QLatin1Char('"');
    if (data) text += QStringLiteral(",\"data\":") + QString::fromUtf8(data);
    return text + QStringLiteral("}]");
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
    ASSERT_TRUE(lobby->as<Lobby>());
    EXPECT_EQ(lobby->as<Lobby>()->heads().members, 1);

    auto check = LCUEvents::parse(event("/lol-matchmaking/v1/ready-check", "Update", R"({"state":"InProgress","timer":3})"));
    ASSERT_TRUE(check && check->as<ReadyCheck>());
    EXPECT_EQ(check->as<ReadyCheck>()->state, QStringLiteral("InProgress"));

    // Deletions and missing or null data are the deletion, whatever the data.
    for (const QString& gone : {event("/lol-lobby/v2/lobby", "Delete", R"({"members":[]})"),
                                event("/lol-champ-select/v1/session", "Update", "null"),
                                event("/lol-matchmaking/v1/ready-check", "Update", nullptr),
                                event("/lol-gameflow/v1/gameflow-phase", "Delete", "42")}) {
        auto e = LCUEvents::parse(gone);
        ASSERT_TRUE(e);
        EXPECT_TRUE(e->ok());
        EXPECT_TRUE(e->deleted()) << gone.toStdString();
        EXPECT_FALSE(e->as<QString>());
    }

    // Data that do not decode still make an event, carrying the failure with its key path.
    struct Bad {
        const char* uri;
        const char* data;
        const char* path;
    };
    for (const Bad& c : {Bad{"/lol-gameflow/v1/gameflow-phase", "42", "$"},
                         Bad{"/lol-champ-select/v1/session", R"({"localPlayerCellId":"2","myTeam":[],"theirTeam":[],"actions":[]})",
                             "$.localPlayerCellId"},
                         Bad{"/lol-gameflow/v1/session", R"({"phase":7})", "$.phase"},
                         Bad{"/lol-lobby/v2/lobby", "[]", "$"}}) {
        auto bad = LCUEvents::parse(event(c.uri, "Update", c.data));
        ASSERT_TRUE(bad) << c.uri;
        EXPECT_FALSE(bad->ok());
        EXPECT_FALSE(bad->deleted());
        ASSERT_TRUE(bad->error()) << c.uri;
        EXPECT_EQ(bad->error()->path(), c.path);
    }
}

TEST(EventParse, TheWatchedTableInItsOrder) {
    std::vector<QString> paths;
    for (const auto& w : LCUEvents::watched()) paths.push_back(w.path);
    EXPECT_EQ(paths, (std::vector<QString>{LCUEvents::phasePath, LCUEvents::champSelectPath, LCUEvents::lobbyPath,
                                           LCUEvents::gameflowSessionPath, LCUEvents::readyCheckPath}));
    EXPECT_TRUE(LCUEvents::watchedPath(QStringView(LCUEvents::lobbyPath)));
    EXPECT_FALSE(LCUEvents::watchedPath(QStringView(u"/lol-lobby/v2/lobby/")));
    EXPECT_FALSE(LCUEvents::watchedPath(QLatin1StringView("/lol-lobby/v2/lobb\xC3\xA9")));
}

TEST(EventParse, ARealChampionSelectEvent) {
    const auto e = LCUEvents::parse(QString::fromUtf8(test::fixture(QStringLiteral("client/champ-select/event-ban-pick.json"))));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->path, LCUEvents::champSelectPath);
    ASSERT_TRUE(e->as<ChampSelectSnapshot>()) << (e->error() ? e->error()->what() : "another payload");
    const auto& session = *e->as<ChampSelectSnapshot>();
    EXPECT_EQ(session.myTeam.size(), 5u);
    EXPECT_FALSE(session.actions.empty());
}

TEST(EventFetch, WatchedPathsOnly) {
    test::FakeLeagueClient fake;
    ASSERT_TRUE(fake.start());
    fake.route("GET", "/lol-gameflow/v1/session", test::HttpAnswer::json(R"({"phase":"Lobby"})"));
    fake.route("GET", "/lol-gameflow/v1/gameflow-phase", test::HttpAnswer::json(R"("Lobby")"));
    const LCUClient client{fake.port(), fake.password(), LCUClient::leagueTimeout};
    const auto session = test::runTask(LCUEvents::fetch(client, LCUEvents::gameflowSessionPath));
    ASSERT_TRUE(session && std::holds_alternative<GameflowSession>(*session));
    EXPECT_EQ(std::get<GameflowSession>(*session).phase, QStringLiteral("Lobby"));
    const auto phase = test::runTask(LCUEvents::fetch(client, LCUEvents::phasePath));
    ASSERT_TRUE(phase && std::holds_alternative<QString>(*phase));
    EXPECT_EQ(std::get<QString>(*phase), QStringLiteral("Lobby"));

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
}  // namespace tovlin::client
