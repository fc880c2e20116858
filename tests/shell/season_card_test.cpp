/*
 * Checks the season summary that seasonCard builds from the stored games: its year, months, best
 * month, lanes and champions. A test collects games with addGames, hands them over with storeGames
 * and only then builds the card. The last test also checks the record text on its own.
 */
#include "shell/builders/season_card.h"

#include "profile_games.h"
#include "support/qt_print.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

// Noon UTC keeps the calendar day the same in time zones less than twelve hours from UTC, so a
// game cannot slip into a neighbouring month.
Date onDay(int year, int month, int dayOfMonth) {
    return Date::fromDateTime(QDateTime(QDate(year, month, dayOfMonth), QTime(12, 0), QTimeZone::utc()));
}

class SeasonCard : public ::testing::Test {
protected:
    // `count` games on the day, the first `wins` of them won, newest first.
    void addGames(Date played, int count, int wins, std::optional<std::int64_t> queue = 420, std::int64_t champion = 103) {
        // Inserting at the front keeps the newest game first only if the calls go from older to
        // newer days. The id counter runs on across calls, so ids do not repeat.
        for (int i = 0; i < count; ++i)
            games.insert(games.begin(), test::storedGame(test::GameRow().id(nextId++).champion(champion).win(i < wins).queue(queue).played(played)));
    }
    std::vector<client::RecentGame> games;
    std::int64_t nextId = 1;
    test::ProfileModel m;
};

TEST_F(SeasonCard, WithoutDatedGames) {
    // This game has no date, so it falls into no month. The best month and top champion are left
    // out of the JSON instead of being written as null.
    m.storeGames({test::storedGame(test::GameRow().id(1))});
    const view::Season season = seasonCard(m.model());
    EXPECT_EQ(json::encodeText(season),
              R"({"bestTitle":"Your best month","champions":[],"championsTitle":"Your champions this year",)"
              R"("empty":"No kept games from this year yet.","lanes":[],"lanesTitle":"Your lanes","months":[],)"
              R"("monthsTitle":"By month","streak":"","sub":"your own games only, from the data kept on this computer",)"
              R"("title":"Season summary · 2026"})");
}

TEST_F(SeasonCard, BestMonthLanesAndChampions) {
    addGames(onDay(2025, 12, 20), 6, 6);  // last year's games do not count
    // January is won 3 of 3 but has too few games to be the best month; February has 6 of 10 and
    // March 3 of 5.
    addGames(onDay(2026, 1, 10), 3, 3);
    addGames(onDay(2026, 2, 10), 10, 6, 420, 238);
    addGames(onDay(2026, 3, 1), 5, 3, 450);
    m.storeGames(games);
    const view::Season season = seasonCard(m.model());
    EXPECT_EQ(season.title, "Season summary \u00b7 2026");
    EXPECT_FALSE(season.empty);
    ASSERT_EQ(season.months.size(), 3u);
    EXPECT_EQ(json::encodeText(season.months[0]), R"({"losses":0,"name":"Jan","text":"3 won · 0 lost","wins":3})");
    // February and March are both at 60%; February has more games.
    ASSERT_TRUE(season.best);
    EXPECT_EQ(season.best->name, "Feb");
    EXPECT_EQ(season.bestShare, 0.6);
    // ARAM games count for months and champions, not for lanes.
    ASSERT_EQ(season.lanes.size(), 1u);
    // The 13 games are January's 3 and February's 10; March's 5 were played in queue 450.
    EXPECT_EQ(json::encodeText(season.lanes[0]), R"({"games":"13 games","share":1,"text":"100%","title":"Mid"})");
    ASSERT_EQ(season.champions.size(), 2u);
    // Zed has February's 10 games, against 3 + 5 = 8 for the other champion.
    EXPECT_EQ(season.champions[0].place, 1);
    EXPECT_EQ(season.champions[0].champion.name, "Zed");
    EXPECT_EQ(season.champions[0].record, "10 games \u00b7 6 won \u00b7 4 lost");
    EXPECT_EQ(season.champions[0].art, "https://ddragon.test/cdn/img/champion/centered/Zed_0.jpg");
    ASSERT_TRUE(season.top);
    EXPECT_EQ(json::encodeText(season.top->stats),
              R"([{"key":"win rate","title":"60.0%"},{"key":"KDA","title":"6.0"}])");
}

TEST_F(SeasonCard, NoBestMonthUnderFiveGamesAndAnEarlierYear) {
    addGames(onDay(2025, 4, 2), 3, 1);
    // Four wins out of four is still under five games, so no best month is named, while both
    // months stay listed.
    addGames(onDay(2025, 5, 2), 4, 4);
    m.storeGames(games);
    const view::Season season = seasonCard(m.model());
    EXPECT_EQ(season.title, "Season summary \u00b7 2025");
    EXPECT_FALSE(season.best);
    EXPECT_FALSE(season.bestShare);
    EXPECT_EQ(season.months.size(), 2u);
    EXPECT_EQ(seasonRecordText(12, 7, Lang::en).toStdString(), "12 games \u00b7 7 won \u00b7 5 lost");
    // Losses are the games minus the wins, 12345 - 7 = 12338. Only the game count gets the
    // no-break space between thousands.
    EXPECT_EQ(seasonRecordText(12345, 7, Lang::hu).toStdString(), "12\u00a0345 meccs \u00b7 7 gy\u0151zelem \u00b7 12338 veres\u00e9g");
}

}  // namespace
}  // namespace tovlin::shell
