// A whole evening of the model against the stand-ins, counting every request each peer
// receives: the lobby, matchmaking, a ready check, a recorded draft (the player bans, hovers
// and locks in), a game from the recorded live data, its end and the lobby again, with the
// event socket up as the client keeps it. The counts per endpoint are checked against what
// each read's trigger allows; a read asked on every tick or again after a 404 shows here.
#include "model_rig.h"

#include "model/client_script.h"

#include "foundation/json_record.h"
#include "model/client_connection.h"
#include "model/gameflow.h"
#include "model/live_game.h"
#include "support/coro_test.h"
#include "support/draft_session.h"
#include "support/fake_live_client.h"
#include "support/given_champions.h"
#include "support/live_game_capture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tovlin::model {
namespace evening {

using json::Json;
using namespace std::chrono_literals;

constexpr std::int64_t eveningGame = 7866913452;
constexpr std::int64_t azir = 268;
constexpr int gameSeconds = 90;
constexpr int endSeconds = 120;

// The recorded draft's game: a normal draft on the Rift.
Json draftGameflow(const char* phase, std::int64_t id) {
    Json j = Json::parse(R"({"map":{"id":11,"gameMode":"CLASSIC"},
        "gameData":{"queue":{"id":400,"gameMode":"CLASSIC","description":"Normal Draft"}}})");
    j["phase"] = phase;
    j["gameData"]["gameId"] = id;
    return j;
}

// The recorded draft at the player's pick, hovering or locked on Azir (the recorded game's).
Json draftPick(bool locked) {
    Json s = tovlin::test::draftDeclaring(24);
    tovlin::test::setDraftAction(s, tovlin::test::draftPickAction, azir, locked, !locked);
    for (Json& seat : s["myTeam"])
        if (seat["cellId"] == tovlin::test::draftMyCell) {
            seat["championPickIntent"] = azir;
            seat["championId"] = locked ? azir : 0;
        }
    return s;
}

QByteArray capturedPart(const char* part) { return tovlin::test::jsonText(tovlin::test::capturedLiveGame()[part]); }

// A path's counting key: the target without its query, numbers of games named once.
std::string keyOf(const QByteArray& target) {
    std::string path = target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?')).toStdString();
    const std::string game = std::to_string(eveningGame);
    if (const auto at = path.find(game); at != std::string::npos) path.replace(at, game.size(), "<game>");
    return path;
}

struct Evening {
    tovlin::test::FakeLiveClient game;
    std::unique_ptr<test::ModelRig> rig;
    std::unique_ptr<test::ClientScript> script;

    Evening() {
        EXPECT_TRUE(game.start());
        game.setActive(capturedPart("activePlayer"));
        game.setPlayers(capturedPart("allPlayers"));
        game.setGameMode(QStringLiteral("CLASSIC"));
        game.addEvent(R"({"EventName":"GameStart","EventTime":0})");
        test::ModelRigOptions options;
        options.livePort = game.port();
        rig = std::make_unique<test::ModelRig>(options);
        script = std::make_unique<test::ClientScript>(*rig);
        // No honor ballot in this client (and, unrouted, no recommended pages): each answers 404.
        rig->client->route("GET", "/lol-honor-v2/v1/ballot",
                           tovlin::test::HttpAnswer::json(R"({"errorCode":"RPC_ERROR","httpStatus":404})", 404));
    }

    TovlinModel& m() { return rig->model(); }
    bool inPhase(const char* phase) { return m().gameflow().phase() == QLatin1String(phase); }

    bool until(const std::function<bool()>& done, int steps = 600) {
        return tovlin::test::stepUntil(done, [this] { rig->advance(100ms); }, steps);
    }
    // Lets `seconds` of the evening pass in steps of 100 ms.
    void stay(int seconds) { (void)until([] { return false; }, seconds * 10); }

    void toPhase(const char* phase) {
        script->set(test::scriptedPhase, Json(phase));
        ASSERT_TRUE(until([&] { return inPhase(phase); })) << phase;
    }

