// Parsing of the event socket's messages and the watched-path decoders.
#include "client/lcu_events.h"

#include "support/caught.h"
#include "support/coro_test.h"
#include "support/fake_league_client.h"
#include "support/fixtures.h"

#include <QFile>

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
    // The client's 404 gives the deletion an event gives; data that do not decode give the
    // decoding failure as the value; any other status is thrown.
    const auto gone = test::runTask(LCUEvents::fetch(client, LCUEvents::readyCheckPath));
    ASSERT_TRUE(gone);
    EXPECT_TRUE(std::holds_alternative<LCUEvents::Deleted>(*gone));
    fake.route("GET", "/lol-matchmaking/v1/ready-check", test::HttpAnswer::json(R"({"timer":"soon"})"));
    const auto broken = test::runTask(LCUEvents::fetch(client, LCUEvents::readyCheckPath));
    ASSERT_TRUE(broken && std::holds_alternative<json::DecodeError>(*broken));
    EXPECT_EQ(std::get<json::DecodeError>(*broken).path(), "$.timer");
    fake.route("GET", "/lol-lobby/v2/lobby", test::HttpAnswer::json(R"({"message":"busy"})", 503));
    const auto busy = test::runTask(test::caught(LCUEvents::fetch(client, LCUEvents::lobbyPath)));
    ASSERT_TRUE(busy && busy->as<LCUError>());
    EXPECT_TRUE(busy->as<LCUError>()->isHttp(503));
}

TEST(EventValue, AReaderGetsItsRecordOrTheFailureTheValueHolds) {
    const LCUEvents::Value phase = QStringLiteral("Lobby");
    EXPECT_EQ(LCUEvents::valueAs<QString>(phase), QStringLiteral("Lobby"));
    const LCUEvents::Value lobby = Lobby{};
    EXPECT_TRUE(LCUEvents::valueAs<std::optional<Lobby>>(lobby).has_value());

    // A deletion is the client's 404; a record of another type an unexpected answer.
    const auto gone = test::thrownBy<LCUError>([] { return LCUEvents::valueAs<std::optional<Lobby>>(LCUEvents::Deleted{}); });
    ASSERT_TRUE(gone);
    EXPECT_TRUE(gone->isHttp(404));
    const auto wrong = test::thrownBy<LCUError>([&] { return LCUEvents::valueAs<ReadyCheck>(phase); });
    ASSERT_TRUE(wrong);
    EXPECT_EQ(wrong->kind(), LCUError::Kind::badResponse);
    const LCUEvents::Value broken = json::DecodeError("$.timer", "expected a number");
    EXPECT_THROW((void)LCUEvents::valueAs<ReadyCheck>(broken), json::DecodeError);
}

}  // namespace
}  // namespace tovlin::client

namespace tovlin::client {
namespace {

// The same event, or the same failure text, whichever way the frame was read.
void expectSameEvent(const std::optional<LCUEvents::Event>& a, const std::optional<LCUEvents::Event>& b,
                     const std::string& what) {
    ASSERT_EQ(a.has_value(), b.has_value()) << what;
    if (!a) return;
    EXPECT_EQ(a->path, b->path) << what;
    ASSERT_EQ(a->value.index(), b->value.index()) << what;
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            const T& other = *std::get_if<T>(&b->value);
            if constexpr (std::is_same_v<T, json::DecodeError>) {
                EXPECT_EQ(std::string(value.what()), std::string(other.what())) << what;
            } else if constexpr (std::equality_comparable<T>) {
                EXPECT_TRUE(value == other) << what;
            }
        },
        a->value);
}

std::optional<LCUEvents::Event> throughTheTree(const QString& message) {
    const QByteArray utf8 = message.toUtf8();
    const auto parsed = json::parse(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    if (!parsed) return std::nullopt;
    return LCUEvents::fromFrame(*parsed);
}

TEST(EventParse, TheFrameReadInPlaceGivesTheTreesEvent) {
    std::vector<QString> messages = {
        QStringLiteral(R"([8,"OnJsonApiEvent",{"uri":"/lol-lobby/v2/lobby","uri":"/lol-matchmaking/v1/ready-check","eventType":"Update","data":{"state":"x","timer":1}}])"),
        QStringLiteral(R"([8,"OnJsonApiEvent",{"uri":"/lol-matchmaking/v1/ready-check","eventType":"Update","data":null,"data":{"state":"x","timer":1}}])"),
        QStringLiteral(R"([8,"OnJsonApiEvent",{"uri":"/lol-matchmaking/v1/ready-check","eventType":"Delete","eventType":"Update","data":{"state":"x","timer":1}}])"),
        QStringLiteral(R"([8.0,"OnJsonApiEvent",{"uri":"/lol-matchmaking/v1/ready-check","data":{}}])"),
        QStringLiteral(R"([8,"OnJsonApiEvent",{"uri":"/lol-matchmaking/v1/ready-check","data":{"state":"x","timer":1.5}}])"),
        QStringLiteral(R"([8,"OnJsonApiEvent",{"uri":"/lol-matchmaking/v1/ready-check","data":{"state":"x","timer":1,"n":123456789012345678901234567890}}])"),
        QStringLiteral(R"([8,"OnJsonApiEvent",{"uri":"/lol-matchmaking/v1/ready-check","data":{"state":"x","timer":18446744073709551615}}])"),
        QStringLiteral(R"([8,"OnJsonApiEvent",{"uri":"/lol-gameflow/v1/gameflow-phase","data":"\u00c9\ud83d\ude00"}])"),
        QStringLiteral(R"([8,"OnJsonApiEvent",{"uri":"/lol-gameflow/v1/gameflow-phase","data":"\ud800"}])"),
        QStringLiteral(R"([8,"OnJsonApiEvent",{"uri":"/lol-lobby/v2/lobby","data":{"members":[{"a":1}],"members":[]}}])"),
        QStringLiteral(R"([8,"OnJsonApiEvent",{"uri":"/lol-gameflow/v1/session","data":{"phase":"Lobby"})"),
    };
    for (const char* name : {"event-ban-pick.json", "aram.json", "draft.json", "planning.json", "swaps.json"}) {
        const QByteArray data = test::fixture(QStringLiteral("client/champ-select/") + QLatin1String(name)).trimmed();
        const QString text = QString::fromUtf8(data);
        messages.push_back(text.startsWith(QLatin1Char('['))
                               ? text
                               : event("/lol-champ-select/v1/session", "Update", data.constData()));
    }
    for (const char* name : {"lcu_wamp_event_champselect_session_draft_banpick_2026.json",
                             "lcu_wamp_event_champselect_session_draft_finalization_2026.json"}) {
        QFile file(test::sharedDataPath(QStringLiteral("captures/lcu-champselect/") + QLatin1String(name)));
        // The capture holds the event's body.
        if (file.open(QIODevice::ReadOnly))
            messages.push_back(QStringLiteral("[8,\"OnJsonApiEvent\",") + QString::fromUtf8(file.readAll()) +
                               QLatin1Char(']'));
    }
    for (const QString& message : messages)
        expectSameEvent(LCUEvents::parse(message), throughTheTree(message), message.left(160).toStdString());
}

}  // namespace
}  // namespace tovlin::client
