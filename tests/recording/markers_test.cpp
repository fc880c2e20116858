/*
 * Checks the way from game events to highlights: markers() turns events into markers with a video
 * time and a side, and highlights() turns markers into merged ranges. structureTeam supplies the
 * side for turrets, read from the structure's name. The fixture's three players give the teams
 * from which a taker's side is found, while the highlight tests build their markers directly and
 * skip the events.
 */
#include "recording/markers.h"

#include <gtest/gtest.h>

namespace tovlin::recording {
namespace {

using Kind = Marker::Kind;

// Fills the name in three forms, the riotId with a tag behind it, so that an event's plain name
// can be matched to the player.
GamePlayer player(const char* name, const char* team) {
    GamePlayer p;
    p.riotIdGameName = QString::fromUtf8(name);
    p.riotId = QString::fromUtf8(name) + QStringLiteral("#EUW");
    p.summonerName = QString::fromUtf8(name);
    p.team = QString::fromUtf8(team);
    return p;
}

// Arguments left out stay empty optionals, which is different from an empty name;
// EmptyNamesNeverMatch passes empty names on purpose.
GameEvent event(const char* name, double time, std::optional<QString> killer = {}, std::optional<QString> victim = {},
                std::optional<QStringList> assisters = {}, std::optional<QString> turret = {}) {
    return GameEvent{QString::fromUtf8(name), time, std::move(killer), std::move(victim), std::move(assisters), std::move(turret)};
}

const QString me = QStringLiteral("Me");
const QString foe = QStringLiteral("Foe");
const QString ally = QStringLiteral("Friend");

class MarkersTest : public ::testing::Test {
protected:
    std::vector<GamePlayer> players{player("Me", "ORDER"), player("Friend", "ORDER"), player("Foe", "CHAOS")};
    // Copied from players, so it must be declared after it: members are initialised in the order
    // of their declaration.
    GamePlayer self = players[0];
};

// The last argument, 10, is added to the event's time to give the video time, while the game time
// is kept: the kill at 100 becomes {110, 100}. Eleven events leave eight markers, as the game
// start, a kill without the player and the foe's multikill fall away.
TEST_F(MarkersTest, ThePlayersOwnKindsAndTheObjectives) {
    const std::vector<GameEvent> events{
        event("GameStart", 0),
        event("ChampionKill", 100, me, foe, QStringList{me}),  // killer and assister: one kill
        event("ChampionKill", 110, foe, me, QStringList{me}),  // victim wins over assister
        event("ChampionKill", 120, ally, foe, QStringList{foe, me}),
        event("ChampionKill", 130, ally, foe, QStringList{foe}),  // not the player's
        event("Multikill", 140, me),
        event("Multikill", 141, foe),
        event("DragonKill", 150, ally),
        event("BaronKill", 160, foe),
        event("HeraldKill", 170, QStringLiteral("Nobody")),
        event("TurretKilled", 180, QStringLiteral("Minion_T200L0S12N0004"), {}, {}, QStringLiteral("Turret_T2_L_03_A")),
    };
    // The side of an objective comes from its taker's team: Friend gives true, Foe false, and
    // "Nobody", who is not in the list, leaves it open. The turret was taken by a minion, so its
    // own name decides: a T2 turret falls to ORDER, the player's team.
    const auto got = markers(events, self, players, 10);
    const std::vector<Marker> expected{
        {Kind::kill, 110, 100, std::nullopt},      {Kind::death, 120, 110, std::nullopt},
        {Kind::assist, 130, 120, std::nullopt},    {Kind::multikill, 150, 140, std::nullopt},
        {Kind::dragon, 160, 150, true},            {Kind::baron, 170, 160, false},
        {Kind::herald, 180, 170, std::nullopt},    {Kind::turret, 190, 180, true},
    };
    EXPECT_EQ(got, expected);
}

// Without the player there is nobody to own a kill or multikill, and no team to compare a taker
// with. The objectives still get markers, with ally left open even for the turret whose name tells
// the side.
TEST_F(MarkersTest, WithoutThePlayerOnlyObjectivesWithoutAlly) {
    const std::vector<GameEvent> events{event("ChampionKill", 100, me, foe), event("Multikill", 101, me), event("DragonKill", 102, ally),
                                        event("TurretKilled", 103, QStringLiteral("Minion"), {}, {}, QStringLiteral("Turret_TOrder_x"))};
    const auto got = markers(events, std::nullopt, players, 0);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], (Marker{Kind::dragon, 102, 102, std::nullopt}));
    EXPECT_EQ(got[1], (Marker{Kind::turret, 103, 103, std::nullopt}));
}

// Two empty QStrings compare equal, so a plain comparison would take the nameless killer for the
// player whose summonerName is empty.
TEST_F(MarkersTest, EmptyNamesNeverMatch) {
    GamePlayer blank = self;
    blank.summonerName = QString();
    const auto got = markers({event("ChampionKill", 10, QString(), QString(), QStringList{QString()})}, blank, players, 0);
    EXPECT_TRUE(got.empty());
}

