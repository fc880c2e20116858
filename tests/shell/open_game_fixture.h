// An opened game for the builder tests: a ranked game on the Rift with the player, a teammate
// and two enemies, its timeline, the rows of the player's games and a reviewed answer.
#pragma once

#include "client/recent_games.h"
#include "coach/review.h"
#include "records/match_detail.h"

#include <QString>

#include <optional>

namespace tovlin::shell::test {

// Fills what the four players have in common. The lane is mid unless the caller changes it, and
// the fields not named here keep their defaults.
inline records::MatchDetail::Line openGameLine(int id, int team, int champion, std::optional<QString> name, std::int64_t kills,
                                        std::int64_t deaths, std::int64_t assists, std::int64_t damage) {
    records::MatchDetail::Line line;
    line.id = id;
    line.team = team;
    line.championId = champion;
    line.name = std::move(name);
    line.kills = kills;
    line.deaths = deaths;
    line.assists = assists;
    line.damage = damage;
    line.position = QStringLiteral("mid");
    return line;
}

// A ranked game on the Rift: the player (line 1) and a teammate with the same damage, the lane
// opponent (line 6) and another enemy with the same damage; a timeline with marks and duels.
inline records::MatchDetail riftDetail() {
    // The champions repeat across the teams: 103 is both the player and an enemy, 238 both the
    // teammate and the opponent. A builder that looks up a line by champion instead of by id finds
    // the wrong one.
    records::MatchDetail d;
    auto me = openGameLine(1, 100, 103, QStringLiteral("Me#EUW"), 5, 0, 7, 20000);
    me.gold = 12000, me.cs = 180, me.vision = 25, me.level = 16, me.items = {1055, 3006}, me.win = true, me.me = true;
    // Against the opponent's 6600 gold and 110 minions at the same mark, this is 500 gold behind
    // and 10 minions ahead.
    me.gold15 = 6100, me.cs15 = 120, me.cs10 = 80;
    me.stats = {{QStringLiteral("visionWardsBoughtInGame"), 3}, {QStringLiteral("damageDealtToObjectives"), 4567.8},
                {QStringLiteral("perkPrimaryStyle"), 8100}};
    // The one line without a name, so a builder has to manage without it. The 20000 damage equals
    // the player's and makes a tie at the top.
    auto mate = openGameLine(2, 100, 238, std::nullopt, 9, 4, 2, 20000);
    mate.gold = 8000, mate.cs = 20, mate.vision = 60, mate.level = 13, mate.items = {1001}, mate.win = true;
    mate.position = QStringLiteral("support");
    auto foe = openGameLine(6, 200, 238, QStringLiteral("Foe#EUW"), 2, 5, 3, 15000);
    foe.gold = 10500, foe.cs = 1234, foe.vision = 18, foe.level = 15, foe.items = {6655};
    foe.gold15 = 6600, foe.cs15 = 110;
    auto other = openGameLine(7, 200, 103, QStringLiteral("Other#EUW"), 4, 3, 1, 15000);
    other.gold = 9000, other.cs = 150, other.vision = 10, other.level = 14, other.items = {9999};
    other.position = QStringLiteral("adc");
    d.lines = {me, mate, foe, other};
    d.map = 11;
    // The lead goes from even to behind to ahead, so both signs and the zero occur.
    d.gold = {{1, 0}, {2, -1250}, {3, 300}};
    records::MatchDetail::Spot kill;
    kill.x = 0.5, kill.y = 0.5, kill.time = 300, kill.by = 1;
    records::MatchDetail::Spot death;
    // At 599.9 seconds the clock reads 9:59 when the fraction is cut, which is the time of the
    // first moment in the review below.
    death.x = 0.2, death.y = 0.8, death.time = 599.9, death.by = 6, death.kind = records::MatchDetail::DeathKind::ganked;
    d.kills = {kill};
    d.deaths = {death};
    // Not in order of time: the tower at 100 seconds stands last. The flag at the end is true for
    // team 100, the player's own.
    d.objectives = {{600, QStringLiteral("DRAGON"), 100, true},
                    {900, QStringLiteral("HORDE"), 200, false},
                    {1200, QStringLiteral("BARON_NASHOR"), 100, true},
                    {1300, QStringLiteral("ELDER_DRAGON_BARON"), 200, false},
                    {100, QStringLiteral("TOWER_BUILDING"), 100, true}};
    // The id of a line, as in the kill and death marks, not an index into the lines.
    d.opponent = 6;
    // Written by hand and not worked out from the lines, so a change to the gold or minions above
    // has to be made here as well.
    d.duels = {{10, 0, 250, -30}, {15, 12, -1620, 100}};
    d.duration = 1500.7;
    return d;
}

// The defaults give round results: a ratio of (2 + 2) / 2 = 2.0, and 150 minions in 1500 seconds,
// which is 6 a minute.
inline client::RecentGame openGameRow(std::int64_t id, const QString& kda = QStringLiteral("2/2/2"), std::int64_t cs = 150) {
    client::RecentGame row;
    row.gameId = id;
    row.championId = 103;
    row.win = true;
    row.kda = kda;
    row.queueId = 420;
    row.position = QStringLiteral("mid");
    row.duration = 1500;
    row.cs = cs;
    return row;
}

inline coach::Analysis claudeReview() {
    // Goes with the game above, which ends at 1500.7 seconds. The second moment, 41:10, is at 2470
    // seconds and so cannot belong to it.
    coach::Analysis a;
    a.review.verdict = QStringLiteral("You won the lane and the game.");
    a.review.moments = {{QStringLiteral("9:59"), QStringLiteral("The jungler caught you in the river."),
                         QStringLiteral("Ward the river before you push.")},
                        // Later than the game's end: the check leaves it out.
                        {QStringLiteral("41:10"), QStringLiteral("You threw the game at Baron."),
                         QStringLiteral("Stay with the team.")}};
    a.review.missed = {QStringLiteral("A Control Ward before Dragon.")};
    a.review.next = {QStringLiteral("Ward the river."), QStringLiteral("Back with full gold."),
                     QStringLiteral("Join the Dragon fights."), QStringLiteral("Farm the side lanes.")};
    a.usage = coach::Usage{12345, 678};
    a.framed = false;
    return a;
}

}  // namespace tovlin::shell::test
