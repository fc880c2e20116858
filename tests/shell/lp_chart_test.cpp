/*
 * Checks the LP chart built from stored records and the games they belong to. The fixture turns
 * short rows into both lists and passes them to the builder with a fixed present time and UTC, so
 * day borders do not depend on the machine. Values are single rank points: 1200 is Gold IV with 0
 * LP, and each further hundred is one division below the apex tiers. The last test takes the
 * longer way through a model and its matches page, to check what the block adds around the chart.
 */
#include "shell/builders/lp_chart.h"

#include "model/matches_page.h"
#include "model/matches_page_seam.h"
#include "profile_games.h"
#include "records/rank_points.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <set>

namespace tovlin::shell {
namespace {

using Rank = client::Profile::Rank;

constexpr double hour = 3600;
constexpr double day = 24 * hour;

// One stored game with its LP record: `before` none for a game without a known change.
struct ChartGame {
    std::int64_t id;
    double at;  // seconds from 2026-03-04 12:00 UTC
    std::int64_t value;
    // The change of a game is value minus before. Without it the game still gives a point and
    // counts as a win or loss, but adds nothing to the LP sum.
    std::optional<std::int64_t> before;
    bool win = true;
    std::int64_t queue = 420;
};

class LPChart : public ::testing::Test {
protected:
    // Fills the two member lists and builds the chart from them. They stay filled afterwards, so a
    // test can alter them and call the builder directly.
    view::LP chart(const std::vector<ChartGame>& played, bool week, Lang lang = Lang::en,
                   std::optional<Rank> rank = std::nullopt) {
        // A test may call this several times, and rows left from the call before would join the
        // new chart.
        records.clear();
        games.clear();
        for (const ChartGame& g : played) {
            records::store::LP record;
            record.gameId = g.id;
            record.queueId = g.queue;
            // Goes from points to a rank, the form in which records are stored, so the builder has
            // to convert back to points itself.
            record.after = records::MatchStats::rankFromPoints(g.value);
            if (g.before) record.before = records::MatchStats::rankFromPoints(*g.before);
            records.push_back(record);
            games.push_back(test::storedGame(test::GameRow().id(g.id).win(g.win).played(Date{test::profileNoon.sinceReference + g.at})));
        }
        return lpChart({records, games, rank, week, test::profileNoon, zone, lang});
    }
    std::vector<records::store::LP> records;
    std::vector<client::RecentGame> games;
    const QTimeZone zone = QTimeZone::utc();
};

// Reads the keys from the encoded text and not from the struct, because an optional field that is
// unset has no key there.
std::set<std::string> lpKeys(const view::LP& lp) {
    std::set<std::string> keys;
    const json::Json parsed = json::parse(json::encodeText(lp)).value();
    for (const auto& [key, value] : parsed.items()) keys.insert(key);
    return keys;
}

TEST_F(LPChart, NoRecords) {
    EXPECT_EQ(json::encodeText(chart({}, false)),
              R"({"boxes":[],"days":[],"empty":"Tovlin saves your LP from your next ranked game. Riot doesn't provide )"
              R"(earlier values.","hi":0,"lo":0,"now":"Now: Unranked","points":[],"rules":[],"title":"LP · Solo/Duo",)"
              R"("window":"day","windows":[{"key":"day","title":"Day"},{"key":"week","title":"Week"}]})");
    EXPECT_EQ(chart({}, true, Lang::en, Rank{QStringLiteral("GOLD"), QStringLiteral("II"), 45, 1, 1}).now,
              "Now: Gold II \u00b7 45 LP");
    // A record without its game, or without the rank after it, gives no point.
    static_cast<void>(chart({{1, -hour, 1230, 1210}}, true));
    // The record made by the call above stays, so this input is a record whose game is gone.
    games.clear();
    EXPECT_TRUE(lpChart({records, games, std::nullopt, true, test::profileNoon, zone, Lang::en}).empty);
    // The game comes back on the next line with the matching id, which leaves the missing rank as
    // the only reason for an empty chart.
    records[0].after.reset();
    games = {test::storedGame(test::GameRow().id(1).played(test::profileNoon))};
    EXPECT_TRUE(lpChart({records, games, std::nullopt, true, test::profileNoon, zone, Lang::en}).empty);
}

TEST_F(LPChart, TheChartedQueue) {
    EXPECT_EQ(chart({{1, -hour, 1230, 1210, true, 440}}, true).title, "LP \u00b7 Flex");
    // The flex game is the newer of the two, yet Solo/Duo is charted and the flex point is
    // dropped. Flex is charted alone above, where no Solo/Duo record exists.
    const view::LP mixed = chart({{1, -hour, 1230, 1210, true, 440}, {2, -2 * hour, 800, 790, true, 420}}, true);
    EXPECT_EQ(mixed.title, "LP \u00b7 Solo/Duo");
    EXPECT_EQ(mixed.points.size(), 1u);
    EXPECT_EQ(mixed.points[0].value, 800);
}

TEST_F(LPChart, AWeekWithTwoGamesGolden) {
    const std::vector<ChartGame> yesterday{{2, -day, 1230, 1210}, {3, -day + hour, 1290, 1230}};
    EXPECT_EQ(json::encodeText(chart(yesterday, true)), test::golden(QStringLiteral("lp_week.json")));

    // The day window holds none of them: the line reads zero, the boxes stay, the axis is 0.
    const view::LP today = chart(yesterday, false);
    EXPECT_TRUE(today.points.empty());
    // No rank is passed in, so this comes from the last record: 1290 points are 90 above 1200,
    // even though that game lies outside the day window.
    EXPECT_EQ(today.shownEmpty, "Now: Gold IV \u00b7 90 LP");
    EXPECT_EQ(today.line, "today: 0 LP \u00b7 0 wins \u00b7 0 losses");
    EXPECT_EQ(today.boxes.size(), 3u);
    EXPECT_EQ(lpKeys(today), (std::set<std::string>{"boxes", "days", "footnote", "hi", "line", "lo", "lp", "now",
                                                     "points", "rules", "shownEmpty", "title", "window", "windows"}));
}

// The axis reaches 25 points past the lowest and highest value, and a line is drawn at each
// division border inside it. For 1230 and 1290 that is 1205 to 1315, with the one line at 1300.
TEST_F(LPChart, DivisionRules) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> values;
        std::int64_t lo, hi;
        std::vector<std::int64_t> rules;
    };
    // Borders from 2800 upward get no line, as the two apex cases show. For the value 10 the axis
    // starts at -15, and -15 / 100 is 0 in integer division, so the first candidate is 100 and no
    // line appears at 0.
    const std::vector<Case> cases{
        {"one line inside", {1230, 1290}, 1205, 1315, {1300}},
        {"apex only", {2850, 2990}, 2825, 3015, {}},
        {"up to the apex", {2790, 2850}, 2765, 2875, {}},
        {"near zero: the quotient cut toward zero", {10}, -15, 35, {}},
        {"near zero, wider", {10, 120}, -15, 145, {100}},
        {"lo on a boundary: no line there", {1225, 1300}, 1200, 1325, {1300}},
        {"lo just past a boundary", {1226}, 1201, 1251, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The games are one second apart, starting an hour before noon, so every value falls
        // inside the day window.
        std::vector<ChartGame> played;
        for (std::size_t i = 0; i < c.values.size(); ++i)
            played.push_back({static_cast<std::int64_t>(i + 1), -hour + static_cast<double>(i), c.values[i], std::nullopt});
        const view::LP lp = chart(played, false);
        EXPECT_EQ(lp.lo, c.lo);
        EXPECT_EQ(lp.hi, c.hi);
        std::vector<std::int64_t> values;
        for (const view::LP::Rule& rule : lp.rules) values.push_back(rule.value);
        EXPECT_EQ(values, c.rules);
    }
    EXPECT_EQ(chart({{1, -hour, 1230, std::nullopt}, {2, -hour + 1, 1290, std::nullopt}}, false).rules.at(0).name,
              "Gold III");

    // A corrupt LP value far above the scale keeps the lines below the apex tiers.
    const view::LP corrupt = chart({{1, -hour, 1230, 1210}, {2, -hour + 1, 1'000'000'000'000, 1230}}, false);
    // The lines run from 1300 to 2700 in steps of 100, which makes 15. Without the cap this value
    // would ask for about ten billion.
    ASSERT_EQ(corrupt.rules.size(), 15u);
    EXPECT_EQ(corrupt.rules.front().value, 1300);
    EXPECT_EQ(corrupt.rules.back().value, 2700);
}

