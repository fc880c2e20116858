// "--serve" in champion select against the League client stand-in fed with real captured
// sessions: the draft part follows the 2026 draft from ban-pick to finalization, and the 2019
// tournament recording poll by poll.
#include "serve_peers.h"
#include "served_snapshots.h"

#include "foundation/json_record.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tovlin::app {
namespace {

using json::Json;
using tovlin::test::HttpAnswer;
using tovlin::test::ServeProcess;
using tovlin::test::ServedSnapshots;
using namespace std::chrono_literals;

// Serves both as the route for reading the session and as the address named in the pushed event,
// so the two cannot drift apart.
const QByteArray serveDraftSessionPath = "/lol-champ-select/v1/session";

// Parses a capture whole, with its wrapper. Callers take the part they need, such as "data" of a
// recorded event or "dataPoints" of a recording. A file that is not JSON throws here.
Json serveDraftCapture(const char* name) {
    return Json::parse(
        tovlin::test::sharedData(QStringLiteral("captures/lcu-champselect/") + QString::fromLatin1(name)).toStdString());
}

QByteArray serveDraftShared(const char* relative) { return tovlin::test::sharedData(QString::fromLatin1(relative)); }

// The client in champion select, its session set per case.
struct ServeDraftPeers : tovlin::test::ServePeers {
    ServeDraftPeers() {
        setPhase("ChampSelect");
        client.route("GET", tovlin::test::gameflowSessionPath,
                     HttpAnswer::json(serveDraftShared(
                         "captures/lcu-other/lcu_gameflow_session_normal430_endofgame_cn_2024-02.json")));
    }
    // Makes `data` the current session. The route is replaced before the event goes out, so a
    // program that reads the session again on hearing the event finds the new one. Without `push`
    // only the route changes, which suits a session set before the process starts.
    void session(const Json& data, bool push) {
        const QByteArray text = QByteArray::fromStdString(data.dump());
        client.route("GET", serveDraftSessionPath, HttpAnswer::json(text));
        if (push) client.sendEvent(QString::fromLatin1(serveDraftSessionPath), QStringLiteral("Update"), text);
    }
};

// What the program wrote to its error output, without the one line Qt 6.4 itself writes when a
// reply is aborted at shutdown while the network thread's own error for it is still queued.
std::string serveDraftErrors(ServeProcess& serve) {
    // Each kept line gets a newline, the empty piece after the last one included, so even empty
    // output comes back as "\n". Callers therefore search the text and do not test it for
    // emptiness.
    std::string out;
    for (const QByteArray& line : serve.errors().split('\n'))
        if (!line.startsWith("QNetworkReplyImplPrivate::error: Internal problem")) out += line.toStdString() + '\n';
    return out;
}

// Keeps the order of the slots, which the comparisons rely on: the same cells in another order
// would not be equal.
std::vector<std::int64_t> serveDraftCells(const Json& team) {
    std::vector<std::int64_t> cells;
    for (const Json& slot : team.at("slots")) cells.push_back(slot.at("cell").get<std::int64_t>());
    return cells;
}

// Also in slot order, so the result can be held against a team array of the captured session
// member by member.
std::vector<std::int64_t> serveDraftChampions(const Json& team) {
    std::vector<std::int64_t> ids;
    for (const Json& slot : team.at("slots")) ids.push_back(slot.at("champion").get<std::int64_t>());
    return ids;
}

TEST(ServeDraft, TheDraftFollowsTheSessionFromBanPickToFinalization) {
    ServeDraftPeers peers;
    const Json banPick = serveDraftCapture("lcu_wamp_event_champselect_session_draft_banpick_2026.json").at("data");
    // Set before the process starts, so the program finds the ban-pick on its first reading and
    // needs no event.
    peers.session(banPick, false);
    ServeProcess serve({QStringLiteral("--serve")}, peers.environment());
    ASSERT_TRUE(serve.started());
    ServedSnapshots snapshots(serve);

    const auto first = snapshots.until([](const Json& s) { return s.contains("draft"); });
    ASSERT_TRUE(first) << snapshots.describe() << serve.errors().toStdString();
    const Json& draft = first->at("draft");
    // Our side holds cells 0 to 4 and theirs 5 to 9, so a swap of the two teams shows here.
    EXPECT_EQ(serveDraftCells(draft.at("ours")), (std::vector<std::int64_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(serveDraftCells(draft.at("theirs")), (std::vector<std::int64_t>{5, 6, 7, 8, 9}));
    EXPECT_TRUE(draft.contains("pick"));
    EXPECT_TRUE(draft.at("pick").contains("status"));
    EXPECT_FALSE(draft.value("title", "").empty());

    const Json final = serveDraftCapture("lcu_wamp_event_champselect_session_draft_finalization_2026.json").at("data");
    peers.session(final, true);
    // The expected champions are read from the capture itself, so no ids are written into the test
    // and another capture can take its place.
    std::vector<std::int64_t> theirs;
    for (const Json& member : final.at("theirTeam")) theirs.push_back(member.at("championId").get<std::int64_t>());
    // Snapshots that still show the earlier session are passed over until the enemy champions
    // match. Our own side is then checked on that same snapshot, which shows that both teams
    // changed together.
    const auto locked = snapshots.until([&](const Json& s) {
        return s.contains("draft") && serveDraftChampions(s.at("draft").at("theirs")) == theirs;
    });
    ASSERT_TRUE(locked) << snapshots.describe();
    std::vector<std::int64_t> ours;
    for (const Json& member : final.at("myTeam")) ours.push_back(member.at("championId").get<std::int64_t>());
    EXPECT_EQ(serveDraftChampions(locked->at("draft").at("ours")), ours);

    serve.closeInput();
    EXPECT_EQ(serve.waitForExit(), 0);
    // Read after the exit, so what the program wrote while shutting down is searched too.
    const std::string errors = serveDraftErrors(serve);
    EXPECT_EQ(errors.find("error"), std::string::npos) << errors;
}

TEST(ServeDraft, TheTournamentRecordingPollByPoll) {
    ServeDraftPeers peers;
    const Json recording = serveDraftCapture("lcu_champselect_recording_tournament-draft_2019.json");
    std::vector<Json> sessions;
    // Points recorded outside champion select are dropped, and a point without the flag counts as
    // outside.
    for (const Json& point : recording.at("dataPoints"))
        if (point.value("isChampSelectActive", false)) sessions.push_back(point.at("session"));
    // front() and the size() - 1 below both need at least one session.
    ASSERT_FALSE(sessions.empty());
    peers.session(sessions.front(), false);
    ServeProcess serve({QStringLiteral("--serve")}, peers.environment());
    ASSERT_TRUE(serve.started());
    ServedSnapshots snapshots(serve);
    ASSERT_TRUE(snapshots.until([](const Json& s) { return s.contains("draft"); }))
        << snapshots.describe() << serve.errors().toStdString();

    // Every tenth poll in turn, then the last: each one reaches the draft's bans.
    for (std::size_t i = 10; i < sessions.size() + 10; i += 10) {
        // The index is capped at the last session. With 25 sessions the loop runs for 10, 20 and
        // 30, which picks sessions 10, 20 and 24; with only 5 it runs once and picks session 4.
        const Json& session = sessions[std::min(i, sessions.size() - 1)];
        peers.session(session, true);
        // A session without bans expects none, so the next snapshot with a draft is enough.
        std::size_t bans = 0;
        if (session.contains("bans"))
            bans = session.at("bans").value("myTeamBans", Json::array()).size() +
                   session.at("bans").value("theirTeamBans", Json::array()).size();
        const auto seen = snapshots.until(
            [&](const Json& s) {
                if (!s.contains("draft")) return false;
                const Json& d = s.at("draft");
                // Bans are counted over both teams and "at least" is enough, so the wait checks
                // how many arrived and not which champions they are.
                return d.at("ours").at("bans").size() + d.at("theirs").at("bans").size() >= bans;
            },
            15s);
        // A poll that never shows is reported and the rest still run. The number printed is the
        // loop's counter, which can be past the last session, as 30 is in the case of 25 sessions.
        EXPECT_TRUE(seen) << "poll " << i;
    }
    serve.closeInput();
    EXPECT_EQ(serve.waitForExit(), 0);
    const std::string errors = serveDraftErrors(serve);
    EXPECT_EQ(errors.find("error"), std::string::npos) << errors;
}

}  // namespace
}  // namespace tovlin::app
