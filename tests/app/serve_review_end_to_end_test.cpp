// "--serve" against the League client stand-in and a Claude Code stand-in: a game opened from
// the match list fills the open game (teams, tiles, gold curve, tabs); the analyse command runs
// the tool, whose review then shows in the coach block with its token line; the tab commands
// fill the rating and damage tabs.
#include "peer_environment.h"
#include "serve_process.h"

#include "foundation/json_record.h"
#include "support/fake_claude.h"
#include "support/fake_league_client.h"
#include "support/fake_mcp_server.h"
#include "support/fake_static_data.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace tovlin::app {
namespace {

using json::Json;
using tovlin::test::FakeClaude;
using tovlin::test::FakeLeagueClient;
using tovlin::test::FakeMcpServer;
using tovlin::test::FakeStaticData;
using tovlin::test::HttpAnswer;
using tovlin::test::ServeProcess;
using namespace std::chrono_literals;

constexpr std::int64_t serveReviewGameId = 7400000000;  // the newest game of the fixture's history

QByteArray serveReviewFixture(const char* name) {
    return tovlin::test::fixture(QStringLiteral("client/") + QString::fromLatin1(name));
}

// The history's newest game with its detail, the player's own line first, and its timeline.
struct ServeReviewPeers {
    FakeLeagueClient client;
    FakeStaticData staticData;
    FakeMcpServer mcp;

    ServeReviewPeers() {
        staticData.serveFixtures();
        EXPECT_TRUE(client.start());
        for (const auto& [path, file] : std::vector<std::pair<const char*, const char*>>{
                 {"/lol-summoner/v1/current-summoner", "current-summoner.json"},
                 {"/lol-ranked/v1/current-ranked-stats", "ranked-stats.json"},
                 {"/lol-champion-mastery/v1/local-player/champion-mastery", "champion-mastery.json"},
                 {"/lol-match-history/v1/products/lol/current-summoner/matches?begIndex=0&endIndex=20",
                  "match-history-15.json"},
                 {"/lol-champions/v1/owned-champions-minimal", "owned-champions-minimal.json"},
                 {"/riotclient/region-locale", "region-locale.json"}})
            client.route("GET", path, HttpAnswer::json(serveReviewFixture(file)));
        Json detail = Json::parse(serveReviewFixture("game-detail.json").toStdString());
        const Json me = Json::parse(serveReviewFixture("current-summoner.json").toStdString());
        detail["gameId"] = serveReviewGameId;
        Json& player = detail["participantIdentities"][0]["player"];
        player["puuid"] = me.at("puuid");
        player["gameName"] = me.at("gameName");
        player["tagLine"] = me.at("tagLine");
        const QByteArray id = QByteArray::number(static_cast<qlonglong>(serveReviewGameId));
        client.route("GET", "/lol-match-history/v1/games/" + id, HttpAnswer::json(QByteArray::fromStdString(detail.dump())));
        client.route("GET", "/lol-match-history/v1/game-timelines/" + id,
                     HttpAnswer::json(tovlin::test::fixture(QStringLiteral("records/timeline.json"))));
        client.route("GET", "/lol-gameflow/v1/gameflow-phase", HttpAnswer::json("\"None\""));
    }
    [[nodiscard]] QProcessEnvironment environment() const {
        QProcessEnvironment env;
        tovlin::test::pointAtClient(env, client);
        tovlin::test::pointAtStaticData(env, staticData);
        tovlin::test::pointAtOpgg(env, mcp.url());
        return env;
    }
};

// The tool's answer: a review without numbers (nothing for the check to drop but moments) and
// four next steps, of which the block shows three.
FakeClaude serveReviewClaude() {
    Json review = Json::object();
    review["verdict"] = "You held the lane and lost the map.";
    review["moments"] = Json::array();
    review["missed"] = Json::array({"Ward the river before the objectives."});
    review["next"] = Json::array({"Ward the river.", "Back with the wave.", "Group for the objectives.", "Rest."});
    Json line = Json::object();
    line["type"] = "result";
    line["is_error"] = false;
    line["result"] = "done";
    line["structured_output"] = review;
    line["usage"] = Json{{"input_tokens", 12000}, {"output_tokens", 900}, {"cache_read_input_tokens", 345}};
    return FakeClaude(FakeClaude::printLines(
        {QStringLiteral(R"({"type":"system","subtype":"init"})"), QString::fromStdString(line.dump())}));
}

// Puts the tool where the program looks for it in its private home.
bool serveReviewInstall(const FakeClaude& fake, const QString& home) {
    const QString bin = home + QStringLiteral("/.local/bin");
    return QDir().mkpath(bin) && QFile::copy(fake.path(), bin + QStringLiteral("/claude")) &&
           QFile::setPermissions(bin + QStringLiteral("/claude"), QFile::ReadOwner | QFile::ExeOwner);
}

// The open game of the newest snapshot, when it has one.
const Json* serveReviewOpen(const Json& snapshot) {
    if (!snapshot.contains("profile") || !snapshot.at("profile").contains("matches")) return nullptr;
    const Json& matches = snapshot.at("profile").at("matches");
    return matches.contains("open") ? &matches.at("open") : nullptr;
}

// Reads snapshots until `ok` holds for the newest one.
struct ServeReviewReader {
    ServeProcess& serve;
    std::optional<Json> last;

