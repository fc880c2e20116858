// "--serve" in champion select against the League client stand-in fed with real captured
// sessions: the draft part follows the 2026 draft from ban-pick to finalization, and the 2019
// tournament recording poll by poll.
#include "peer_environment.h"
#include "serve_process.h"

#include "foundation/json_record.h"
#include "support/fake_league_client.h"
#include "support/fake_mcp_server.h"
#include "support/fake_static_data.h"
#include "support/fixtures.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tovlin::app {
namespace {

using json::Json;
using tovlin::test::FakeLeagueClient;
using tovlin::test::FakeMcpServer;
using tovlin::test::FakeStaticData;
using tovlin::test::HttpAnswer;
using tovlin::test::ServeProcess;
using namespace std::chrono_literals;

const QByteArray serveDraftSessionPath = "/lol-champ-select/v1/session";

Json serveDraftCapture(const char* name) {
    return Json::parse(
        tovlin::test::sharedData(QStringLiteral("captures/lcu-champselect/") + QString::fromLatin1(name)).toStdString());
}

QByteArray serveDraftShared(const char* relative) { return tovlin::test::sharedData(QString::fromLatin1(relative)); }

struct ServeDraftPeers {
    FakeLeagueClient client;
    FakeStaticData staticData;
    FakeMcpServer mcp;

    ServeDraftPeers() {
        staticData.serveFixtures();
        EXPECT_TRUE(client.start());
        client.route("GET", "/lol-gameflow/v1/gameflow-phase", HttpAnswer::json("\"ChampSelect\""));
        client.route("GET", "/lol-gameflow/v1/session",
                     HttpAnswer::json(serveDraftShared(
                         "captures/lcu-other/lcu_gameflow_session_normal430_endofgame_cn_2024-02.json")));
    }
    void session(const Json& data, bool push) {
        const QByteArray text = QByteArray::fromStdString(data.dump());
        client.route("GET", serveDraftSessionPath, HttpAnswer::json(text));
        if (push) client.sendEvent(QString::fromLatin1(serveDraftSessionPath), QStringLiteral("Update"), text);
    }
    [[nodiscard]] QProcessEnvironment environment() const {
        QProcessEnvironment env;
        tovlin::test::pointAtClient(env, client);
        tovlin::test::pointAtStaticData(env, staticData);
        tovlin::test::pointAtOpgg(env, mcp.url());
        return env;
    }
};

std::optional<Json> serveDraftUntil(ServeProcess& serve, std::optional<Json>& last,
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

std::vector<std::int64_t> serveDraftCells(const Json& team) {
    std::vector<std::int64_t> cells;
    for (const Json& slot : team.at("slots")) cells.push_back(slot.at("cell").get<std::int64_t>());
    return cells;
}

std::vector<std::int64_t> serveDraftChampions(const Json& team) {
    std::vector<std::int64_t> ids;
    for (const Json& slot : team.at("slots")) ids.push_back(slot.at("champion").get<std::int64_t>());
    return ids;
}

TEST(ServeDraft, TheDraftFollowsTheSessionFromBanPickToFinalization) {
    ServeDraftPeers peers;
    const Json banPick = serveDraftCapture("lcu_wamp_event_champselect_session_draft_banpick_2026.json").at("data");
    peers.session(banPick, false);
    ServeProcess serve({QStringLiteral("--serve")}, peers.environment());
    ASSERT_TRUE(serve.started());
    std::optional<Json> last;

    const auto first = serveDraftUntil(serve, last, [](const Json& s) { return s.contains("draft"); });
    ASSERT_TRUE(first) << (last ? last->dump().substr(0, 2000) : "none") << serve.errors().toStdString();
    const Json& draft = first->at("draft");
    EXPECT_EQ(serveDraftCells(draft.at("ours")), (std::vector<std::int64_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(serveDraftCells(draft.at("theirs")), (std::vector<std::int64_t>{5, 6, 7, 8, 9}));
    EXPECT_TRUE(draft.contains("pick"));
    EXPECT_TRUE(draft.at("pick").contains("status"));
    EXPECT_FALSE(draft.value("title", "").empty());

    const Json final = serveDraftCapture("lcu_wamp_event_champselect_session_draft_finalization_2026.json").at("data");
    peers.session(final, true);
    std::vector<std::int64_t> theirs;
    for (const Json& member : final.at("theirTeam")) theirs.push_back(member.at("championId").get<std::int64_t>());
    const auto locked = serveDraftUntil(serve, last, [&](const Json& s) {
        return s.contains("draft") && serveDraftChampions(s.at("draft").at("theirs")) == theirs;
    });
    ASSERT_TRUE(locked) << (last ? last->dump().substr(0, 3000) : "none");
    std::vector<std::int64_t> ours;
    for (const Json& member : final.at("myTeam")) ours.push_back(member.at("championId").get<std::int64_t>());
    EXPECT_EQ(serveDraftChampions(locked->at("draft").at("ours")), ours);

    serve.closeInput();
    EXPECT_EQ(serve.waitForExit(), 0);
    const std::string errors = serve.errors().toStdString();
    EXPECT_EQ(errors.find("error"), std::string::npos) << errors;
}

TEST(ServeDraft, TheTournamentRecordingPollByPoll) {
    ServeDraftPeers peers;
    const Json recording = serveDraftCapture("lcu_champselect_recording_tournament-draft_2019.json");
    std::vector<Json> sessions;
    for (const Json& point : recording.at("dataPoints"))
        if (point.value("isChampSelectActive", false)) sessions.push_back(point.at("session"));
    ASSERT_FALSE(sessions.empty());
    peers.session(sessions.front(), false);
    ServeProcess serve({QStringLiteral("--serve")}, peers.environment());
    ASSERT_TRUE(serve.started());
    std::optional<Json> last;
    ASSERT_TRUE(serveDraftUntil(serve, last, [](const Json& s) { return s.contains("draft"); }))
        << (last ? last->dump().substr(0, 2000) : "none") << serve.errors().toStdString();

    // Every tenth poll in turn, then the last: each one reaches the draft's bans.
    for (std::size_t i = 10; i < sessions.size() + 10; i += 10) {
        const Json& session = sessions[std::min(i, sessions.size() - 1)];
        peers.session(session, true);
        std::size_t bans = 0;
        if (session.contains("bans"))
            bans = session.at("bans").value("myTeamBans", Json::array()).size() +
                   session.at("bans").value("theirTeamBans", Json::array()).size();
        const auto seen = serveDraftUntil(
            serve, last,
            [&](const Json& s) {
                if (!s.contains("draft")) return false;
                const Json& d = s.at("draft");
                return d.at("ours").at("bans").size() + d.at("theirs").at("bans").size() >= bans;
            },
            15s);
        EXPECT_TRUE(seen) << "poll " << i;
    }
    serve.closeInput();
    EXPECT_EQ(serve.waitForExit(), 0);
    const std::string errors = serve.errors().toStdString();
    EXPECT_EQ(errors.find("error"), std::string::npos) << errors;
}

}  // namespace
}  // namespace tovlin::app
