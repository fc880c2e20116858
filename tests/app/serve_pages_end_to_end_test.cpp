// "--serve" against the League client and Live Client stand-ins through a player's evening:
// the lobby with its lists, the ready check accepted from the shell, the game while the Live
// Client runs one, the honor card after it, and the home and settings pages between games.
#include "serve_peers.h"
#include "served_snapshots.h"

#include "foundation/json_record.h"
#include "shell/builders/settings_page.h"
#include "support/coro_test.h"
#include "support/fake_live_client.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tovlin::app {
namespace {

using json::Json;
using tovlin::test::FakeLiveClient;
using tovlin::test::HttpAnswer;
using tovlin::test::ServeProcess;
using tovlin::test::ServedSnapshots;
using tovlin::test::sendCommand;
using namespace std::chrono_literals;

const QByteArray readyCheckPath = "/lol-matchmaking/v1/ready-check";

QByteArray shared(const char* relative) { return tovlin::test::sharedData(QString::fromLatin1(relative)); }

// The League client with a summoner, a profile, a lobby and a game session; the Live Client
// with the practice-tool capture's player on its clock.
struct ServePagesEndToEndPeers : tovlin::test::ServePeers {
    FakeLiveClient live;

    ServePagesEndToEndPeers() {
        EXPECT_TRUE(live.start());
        routeHistory();
        client.route("GET", "/lol-lobby/v2/lobby",
                     HttpAnswer::json(shared("captures/lcu-other/lcu_lobby_v2_lobby_normal430_pre-riotid.json")));
        client.route("GET", tovlin::test::gameflowSessionPath,
                     HttpAnswer::json(shared("captures/lcu-other/lcu_gameflow_session_normal430_endofgame_cn_2024-02.json")));
        const Json game = Json::parse(shared("captures/liveclient/liveclient_allgamedata_practicetool_riotid_era.json").toStdString());
        live.setActive(QByteArray::fromStdString(game["activePlayer"].dump()));
        live.setPlayers(QByteArray::fromStdString(game["allPlayers"].dump()));
        live.setGameTime(600);
        setPhase("None");
    }
    [[nodiscard]] QProcessEnvironment environment() const {
        QProcessEnvironment env = ServePeers::environment();
        env.insert(QStringLiteral("TOVLIN_LIVE_PORT"), QString::number(live.port()));
        return env;
    }
};

std::set<std::string> partsOf(const Json& snapshot) {
    std::set<std::string> parts;
    for (const auto& [key, value] : snapshot.items()) parts.insert(key);
    return parts;
}

std::string phaseOf(const Json& snapshot) { return snapshot.at("shell").value("phase", ""); }

TEST(ServePages, LobbyThenTheReadyCheckAcceptedFromTheShell) {
    ServePagesEndToEndPeers peers;
    peers.setPhase("Lobby");
    ServeProcess serve({QStringLiteral("--serve")}, peers.environment());
    ASSERT_TRUE(serve.started());
    ServedSnapshots snapshots(serve);

    const auto lobby = snapshots.until([](const Json& s) { return phaseOf(s) == "Lobby" && s.contains("lobby"); });
    ASSERT_TRUE(lobby) << snapshots.describe() << serve.errors().toStdString();
    EXPECT_EQ(partsOf(*lobby), (std::set<std::string>{"shell", "lobby"}));
    const Json& page = lobby->at("lobby");
    EXPECT_EQ(page.value("title", ""), "Get ready");
    ASSERT_FALSE(page.at("lists").empty());  // a normal lobby has no positions: one list for the meta lane
    EXPECT_TRUE(page.at("lists")[0].contains("editor"));
    ASSERT_TRUE(page.contains("banList"));
    EXPECT_TRUE(page.contains("form"));
    EXPECT_FALSE(page.contains("swiftplay"));

    // The match is found: the frame shows the ready check, the lobby page stays.
    // The ready check as a matchmaking search reports it, read and pushed.
    const Json search = Json::parse(
        shared("captures/lcu-other/lcu_matchmaking_v1_search_found_readycheck_inprogress_pyliteral.json").toStdString());
    const QByteArray readyCheck = QByteArray::fromStdString(search.at("readyCheck").dump());
    peers.client.route("GET", readyCheckPath, HttpAnswer::json(readyCheck));
    peers.client.route("POST", readyCheckPath + "/accept", HttpAnswer::noContent());
    peers.setPhase("ReadyCheck", true);
    peers.client.sendEvent(QString::fromLatin1(readyCheckPath), QStringLiteral("Update"), readyCheck);
    const auto check =
        snapshots.until([](const Json& s) { return phaseOf(s) == "ReadyCheck" && s.at("shell").contains("readyCheck"); });
    ASSERT_TRUE(check) << snapshots.describe();
    EXPECT_EQ(partsOf(*check), (std::set<std::string>{"shell", "lobby"}));

    sendCommand(serve, {{"do", "accept"}});
    const bool accepted = tovlin::test::spinUntil(
        [&] { return !peers.client.requestsTo(readyCheckPath + "/accept").empty(); });
    EXPECT_TRUE(accepted) << snapshots.describe();
    if (accepted) {
        EXPECT_EQ(peers.client.requestsTo(readyCheckPath + "/accept").front().method, "POST");
    }

    serve.closeInput();
    EXPECT_EQ(serve.waitForExit(), 0);
}

TEST(ServePages, TheGameWhileTheLiveClientRunsOneThenTheHonorCard) {
    ServePagesEndToEndPeers peers;
    peers.setPhase("InProgress");
    ServeProcess serve({QStringLiteral("--serve")}, peers.environment());
    ASSERT_TRUE(serve.started());
    ServedSnapshots snapshots(serve);

    // The game clock of the Live Client puts the objective timers on the page.
    const auto game = snapshots.until([](const Json& s) {
        return phaseOf(s) == "InProgress" && s.contains("game") && !s.at("game").value("objectives", Json::array()).empty();
    });
    ASSERT_TRUE(game) << snapshots.describe() << serve.errors().toStdString();
    EXPECT_EQ(partsOf(*game), (std::set<std::string>{"shell", "game"}));
    EXPECT_FALSE(game->at("game").at("objectives").empty());
    EXPECT_FALSE(game->at("game").contains("honor"));
    EXPECT_FALSE(peers.live.requests().empty());

    // After the game the ballot shows on the game page until the game's end is recorded.
    peers.client.route("GET", "/lol-honor-v2/v1/ballot", HttpAnswer::json(R"({
        "eligibleAllies":[{"puuid":"p-1","championId":103,"championName":"Ahri","botPlayer":false},
                          {"puuid":"p-2","championId":64,"championName":"Lee Sin","botPlayer":false}],
        "votePool":{"votes":1}})"));
    peers.setPhase("PreEndOfGame", true);
    const auto after = snapshots.until([](const Json& s) {
        return phaseOf(s) == "PreEndOfGame" && s.contains("game") && s.at("game").contains("honor");
    });
    ASSERT_TRUE(after) << snapshots.describe();
    EXPECT_EQ(partsOf(*after), (std::set<std::string>{"shell", "game"}));

    serve.closeInput();
    EXPECT_EQ(serve.waitForExit(), 0);
}

TEST(ServePages, HomeWithTheBandAndTheSettingsWithTheirToggles) {
    ServePagesEndToEndPeers peers;
    ServeProcess serve({QStringLiteral("--serve")}, peers.environment());
    ASSERT_TRUE(serve.started());
    ServedSnapshots snapshots(serve);

    const auto home = snapshots.until([](const Json& s) { return s.contains("home") && s.at("home").contains("band"); });
    ASSERT_TRUE(home) << snapshots.describe() << serve.errors().toStdString();
    EXPECT_EQ(partsOf(*home), (std::set<std::string>{"shell", "home"}));
    const Json& band = home->at("home").at("band");
    EXPECT_EQ(band.value("name", ""), "Tovlo#EUW");
    ASSERT_EQ(band.at("ranks").size(), 2u);
    EXPECT_EQ(band.at("ranks")[0].value("title", ""), "Solo/Duo");
    EXPECT_EQ(band.at("ranks")[0].value("lpText", ""), "45 LP");
    const Json& rows = home->at("home").at("recent").at("rows");
    ASSERT_EQ(rows.size(), 5u);
    for (const Json& row : rows) {
        EXPECT_TRUE(row.contains("champion") && row.contains("queue") && row.contains("duration")) << row.dump();
        EXPECT_FALSE(row.value("open", true));
    }

    // The settings page comes beside the home page: home follows the phase, not the page.
    sendCommand(serve, {{"do", "navigate"}, {"page", "settings"}});
    const auto settings = snapshots.until([](const Json& s) { return s.contains("settings"); });
    ASSERT_TRUE(settings) << snapshots.describe();
    EXPECT_EQ(partsOf(*settings), (std::set<std::string>{"shell", "settings", "home"}));
    const auto toggles = [](const Json& s) {
        std::map<std::string, bool> on;
        for (const Json& section : s.at("settings").at("sections"))
            for (const Json& row : section.at("rows"))
                if (row.contains("on")) on[row.value("key", "")] = row.value("on", false);
        return on;
    };
    const std::map<std::string, bool> shown = toggles(*settings);
    const std::vector<std::string>& known = shell::toggleSettingKeys();
    for (const auto& [key, on] : shown)
        EXPECT_NE(std::find(known.begin(), known.end(), key), known.end()) << key << " is no toggle setting";
    for (const char* key : {"breakHint", "autoApply", "optRunes", "optSpells", "optItems", "raiseOnReadyCheck",
                            "raiseOnStart", "raiseOnLockIn", "raiseOnGameEnd"})
        EXPECT_TRUE(shown.contains(key)) << key;

    // A toggle sent by the shell comes back on the page; the others stay.
    ASSERT_TRUE(shown.contains("optItems"));
    const bool items = shown.at("optItems");
    sendCommand(serve, {{"do", "setting"}, {"key", "optItems"}, {"on", !items}});
    const auto flipped = snapshots.until([&](const Json& s) {
        const auto on = toggles(s);
        return on.contains("optItems") && on.at("optItems") != items;
    });
    ASSERT_TRUE(flipped) << snapshots.describe();
    std::map<std::string, bool> expected = shown;
    expected["optItems"] = !items;
    EXPECT_EQ(toggles(*flipped), expected);

    serve.closeInput();
    EXPECT_EQ(serve.waitForExit(), 0);
}

// A recording in the recordings folder is offered to the shell as the media line once the
// matches page lists the recordings.
TEST(ServePages, TheMatchesPageSendsTheMediaLineOfTheRecordings) {
    ServePagesEndToEndPeers peers;
    ServeProcess serve({QStringLiteral("--serve")}, peers.environment());
    ASSERT_TRUE(serve.started());
    ServedSnapshots snapshots(serve);
    ASSERT_TRUE(snapshots.until([](const Json& s) { return s.contains("home") && s.at("home").contains("band"); }))
        << snapshots.describe() << serve.errors().toStdString();

    // The default folder under the private home, with one video whose sidecar is missing.
    const QString folder = serve.home() + QStringLiteral("/Videos/Tovlin");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString video = folder + QStringLiteral("/2024-05-01 20-00-00 Ahri.mp4");
    QFile file(video);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not really a video");
    file.close();

    sendCommand(serve, {{"do", "navigate"}, {"page", "profile"}});
    sendCommand(serve, {{"do", "profileTab"}, {"value", "matches"}});
    const auto line = serve.nextLineStarting(R"({"t":"media")", 30s);
    ASSERT_TRUE(line) << snapshots.describe() << serve.errors().toStdString();
    const auto media = json::parse(line->toStdString());
    ASSERT_TRUE(media && media->is_object()) << line->toStdString();
    EXPECT_EQ(media->at("folders"), Json::array({folder.toStdString()}));
    ASSERT_EQ(media->at("files").size(), 1u) << line->toStdString();
    EXPECT_EQ(media->at("files").begin().value(), video.toStdString());
    EXPECT_EQ(media->at("files").begin().key().size(), 32u);

    serve.closeInput();
    EXPECT_EQ(serve.waitForExit(), 0);
}

}  // namespace
}  // namespace tovlin::app
