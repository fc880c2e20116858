// "--serve" against the League client stand-in and a Claude Code stand-in: a game opened from
// the match list fills the open game (teams, tiles, gold curve, tabs); the analyse command runs
// the tool, whose review then shows in the coach block with its token line; the tab commands
// fill the rating and damage tabs.
#include "serve_peers.h"
#include "served_snapshots.h"

#include "foundation/json_record.h"
#include "support/fake_claude.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace tovlin::app {
namespace {

using json::Json;
using tovlin::test::FakeClaude;
using tovlin::test::ServeProcess;
using tovlin::test::ServedSnapshots;
using tovlin::test::sendCommand;
using namespace std::chrono_literals;

constexpr std::int64_t serveReviewGameId = 7400000000;  // the newest game of the fixture's history

// The history's newest game with its detail, the player's own line first, and its timeline.
struct ServeReviewPeers : tovlin::test::ServePeers {
    ServeReviewPeers() {
        routeHistory();
        routeOwnGame(serveReviewGameId);
        setPhase("None");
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

// The open game of the newest snapshot, when it has one.
const Json* serveReviewOpen(const Json& snapshot) {
    if (!snapshot.contains("profile") || !snapshot.at("profile").contains("matches")) return nullptr;
    const Json& matches = snapshot.at("profile").at("matches");
    return matches.contains("open") ? &matches.at("open") : nullptr;
}

// The open game once `ok` holds for it.
std::optional<Json> serveReviewOpenGame(ServedSnapshots& snapshots, const std::function<bool(const Json&)>& ok) {
    const auto s = snapshots.until([&](const Json& s) { return serveReviewOpen(s) && ok(*serveReviewOpen(s)); }, 60s);
    if (!s) return std::nullopt;
    return *serveReviewOpen(*s);
}

TEST(ServeReview, AStoredGameOpensTheToolReviewsItAndItsTabsFill) {
    ServeReviewPeers peers;
    const FakeClaude fake = serveReviewClaude();
    ServeProcess serve({QStringLiteral("--serve")}, peers.environment());
    ASSERT_TRUE(serve.started());
    ASSERT_TRUE(tovlin::test::installClaude(fake, serve.home()));
    ServedSnapshots snapshots(serve);

    sendCommand(serve, {{"do", "setting"}, {"key", "coach"}, {"value", "claude"}});
    ASSERT_TRUE(snapshots.sendUntil({{"do", "navigate"}, {"page", "profile"}},
                                 [](const Json& s) { return s.contains("profile"); }))
        << snapshots.describe() << serve.errors().toStdString();
    ASSERT_TRUE(snapshots.sendUntil({{"do", "profileTab"}, {"value", "matches"}}, [](const Json& s) {
        return s.at("profile").contains("matches") && !s.at("profile").at("matches").at("rows").empty();
    })) << snapshots.describe();
    ASSERT_TRUE(snapshots.sendUntil({{"do", "openMatch"}, {"game", serveReviewGameId}},
                                 [](const Json& s) { return serveReviewOpen(s) != nullptr; }))
        << snapshots.describe();
    auto open = serveReviewOpenGame(snapshots, [](const Json& o) { return !o.contains("pending") && o.contains("gold"); });
    ASSERT_TRUE(open) << snapshots.describe() << serve.errors().toStdString();
    EXPECT_EQ(open->at("game").get<std::int64_t>(), serveReviewGameId);
    EXPECT_EQ(open->at("teams").size(), 2u);
    EXPECT_EQ(open->at("tiles").size(), 6u);
    EXPECT_EQ(open->at("tabs").size(), 3u);
    EXPECT_EQ(open->at("tab"), "overview");
    EXPECT_FALSE(open->at("gold").at("points").empty());
    ASSERT_TRUE(open->contains("coach"));
    EXPECT_EQ(open->at("coach").at("button"), "What went wrong? AI analysis");
    EXPECT_EQ(open->at("coach").at("enabled"), true);

    sendCommand(serve, {{"do", "analyse"}});
    open = serveReviewOpenGame(snapshots, [](const Json& o) { return o.contains("coach") && o.at("coach").contains("review"); });
    ASSERT_TRUE(open) << snapshots.describe() << serve.errors().toStdString();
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

    sendCommand(serve, {{"do", "detailTab"}, {"value", "damage"}});
    open = serveReviewOpenGame(snapshots, [](const Json& o) { return o.value("tab", "") == "damage" && o.contains("damage"); });
    ASSERT_TRUE(open) << snapshots.describe();
    EXPECT_FALSE(open->contains("coach") || open->contains("gold"));
    EXPECT_TRUE(open->at("teams").empty());
    sendCommand(serve, {{"do", "detailTab"}, {"value", "rating"}});
    open = serveReviewOpenGame(snapshots, [](const Json& o) {
        if (o.value("tab", "") != "rating") return false;
        return o.contains("rating") || (o.contains("tabLine") && o.at("tabLine").value("text", "") != "Loading your earlier games…");
    });
    ASSERT_TRUE(open) << snapshots.describe();
    EXPECT_EQ(open->at("tiles").size(), 6u);

    serve.closeInput();
    EXPECT_EQ(serve.waitForExit(), 0);
}

}  // namespace
}  // namespace tovlin::app
