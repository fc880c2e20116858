// "--serve" against the League client stand-in from a game in progress to the after-game
// summary: the summary waits for the ended game, then shows it opened (teams, tiles and tabs,
// never a replay) once its detail comes from the client; the shell's tab command moves it to
// the rating tab, whose earlier games are then loading.
#include "peer_environment.h"
#include "serve_process.h"

#include "foundation/json_record.h"
#include "support/fake_league_client.h"
#include "support/fake_mcp_server.h"
#include "support/fake_static_data.h"
#include "support/fixtures.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace tovlin::app {
namespace {

using json::Json;
using tovlin::test::FakeLeagueClient;
using tovlin::test::FakeMcpServer;
using tovlin::test::FakeStaticData;
using tovlin::test::HttpAnswer;
using tovlin::test::ServeProcess;
using namespace std::chrono_literals;

constexpr std::int64_t serveSummaryGameId = 8720242939;  // the id of the captured session

QByteArray serveSummaryShared(const char* relative) {
    QFile file(tovlin::test::sharedDataPath(QString::fromLatin1(relative)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative;
    return file.readAll();
}

QByteArray serveSummaryClientFixture(const char* name) {
    return tovlin::test::fixture(QStringLiteral("client/") + QString::fromLatin1(name));
}

// The player's history with the ended game first, and that game's detail.
struct ServeSummaryPeers {
    FakeLeagueClient client;
    FakeStaticData staticData;
    FakeMcpServer mcp;

    ServeSummaryPeers() {
        staticData.serveFixtures();
        EXPECT_TRUE(client.start());
        for (const auto& [path, file] : std::vector<std::pair<const char*, const char*>>{
                 {"/lol-summoner/v1/current-summoner", "current-summoner.json"},
                 {"/lol-ranked/v1/current-ranked-stats", "ranked-stats.json"},
                 {"/lol-champion-mastery/v1/local-player/champion-mastery", "champion-mastery.json"},
                 {"/lol-champions/v1/owned-champions-minimal", "owned-champions-minimal.json"},
                 {"/riotclient/region-locale", "region-locale.json"}})
            client.route("GET", path, HttpAnswer::json(serveSummaryClientFixture(file)));
        Json history = Json::parse(serveSummaryClientFixture("match-history-15.json").toStdString());
        history["games"]["games"][0]["gameId"] = serveSummaryGameId;
        client.route("GET", "/lol-match-history/v1/products/lol/current-summoner/matches?begIndex=0&endIndex=20",
                     HttpAnswer::json(QByteArray::fromStdString(history.dump())));
        Json detail = Json::parse(serveSummaryClientFixture("game-detail.json").toStdString());
        detail["gameId"] = serveSummaryGameId;
        client.route("GET", "/lol-match-history/v1/games/" + QByteArray::number(serveSummaryGameId),
                     HttpAnswer::json(QByteArray::fromStdString(detail.dump())));
        // The captured session as the client gives it while the game runs.
        Json session = Json::parse(
            serveSummaryShared("captures/lcu-other/lcu_gameflow_session_normal430_endofgame_cn_2024-02.json").toStdString());
        session["phase"] = "InProgress";
        client.route("GET", "/lol-gameflow/v1/session", HttpAnswer::json(QByteArray::fromStdString(session.dump())));
        setPhase("InProgress");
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
        env.insert(QStringLiteral("TOVLIN_LIVE_PORT"), QStringLiteral("1"));
        return env;
    }
};

// The first snapshot after now for which `ok` holds.
std::optional<Json> serveSummaryUntil(ServeProcess& serve, std::optional<Json>& last,
                                      const std::function<bool(const Json&)>& ok, std::chrono::milliseconds within = 30s) {
    if (last && ok(*last)) return last;
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto line = serve.nextLine(1s);
        if (!line) continue;
        const auto value = json::parse(line->toStdString());
        if (!value || !value->is_object() || value->value("t", "") != "snapshot") continue;
        last = value->at("snapshot");
        if (ok(*last)) return last;
    }
    return std::nullopt;
}

TEST(ServeSummary, TheEndedGameOpensOnTheSummaryAndTakesTheTabCommand) {
    ServeSummaryPeers peers;
    ServeProcess serve({QStringLiteral("--serve")}, peers.environment());
    ASSERT_TRUE(serve.started());
    std::optional<Json> last;
    const auto inGame = serveSummaryUntil(serve, last, [](const Json& s) {
        return s.at("shell").value("phase", "") == "InProgress";
    });
    ASSERT_TRUE(inGame) << (last ? last->dump().substr(0, 2000) : "none") << serve.errors().toStdString();

    peers.setPhase("EndOfGame", true);
    const auto opened = serveSummaryUntil(serve, last, [](const Json& s) {
        return s.contains("summary") && s.at("summary").contains("open");
    });
    ASSERT_TRUE(opened) << (last ? last->dump().substr(0, 3000) : "none") << serve.errors().toStdString();
    const Json& summary = opened->at("summary");
    EXPECT_FALSE(summary.contains("pending"));
    EXPECT_TRUE(summary.contains("details") && summary.contains("lobby"));
    const Json& open = summary.at("open");
    EXPECT_EQ(open.at("game").get<std::int64_t>(), serveSummaryGameId);
    EXPECT_FALSE(open.contains("replay"));
    EXPECT_TRUE(open.contains("end"));
    EXPECT_EQ(open.at("teams").size(), 2u);
    EXPECT_EQ(open.at("tiles").size(), 6u);
    EXPECT_EQ(open.at("tab").get<std::string>(), "overview");
    EXPECT_TRUE(open.contains("coach"));
    EXPECT_TRUE(open.contains("noTimeline"));  // the stand-in has no timeline for it

    serve.writeLine(R"({"t":"command","do":"detailTab","value":"rating"})");
    const auto rating = serveSummaryUntil(serve, last, [](const Json& s) {
        return s.contains("summary") && s.at("summary").contains("open") &&
               s.at("summary").at("open").value("tab", "") == "rating";
    });
    ASSERT_TRUE(rating) << (last ? last->dump().substr(0, 3000) : "none");
    const Json& tabbed = rating->at("summary").at("open");
    EXPECT_TRUE(tabbed.at("teams").empty());
    EXPECT_FALSE(tabbed.contains("coach"));
    EXPECT_EQ(tabbed.at("tiles").size(), 6u);
    EXPECT_TRUE(tabbed.contains("tabLine") || tabbed.contains("rating"));

    serve.closeInput();
    EXPECT_EQ(serve.waitForExit(), 0);
}

}  // namespace
}  // namespace tovlin::app
