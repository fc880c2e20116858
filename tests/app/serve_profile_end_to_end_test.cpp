// "--serve" on the profile page against the League client stand-in with the player's history
// and the OP.GG stand-in answering with real summoner captures: each tab command fills its tab
// alone, and the search finds the captured player and goes back.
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
#include <set>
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

QByteArray profileCapture(const char* name) {
    return tovlin::test::sharedData(QStringLiteral("captures/opgg/") + QString::fromLatin1(name));
}

struct ProfilePeers {
    FakeLeagueClient client;
    FakeStaticData staticData;
    FakeMcpServer mcp;

    ProfilePeers() {
        staticData.serveFixtures();
        EXPECT_TRUE(client.start());
        for (const auto& [path, file] : std::vector<std::pair<const char*, const char*>>{
                 {"/lol-summoner/v1/current-summoner", "current-summoner.json"},
                 {"/lol-ranked/v1/current-ranked-stats", "ranked-stats.json"},
                 {"/lol-champion-mastery/v1/local-player/champion-mastery", "champion-mastery.json"},
                 {"/lol-match-history/v1/products/lol/current-summoner/matches?begIndex=0&endIndex=20",
                  "match-history-15.json"},
                 {"/riotclient/region-locale", "region-locale.json"}})
            client.route("GET", path, HttpAnswer::json(tovlin::test::fixture(QStringLiteral("client/") + QString::fromLatin1(file))));
        client.route("GET", "/lol-gameflow/v1/gameflow-phase", HttpAnswer::json("\"None\""));
        mcp.onTool([](const Json& message) {
            const bool profile = message["params"]["name"] == "lol_get_summoner_profile";
            const QByteArray text = profileCapture(profile ? "opgg_mcp_lol_get_summoner_profile_champion_pool_hideonbush_kr_2026-07.txt"
                                                           : "opgg_mcp_lol_list_summoner_matches_TRUNCATED_2026-07.txt");
            return FakeMcpServer::toolText(message["id"].get<std::int64_t>(), text.toStdString());
        });
    }
    [[nodiscard]] QProcessEnvironment environment() const {
        QProcessEnvironment env;
        tovlin::test::pointAtClient(env, client);
        tovlin::test::pointAtStaticData(env, staticData);
        tovlin::test::pointAtOpgg(env, mcp.url());
        return env;
    }
};

class ProfileSnapshots {
public:
    explicit ProfileSnapshots(ServeProcess& serve) : m_serve(serve) {}
    std::optional<Json> until(const std::function<bool(const Json&)>& ok, std::chrono::milliseconds within = 30s) {
        if (m_last && ok(*m_last)) return m_last;
        const auto deadline = std::chrono::steady_clock::now() + within;
        while (std::chrono::steady_clock::now() < deadline) {
            const auto line = m_serve.nextLine(1s);
            if (!line) continue;
            const auto value = json::parse(line->toStdString());
            if (!value || !value->is_object() || value->value("t", "") != "snapshot") continue;
            m_last = value->at("snapshot");
            if (ok(*m_last)) return m_last;
        }
        return std::nullopt;
    }
    [[nodiscard]] std::string last() const { return m_last ? m_last->dump().substr(0, 2000) : "none"; }

private:
    ServeProcess& m_serve;
    std::optional<Json> m_last;
};

void send(ServeProcess& serve, Json fields) {
    fields["t"] = "command";
    serve.writeLine(QByteArray::fromStdString(fields.dump()));
}

std::set<std::string> profileKeys(const Json& snapshot) {
    std::set<std::string> keys;
    for (const auto& [key, value] : snapshot.at("profile").items()) keys.insert(key);
    return keys;
}

TEST(ServeProfile, EachTabFillsItsSectionAndTheSearchFindsThePlayer) {
    ProfilePeers peers;
    ServeProcess serve({QStringLiteral("--serve")}, peers.environment());
    ASSERT_TRUE(serve.started());
    ProfileSnapshots snapshots(serve);
    send(serve, {{"do", "navigate"}, {"page", "profile"}});
    const auto loaded = snapshots.until([](const Json& s) { return s.contains("profile") && s.at("profile").contains("band"); });
    ASSERT_TRUE(loaded) << snapshots.last() << serve.errors().toStdString();
    EXPECT_EQ(loaded->at("profile").at("band").value("name", ""), "Tovlo#EUW");
    EXPECT_EQ(loaded->at("profile").at("tabs").size(), 5u);

    for (const char* tab : {"matches", "progress", "season", "pool", "overview"}) {
        send(serve, {{"do", "profileTab"}, {"value", tab}});
        const auto shown = snapshots.until([&](const Json& s) { return s.contains("profile") && s.at("profile").contains(tab); });
        ASSERT_TRUE(shown) << tab << " " << snapshots.last();
        EXPECT_EQ(profileKeys(*shown), (std::set<std::string>{"band", "search", "tab", "tabs", tab})) << tab;
        EXPECT_EQ(shown->at("profile").value("tab", ""), tab);
    }
    const auto matches = [&] {
        send(serve, {{"do", "profileTab"}, {"value", "matches"}});
        return snapshots.until([](const Json& s) { return s.contains("profile") && s.at("profile").contains("matches"); });
    }();
    ASSERT_TRUE(matches);
    EXPECT_EQ(matches->at("profile").at("matches").at("filters").value("count", ""), "15 games");
    EXPECT_EQ(matches->at("profile").at("matches").at("rows").size(), 15u);

    // A queue filter changes the next snapshot's list.
    send(serve, {{"do", "matchFilter"}, {"key", "queue"}, {"value", "aram"}});
    const auto aram = snapshots.until([](const Json& s) {
        return s.contains("profile") && s.at("profile").contains("matches") &&
               s.at("profile").at("matches").at("filters").value("queue", "") == "aram";
    });
    ASSERT_TRUE(aram) << snapshots.last();

    send(serve, {{"do", "lookUp"}, {"value", "Hide on bush#KR1"}, {"region", "KR"}});
    const auto found = snapshots.until([](const Json& s) { return s.contains("profile") && s.at("profile").contains("lookup"); });
    ASSERT_TRUE(found) << snapshots.last() << serve.errors().toStdString();
    const Json& lookup = found->at("profile").at("lookup");
    EXPECT_EQ(lookup.value("query", ""), "Hide on bush#KR1");
    EXPECT_EQ(lookup.value("region", ""), "KR");
    ASSERT_TRUE(lookup.contains("band")) << lookup.dump();
    EXPECT_EQ(lookup.at("band").value("subtitle", ""), "KR \u00b7 level 918 \u00b7 found by Riot ID");
    EXPECT_EQ(lookup.value("championsTitle", ""), "The season's champions");
    // The captured reply names its champions without ids, which the profile reader skips.
    EXPECT_TRUE(lookup.at("champions").is_array());
    EXPECT_EQ(lookup.at("band").at("ranks").size(), 1u);
    EXPECT_FALSE(found->at("profile").contains("matches"));

    send(serve, {{"do", "lookupBack"}});
    const auto back = snapshots.until([](const Json& s) { return s.contains("profile") && !s.at("profile").contains("lookup"); });
    ASSERT_TRUE(back) << snapshots.last();
    EXPECT_TRUE(back->at("profile").contains("matches"));

    serve.closeInput();
    EXPECT_EQ(serve.waitForExit(), 0);
}

}  // namespace
}  // namespace tovlin::app