TEST_F(LPChart, DaysLastPointAndBestDay) {
    // The first day goes 1250 to 1230 and back to 1250, a sum of 0. The last game has no known
    // change, so it adds a win but no LP.
    const view::LP lp = chart({{1, -day - hour, 1230, 1250, false}, {2, -day, 1250, 1230}, {3, -hour, 1290, std::nullopt}}, true);
    ASSERT_EQ(lp.days.size(), 2u);
    EXPECT_EQ(lp.days[0].index, 0);
    // The index points at the first game of the day in the list of points: two games came on the
    // day before.
    EXPECT_EQ(lp.days[1].index, 2);
    EXPECT_EQ(lp.days[1].text, "Mar 4");
    EXPECT_EQ(lp.last, "90 LP");  // no change known
    EXPECT_EQ(lp.line, "this week: 0 LP \u00b7 2 wins \u00b7 1 loss");
    EXPECT_EQ(lp.boxes.at(1).title, "Best day");
    EXPECT_EQ(lp.boxes.at(1).value, "\u2013");  // every day sums to 0 or less

    // The day with the most LP gained.
    const view::LP best = chart({{1, -2 * day, 1230, 1200}, {2, -day, 1290, 1270}}, true);
    EXPECT_EQ(best.boxes.at(1).value, "Mar 2 \u00b7 +30 LP");
    EXPECT_EQ(best.boxes.at(0).title, "Today");
    EXPECT_EQ(best.boxes.at(0).value, "0 games \u00b7 0 LP");
}

