// Live Client Data: decoding the four answers, the player helpers, and reading the stand-in.
#include "records/live_client.h"

#include "support/coro_test.h"
#include "support/fake_live_client.h"

#include <gtest/gtest.h>

#include <chrono>

namespace tovlin::records {
namespace {

using Player = LiveClient::Player;

// Turns a decoding failure into an absent value, so that a test can compare both outcomes. Other
// exceptions pass through and fail the test.
template <class T>
std::optional<T> decoded(const char* text) {
    try {
        return json::decodeText<T>(text);
    } catch (const json::DecodeError&) {
        return std::nullopt;
    }
}

TEST(LiveClientRecords, RequiredKeysDecideWholeAnswers) {
    const auto active = decoded<LiveClient::Active>(R"({"level":3,"abilities":{"Q":{},"W":{"abilityLevel":2},"Passive":{}}})");
    ASSERT_TRUE(active.has_value());
    const ActivePlayer player(active->level, active->abilities);
    // The four skills are present whatever the answer holds: Q has no level and E and R are
    // missing, so they read 0. The passive is not a skill and is left out.
    EXPECT_EQ(player.skills, (std::map<QString, std::int64_t>{{QStringLiteral("E"), 0}, {QStringLiteral("Q"), 0},
                                                               {QStringLiteral("R"), 0}, {QStringLiteral("W"), 2}}));
    EXPECT_FALSE(decoded<LiveClient::Active>(R"({"level":3})"));
    EXPECT_EQ(decoded<std::vector<Player>>("[]"), std::vector<Player>{});
    // One item without its id rejects the whole list of players, not just that item. An empty
    // list, by contrast, is a valid answer.
    EXPECT_FALSE(decoded<std::vector<Player>>(R"([{"items":[{"count":1}]}])"));
    EXPECT_EQ(decoded<LiveClient::Events>(R"({"Events":[]})"), LiveClient::Events{});
    EXPECT_FALSE(decoded<LiveClient::Events>("{}"));
    // An event needs its time as well as its name. Unknown keys such as "Extra" below are ignored.
    EXPECT_FALSE(decoded<LiveClient::Events>(R"({"Events":[{"EventName":"DragonKill"}]})"));
    const auto events = decoded<LiveClient::Events>(
        R"({"Events":[{"EventName":"InhibKilled","EventTime":12.5,"InhibKilled":"Barracks_T1_L1","Assisters":["a"],"Extra":1}]})");
    ASSERT_TRUE(events.has_value());
    EXPECT_EQ(events->events.front().inhibitor, QStringLiteral("Barracks_T1_L1"));
    EXPECT_EQ(events->events.front().time, 12.5);
    EXPECT_FALSE(decoded<LiveClient::Stats>(R"({"gameMode":"CLASSIC"})"));
}

TEST(LiveClientRecords, PlayerHelpers) {
    Player p;
    struct Case {
        std::optional<bool> dead;
        std::optional<double> timer;
        std::optional<std::int64_t> seconds;
    };
    // Seconds are rounded up, so 7.2 shows as 8. They need a player known to be dead and a timer
    // above zero. The value 1e300 does not fit the integer, and converting it would be undefined
    // behaviour, so it counts as no timer.
    for (const Case& c : {Case{true, 7.2, 8}, Case{true, 0.0, {}}, Case{false, 7.2, {}}, Case{{}, 7.2, {}},
                          Case{true, 1e300, {}}}) {
        p.isDead = c.dead;
        p.respawnTimer = c.timer;
        EXPECT_EQ(p.respawnSeconds(), c.seconds);
    }
    p.rawChampionName = QStringLiteral("game_character_displayname_MissFortune");
    p.championName = QStringLiteral("Miss Fortune");
    EXPECT_EQ(p.championKey(), QStringLiteral("MissFortune"));
    p.rawChampionName = QStringLiteral("game_character_displayname_");
    // With the prefix present but nothing behind it the key is empty; the display name does not
    // step in. It does when the prefix is missing altogether, as in the next case, and is then
    // used with its space.
    EXPECT_EQ(p.championKey(), QString());
    p.rawChampionName = QStringLiteral("Ahri");
    EXPECT_EQ(p.championKey(), QStringLiteral("Miss Fortune"));

    p.riotId = QStringLiteral("A#1");
    p.summonerName = QStringLiteral("A");
    p.riotIdGameName = QString();
    p.riotIdTagLine = QStringLiteral("1");
    p.isDead = true;
    const Player id = p.identity();
    // An empty game name makes the other name fields unusable for identity, even the complete
    // riotId. The state of the moment, such as isDead, is dropped too, since it changes during the
    // game.
    EXPECT_FALSE(id.riotId || id.summonerName || id.riotIdGameName || id.riotIdTagLine || id.isDead || id.respawnTimer);
    p.riotIdGameName = QStringLiteral("A");
    EXPECT_EQ(p.identity().riotId, QStringLiteral("A#1"));
}

TEST(LiveClientRecords, PlayerAndTeamLookups) {
    Player hash, bySummoner, emptyId, order, chaos, noTeam;
    hash.riotId = QStringLiteral("#");
    bySummoner.summonerName = QStringLiteral("Sam");
    emptyId.riotId = QString();
    order.riotIdGameName = QStringLiteral("Twin");
    order.team = QStringLiteral("ORDER");
    chaos.riotIdGameName = QStringLiteral("Twin");
    chaos.team = QStringLiteral("CHAOS");
    noTeam.riotIdGameName = QStringLiteral("Solo");
    const std::vector<Player> players = {hash, bySummoner, emptyId, order, chaos, noTeam};
    // A bare "#" is a Riot id with both halves empty and matches nobody, although a player carries
    // exactly that text.
    EXPECT_FALSE(LiveClient::player(QStringLiteral("#"), players));
    EXPECT_EQ(LiveClient::player(QStringLiteral("Sam"), players), bySummoner);
    // An empty name is still a name to look for and finds the player whose riotId is empty,
    // whereas an absent name finds none.
    EXPECT_EQ(LiveClient::player(QString(), players), emptyId);
    EXPECT_FALSE(LiveClient::player(std::nullopt, players));
    // The name exists on both sides, so no team can be given. Two matches on the same side agree
    // and do give one.
    EXPECT_FALSE(LiveClient::teamOf(QStringLiteral("Twin"), players));
    EXPECT_EQ(LiveClient::teamOf(QStringLiteral("Twin"), {order, order}), QStringLiteral("ORDER"));
    EXPECT_FALSE(LiveClient::teamOf(QStringLiteral("Solo"), players));
    EXPECT_FALSE(LiveClient::teamOf(QString(), players));
}

TEST(LiveClientFetch, ReadsTheFourEndpointsWithoutAuthorization) {
    test::FakeLiveClient game;
    ASSERT_TRUE(game.start());
    game.setPlayers(R"([{"riotId":"Me#EUW","team":"ORDER","position":"MIDDLE","items":[{"itemID":1055,"count":1}]}])");
    game.addEvent(R"({"EventName":"GameStart","EventTime":0.1})");
    game.addEvent(R"({"EventName":"DragonKill","EventTime":400,"DragonType":"Fire","KillerName":"Me#EUW"})");
    game.setGameTime(120);
    const LiveClient live = test::FakeLiveClient::answering(LiveClient::atPort(game.port()));
    EXPECT_FALSE(live.client.password.has_value());

    const auto reading = test::runTask(live.fetch()).value();
    ASSERT_TRUE(reading.active && reading.players && reading.events && reading.stats);
    EXPECT_EQ(reading.active->riotId, QStringLiteral("Me#EUW"));
    EXPECT_EQ(reading.players->front().itemIDs(), std::vector<std::int64_t>{1055});
    // Events appear once the game clock has reached them: at 120 s the dragon at 400 s is still
    // hidden, at 401 s both are there.
    EXPECT_EQ(reading.events->events.size(), 1u);
    EXPECT_EQ(reading.stats->gameTime, 120);
    game.setGameTime(401);
    const auto later = test::runTask(live.fetch()).value();
    ASSERT_TRUE(later.events);
    EXPECT_EQ(later.events->events.size(), 2u);
    for (const auto& request : game.requests()) EXPECT_TRUE(request.header("Authorization").isEmpty());
}

// Covers three ways for a part to be missing: an error status, a list that does not decode, and a
// valid body of the wrong kind. None of them may take the readable part down.
TEST(LiveClientFetch, FailedPartsAreAbsentAndTheRequestsRunTogether) {
    test::FakeLiveClient game;
    ASSERT_TRUE(game.start());
    game.override("activeplayer", test::HttpAnswer::json("{}", 500));
    game.override("playerlist", test::HttpAnswer::json("[{\"items\":[{}]}]"));
    test::HttpAnswer slow = test::HttpAnswer::json(R"({"gameTime":5})");
    slow.delayMs = 1500;
    game.override("gamestats", slow);
    game.override("eventdata", slow);
    const LiveClient live = test::FakeLiveClient::answering(LiveClient::atPort(game.port()));
    // The task is not awaited yet, so the wait below can look at the open connections while both
    // answers are held for 1.5 s. Had the requests run one after the other, two would never be
    // held at once.
    auto fetching = live.fetch();
    // Both slow answers are pending at once: the second request did not wait for the first.
    EXPECT_TRUE(test::spinUntil([&] { return game.heldConnections() == 2; }));
    const auto reading = test::runTask(std::move(fetching)).value();
    EXPECT_FALSE(reading.active);
    EXPECT_FALSE(reading.players);
    EXPECT_FALSE(reading.events);  // the body is not event data
    ASSERT_TRUE(reading.stats);
}

TEST(LiveClientFetch, ReadsResumeAtOnceWhenAStalledGameAnswersAgain) {
    test::FakeLiveClient game;
    ASSERT_TRUE(game.start());
    const std::vector<QByteArray> endpoints = {"activeplayer", "playerlist", "eventdata", "gamestats"};
    for (const QByteArray& endpoint : endpoints) game.override(endpoint, test::HttpAnswer::silence());
    LiveClient live = LiveClient::atPort(game.port());
    // Short, so that a round ends soon; silence sends no answer and only this timeout ends the
    // exchange.
    live.client.timeout = std::chrono::milliseconds(200);
    // Two stalled rounds: more exchanges than connections to one host.
    for (int round = 0; round < 2; ++round) {
        const auto reading = test::runTask(live.fetch()).value();
        EXPECT_FALSE(reading.active || reading.players || reading.events || reading.stats);
    }
    // Requests that timed out must let go of their connections. Left open, they could keep the
    // next reading waiting for a free one.
    EXPECT_TRUE(test::spinUntil([&] { return game.heldConnections() == 0; })) << game.heldConnections();

    for (const QByteArray& endpoint : endpoints) game.override(endpoint, std::nullopt);
    game.setGameTime(30);
    // The short timeout was for the stalled rounds.
    live.client.timeout = test::FakeLiveClient::answeringTimeout;
    const auto size = game.requests().size();
    const auto reading = test::runTask(live.fetch()).value();
    EXPECT_TRUE(reading.active && reading.players && reading.events && reading.stats);
    // Exactly one request per endpoint: nothing left from the stalled rounds is sent again.
    EXPECT_EQ(game.requests().size(), size + 4);
}

// A valid event log of about `bytes`.
QByteArray eventLogOf(qint64 bytes) {
    const QByteArray event =
        R"({"EventName":"ChampionKill","EventTime":61.5,"KillerName":"Killer#EUW","VictimName":"Victim#EUW",)"
        R"("Assisters":["One#EUW","Two#EUW"]})";
    QByteArray log = R"({"Events":[)";
    // Reserved up front, because the log grows by one short event at a time up to several hundred
    // thousand bytes and more.
    log.reserve(bytes + event.size() + 2);
    while (log.size() < bytes) log += event + ',';
    // The loop leaves a comma at the end, so one more event closes the array as valid JSON. The
    // text thus ends up longer than asked for, and the case one byte past the cap is surely past
    // it.
    log += event + "]}";
    return log;
}

TEST(LiveClientFetch, RepliesPastTheCapAreAbsent) {
    test::FakeLiveClient game;
    ASSERT_TRUE(game.start());
    const LiveClient live = test::FakeLiveClient::answering(LiveClient::atPort(game.port()));
    EXPECT_EQ(live.client.maxBytes, client::LCUClient::liveMaxBytes);
    struct Case {
        qint64 bytes;
        bool kept;
    };
    // Ten times the longest real game's log still reads; past the cap nothing does.
    for (const Case c : {Case{1 << 20, true}, Case{client::LCUClient::liveMaxBytes + 1, false}}) {
        SCOPED_TRACE(c.bytes);
        game.override("eventdata", test::HttpAnswer::json(eventLogOf(c.bytes)));
        const auto reading = test::runTask(live.fetch()).value();
        // The body is well formed in both cases, so its size alone decides. The other three parts
        // must arrive either way.
        EXPECT_EQ(reading.events.has_value(), c.kept);
        EXPECT_TRUE(reading.active && reading.players && reading.stats);
    }
}

TEST(LiveClientFetch, NoGameGivesAnEmptyReading) {
    int port = 0;
    {
        test::FakeLiveClient gone;
        ASSERT_TRUE(gone.start());
        port = gone.port();
    }
    // A refused connection is an ordinary result here, a reading with four absent parts, and not
    // an error to the caller. The temporary client lives until the end of this statement and so
    // outlasts the task that uses it.
    const auto reading = test::runTask(LiveClient::atPort(port).fetch()).value();
    EXPECT_FALSE(reading.active || reading.players || reading.events || reading.stats);
}

}  // namespace
}  // namespace tovlin::records
