// "--serve" run as a process against the League client, OP.GG and static-data stand-ins,
// talked to as a shell would.
#include "peer_environment.h"
#include "serve_process.h"

#include "foundation/date.h"
#include "foundation/json_record.h"
#include "records/match_store.h"
#include "support/fake_league_client.h"
#include "support/fake_mcp_server.h"
#include "support/fake_static_data.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tovlin::app {
namespace {

using tovlin::test::FakeLeagueClient;
using tovlin::test::FakeMcpServer;
using tovlin::test::FakeStaticData;
using tovlin::test::HttpAnswer;
using tovlin::test::ServeProcess;

struct Peers {
    FakeLeagueClient client;
    FakeStaticData staticData;
    FakeMcpServer mcp;

    Peers() {
        staticData.serveFixtures();
        EXPECT_TRUE(client.start());
        setPhase("Lobby");
    }
    void setPhase(const char* phase, bool push = false) {
        const QByteArray text = QByteArray("\"") + phase + '"';
        client.route("GET", "/lol-gameflow/v1/gameflow-phase", HttpAnswer::json(text));
        if (push) client.sendEvent(QStringLiteral("/lol-gameflow/v1/gameflow-phase"), QStringLiteral("Update"), text);
    }
    [[nodiscard]] QProcessEnvironment environment() const {
        QProcessEnvironment env;
        tovlin::test::pointAtClient(env, client);
        tovlin::test::pointAtStaticData(env, staticData);
        tovlin::test::pointAtOpgg(env, mcp.url());
        return env;
    }
};

// The state of a snapshot line, or nothing for another line.
std::optional<json::Json> snapshotOf(const QByteArray& line) {
    const auto value = json::parse(line.toStdString());
    if (!value || !value->is_object() || value->value("t", "") != "snapshot") return std::nullopt;
    return value->at("snapshot");
}

// The message of an error line, or nothing for another line.
std::optional<std::string> errorOf(const QByteArray& line) {
    const auto value = json::parse(line.toStdString());
    if (!value || !value->is_object() || value->value("t", "") != "error") return std::nullopt;
    return value->value("message", "");
}

// The error messages up to and including `last`, skipping snapshots.
std::vector<std::string> errorsUntil(ServeProcess& serve, const std::string& last) {
    std::vector<std::string> seen;
    while (auto line = serve.nextLine(std::chrono::seconds(30))) {
        if (auto message = errorOf(*line)) {
            seen.push_back(*message);
            if (*message == last) break;
        }
    }
    return seen;
}

TEST(ServeMode, SnapshotsFollowTheClientAndTheEndOfInputEndsTheProcess) {
    Peers peers;
    ServeProcess serve({QStringLiteral("--serve"), QStringLiteral("ignored")}, peers.environment());
    ASSERT_TRUE(serve.started());

    const auto first = serve.nextLineStarting("{\"snapshot\":");
    ASSERT_TRUE(first) << serve.errors().toStdString();
    ASSERT_TRUE(snapshotOf(*first));

    // The model finds the client and shows its phase; a pushed change follows in a round.
    std::optional<json::Json> lobby;
    std::string last = first->toStdString();
    while (auto line = serve.nextLine(std::chrono::seconds(15))) {
        last = line->toStdString();
        lobby = snapshotOf(*line);
        if (lobby && lobby->at("shell").value("phase", "") == "Lobby") break;
        lobby.reset();
    }
    ASSERT_TRUE(lobby) << "the client's phase never showed: " << last.substr(0, 600) << serve.errors().toStdString();
    peers.setPhase("ChampSelect", true);
    std::optional<json::Json> select;
    while (auto line = serve.nextLine(std::chrono::seconds(6))) {
        select = snapshotOf(*line);
        if (select && select->at("shell").value("phase", "") == "ChampSelect") break;
        select.reset();
    }
    EXPECT_TRUE(select) << "the pushed phase never showed";

    serve.closeInput();
    EXPECT_EQ(serve.waitForExit(), 0);
}

TEST(ServeMode, EveryBadLineGetsOneErrorLineAndTheLoopGoesOn) {
    Peers peers;
    ServeProcess serve({QStringLiteral("--serve")}, peers.environment());
    ASSERT_TRUE(serve.started());
    ASSERT_TRUE(serve.nextLineStarting("{\"snapshot\":"));

    struct Case {
        QByteArray line;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"{\"t\":", "not a JSON object"},
        {"[1,2]", "not a JSON object"},
        {QByteArray(50 * 1024 * 1024, 'x'), "line too long"},
        {"{\"t\":" + QByteArray(100'000, '['), "wrong type: t"},
        {QByteArray(100'000, '['), "not a JSON object"},
        {"{\"t\":\"\xff\xfe\"}", "unknown message type"},
        {"{\"t\":\"command\",\"do\":\"accept\"}", "accept: no ready check to accept"},
        {"{\"t\":\"command\"}", "unknown command"},
        {"{\"t\":\"http\",\"id\":7}", "http: unknown id 7"},
        {"{\"t\":\"login\",\"state\":\"enabled\"}", "login: not here"},
        {"", ""},  // ignored: no answer
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        serve.writeLine(c.line);
        if (!c.reason.empty()) expected.push_back(c.reason);
    }
    // The last line shows the loop still reads after all of them.
    serve.writeLine(R"({"t":"client","running":true})");
    expected.emplace_back("client: no shell transport here");
    EXPECT_EQ(errorsUntil(serve, expected.back()), expected);

    serve.closeInput();
    EXPECT_EQ(serve.waitForExit(), 0);
}

TEST(ServeMode, AChoiceOfFolderOrAnErasureAnswersOnlyWhenAccepted) {
    Peers peers;
    ServeProcess serve({QStringLiteral("--serve")}, peers.environment());
    ASSERT_TRUE(serve.started());
    ASSERT_TRUE(serve.nextLineStarting("{\"snapshot\":"));
    // Refused commands write their refusal and nothing of what an accepted one writes.
    serve.writeLine(R"({"t":"command","do":"eraseAll"})");
    serve.writeLine(R"({"t":"command","do":"setting","key":"loginLaunch","on":true})");
    serve.writeLine(R"({"t":"client","running":false})");
    std::vector<QByteArray> others;
    std::vector<std::string> errors;
    while (auto line = serve.nextLine(std::chrono::seconds(30))) {
        if (auto message = errorOf(*line)) {
            errors.push_back(*message);
            if (*message == "client: no shell transport here") break;
        } else if (!snapshotOf(*line)) {
            others.push_back(*line);
        }
    }
    EXPECT_EQ(errors, (std::vector<std::string>{"eraseAll: not offered now", "setting: loginLaunch not here",
                                                "client: no shell transport here"}));
    EXPECT_TRUE(others.empty()) << others.front().toStdString();
    serve.closeInput();
    EXPECT_EQ(serve.waitForExit(), 0);
}

TEST(ServeMode, TheSettingsPageOffersNoEraseAndNoStoredFileIsTouched) {
    Peers peers;
    ServeProcess serve({QStringLiteral("--serve")}, peers.environment());
    ASSERT_TRUE(serve.started());
    // What a windowed run left in the same private folders: a store with a game, an OP.GG copy.
    const QString dataFolder = serve.home() + QStringLiteral("/xdg_data_home/Tovlin");
    client::RecentGame game;
    game.championId = 266;
    game.gameId = 7;
    game.queueId = 420;
    game.position = QStringLiteral("top");
    game.duration = 1800;
    game.played = Date::fromUnix(1'765'000'000);
    (void)records::MatchStore::open(dataFolder).mergedRecentGames({game}, QStringLiteral("puuid-a"));
    const QString opggCopy = serve.home() + QStringLiteral("/xdg_cache_home/Tovlin/opgg/16.1.1/answer.txt");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(opggCopy).path()));
    {
        QFile copy(opggCopy);
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write("kept answer");
    }

    ASSERT_TRUE(serve.nextLineStarting("{\"snapshot\":"));
    serve.writeLine(R"({"t":"command","do":"navigate","page":"settings"})");
    std::optional<json::Json> settings;
    while (auto line = serve.nextLine(std::chrono::seconds(30))) {
        settings = snapshotOf(*line);
        if (settings && settings->contains("settings")) break;
        settings.reset();
    }
    ASSERT_TRUE(settings) << "the settings page never showed";
    EXPECT_FALSE(settings->at("settings").contains("erase")) << settings->at("settings").dump();

    serve.writeLine(R"({"t":"command","do":"eraseAll"})");
    serve.writeLine(R"({"t":"client","running":false})");
    std::vector<QByteArray> others;
    std::vector<std::string> errors;
    while (auto line = serve.nextLine(std::chrono::seconds(30))) {
        if (auto message = errorOf(*line)) {
            errors.push_back(*message);
            if (*message == "client: no shell transport here") break;
        } else if (!snapshotOf(*line)) {
            others.push_back(*line);
        }
    }
    EXPECT_EQ(errors, (std::vector<std::string>{"eraseAll: not offered now", "client: no shell transport here"}));
    EXPECT_TRUE(others.empty()) << others.front().toStdString();
    serve.closeInput();
    EXPECT_EQ(serve.waitForExit(), 0);

    const auto rows = records::MatchStore::open(dataFolder).allRows();
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), 1U);
    EXPECT_TRUE(QFile::exists(opggCopy));
}

TEST(ServeMode, APartialLastLineIsHandledBeforeTheEnd) {
    Peers peers;
    ServeProcess serve({QStringLiteral("--serve")}, peers.environment());
    ASSERT_TRUE(serve.started());
    serve.write(R"({"t":"http","id":3})");
    serve.closeInput();
    EXPECT_EQ(errorsUntil(serve, "http: unknown id 3"), std::vector<std::string>{"http: unknown id 3"});
    EXPECT_EQ(serve.waitForExit(), 0);
}

TEST(ServeMode, APreviewWithoutASceneIsAUsageError) {
    ServeProcess serve({QStringLiteral("--serve"), QStringLiteral("--preview")});
    ASSERT_TRUE(serve.started());
    EXPECT_EQ(serve.waitForExit(), 64);
    EXPECT_TRUE(serve.errors().startsWith("usage: --preview <scene>; scenes: "));
}

TEST(ServeMode, EachPreviewSceneOpensOnItsPhaseAndPage) {
    FakeStaticData staticData;
    staticData.serveFixtures();
    QProcessEnvironment env;
    tovlin::test::pointAtStaticData(env, staticData);
    struct Scene {
        const char* name;
        const char* phase;
        const char* page;
        std::vector<const char*> parts;  // besides "shell"
    };
    const std::vector<Scene> scenes{
        {"lobby", "Lobby", "live", {"lobby"}},
        {"draft", "ChampSelect", "live", {}},
        {"build", "ChampSelect", "live", {}},
        {"aram", "ChampSelect", "live", {}},
        {"game", "InProgress", "live", {"game"}},
        {"home", "None", "live", {"home"}},
        {"aftergame", "EndOfGame", "live", {}},
        {"coach", "None", "coach", {}},
        {"mayhem", "ChampSelect", "live", {}},
        {"swiftplay", "Lobby", "live", {"lobby"}},
        {"draft-ban", "ChampSelect", "live", {}},
        {"draft-mine", "ChampSelect", "live", {}},
        {"draft-full", "ChampSelect", "live", {}},
        {"lobby-full", "Lobby", "live", {"lobby"}},
        {"draft-all", "ChampSelect", "live", {}},
        {"draft-error", "ChampSelect", "live", {}},
        {"ready-check", "Matchmaking", "live", {"lobby"}},
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        ServeProcess serve({QStringLiteral("--serve"), QStringLiteral("--preview"), QString::fromLatin1(scene.name)},
                           env);
        ASSERT_TRUE(serve.started());
        const auto line = serve.nextLineStarting("{\"snapshot\":", std::chrono::seconds(20));
        ASSERT_TRUE(line) << serve.errors().toStdString();
        const auto snapshot = snapshotOf(*line);
        ASSERT_TRUE(snapshot);
        EXPECT_EQ(snapshot->at("shell").value("phase", ""), scene.phase);
        EXPECT_EQ(snapshot->at("shell").value("page", ""), scene.page);
        for (const char* part : scene.parts) EXPECT_TRUE(snapshot->contains(part)) << part;
        serve.closeInput();
        EXPECT_EQ(serve.waitForExit(), 0);
    }
}

TEST(ServeMode, AnUnknownPreviewSceneIsAUsageError) {
    ServeProcess serve({QStringLiteral("--serve"), QStringLiteral("--preview"), QStringLiteral("nope")});
    ASSERT_TRUE(serve.started());
    EXPECT_EQ(serve.waitForExit(), 64);
    const QByteArray errors = serve.errors();
    EXPECT_TRUE(errors.startsWith("usage: --preview <scene>; scenes: lobby, ")) << errors.toStdString();
    EXPECT_TRUE(errors.endsWith("ready-check\n")) << errors.toStdString();
}

}  // namespace
}  // namespace tovlin::app