TEST_F(LPChart, Hungarian) {
    // The second game is marked lost although its points rose. The line still says one win and one
    // loss, so the count follows the game's result, while +80 is the sum of 20 and 60.
    const view::LP lp = chart({{2, -day, 1230, 1210}, {3, -day + hour, 1290, 1230, false}}, true, Lang::hu);
    EXPECT_EQ(lp.title, "LP \u00b7 Egy\u00e9ni/p\u00e1ros");
    EXPECT_EQ(lp.days.at(0).text, "m\u00e1rc. 3.");
    EXPECT_EQ(lp.line, "ezen a h\u00e9ten: +80 LP \u00b7 1 gy\u0151zelem \u00b7 1 veres\u00e9g");
}

TEST_F(LPChart, TheBlockOffersTheWindowsWithOrWithoutPoints) {
    test::ProfileModel m;
    EXPECT_EQ(lpBlock(m.model()).window, "week");
    EXPECT_TRUE(lpBlock(m.model()).empty) << "no points yet";
    EXPECT_EQ(json::encodeText(lpBlock(m.model()).windows), R"([{"key":"day","title":"Day"},{"key":"week","title":"Week"}])");
    // The game has to be stored under the record's id, since a record without its game gives no
    // point.
    m.storeGames({test::storedGame(test::GameRow().id(1).played(test::profileNoon))});
    model::MatchesView v = m.model().matchesPage().view();
    records::store::LP record;
    record.gameId = 1;
    record.queueId = 420;
    record.after = records::MatchStats::rankFromPoints(1250);
    v.lp = {record};
    v.lpWeek = false;
    // The view is copied, changed and written back whole, so everything else the page held stays
    // as it was.
    model::test::MatchesPageSeam::view(m.model().matchesPage()).set(v);
    const view::LP lp = lpBlock(m.model());
    EXPECT_EQ(lp.window, "day");
    EXPECT_EQ(json::encodeText(lp.windows), R"([{"key":"day","title":"Day"},{"key":"week","title":"Week"}])");
    EXPECT_EQ(lp.points.size(), 1u);
}

}  // namespace
}  // namespace tovlin::shell
