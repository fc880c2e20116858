// Graded champions, champion fits, the season card and the LP summary.
#include "records/match_summaries.h"

#include <gtest/gtest.h>

namespace tovlin::records {
namespace {

using MatchStats::Tier;

const QTimeZone utc = QTimeZone::utc();

// The hour defaults to noon, which keeps a moment clear of its day's edges in UTC. Hour 0 gives
// the start of a day, the form in which summarizeLP is expected to return bestDay.
Date day(int y, int m, int d, int h = 12) { return Date::fromDateTime(QDateTime(QDate(y, m, d), QTime(h, 0), utc)); }

// The first `wins` games are won and the rest lost, so 10 games with 8 wins end in two losses. The
// play date is not set here, so these games suit the grading and fit tests but not season(), which
// needs dated games.
std::vector<client::RecentGame> gamesOf(std::int64_t champion, int games, int wins, const char* position = "mid",
                                std::int64_t queue = 420) {
    std::vector<client::RecentGame> out;
    for (int i = 0; i < games; ++i) {
        client::RecentGame g;
        g.championId = champion;
        g.win = i < wins;
        g.kda = QStringLiteral("2/1/2");
        g.queueId = queue;
        g.position = QString::fromLatin1(position);
        out.push_back(g);
    }
    return out;
}

std::vector<client::RecentGame> joined(std::initializer_list<std::vector<client::RecentGame>> lists) {
    std::vector<client::RecentGame> out;
    for (const auto& l : lists) out.insert(out.end(), l.begin(), l.end());
    return out;
}

// The rates noted below fit (wins + 2.5) / (games + 5): 3 of 5 gives 5.5 / 10 = 0.55, and 8 of 10
// gives 10.5 / 15 = 0.70. The padding pulls short records towards one half.
TEST(MatchSummaries, GradedChampions) {
    // Smoothed rates: 0.55 (a), 0.70 (s), 0.425 (d), 0.575 (a); 4 games: no grade, last; other
    // queues and lanes do not count.
    const auto games = joined({gamesOf(1, 5, 3), gamesOf(2, 10, 8), gamesOf(3, 15, 6), gamesOf(4, 15, 9),
                               gamesOf(5, 4, 4), gamesOf(6, 9, 9, "mid", 450), gamesOf(7, 9, 9, "top")});
    const auto graded = MatchStats::champions(games, QStringLiteral("mid"));
    ASSERT_EQ(graded.size(), 5u);
    // The order follows the smoothed rate, not the raw one: champions 4 and 1 both won 60 percent,
    // but 11.5 / 20 = 0.575 puts 4 ahead of 1 with 0.55. Champion 5 won its four games and still
    // comes last.
    const std::vector<std::pair<std::int64_t, std::optional<Tier>>> expected = {
        {2, Tier::s}, {4, Tier::a}, {1, Tier::a}, {3, Tier::d}, {5, std::nullopt}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(graded[i].champion.id, expected[i].first) << i;
        EXPECT_EQ(graded[i].tier, expected[i].second) << i;
    }
    // Exactly 0.58 is s, exactly 0.43 is c, just below is d.
    EXPECT_EQ(MatchStats::champions(gamesOf(9, 20, 12), QStringLiteral("mid"))[0].tier, Tier::s);
    // 6 of 15 smooths to 8.5 / 20 = 0.425, and 19 of 45 on the next line to 21.5 / 50 = 0.43, so
    // the pair straddles the lower bound of c.
    EXPECT_EQ(MatchStats::champions(gamesOf(9, 15, 6), QStringLiteral("mid"))[0].tier, Tier::d);
    EXPECT_EQ(MatchStats::champions(gamesOf(9, 45, 19), QStringLiteral("mid"))[0].tier, Tier::c);
}

gamedata::GameData::Champion champion(const char* english, const char* tag, int attack, int defense, int magic) {
    gamedata::GameData::Champion c;
    c.english = QString::fromLatin1(english);
    c.info.tags = {QString::fromLatin1(tag)};
    c.info.attack = attack;
    c.info.defense = defense;
    c.info.magic = magic;
    return c;
}

opgg::MetaChampion metaRow(const char* name, std::int64_t tier, std::int64_t rank) {
    opgg::MetaChampion m;
    m.name = QString::fromLatin1(name);
    m.tier = tier;
    m.rank = rank;
    return m;
}

// Champion 1 is the liked one, with 9.5 / 15 = 0.63. The rows that yield no fit show what drops a
// candidate: having been played, another tag, attack and magic the other way round, or a meta name
// without a champion.
TEST(MatchSummaries, ChampionFits) {
    gamedata::GameData data;
    // The ratings are attack, defense and magic. Near and Twin are one defense point away from
    // Liked, while Far differs by 1, 3 and 2. Far comes last despite its tier 1 and rank 1, so
    // closeness decides before tier.
    data.champions = {{1, champion("Liked", "Mage", 2, 3, 9)},    {2, champion("Near", "Mage", 2, 4, 9)},
                      {3, champion("Far", "Mage", 3, 6, 7)},      {4, champion("Fighter", "Fighter", 2, 3, 9)},
                      {5, champion("Leaning", "Mage", 9, 3, 2)},  {6, champion("Played", "Mage", 2, 3, 9)},
                      {7, champion("Twin", "Mage", 2, 2, 9)}};
    const auto games = joined({gamesOf(1, 10, 7), gamesOf(6, 5, 0)});
    const std::vector<opgg::MetaChampion> meta = {metaRow("Far", 1, 1),     metaRow("Near", 2, 5),
                                                  metaRow("Fighter", 1, 1), metaRow("Leaning", 1, 1),
                                                  metaRow("Played", 1, 1),  metaRow("Unknown", 1, 1),
                                                  metaRow("Twin", 1, 3)};
    const auto fits = MatchStats::fits(games, QStringLiteral("mid"), meta, data);
    ASSERT_TRUE(fits.has_value());
    ASSERT_EQ(fits->size(), 3u);
    EXPECT_EQ((*fits)[0].id, 7);  // distance 1, better tier than Near
    EXPECT_EQ((*fits)[1].id, 2);
    EXPECT_EQ((*fits)[2].id, 3);
    EXPECT_EQ((*fits)[0].like, 1);
    // Four games are too few for a grade, so nothing is liked and there is no value. An empty meta
    // list, on the next line, gives a value that holds an empty list.
    EXPECT_FALSE(MatchStats::fits(gamesOf(1, 4, 4), QStringLiteral("mid"), meta, data).has_value());
    EXPECT_TRUE(MatchStats::fits(games, QStringLiteral("mid"), {}, data)->empty());
}

TEST(MatchSummaries, SeasonCard) {
    std::vector<client::RecentGame> games;
    const bool results[] = {true, true, false, true, true, true};
    for (int i = 0; i < 6; ++i) {
        client::RecentGame g;
        g.championId = 10 + i % 2;
        g.win = results[i];
        // An unreadable KDA leaves the game in the game and win counts but out of the average: the
        // other five give (3 + 3) / 1 = 6.
        g.kda = i == 0 ? QStringLiteral("x") : QStringLiteral("3/1/3");
        g.queueId = 420;
        // "all" names no lane, so the lanes add up to 5 against 6 games.
        g.position = i == 5 ? QStringLiteral("all") : QStringLiteral("mid");
        g.played = day(2025, 3, 1 + i);
        games.push_back(g);
    }
    client::RecentGame old = games[0];
    old.played = day(2024, 12, 31);
    games.push_back(old);
    client::RecentGame undated = games[1];
    undated.played.reset();
    games.push_back(undated);
    const auto season = MatchStats::season(games, utc);
    ASSERT_TRUE(season.has_value());
    EXPECT_EQ(season->year, 2025);
    EXPECT_EQ(season->games, 6);
    EXPECT_EQ(season->wins, 5);
    // The wins of March 4 to 6, after the loss on March 3.
    EXPECT_EQ(season->streak, 3);
    EXPECT_EQ(season->kda, 6);
    EXPECT_EQ(season->months, (std::vector<MatchStats::Season::Month>{{3, 5, 1}}));
    EXPECT_EQ(season->best, (MatchStats::Season::Month{3, 5, 1}));
    EXPECT_EQ(season->lanes, (std::vector<MatchStats::Season::Lane>{{QStringLiteral("mid"), 5}}));
    EXPECT_EQ(season->champions.size(), 2u);
    EXPECT_FALSE(MatchStats::season({undated}, utc).has_value());
}

TEST(MatchSummaries, LpSummary) {
    const Date now = day(2025, 6, 18, 15);
    using P = MatchStats::LPPoint;
    EXPECT_EQ(MatchStats::summarizeLP({}, now, utc), MatchStats::LPSummary{});
    // June 16 gains 20 + 60 and June 17 gains 50 + 30, which makes the tie for the best day.
    const std::vector<P> points = {{day(2025, 6, 16), 1750, 20, true}, {day(2025, 6, 16), 1810, 60, true},
                                   {day(2025, 6, 17), 1860, 50, true}, {day(2025, 6, 17, 13), 1890, 30, true},
                                   {day(2025, 6, 18, 9), 1870, -20, false}};
    const auto summary = MatchStats::summarizeLP(points, now, utc);
    EXPECT_EQ(summary.todayGames, 1);
    EXPECT_EQ(summary.todayLP, -20);
    EXPECT_EQ(summary.bestDay, day(2025, 6, 17, 0));  // 80 on both days: the later
    EXPECT_EQ(summary.bestLP, 80);
    EXPECT_EQ(summary.since, day(2025, 6, 16));  // 1810 starts band 18
    // 2810 and 3100 share one top band, so `since` stays at June 2 instead of moving to the last
    // point. No day has a gain, and the last point has no LP change, hence no best day.
    const auto apex = MatchStats::summarizeLP({{day(2025, 6, 1), 2750, -5, false}, {day(2025, 6, 2), 2810, -1, false},
                                               {day(2025, 6, 3), 3100, std::nullopt, true}},
                                              now, utc);
    EXPECT_EQ(apex.since, day(2025, 6, 2));
    EXPECT_FALSE(apex.bestDay.has_value());
    EXPECT_EQ(apex.bestLP, 0);
}

}  // namespace
}  // namespace tovlin::records