    // The game runs until the model has taken `reads` answers of the game (the game clock each
    // answered shows); fake time moves in steps of 100 ms meanwhile.
    void playGame(int reads) {
        for (int read = 1; read <= reads; ++read) {
            game.setGameTime(read);
            ASSERT_TRUE(until([&] { return m().liveGame().gameTime() == double(read); }, 100)) << "read " << read;
        }
    }
    double gameTook = 0;  // seconds of fake time from the game's start to its end

    int liveReads(const char* endpoint) const {
        int n = 0;
        for (const auto& r : game.requests())
            if (r.target == QByteArray("/liveclientdata/") + endpoint) ++n;
        return n;
    }

    // Already connected in the lobby with the socket open and the profile read: the counting
    // starts there.
    void connect() {
        m().start();
        ASSERT_TRUE(until([&] {
            return inPhase("Lobby") && m().gameflow().profile().has_value() && m().connection().pushed().has_value() &&
                   !m().connection().ticking();
        }));
        stay(2);
        // The recorded draft's and game's champions, beside the static data's own.
        test::GivenData how;
        how.version = std::nullopt;
        how.fresh = true;
        test::giveChampions(m(), {{azir, "Azir"}, {32, "Amumu"}, {147, "Seraphine"}, {24, "Jax"}}, how);
        rig->client->clearRequests();
        rig->staticData.server.resetRequests();
        mcpBefore = rig->mcp.toolCalls().size();
    }
    std::size_t mcpBefore = 0;  // OP.GG calls before the counting

    void play() {
        connect();
        if (::testing::Test::HasFatalFailure()) return;
        stay(30);

        toPhase("Matchmaking");
        stay(20);

        script->set(test::scriptedReadyCheck, test::readyCheckJson("None"));
        toPhase("ReadyCheck");
        ASSERT_TRUE(until([&] { return m().gameflow().readyCheck() == ReadyCheckState::open; }));
        ASSERT_TRUE(tovlin::test::runTask(m().gameflow().acceptMatch()));
        ASSERT_TRUE(until([&] { return m().gameflow().readyCheck() == ReadyCheckState::accepted; }));
        stay(2);

        script->set(test::gameflowPath, draftGameflow("ChampSelect", 0));
        script->set(test::scriptedChampSelect, tovlin::test::draftBanTurn());
        script->set(test::scriptedReadyCheck, std::nullopt);
        toPhase("ChampSelect");
        ASSERT_TRUE(until([&] { return m().current().banTurn.get(); }));
        stay(5);
        script->set(test::scriptedChampSelect, tovlin::test::draftBanTurn(24));  // ban hover
        ASSERT_TRUE(until([&] { return m().current().marks->banOn == 24; }));
        stay(5);
        script->set(test::scriptedChampSelect, tovlin::test::draftDeclaring(24));  // ban locked
        stay(10);
        script->set(test::scriptedChampSelect, draftPick(false));  // pick hover
        ASSERT_TRUE(until([&] { return m().current().marks->pickOn == azir; }));
        stay(10);
        script->set(test::scriptedChampSelect, draftPick(true));  // locked in
        ASSERT_TRUE(until([&] {
            const auto& pick = m().current().pick.get();
            return pick && pick->championId == azir && pick->locked;
        }));
        stay(30);

        const Date gameStart = rig->now();
        script->set(test::gameflowPath, draftGameflow("InProgress", eveningGame));
        toPhase("InProgress");
        ASSERT_TRUE(until([&] { return m().current().gameId.get() == eveningGame; }));
        playGame(gameSeconds);
        if (::testing::Test::HasFatalFailure()) return;

        script->afterGame(eveningGame);
        script->set(test::gameflowPath, draftGameflow("EndOfGame", eveningGame));
        toPhase("EndOfGame");
        gameTook = rig->now().sinceReference - gameStart.sinceReference;
        stay(endSeconds);

        script->set(test::gameflowPath, draftGameflow("Lobby", 0));
        script->set(test::scriptedChampSelect, std::nullopt);
        toPhase("Lobby");
        stay(30);
    }

