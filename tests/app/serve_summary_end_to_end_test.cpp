// "--serve" against the League client stand-in from a game in progress to the after-game
// summary: the summary waits for the ended game, then shows it opened (teams, tiles and tabs,
// never a replay) once its detail comes from the client; the shell's tab command moves it to
// the rating tab, whose earlier games are then loading.
#include "serve_peers.h"
#include "served_snapshots.h"

#include "foundation/json_record.h"
#include "peer_environment.h"
#include "support/fake_static_data.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tovlin::app {
namespace {

using json::Json;
using tovlin::test::HttpAnswer;
using tovlin::test::ServeProcess;
using tovlin::test::ServedSnapshots;

constexpr std::int64_t serveSummaryGameId = 8720242939;  // the id of the captured session

QByteArray serveSummaryClientFixture(const char* name) {
    return tovlin::test::fixture(QStringLiteral("client/") + QString::fromLatin1(name));
}

// The player's history with the ended game first, and that game's detail.
struct ServeSummaryPeers : tovlin::test::ServePeers {
    ServeSummaryPeers() {
        routePlayer();
        routeClientFixture(tovlin::test::ownedChampionsPath, "owned-champions-minimal.json");
        Json history = Json::parse(serveSummaryClientFixture("match-history-15.json").toStdString());
        history["games"]["games"][0]["gameId"] = serveSummaryGameId;
        client.route("GET", tovlin::test::recentMatchesPath, HttpAnswer::json(QByteArray::fromStdString(history.dump())));
        Json detail = Json::parse(serveSummaryClientFixture("game-detail.json").toStdString());
        detail["gameId"] = serveSummaryGameId;
        client.route("GET", "/lol-match-history/v1/games/" + QByteArray::number(serveSummaryGameId),
                     HttpAnswer::json(QByteArray::fromStdString(detail.dump())));
        // The captured session as the client gives it while the game runs.
        Json session = Json::parse(
            tovlin::test::sharedData(QStringLiteral("captures/lcu-other/lcu_gameflow_session_normal430_endofgame_cn_2024-02.json"))
                .toStdString());
        session["phase"] = "InProgress";
        client.route("GET", tovlin::test::gameflowSessionPath, HttpAnswer::json(QByteArray::fromStdString(session.dump())));
        setPhase("InProgress");
    }
    [[nodiscard]] QProcessEnvironment environment() const {
        QProcessEnvironment env = ServePeers::environment();
        env.insert(QStringLiteral("TOVLIN_LIVE_PORT"), QStringLiteral("1"));
        return env;
    }
};

TEST(ServeSummary, TheEndedGameOpensOnTheSummaryAndTakesTheTabCommand) {
    ServeSummaryPeers peers;
    ServeProcess serve({QStringLiteral("--serve")}, peers.environment());
    ASSERT_TRUE(serve.started());
    ServedSnapshots snapshots(serve);
    const auto inGame = snapshots.until([](const Json& s) {
        return s.at("shell").value("phase", "") == "InProgress";
    });
    ASSERT_TRUE(inGame) << snapshots.describe() << serve.errors().toStdString();

    peers.setPhase("EndOfGame", true);
    const auto opened = snapshots.until([](const Json& s) {
        return s.contains("summary") && s.at("summary").contains("open");
    });
    ASSERT_TRUE(opened) << snapshots.describe() << serve.errors().toStdString();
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
    const auto rating = snapshots.until([](const Json& s) {
        return s.contains("summary") && s.at("summary").contains("open") &&
               s.at("summary").at("open").value("tab", "") == "rating";
    });
    ASSERT_TRUE(rating) << snapshots.describe();
    const Json& tabbed = rating->at("summary").at("open");
    EXPECT_TRUE(tabbed.at("teams").empty());
    EXPECT_FALSE(tabbed.contains("coach"));
    EXPECT_EQ(tabbed.at("tiles").size(), 6u);
    EXPECT_TRUE(tabbed.contains("tabLine") || tabbed.contains("rating"));

    serve.closeInput();
    EXPECT_EQ(serve.waitForExit(), 0);
}

// The aftergame scene ends the newest fixture game as the player's own: the summary opens it
// with its teams, tiles and tabs, and takes the tab command.
TEST(ServeSummary, TheAftergameSceneOpensThePlayersGame) {
    tovlin::test::FakeStaticData staticData;
    staticData.serveFixtures();
    QProcessEnvironment env;
    tovlin::test::pointAtStaticData(env, staticData);
    ServeProcess serve({QStringLiteral("--serve"), QStringLiteral("--preview"), QStringLiteral("aftergame")}, env);
    ASSERT_TRUE(serve.started());
    ServedSnapshots snapshots(serve);
    const auto opened = snapshots.until([](const Json& s) {
        return s.contains("summary") && s.at("summary").contains("open") && !s.at("summary").at("open").at("tabs").empty();
    });
    ASSERT_TRUE(opened) << snapshots.describe() << serve.errors().toStdString();
    const Json& open = opened->at("summary").at("open");
    EXPECT_EQ(open.at("tiles").size(), 6u);
    EXPECT_EQ(open.at("tab").get<std::string>(), "overview");
    int mine = 0;
    for (const Json& team : open.at("teams"))
        for (const Json& line : team.at("lines")) mine += line.value("me", false) ? 1 : 0;
    EXPECT_EQ(mine, 1);

    serve.writeLine(R"({"t":"command","do":"detailTab","value":"rating"})");
    const auto rating = snapshots.until([](const Json& s) {
        return s.contains("summary") && s.at("summary").contains("open") &&
               s.at("summary").at("open").value("tab", "") == "rating";
    });
    EXPECT_TRUE(rating) << snapshots.describe();
    serve.closeInput();
    EXPECT_EQ(serve.waitForExit(), 0);
}

}  // namespace
}  // namespace tovlin::app