    const Json* until(const std::function<bool(const Json&)>& ok, std::chrono::milliseconds within = 60s) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        while (std::chrono::steady_clock::now() < deadline) {
            if (last && ok(*last)) return &*last;
            const auto line = serve.nextLine(500ms);
            if (!line) continue;
            auto value = json::parse(line->toStdString());
            if (value && value->is_object() && value->value("t", "") == "snapshot") last = value->at("snapshot");
        }
        return nullptr;
    }
    // The open game once `ok` holds for it.
    const Json* open(const std::function<bool(const Json&)>& ok, std::chrono::milliseconds within = 60s) {
        const Json* s = until([&](const Json& s) { return serveReviewOpen(s) && ok(*serveReviewOpen(s)); }, within);
        return s ? serveReviewOpen(*s) : nullptr;
    }
    void send(Json command) {
        command["t"] = "command";
        serve.writeLine(QByteArray::fromStdString(command.dump()));
    }
    // Sends the command again until the snapshot shows it was taken (its page may still load).
    const Json* sendUntil(const Json& command, const std::function<bool(const Json&)>& ok) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (std::chrono::steady_clock::now() < deadline) {
            send(command);
            if (const Json* s = until(ok, 2s)) return s;
        }
        return nullptr;
    }
    std::string seen() const { return last ? last->dump().substr(0, 3000) : std::string("none"); }
};

TEST(ServeReview, AStoredGameOpensTheToolReviewsItAndItsTabsFill) {
    ServeReviewPeers peers;
    const FakeClaude fake = serveReviewClaude();
    ServeProcess serve({QStringLiteral("--serve")}, peers.environment());
    ASSERT_TRUE(serve.started());
    ASSERT_TRUE(serveReviewInstall(fake, serve.home()));
    ServeReviewReader reader{serve, std::nullopt};

    reader.send({{"do", "setting"}, {"key", "coach"}, {"value", "claude"}});
    ASSERT_TRUE(reader.sendUntil({{"do", "navigate"}, {"page", "profile"}},
                                 [](const Json& s) { return s.contains("profile"); }))
        << reader.seen() << serve.errors().toStdString();
    ASSERT_TRUE(reader.sendUntil({{"do", "profileTab"}, {"value", "matches"}}, [](const Json& s) {
        return s.at("profile").contains("matches") && !s.at("profile").at("matches").at("rows").empty();
    })) << reader.seen();
    ASSERT_TRUE(reader.sendUntil({{"do", "openMatch"}, {"game", serveReviewGameId}},
                                 [](const Json& s) { return serveReviewOpen(s) != nullptr; }))
        << reader.seen();
    const Json* open = reader.open([](const Json& o) { return !o.contains("pending") && o.contains("gold"); });
    ASSERT_TRUE(open) << reader.seen() << serve.errors().toStdString();
    EXPECT_EQ(open->at("game").get<std::int64_t>(), serveReviewGameId);
    EXPECT_EQ(open->at("teams").size(), 2u);
    EXPECT_EQ(open->at("tiles").size(), 6u);
    EXPECT_EQ(open->at("tabs").size(), 3u);
    EXPECT_EQ(open->at("tab"), "overview");
    EXPECT_FALSE(open->at("gold").at("points").empty());
    ASSERT_TRUE(open->contains("coach"));
    EXPECT_EQ(open->at("coach").at("button"), "What went wrong? AI analysis");
    EXPECT_EQ(open->at("coach").at("enabled"), true);

    reader.send({{"do", "analyse"}});
    open = reader.open([](const Json& o) { return o.contains("coach") && o.at("coach").contains("review"); });
    ASSERT_TRUE(open) << reader.seen() << serve.errors().toStdString();
    const Json& coach = open->at("coach");
    EXPECT_EQ(coach.at("button"), "Analyse again");
    EXPECT_EQ(coach.at("working"), false);
    EXPECT_FALSE(coach.contains("failure"));
    const Json& review = coach.at("review");
    EXPECT_EQ(review.at("verdict"), "You held the lane and lost the map.");
    EXPECT_EQ(review.at("next"), Json::array({"Ward the river.", "Back with the wave.", "Group for the objectives."}));
    EXPECT_EQ(review.at("footer"), "Written by Claude Opus · from your Claude plan");
    EXPECT_EQ(review.at("usage"), "12,345 + 900 tokens");
    EXPECT_NE(fake.input().indexOf("Game: "), -1);  // the fact sheet went in

    reader.send({{"do", "detailTab"}, {"value", "damage"}});
    open = reader.open([](const Json& o) { return o.value("tab", "") == "damage" && o.contains("damage"); });
    ASSERT_TRUE(open) << reader.seen();
    EXPECT_FALSE(open->contains("coach") || open->contains("gold"));
    EXPECT_TRUE(open->at("teams").empty());
    reader.send({{"do", "detailTab"}, {"value", "rating"}});
    open = reader.open([](const Json& o) {
        if (o.value("tab", "") != "rating") return false;
        return o.contains("rating") || (o.contains("tabLine") && o.at("tabLine").value("text", "") != "Loading your earlier games…");
    });
    ASSERT_TRUE(open) << reader.seen();
    EXPECT_EQ(open->at("tiles").size(), 6u);

    serve.closeInput();
    EXPECT_EQ(serve.waitForExit(), 0);
}

}  // namespace
}  // namespace tovlin::app
