/*
 * Builds small game histories and compares the text askFacts makes of them with exact sentences.
 * The text runs from the position and totals, through groups by champion and by lane opponent, to
 * one numbered line a game, newest first. A summary of recent form joins in from 15 games on, and
 * the patterns of an overview when one is passed. The games come from window, and names turns
 * champion ids into words.
 */
#include "coach/ask_facts.h"
#include "history_fixture.h"

#include <gtest/gtest.h>

namespace tovlin::coach {
namespace {

// Handed to askFacts as its champion lookup. An id outside the three known ones still gives a
// printable text, such as "#99", so an unexpected champion would show up in a failed comparison.
QString names(std::int64_t id) {
    switch (id) {
    case 103: return QStringLiteral("Ahri");
    case 238: return QStringLiteral("Zed");
    case 157: return QStringLiteral("Yasuo");
    default: return QStringLiteral("#%1").arg(id);
    }
}

// Newest first, with ids falling from 100. Even places are wins, and every third place from 0 has
// opponent 157, the others 238. For a count of 3 that is a win against 157, a loss against 238 and
// a win against 238, which the group lines below rely on.
std::vector<Game> window(int count) {
    std::vector<Game> games;
    for (int i = 0; i < count; ++i) games.push_back(test::midGame(100 - i, i % 2 == 0, i % 3 == 0 ? 157 : 238));
    return games;
}

TEST(AskFacts, LinesAndSummaries) {
    std::vector<Game> games = window(3);
    Game& first = games[0];
    first.detail.lines[0].kills = 4;
    first.detail.lines[0].deaths = 2;
    first.detail.lines[0].assists = 5;
    first.detail.lines[0].cs15 = 120;
    first.detail.lines[0].vision = 21;
    // The arguments are the minute, the CS lead and the gold lead. Just the 10 and 15 minute marks
    // reach the text; the one at 5 does not.
    test::addDuel(first, 5, 1, 1);
    test::addDuel(first, 10, -3, -150);
    test::addDuel(first, 15, -8, -400);
    // A death at 600 s is exactly 10:00, so it does not count as before 10:00 and the totals stay
    // at 0. It is still before 15:00 and is listed. The one at 900 s is exactly 15:00 and is left
    // out.
    first.detail.deaths.push_back({0.5, 0.5, 600, 6, 0, records::MatchDetail::DeathKind::solo});
    first.detail.deaths.push_back({0.5, 0.5, 700, 99, 1, std::nullopt});  // a turret
    first.detail.deaths.push_back({0.5, 0.5, 900, 6, 0, std::nullopt});
    games[1].detail.lines[0].me = false;  // no player line: skipped, numbers keep their places

    const QStringList lines = askFacts(games, std::nullopt, names).split(QLatin1Char('\n'));
    // Five lines of head and two games. The second game has no line of its own, but the totals and
    // groups still count it.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], QStringLiteral("Position: mid. The player's last 3 counting games there."));
    EXPECT_EQ(lines[1], QStringLiteral("Totals: 3 games, 2 won, 1 lost, 0 with a death before 10:00."));
    EXPECT_EQ(lines[2], QStringLiteral("By the player's champion: Ahri 3 games, 2 won, 1 lost, 0 with a death before 10:00."));
    // Zed with 2 games comes ahead of Yasuo with 1.
    EXPECT_EQ(lines[3], QStringLiteral("By the lane opponent's champion: Zed 2 games, 1 won, 1 lost, 0 with a death "
                                       "before 10:00; Yasuo 1 games, 1 won, 0 lost, 0 with a death before 10:00."));
    EXPECT_EQ(lines[4], QStringLiteral("The games, newest first:"));
    EXPECT_EQ(lines[5], QStringLiteral("1. WIN, 25:00, Ahri against Yasuo: 4/2/5, CS 200 (120 at 15:00), vision 21; "
                                       "against the lane opponent at 10:00: CS -3, gold -150; against the lane opponent "
                                       "at 15:00: CS -8, gold -400; deaths before 15:00: 10:00 solo, killer Yasuo; 11:40."));
    EXPECT_TRUE(lines[6].startsWith(QStringLiteral("3. WIN, 25:00, Ahri against Zed: 0/0/0")));
}

TEST(AskFacts, SummaryAfterFourteenGames) {
    // Fourteen games are one too few: the summary sets the last 10 against at least 5 before them.
    EXPECT_FALSE(askFacts(window(14), std::nullopt, names).contains(QStringLiteral("The last 10 games")));
    std::vector<Game> games = window(15);
    for (Game& g : games) g.detail.lines[0].deaths = 3;
    // Just two of the last 10 games have a 15-minute mark, and the mean is taken over those two:
    // (-101 - 100) / 2 = -100.5, shown as -101. The 5 older games have none, so their sentence has
    // no gold part. CS a minute is 200 / 25 = 8.0.
    test::addDuel(games[0], 15, 0, -101);
    test::addDuel(games[1], 15, 0, -100);
    const QString facts = askFacts(games, std::nullopt, names);
    EXPECT_TRUE(facts.contains(QStringLiteral(
        "The last 10 games: 5 won of 10, 3.0 deaths a game, 8.0 CS a minute, -101 gold against the lane opponent at "
        "15:00. The 5 before them: 3 won of 5, 3.0 deaths a game, 8.0 CS a minute.")));

    // The overview's position wins over the games' own "mid". Its pattern is counted over the
    // overview's ids 1 and 2, although the window holds ids 100 to 86.
    Overview o;
    o.position = QStringLiteral("top");
    o.games = {1, 2};
    Pattern p;
    p.kind = Pattern::Kind::earlyGanked;
    p.area = records::Rating::Area::survival;
    p.games = {1, 2};
    p.hits = {1};
    o.patterns = {p};
    const QString withOverview = askFacts(games, o, names);
    EXPECT_TRUE(withOverview.startsWith(QStringLiteral("Position: top.")));
    EXPECT_TRUE(withOverview.contains(QStringLiteral(
        "The newest overview's patterns, counted by code over its 2 games:\n1. Early deaths to ganks: in 1 of 2 games")));
    // With no games and no overview the position is "?", the champion list is empty and the lane
    // opponent line is missing.
    EXPECT_EQ(askFacts({}, std::nullopt, names),
              QStringLiteral("Position: ?. The player's last 0 counting games there.\nTotals: 0 games, 0 won, 0 lost, 0 "
                             "with a death before 10:00.\nBy the player's champion: .\nThe games, newest first:"));
    EXPECT_EQ(json::dump(answerSchema()),
              R"({"additionalProperties":false,"properties":{"paragraphs":{"items":{"type":"string"},"type":"array"}},"required":["paragraphs"],"type":"object"})");
}

}  // namespace
}  // namespace tovlin::coach
