/*
 * Builds one fixed match in memory and the name lookups that go with it. The history row and the
 * match detail describe the same game, so values found in both, such as the length of 1830 s, the
 * champion id 103 and the lost result, have to be changed together. fixtureFacts passes both, with
 * the lookups as callbacks, to gameFactsWithNames. The tests compare the resulting text and lists
 * exactly, so a changed value here also changes their expectations.
 */
#include "fixture_game.h"

#include <map>

namespace tovlin::coach::test {

namespace {
// One table serves championName and championNames, so both know the same ids. Lux and Yasuo are in
// it but have no line in the match, which lets a test name a known champion who did not play.
const std::map<int, QString>& champions() {
    static const std::map<int, QString> names = {
        {103, QStringLiteral("Ahri")},   {238, QStringLiteral("Zed")},    {266, QStringLiteral("Aatrox")},
        {64, QStringLiteral("Lee Sin")}, {222, QStringLiteral("Jinx")},   {412, QStringLiteral("Thresh")},
        {86, QStringLiteral("Garen")},   {121, QStringLiteral("Kha'Zix")}, {236, QStringLiteral("Lucian")},
        {89, QStringLiteral("Leona")},   {99, QStringLiteral("Lux")},     {157, QStringLiteral("Yasuo")},
    };
    return names;
}

// The numbers are positional and nearly all plain ints, so two swapped arguments still compile.
// The me flag, cs15 and items are not set here; callers add them to the returned line.
records::MatchDetail::Line line(int id, int team, int champion, const char* position, int k, int d, int a, int damage,
                      int gold, int cs, int vision, int level, bool win) {
    records::MatchDetail::Line l;
    l.id = id;
    l.team = team;
    l.championId = champion;
    l.position = QString::fromLatin1(position);
    l.kills = k;
    l.deaths = d;
    l.assists = a;
    l.damage = damage;
    l.gold = gold;
    l.cs = cs;
    l.vision = vision;
    l.level = level;
    l.win = win;
    return l;
}
}  // namespace

client::RecentGame fixtureRow() {
    client::RecentGame row;
    row.gameId = 7001;
    row.queueId = 420;
    row.win = false;
    row.duration = 1830;
    row.championId = 103;
    row.position = QStringLiteral("mid");
    return row;
}

records::MatchDetail fixtureDetail() {
    records::MatchDetail d;
    auto me = line(1, 100, 103, "mid", 4, 2, 6, 21000, 11200, 210, 18, 16, false);
    // Marks the player's line. Without a marked line the facts come out empty.
    me.me = true;
    me.cs15 = 118;
    me.items = {3089, 3020};
    d.lines.push_back(me);
    d.lines.push_back(line(2, 100, 266, "top", 3, 5, 4, 18000, 10100, 190, 12, 15, false));
    d.lines.push_back(line(3, 100, 64, "jungle", 2, 6, 7, 12000, 9300, 40, 30, 14, false));
    d.lines.push_back(line(4, 100, 222, "adc", 5, 4, 3, 24000, 12000, 240, 14, 15, false));
    d.lines.push_back(line(5, 100, 412, "support", 0, 6, 9, 6000, 7000, 30, 70, 12, false));
    auto zed = line(6, 200, 238, "mid", 9, 3, 5, 26000, 13100, 230, 15, 17, true);
    zed.items = {6692, 3020};
    d.lines.push_back(zed);
    d.lines.push_back(line(7, 200, 86, "top", 4, 3, 6, 17000, 11000, 200, 10, 16, true));
    d.lines.push_back(line(8, 200, 121, "jungle", 8, 2, 9, 15000, 11800, 50, 35, 16, true));
    d.lines.push_back(line(9, 200, 236, "adc", 6, 3, 7, 22000, 12600, 250, 16, 16, true));
    d.lines.push_back(line(10, 200, 89, "support", 1, 3, 15, 5000, 7600, 35, 80, 13, true));
    // Eighteen samples, minutes 0 to 17, each 150 lower than the one before, so minute 15 holds
    // -2250. The last minute is not a multiple of three, which shows that the final sample is
    // listed besides every third one.
    for (int m = 0; m <= 17; ++m) d.gold.push_back({m, -150 * m});
    // Minute, then CS and gold of the player minus the opponent: at 15:00 the player is 14 CS and
    // 900 gold behind.
    d.duels = {{10, -8, -450, -300}, {15, -14, -900, -520}};
    // 599 s is 9:59, by participant 8 (Kha'Zix); 899 s is 14:59, by participant 6 (Zed).
    d.deaths = {
        {0.55, 0.48, 599, 8, 1, records::MatchDetail::DeathKind::ganked},
        {0.5, 0.5, 899, 6, 0, records::MatchDetail::DeathKind::solo},
    };
    d.kills = {{0.45, 0.52, 400, std::nullopt, 0, std::nullopt}};
    d.objectives = {{1200, QStringLiteral("dragon"), 100}, {1500, QStringLiteral("baron"), 200}};
    // A participant id, not an index or a champion id: Zed has id 6 but sits at index 5.
    d.opponent = 6;
    d.duration = 1830;
    return d;
}

QString championName(int id) {
    const auto it = champions().find(id);
    // An id missing from the table still gives a text: 500 becomes "#500".
    return it == champions().end() ? QStringLiteral("#%1").arg(id) : it->second;
}

QString itemName(int id) {
    static const std::map<int, QString> items = {{3089, QStringLiteral("Rabadon's Deathcap")},
                                                 {3020, QStringLiteral("Sorcerer's Shoes")},
                                                 {6692, QStringLiteral("Eclipse")}};
    const auto it = items.find(id);
    return it == items.end() ? QStringLiteral("#%1").arg(id) : it->second;
}

check::ChampionNames championNames() {
    check::ChampionNames out;
    for (const auto& [id, name] : champions()) out[id] = {name};
    return out;
}

Facts fixtureFacts() {
    return gameFactsWithNames(fixtureRow(), fixtureDetail(), QStringLiteral("Ranked Solo/Duo"), championName, itemName);
}

}  // namespace tovlin::coach::test
