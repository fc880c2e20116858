// "--serve" on the profile page against the League client stand-in with the player's history
// and the OP.GG stand-in answering with real summoner captures: each tab command fills its tab
// alone, and the search finds the captured player and goes back.
#include "serve_peers.h"
#include "served_snapshots.h"

#include "foundation/json_record.h"
#include "support/fake_mcp_server.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

namespace tovlin::app {
namespace {

using json::Json;
using tovlin::test::FakeMcpServer;
using tovlin::test::ServeProcess;
using tovlin::test::ServedSnapshots;
using tovlin::test::sendCommand;

QByteArray profileCapture(const char* name) {
    return tovlin::test::sharedData(QStringLiteral("captures/opgg/") + QString::fromLatin1(name));
}

// The player's history from the client fixtures; OP.GG answers the profile and the matches.
struct ProfilePeers : tovlin::test::ServePeers {
    ProfilePeers() {
        routePlayer();
        routeClientFixture(tovlin::test::recentMatchesPath, "match-history-15.json");
        setPhase("None");
        // Tells two tools apart by name: the profile request gets the profile capture, and a call
        // to another tool gets the match list. The request's id is put into the reply so that the
        // caller can pair the two.
        mcp.onTool([](const Json& message) {
            const bool profile = message["params"]["name"] == "lol_get_summoner_profile";
            const QByteArray text = profileCapture(profile ? "opgg_mcp_lol_get_summoner_profile_champion_pool_hideonbush_kr_2026-07.txt"
                                                           : "opgg_mcp_lol_list_summoner_matches_TRUNCATED_2026-07.txt");
            return FakeMcpServer::toolText(message["id"].get<std::int64_t>(), text.toStdString());
        });
    }
};

// The section names present under "profile". at() throws when the snapshot has no profile, so
// callers wait for one first.
std::set<std::string> profileKeys(const Json& snapshot) {
    std::set<std::string> keys;
    for (const auto& [key, value] : snapshot.at("profile").items()) keys.insert(key);
    return keys;
}

TEST(ServeProfile, EachTabFillsItsSectionAndTheSearchFindsThePlayer) {
    ProfilePeers peers;
    ServeProcess serve({QStringLiteral("--serve")}, peers.environment());
    ASSERT_TRUE(serve.started());
    ServedSnapshots snapshots(serve);
    sendCommand(serve, {{"do", "navigate"}, {"page", "profile"}});
    // Waits for the band and not just the profile, because the checks below read it with at(),
    // which throws on a missing key.
    const auto loaded = snapshots.until([](const Json& s) { return s.contains("profile") && s.at("profile").contains("band"); });
    ASSERT_TRUE(loaded) << snapshots.describe() << serve.errors().toStdString();
    EXPECT_EQ(loaded->at("profile").at("band").value("name", ""), "Tovlo#EUW");
    EXPECT_EQ(loaded->at("profile").at("tabs").size(), 5u);

    for (const char* tab : {"matches", "progress", "season", "pool", "overview"}) {
        sendCommand(serve, {{"do", "profileTab"}, {"value", tab}});
        // The tab's name is also the key of its section. until() looks at the last snapshot first,
        // and the previous round proved that one to hold its own tab's section alone, so from the
        // second tab on this has to wait for a new snapshot.
        const auto shown = snapshots.until([&](const Json& s) { return s.contains("profile") && s.at("profile").contains(tab); });
        ASSERT_TRUE(shown) << tab << " " << snapshots.describe();
        // Compares the whole set, so a section left over from the previous tab fails the test as
        // surely as a missing one.
        EXPECT_EQ(profileKeys(*shown), (std::set<std::string>{"band", "tab", "tabs", tab})) << tab;
        EXPECT_EQ(shown->at("profile").value("tab", ""), tab);
    }
    // The loop ended on the overview, whose snapshot has no "matches", so this waits for the list
    // to come back.
    const auto matches = [&] {
        sendCommand(serve, {{"do", "profileTab"}, {"value", "matches"}});
        return snapshots.until([](const Json& s) { return s.contains("profile") && s.at("profile").contains("matches"); });
    }();
    ASSERT_TRUE(matches);
    EXPECT_EQ(matches->at("profile").at("matches").at("filters").value("count", ""), "15 games");
    EXPECT_EQ(matches->at("profile").at("matches").at("rows").size(), 15u);

    // A queue filter changes the next snapshot's list.
    sendCommand(serve, {{"do", "matchFilter"}, {"key", "queue"}, {"value", "aram"}});
    // Having "matches" is not enough here: the unfiltered list already read would satisfy that at
    // once. The queue value in the filters shows that the command was taken.
    const auto aram = snapshots.until([](const Json& s) {
        return s.contains("profile") && s.at("profile").contains("matches") &&
               s.at("profile").at("matches").at("filters").value("queue", "") == "aram";
    });
    ASSERT_TRUE(aram) << snapshots.describe();

    sendCommand(serve, {{"do", "lookUp"}, {"value", "Hide on bush#KR1"}, {"region", "KR"}});
    const auto found = snapshots.until([](const Json& s) { return s.contains("profile") && s.at("profile").contains("lookup"); });
    ASSERT_TRUE(found) << snapshots.describe() << serve.errors().toStdString();
    const Json& lookup = found->at("profile").at("lookup");
    EXPECT_EQ(lookup.value("query", ""), "Hide on bush#KR1");
    EXPECT_EQ(lookup.value("region", ""), "KR");
    // Stops here when the search has no band, since the reads below would throw; the dump shows
    // what the lookup held instead.
    ASSERT_TRUE(lookup.contains("band")) << lookup.dump();
    EXPECT_EQ(lookup.at("band").value("subtitle", ""), "KR \u00b7 level 918 \u00b7 found by Riot ID");
    EXPECT_EQ(lookup.value("championsTitle", ""), "The season's champions");
    // The captured reply names its champions without ids, which the profile reader skips.
    EXPECT_TRUE(lookup.at("champions").is_array());
    EXPECT_EQ(lookup.at("band").at("ranks").size(), 1u);
    // The search result takes the place of the tab's section, which has to return after
    // "lookupBack" without another tab command.
    EXPECT_FALSE(found->at("profile").contains("matches"));

    sendCommand(serve, {{"do", "lookupBack"}});
    const auto back = snapshots.until([](const Json& s) { return s.contains("profile") && !s.at("profile").contains("lookup"); });
    ASSERT_TRUE(back) << snapshots.describe();
    EXPECT_TRUE(back->at("profile").contains("matches"));

    serve.closeInput();
    // A run that does not end in time gives an empty optional, which is not equal to 0, so a hang
    // fails here as well as a bad status.
    EXPECT_EQ(serve.waitForExit(), 0);
}

}  // namespace
}  // namespace tovlin::app
