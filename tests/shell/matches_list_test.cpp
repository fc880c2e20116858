/*
 * Checks the match list: its filters, rows, trend lines and champion chips, and the averages
 * behind a single trend. The trend test calls the builder directly on made-up values. The list
 * tests store games in the fixture's model, set the view's filters through a seam and then build
 * the list. Each list is a snapshot, so a test that changes the view has to build it again before
 * checking.
 */
#include "shell/builders/matches_list.h"

#include "model/matches_page.h"
#include "model/matches_page_seam.h"
#include "profile_games.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include <QLocale>

namespace tovlin::shell {
namespace {

using Queue = model::MatchesView::QueueFilter;

// `first` for the ten most recent games, `second` for the ten before, 1 after that.
std::vector<double> trendValues(std::size_t n, double first, double second) {
    std::vector<double> values;
    // The tail of 1.0 lies far from the other two values, so an average that reached past the
    // twentieth game would show. With 8.0 and 6.0 over forty games the change must stay 2.0;
    // counting the tail in the second group would give (60 + 20) / 30 = 2.67 and a change of 5.3.
    for (std::size_t i = 0; i < n; ++i) values.push_back(i < 10 ? first : i < 20 ? second : 1.0);
    return values;
}

// The current figure is the mean of the ten latest games, or of as many as there are. A change
// needs a full second group of ten, so nineteen games show none. A difference of 0.049 is dropped,
// while 0.06 is kept and reads 0.1. The arrow gives the direction of the number and the flag says
// whether that is good: falling deaths point down and are good, falling CS points down and is bad.
TEST(MatchesTrend, NowChangeAndDirection) {
    struct Case {
        const char* name;
        std::size_t count;
        double first, second;
        bool higherIsBetter;
        std::string now;
        std::optional<std::string> change;
        std::optional<bool> good;
    };
    const std::vector<Case> cases{
        {"forty games: 21 to 40 only feed the line", 40, 8.0, 6.0, true, "8.0", "\u25b2 2.0", true},
        {"nineteen games: no change", 19, 8.0, 6.0, true, "8.0", std::nullopt, std::nullopt},
        {"twenty games: a change", 20, 8.0, 6.0, true, "8.0", "\u25b2 2.0", true},
        {"a change under 0.05", 20, 5.049, 5.0, true, "5.0", std::nullopt, std::nullopt},
        {"a change of 0.06 reads 0.1", 20, 5.06, 5.0, true, "5.1", "\u25b2 0.1", true},
        {"deaths falling", 20, 4.5, 6.0, false, "4.5", "\u25bc 1.5", true},
        {"cs falling", 20, 6.0, 7.0, true, "6.0", "\u25bc 1.0", false},
        {"three games", 3, 2.0, 0, true, "2.0", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> values = trendValues(c.count, c.first, c.second);
        const view::Trend t = trend(QStringLiteral("KDA"), values, c.higherIsBetter, Lang::en);
        EXPECT_EQ(t.now, c.now);
        EXPECT_EQ(t.change, c.change);
        EXPECT_EQ(t.good, c.good);
        // The values come back whole and in the same order, including those that don't enter the
        // averages.
        EXPECT_EQ(t.values, values);
    }
    EXPECT_EQ(trend(QStringLiteral("KDA"), {2.5}, true, Lang::hu).now, "2,5");
}

class MatchesList : public ::testing::Test {
protected:
    // Changes a copy of the current view and writes it back, so a filter set by an earlier call
    // stays until a test resets it.
    void setView(const std::function<void(model::MatchesView&)>& change) {
        model::MatchesView v = m.model().matchesPage().view();
        change(v);
        model::test::MatchesPageSeam::view(m.model().matchesPage()).set(v);
    }
    test::ProfileModel m;
};

// With nothing stored the filters still list all their choices, so the head of the page keeps its
// shape.
TEST_F(MatchesList, AnEmptyHistory) {
    const view::Matches list = matchesList(m.model());
    EXPECT_EQ(list.hint, "No games in the client's history yet.");
    EXPECT_EQ(list.filters.count, "0 games");
    EXPECT_EQ(list.filters.position, "all");
    EXPECT_EQ(list.filters.positions.size(), 6u);
    EXPECT_EQ(json::encodeText(list.filters.queues),
              R"([{"key":"all","title":"All"},{"key":"solo","title":"Solo/Duo"},{"key":"flex","title":"Flex"},)"
              R"({"key":"normal","title":"Normal"},{"key":"aram","title":"ARAM"}])");
    // Checks the encoded text, because it shows the difference between empty and unset: empty
    // lists and an empty title are written out, while unset optional fields leave no key at all.
    const std::string text = json::encodeText(list);
    for (const char* part : {R"("rows":[])", R"("trends":[])", R"("champions":[])", R"("championsTitle":"")"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    for (const char* absent : {R"("more")", R"("open")", R"("coach")", R"("champion")", R"("player")"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
}

TEST_F(MatchesList, EveryFilteredGameIsARow) {
    std::vector<client::RecentGame> games;
    // Ids run from 1000 down to 941 and the last three games are ARAM. The solo filter keeps 57
    // games, ending at 1000 - 56 = 944. Every third game is on champion 238, which makes 19 of the
    // 57 and leaves 38 for Ahri. Of those 38, the even positions are wins, 19 in all, hence 50%.
    for (std::int64_t i = 0; i < 60; ++i)
        games.push_back(test::storedGame(test::GameRow().id(1000 - i).champion(i % 3 == 0 ? 238 : 103).win(i % 2 == 0).queue(i < 57 ? 420 : 450)));
    m.storeGames(games);
    setView([](model::MatchesView& v) { v.queue = Queue::solo; });
    view::Matches list = matchesList(m.model());
    EXPECT_EQ(list.hint, "Your games from the client, kept on this computer too. Click a row for its details.");
    EXPECT_EQ(list.filters.queue, "solo");
    EXPECT_EQ(list.filters.count, "57 games");
    ASSERT_EQ(list.rows.size(), 57u);
    EXPECT_EQ(list.rows.front().game, 1000);
    EXPECT_EQ(list.rows.back().game, 944);
    ASSERT_EQ(list.trends.size(), 3u);
    EXPECT_EQ(list.trends[0].title, "CS/min");
    EXPECT_EQ(list.trends[1].title, "Deaths/game");
    EXPECT_EQ(list.trends[2].title, "KDA");
    // The trend line stops at 30 of the 57 games, although the rows are not cut.
    EXPECT_EQ(list.trends[0].values.size(), 30u);
    EXPECT_EQ(list.trends[0].now, "6.0");  // 180 CS in 30 minutes
    EXPECT_FALSE(list.trends[0].change);   // the same every game
    // All 57 games count for the chips, most games first.
    ASSERT_EQ(list.champions.size(), 2u);
    EXPECT_EQ(json::encodeText(list.champions[0]),
              R"({"champion":{"icon":"https://ddragon.test/cdn/14.1.1/img/champion/Ahri.png","id":103,"name":"Ahri"},)"
              R"("games":"38 games","help":"Ahri · KDA 6.0","on":false,"rate":"50%","win":true})");
    // The chip's help writes the KDA for the system's locale, not for the interface language.
    m.settings().setLang(Lang::hu);
    EXPECT_EQ(matchesList(m.model()).champions[0].help,
              "Ahri · KDA " + QLocale::system().toString(6.0, 'f', 1).toStdString());
    // Puts the language back to the one the other expected texts are written in.
    m.settings().setLang(Lang::en);

}

// With all queues shown, ARAM games appear as rows and in the count but feed neither trends nor
// chips, and the chips' title is empty too. Choosing the ARAM queue brings both back for the same
// two games.
TEST_F(MatchesList, AramGamesStayOutOfTheTrendsOfAllQueues) {
    m.storeGames({test::storedGame(test::GameRow().id(2).queue(450)), test::storedGame(test::GameRow().id(1).queue(450))});
    view::Matches list = matchesList(m.model());
    EXPECT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(list.filters.count, "2 games");
    EXPECT_TRUE(list.trends.empty());
    EXPECT_TRUE(list.champions.empty());
    EXPECT_EQ(list.championsTitle, "");

    setView([](model::MatchesView& v) { v.queue = Queue::aram; });
    list = matchesList(m.model());
    EXPECT_EQ(list.trends.size(), 3u);
    EXPECT_EQ(list.championsTitle, "Your champions (click to filter)");
}

// The filters are changed step by step on one set of three games, so the order of the steps
// matters. A champion filter narrows the rows, the count and the chips together, leaving a single
// chip that is switched on. Champion 103 has one win and one loss, and a rate of exactly 50%
// counts as winning.
TEST_F(MatchesList, ChampionAndCoachFilters) {
    m.storeGames({test::storedGame(test::GameRow().id(3).champion(238)), test::storedGame(test::GameRow().id(2).champion(103)),
                  test::storedGame(test::GameRow().id(1).champion(103).win(false))});
    setView([](model::MatchesView& v) { v.champion = 103; });
    view::Matches list = matchesList(m.model());
    EXPECT_EQ(list.rows.size(), 2u);
    ASSERT_EQ(list.champions.size(), 1u);
    EXPECT_TRUE(list.champions[0].on);
    EXPECT_EQ(list.champions[0].rate, "50%");
    EXPECT_TRUE(list.champions[0].win);  // exactly half
    EXPECT_EQ(list.filters.champion->name, "Ahri");
    EXPECT_EQ(list.filters.count, "2 games");
    EXPECT_EQ(list.champions[0].games, "2 games");

    // One game counts in the singular, in the head and on the chip alike.
    setView([](model::MatchesView& v) { v.champion = 238; });
    list = matchesList(m.model());
    EXPECT_EQ(list.filters.count, "1 game");
    ASSERT_EQ(list.champions.size(), 1u);
    EXPECT_EQ(list.champions[0].games, "1 game");

    // The coach count is of the pattern's ids, listed or not.
    setView([](model::MatchesView& v) { v.champion.reset(); });
    // Game 99 isn't stored: the label counts all three ids, but only games 1 and 3 can become
    // rows. They are on different champions, so the champion filter has to be cleared first for
    // both to show.
    model::test::MatchesPageSeam::only(m.model().matchesPage()).set(std::set<std::int64_t>{1, 3, 99});
    list = matchesList(m.model());
    EXPECT_EQ(list.filters.coach, "From a coach pattern: 3");
    EXPECT_EQ(list.rows.size(), 2u);
}

// The view holds the id of the open game. Rows run from the newest game down, so game 1 is the
// second row, and the other row must stay closed.
TEST_F(MatchesList, TheOpenGameRowIsMarked) {
    m.storeGames({test::storedGame(test::GameRow().id(2)), test::storedGame(test::GameRow().id(1))});
    setView([](model::MatchesView& v) { v.open = 1; });
    const view::Matches list = matchesList(m.model());
    EXPECT_FALSE(list.rows[0].open);
    EXPECT_TRUE(list.rows[1].open);
}

}  // namespace
}  // namespace tovlin::shell
