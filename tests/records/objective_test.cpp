// Objective timers over scripted event logs, structure names and captions.
#include "records/objective.h"

#include "foundation/json_record.h"
#include "support/coro_test.h"
#include "support/fake_live_client.h"
#include "support/fixtures.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tovlin::records {
namespace {

using Event = LiveClient::Event;
using Kind = Objective::Kind;
using State = Objective::State;

const QString order = QStringLiteral("ORDER");
const QString chaos = QStringLiteral("CHAOS");

// The killer stays unset for log entries that name none. Fields that belong to one kind of event,
// such as the turret or inhibitor name, are filled in by the caller.
Event event(const char* name, double time, std::optional<QString> killer = {}) {
    Event e;
    e.name = QString::fromLatin1(name);
    e.time = time;
    e.killer = std::move(killer);
    return e;
}

// The killer is a player name, which timers() has to look up in players() to find the team. The
// type "Elder" turns the kill into one of the elder dragon.
Event dragon(double time, const char* killer, const char* type = "Fire") {
    Event e = event("DragonKill", time, QString::fromLatin1(killer));
    e.dragonType = QString::fromLatin1(type);
    return e;
}

// One player for each side, so "Blue" resolves to ORDER and "Red" to CHAOS. A name outside this
// list, such as "Nobody", leaves the killer's team unknown.
std::vector<LiveClient::Player> players() {
    LiveClient::Player blue, red;
    blue.riotIdGameName = QStringLiteral("Blue");
    blue.team = order;
    red.riotIdGameName = QStringLiteral("Red");
    red.team = chaos;
    return {blue, red};
}

// `at` is the game time in seconds at which the state ends, not the time left; it is 0 for
// something that is up. `ours` stays unset where no side applies or the side is unknown.
Objective obj(Kind kind, State state, double at, std::optional<bool> ours = {}, QString lane = {}) {
    return Objective{kind, std::move(lane), state, at, ours};
}

bool hasKind(const std::vector<Objective>& list, Kind kind) {
    return std::any_of(list.begin(), list.end(), [kind](const Objective& o) { return o.kind == kind; });
}

// Our side is fixed to ORDER, so what Blue gains is expected with ours = true and what Red gains
// with false.
std::vector<Objective> timers(const std::vector<Event>& events, double now) {
    return Objective::timers(events, players(), order, now);
}

TEST(ObjectiveTimers, OpeningTimers) {
    EXPECT_EQ(timers({}, 120), (std::vector<Objective>{obj(Kind::dragon, State::spawns, 300),
                                                       obj(Kind::baron, State::spawns, 1200),
                                                       obj(Kind::herald, State::spawns, 900)}));
    // The spawn second itself already counts as up.
    EXPECT_EQ(timers({}, 300).front(), obj(Kind::dragon, State::up, 0));
    EXPECT_EQ(timers({}, 1000), (std::vector<Objective>{obj(Kind::dragon, State::up, 0),
                                                        obj(Kind::baron, State::spawns, 1200),
                                                        obj(Kind::herald, State::leaves, 1185)}));
    // The herald's row is gone at the very second it leaves, which keeps the dragon and the baron.
    // The next line shows that a killed herald also drops out, with no new spawn time.
    EXPECT_EQ(timers({}, 1185).size(), 2u);
    EXPECT_EQ(timers({event("HeraldKill", 950)}, 1000).size(), 2u);
}

TEST(ObjectiveTimers, DragonsSoulAndElder) {
    // An ordinary dragon returns 300 seconds after its death: 400 + 300 = 700. After a team's
    // fourth, the elder comes instead, 360 seconds later: 1500 + 360 = 1860.
    EXPECT_EQ(timers({dragon(400, "Blue")}, 500).front(), obj(Kind::dragon, State::spawns, 700));
    const std::vector<Event> soul = {dragon(400, "Blue"), dragon(800, "Blue"), dragon(1100, "Blue"), dragon(1500, "Blue")};
    EXPECT_EQ(timers(soul, 1600).front(), obj(Kind::elder, State::spawns, 1860));

    // The fourth killer is unknown: one history has a soul, one has not.
    std::vector<Event> unsure = {dragon(400, "Blue"), dragon(800, "Blue"), dragon(1100, "Blue"), dragon(1500, "Nobody")};
    // With the fourth killer unknown, the next one could be a dragon at 1800 or an elder at 1860.
    // The two histories disagree, so no dragon row is given and the baron moves to the front.
    const auto hidden = timers(unsure, 1600);
    EXPECT_EQ(hidden.front(), obj(Kind::baron, State::up, 0));
    // An elder kill settles the doubt, since the elder only appears once a soul is taken. The next
    // one is due at 2000 + 360 = 2360, and the buff runs until 2000 + 150 = 2150, the second at
    // which its row disappears.
    unsure.push_back(dragon(2000, "Blue", "Elder"));
    const auto elder = timers(unsure, 2100);
    EXPECT_EQ(elder[0], obj(Kind::elder, State::spawns, 2360));
    EXPECT_EQ(elder[1], obj(Kind::elderBuff, State::ends, 2150, true));
    EXPECT_EQ(timers(unsure, 2150)[1].kind, Kind::baron);
}

TEST(ObjectiveTimers, BaronInhibitorsAndNexusTurrets) {
    // One kill makes two rows: the next baron at 1500 + 360 = 1860 and the buff's end at 1500 +
    // 180 = 1680. Red took it, so the buff is not ours.
    const auto baron = timers({event("BaronKill", 1500, QStringLiteral("Red"))}, 1600);
    EXPECT_EQ(baron[1], obj(Kind::baron, State::spawns, 1860));
    EXPECT_EQ(baron[2], obj(Kind::baronBuff, State::ends, 1680, false));

    Event inhib = event("InhibKilled", 1700);
    inhib.inhibitor = QStringLiteral("Barracks_T1_L1");
    // For a structure, `ours` tells who owns it, not who destroyed it: T1 is ORDER, so this is our
    // own inhibitor, back at 1700 + 300 = 2000.
    const Objective top = obj(Kind::inhibitor, State::rebuilt, 2000, true, QStringLiteral("top"));
    EXPECT_EQ(timers({inhib}, 1800).back(), top);
    Event back = event("InhibRespawned", 1999);
    back.inhibitorBack = inhib.inhibitor;
    // The respawn clears the timer although its time, 1999, lies after the asked 1800: an event in
    // the log counts as having happened.
    EXPECT_NE(timers({inhib, back}, 1800).back(), top);
    // With equal times the log order decides, so a respawn listed before the kill does not cancel
    // it.
    back.time = 1700;
    EXPECT_EQ(timers({back, inhib}, 1800).back(), top);

    Event turret = event("TurretKilled", 1000);
    turret.turret = QStringLiteral("Turret_T2_C_01_A");
    // A nexus turret takes 180 seconds: 1000 + 180 = 1180. Half a second before that the text
    // still reads 0:01, because the remaining time is rounded up, and at 1180 the row is gone.
    EXPECT_EQ(timers({turret}, 1179.5).back(), obj(Kind::nexusTurret, State::rebuilt, 1180, false));
    EXPECT_EQ(Objective::timerText(1180, 1179.5), QStringLiteral("0:01"));
    EXPECT_FALSE(hasKind(timers({turret}, 1180), Kind::nexusTurret));
    // 1100 lies inside the 180 seconds, so the row is missing because C_03 is no nexus turret, not
    // because its time ran out.
    turret.turret = QStringLiteral("Turret_T1_C_03_A");
    EXPECT_FALSE(hasKind(timers({turret}, 1100), Kind::nexusTurret));
}

// Two name forms are read. In the longer one L0, L1 and L2 are bot, mid and top, and P4 on L1
// marks a nexus turret. In the older one the letters L, C and R give the lane, but a turret under
// C gets none. An unknown side such as T300 discards the lane and the nexus mark too.
TEST(ObjectiveTimers, StructureNames) {
    using S = Objective::Structure;
    struct Case {
        const char* name;
        S expected;
    };
    const Case cases[] = {
        {"Turret_TChaos_L1_P4_1234", S{chaos, QStringLiteral("mid"), true}},
        {"Turret_TOrder_L2_P3_99", S{order, QStringLiteral("top"), false}},
        // The 2025 logs name the sides by team id.
        {"Turret_T200_L2_P3_2521511112", S{chaos, QStringLiteral("top"), false}},
        {"Turret_T100_L1_P3_1242677625", S{order, QStringLiteral("mid"), false}},
        {"Turret_T100_L0_P2_528623213", S{order, QStringLiteral("bot"), false}},
        {"Turret_T200_L1_P4_77", S{chaos, QStringLiteral("mid"), true}},
        {"Turret_T300_L1_P4_77", S{std::nullopt, QString(), false}},
        // Three pieces: the old form, so no team and the "L" of "L0" reads as top.
        {"Barracks_TOrder_L0", S{std::nullopt, QStringLiteral("top"), false}},
        {"Turret_T2_C_01_A", S{chaos, QString(), true}},
        {"Turret_T1_C_02_A", S{order, QString(), true}},
        {"Turret_T1_C_03_A", S{order, QString(), false}},
        {"Barracks_T1_C1", S{order, QStringLiteral("mid"), false}},
        {"Barracks_T2_R1", S{chaos, QStringLiteral("bot"), false}},
        {"Something", S{std::nullopt, QString(), false}},
        {"", S{std::nullopt, QString(), false}},
    };
    for (const Case& c : cases) EXPECT_EQ(Objective::structure(QString::fromLatin1(c.name)), c.expected) << c.name;
}

// Every turret of a recorded 2025 game names its side and lane.
TEST(ObjectiveTimers, TheTurretsOfARecordedGameHaveSideAndLane) {
    QFile file(tovlin::test::sharedDataPath(QStringLiteral("captures/liveclient/liveclient_allgamedata_spectator_cn_2025-03.json")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto all = json::parse(file.readAll().toStdString());
    ASSERT_TRUE(all);
    const auto events = json::decode<LiveClient::Events>(all->at("events"));
    int turrets = 0;
    for (const Event& e : events.events) {
        if (e.name != QLatin1String("TurretKilled") || !e.turret) continue;
        ++turrets;
        const Objective::Structure s = Objective::structure(*e.turret);
        EXPECT_TRUE(s.team) << e.turret->toStdString();
        EXPECT_FALSE(s.lane.isEmpty()) << e.turret->toStdString();
    }
    // Without this count the test would pass on a log in which the loop found no turret to check.
    EXPECT_GE(turrets, 5);
}

TEST(ObjectiveTimers, TextsAndLabels) {
    EXPECT_EQ(Objective::timerText(125, 0), QStringLiteral("2:05"));
    // A time already past is held at 0:00 rather than going negative. Minutes do not roll over
    // into hours, and a span too large to show becomes dashes.
    EXPECT_EQ(Objective::timerText(10, 20), QStringLiteral("0:00"));
    EXPECT_EQ(Objective::timerText(3600, 0), QStringLiteral("60:00"));
    EXPECT_EQ(Objective::timerText(1e300, 0), QStringLiteral("--:--"));
    EXPECT_EQ(Objective::label(obj(Kind::baron, State::spawns, 65), Lang::en, 0), QStringLiteral("Baron 1:05"));
    EXPECT_EQ(Objective::label(obj(Kind::baronBuff, State::ends, 160, true), Lang::en, 0),
              QStringLiteral("Hand of Baron (us) 2:40"));
    EXPECT_EQ(Objective::label(obj(Kind::inhibitor, State::rebuilt, 252, false, QStringLiteral("top")), Lang::en, 0),
              QStringLiteral("Top inhibitor (them) 4:12"));
    // With neither lane nor side known, both parts are left out and the noun keeps its small
    // letter.
    EXPECT_EQ(Objective::label(obj(Kind::inhibitor, State::rebuilt, 252, {}, QString()), Lang::en, 0),
              QStringLiteral("inhibitor 4:12"));
    EXPECT_EQ(Objective::label(obj(Kind::herald, State::leaves, 30), Lang::en, 0), QStringLiteral("Herald leaves 0:30"));
    EXPECT_EQ(Objective::label(obj(Kind::dragon, State::up, 0), Lang::en, 0), QStringLiteral("Dragon up"));
    EXPECT_EQ(Objective::label(obj(Kind::inhibitor, State::rebuilt, 252, true, QStringLiteral("mid")), Lang::hu, 0),
              QStringLiteral("Mid gátló (mi) 4:12"));
    EXPECT_EQ(Objective::label(obj(Kind::dragon, State::up, 0), Lang::hu, 0), QStringLiteral("Sárkány elérhető"));
}

// The timers follow the stand-in's scripted log as its clock moves.
TEST(ObjectiveTimers, FollowAScriptedGame) {
    test::FakeLiveClient game;
    ASSERT_TRUE(game.start());
    game.setPlayers(R"([{"riotIdGameName":"Blue","riotId":"Blue#1","team":"ORDER"},)"
                    R"({"riotIdGameName":"Red","riotId":"Red#1","team":"CHAOS"}])");
    // The whole script is loaded up front. The fake client holds back events later than its clock,
    // which is why the reading at 100 still shows the opening dragon timer.
    game.addEvent(R"({"EventName":"DragonKill","EventTime":400,"DragonType":"Water","KillerName":"Red"})");
    game.addEvent(R"({"EventName":"InhibKilled","EventTime":1300,"InhibKilled":"Barracks_T2_L1","KillerName":"Blue"})");
    game.addEvent(R"({"EventName":"BaronKill","EventTime":1400,"KillerName":"Blue"})");
    game.addEvent(R"({"EventName":"InhibRespawned","EventTime":1600,"InhibRespawned":"Barracks_T2_L1"})");
    const LiveClient live = test::FakeLiveClient::answering(LiveClient::atPort(game.port()));

    // Moves the clock, fetches once and builds the timers from that reading, using its own game
    // time rather than `now`. A reading that lacks events, players or stats gives no value, which
    // the assertion after the calls catches before anything is dereferenced.
    const auto at = [&](double now) -> std::optional<std::vector<Objective>> {
        game.setGameTime(now);
        const auto reading = test::runTask(live.fetch()).value();
        if (!reading.events || !reading.players || !reading.stats) return std::nullopt;
        return Objective::timers(reading.events->events, *reading.players, order, reading.stats->gameTime);
    };
    // The initializers run from left to right, so the game clock moves only forward.
    const auto early = at(100), afterDragon = at(450), mid = at(1450), later = at(1599);
    ASSERT_TRUE(early && afterDragon && mid && later);
    EXPECT_EQ(early->front(), obj(Kind::dragon, State::spawns, 300));
    EXPECT_EQ(afterDragon->front(), obj(Kind::dragon, State::spawns, 700));
    // The dragon was due at 400 + 300 = 700 and is up. Baron and buff follow from the kill at
    // 1400, as 1760 and 1580, and the inhibitor from 1300 + 300 = 1600.
    EXPECT_EQ(*mid, (std::vector<Objective>{obj(Kind::dragon, State::up, 0), obj(Kind::baron, State::spawns, 1760),
                                           obj(Kind::baronBuff, State::ends, 1580, true),
                                           obj(Kind::inhibitor, State::rebuilt, 1600, false, QStringLiteral("top"))}));
    // The buff ended at 1580, which leaves dragon, baron and inhibitor.
    ASSERT_EQ(later->size(), 3u);  // the respawn is not in the log yet
    EXPECT_EQ(later->back(), obj(Kind::inhibitor, State::rebuilt, 1600, false, QStringLiteral("top")));
}

}  // namespace
}  // namespace tovlin::records
