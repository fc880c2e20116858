/*
 * Checks the overview tab as built from the stored games. The most-played list takes counted games
 * and stops at five champions; the recent list takes uncounted ones too and stops at five rows.
 * Games are stored before the tab is built, since a built tab does not follow later changes.
 */
#include "shell/builders/overview_tab.h"

#include "profile_games.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

class OverviewTab : public ::testing::Test {
protected:
    test::ProfileModel m;
};

TEST_F(OverviewTab, NoGames) {
    const view::Overview tab = overviewTab(m.model());
    EXPECT_TRUE(tab.played.empty());
    EXPECT_EQ(tab.playedEmpty, "Your champions show up here after a normal or ranked game.");
    EXPECT_EQ(tab.recent.title, "Recent games");
    EXPECT_TRUE(tab.recent.rows.empty());
    EXPECT_FALSE(tab.recentAlways);
    EXPECT_TRUE(tab.lp.empty);
}

TEST_F(OverviewTab, UncountedGamesStillShowAsRecent) {
    std::vector<client::RecentGame> games;
    // Seven games with ids 10 down to 4, alternating between two queues, one of them practice.
    // None counts as played, yet the recent list fills its five rows, newest first.
    for (std::int64_t i = 0; i < 7; ++i) {
        client::RecentGame g = test::storedGame(test::GameRow().id(10 - i).queue(i % 2 == 0 ? 450 : 1700));
        g.practice = i == 1;
        games.push_back(g);
    }
    m.storeGames(games);
    const view::Overview tab = overviewTab(m.model());
    EXPECT_TRUE(tab.played.empty());
    ASSERT_EQ(tab.recent.rows.size(), 5u);
    EXPECT_EQ(tab.recent.rows[0].game, 10);
    for (const view::MatchRow& row : tab.recent.rows) EXPECT_FALSE(row.open);
    EXPECT_TRUE(tab.recentAlways);  // nothing played, no LP, but games
}

TEST_F(OverviewTab, MostPlayedOfTheCountedGames) {
    std::vector<client::RecentGame> games;
    std::int64_t id = 100;
    // id counts down across calls, so games added later have smaller ids. The first games of each
    // batch are the won ones.
    auto add = [&](std::int64_t champion, int count, int wins, const char* kda) {
        for (int i = 0; i < count; ++i)
            games.push_back(test::storedGame(test::GameRow().id(id--).champion(champion).win(i < wins).kda(kda)));
    };
    add(103, 10, 5, "5/2/7");
    add(238, 7, 3, "3/2/3");  // 3 of 7: 43%, KDA 3.0
    // Five champions tie at two games and one win. Beside 103 and 238 there is room for three, so
    // 1, 2 and 3 stay.
    for (std::int64_t champion = 1; champion <= 5; ++champion) add(champion, 2, 1, "1/1/1");
    m.storeGames(games);
    const view::Overview tab = overviewTab(m.model());
    ASSERT_EQ(tab.played.size(), 5u);
    EXPECT_FALSE(tab.playedEmpty);
    // share is relative to the most played champion: 7 games against 10 gives 0.7.
    EXPECT_EQ(json::encodeText(tab.played[1]),
              R"({"champion":{"icon":"https://ddragon.test/cdn/14.1.1/img/champion/Zed.png","id":238,"name":"Zed"},)"
              R"("line":"7 games · 43% · KDA 3.0","share":0.7})");
    EXPECT_EQ(tab.played[0].share, 1.0);
    // Equal games and wins: the smaller id first; an unknown champion keeps its id.
    EXPECT_EQ(tab.played[2].champion.id, 1);
    EXPECT_EQ(json::encodeText(tab.played[2].champion), R"({"id":1,"name":"#1"})");
    EXPECT_EQ(tab.played[4].champion.id, 3);
    EXPECT_FALSE(tab.recentAlways);

    m.settings().setLang(Lang::hu);
    EXPECT_EQ(overviewTab(m.model()).played[1].line, "7 meccs \u00b7 43% \u00b7 KDA 3,0");
}

}  // namespace
}  // namespace tovlin::shell