TEST_F(MarkersTest, AmbiguousTakersLeaveAllyOpen) {
    std::vector<GamePlayer> twins = players;
    // Now a Friend plays on both teams, so the name no longer tells which side took the dragon.
    twins.push_back(player("Friend", "CHAOS"));
    const auto got = markers({event("DragonKill", 10, ally)}, self, twins, 0);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].ally, std::nullopt);
    GamePlayer teamless = self;
    // A known taker does not help when the player's own team is missing, as there is nothing to
    // compare with.
    teamless.team.reset();
    EXPECT_EQ(markers({event("DragonKill", 10, ally)}, teamless, players, 0).at(0).ally, std::nullopt);
}

TEST_F(MarkersTest, EventsBeforeTheRecordingGiveNoMarker) {
    // 30 − 45 = −15 lies before the video and is dropped, while 30 − 30 = 0 is its very first
    // moment and stays.
    EXPECT_TRUE(markers({event("DragonKill", 30)}, self, players, -45).empty());
    EXPECT_EQ(markers({event("DragonKill", 30)}, self, players, -30).at(0).time, 0);
    // NaN compares false with every number, so a check for "less than 0" alone would let it
    // through.
    EXPECT_TRUE(markers({event("DragonKill", std::nan(""))}, self, players, 0).empty());
}

// The result is the team that gains from the fall, not the owner: structures of T1 or TOrder give
// CHAOS, those of T2 or TChaos give ORDER. The match is case-sensitive, and a name that tells no
// team gives an empty string.
TEST(StructureTeam, FromTheStructuresName) {
    EXPECT_EQ(structureTeam(QStringLiteral("Turret_TChaos_L0_P3")), QStringLiteral("ORDER"));
    EXPECT_EQ(structureTeam(QStringLiteral("Turret_T2_C_05_A")), QStringLiteral("ORDER"));
    EXPECT_EQ(structureTeam(QStringLiteral("Turret_TOrder_L1")), QStringLiteral("CHAOS"));
    EXPECT_EQ(structureTeam(QStringLiteral("Turret_T1_R_03_A")), QStringLiteral("CHAOS"));
    EXPECT_EQ(structureTeam(QStringLiteral("Barracks_T1_L1")), QStringLiteral("CHAOS"));
    EXPECT_EQ(structureTeam(QStringLiteral("turret_tchaos")), QString());
    EXPECT_EQ(structureTeam(QString()), QString());
}

// Video time and game time are the same here, as if the recording had begun with the game.
Marker at(Kind kind, double time, std::optional<bool> ally = std::nullopt) { return {kind, time, time, ally}; }

// A kill reaches from 10 s before to 5 s after it, a death from 15 s before to 5 s after. The
// death at 12 would begin at −3 and is cut to 0.
TEST(Highlights, RangesAroundMarkersMergeWhenTheyTouch) {
    const Marker kill100 = at(Kind::kill, 100);
    EXPECT_EQ(highlights({kill100}, std::nullopt), (std::vector<Highlight>{{90, 105, {kill100}}}));
    const Marker death12 = at(Kind::death, 12);
    EXPECT_EQ(highlights({death12}, std::nullopt), (std::vector<Highlight>{{0, 17, {death12}}}));

    const Marker kill95 = at(Kind::kill, 95);
    const Marker death100 = at(Kind::death, 100);
    // The input is out of order on purpose. The ranges 85 to 100 and 85 to 105 merge, and the
    // markers come out sorted by time.
    EXPECT_EQ(highlights({death100, kill95}, std::nullopt), (std::vector<Highlight>{{85, 105, {kill95, death100}}}));

    // The range of a kill at 116 begins at 106, just past the end of the first at 105, so two
    // highlights remain. At 115 it begins at exactly 105, and touching is enough to merge into 90
    // to 120.
    const Marker kill116 = at(Kind::kill, 116);
    EXPECT_EQ(highlights({kill100, kill116}, std::nullopt).size(), 2u);
    const Marker kill115 = at(Kind::kill, 115);
    EXPECT_EQ(highlights({kill100, kill115}, std::nullopt), (std::vector<Highlight>{{90, 120, {kill100, kill115}}}));

    // The second argument is the video's length: the range would end at 105 and is cut to 102.
    EXPECT_EQ(highlights({kill100}, 102.0), (std::vector<Highlight>{{90, 102, {kill100}}}));
}

// A dragon, baron or herald counts only with ally true; the foe's dragon and the one with an open
// side give nothing. A turret gives nothing even when it is the player's. The lead is 15 s here,
// so the baron at 300 gives 285 to 305.
TEST(Highlights, OnlyOwnDragonsBaronsAndHeralds) {
    const Marker ours = at(Kind::baron, 300, true);
    const Marker herald = at(Kind::herald, 600, true);
    EXPECT_EQ(highlights({at(Kind::dragon, 100, false), at(Kind::dragon, 200), ours, at(Kind::turret, 400, true), herald}, std::nullopt),
              (std::vector<Highlight>{{285, 305, {ours}}, {585, 605, {herald}}}));
}

}  // namespace
}  // namespace tovlin::recording