    std::map<std::string, int> clientCounts() const {
        std::map<std::string, int> out;
        for (const auto& r : rig->client->requests())
            if (r.method == "GET") ++out[keyOf(r.target)];
        return out;
    }
};

TEST(EveningRequests, EachReadIsAskedAsOftenAsItsTriggerAllows) {
    Evening e;
    e.play();
    if (::testing::Test::HasFatalFailure()) return;

    struct Row {
        const char* endpoint;
        int expected;
    };
    // The League client's reads in this evening, by what triggers each.
    const std::vector<Row> client{
        // The followed paths come through the socket and are not asked while it is open...
        {"/lol-gameflow/v1/gameflow-phase", 0},
        {"/lol-lobby/v2/lobby", 0},
        {"/lol-champ-select/v1/session", 0},  // (re-read only after the program's own writes)
        // ...but for the first session read of a match (the draft's), and the accept's own
        // read of the ready check with the two re-reads after it.
        {"/lol-gameflow/v1/session", 1},
        {"/lol-matchmaking/v1/ready-check", 3},
        // The profile, loaded anew on entering the end of the game and the lobby.
        {"/lol-summoner/v1/current-summoner", 2},
        {"/lol-ranked/v1/current-ranked-stats", 2},
        {"/lol-champion-mastery/v1/local-player/champion-mastery", 2},
        {"/lol-match-history/v1/products/lol/current-summoner/matches", 2},
        {"/lol-champions/v1/owned-champions-minimal", 2},
        {"/riotclient/region-locale", 0},  // known since the start
        // The ended game's detail, asked after each of those loads while the client has none.
        {"/lol-match-history/v1/games/<game>", 2},
        {"/lol-match-history/v1/game-timelines/<game>", 2},
        // Champion select: the pickable champions when the pre-hover time and the pick turn
        // begin; each shown champion's client data once; the recommended pages once per
        // champion, lane and map though each answers 404 and the build is retried.
        {"/lol-champ-select/v1/pickable-champion-ids", 2},
        {"/lol-game-data/assets/v1/champions/147.json", 1},
        {"/lol-game-data/assets/v1/champions/32.json", 1},
        {"/lol-game-data/assets/v1/champions/268.json", 1},
        {"/lol-perks/v1/recommended-pages/champion/32/position/TOP/map/11", 1},
        {"/lol-perks/v1/recommended-pages/champion/268/position/TOP/map/11", 1},
        // The end of the game: one ballot read, answered 404, for all its two minutes.
        {"/lol-honor-v2/v1/ballot", 1},
    };
    std::map<std::string, int> counts = e.clientCounts();
    for (const Row& row : client) {
        EXPECT_EQ(counts[row.endpoint], row.expected) << row.endpoint;
        counts.erase(row.endpoint);
    }
    for (const auto& [endpoint, n] : counts) ADD_FAILURE() << "not in the table: " << endpoint << " asked " << n;

    // The game's live data: the four endpoints together, at most once a second.
    const int reads = e.liveReads("gamestats");
    EXPECT_GE(reads, gameSeconds);
    EXPECT_LE(reads, static_cast<int>(e.gameTook) + 1);
    for (const char* endpoint : {"activeplayer", "playerlist", "eventdata"}) EXPECT_EQ(e.liveReads(endpoint), reads) << endpoint;

    // OP.GG: each player's profile once for the match.
    std::map<std::string, int> profiles;
    const auto calls = e.rig->mcp.toolCalls();
    for (auto call = calls.begin() + static_cast<std::ptrdiff_t>(e.mcpBefore); call != calls.end(); ++call) {
        const Json& params = call->message["params"];
        if (params["name"] == "lol_get_summoner_profile") ++profiles[params["arguments"].value("game_name", std::string())];
    }
    EXPECT_FALSE(profiles.empty());
    for (const auto& [player, n] : profiles) EXPECT_EQ(n, 1) << player;

    // The static data are loaded and fresh: nothing is asked of the services all evening.
    EXPECT_EQ(e.rig->staticData.server.requests(), QStringList());
}

}  // namespace evening
}  // namespace tovlin::model
