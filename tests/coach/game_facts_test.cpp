/*
 * Runs the fixture match through the fact builder and compares the sheet with a stored text and
 * the collected lists with exact values. Further tests check the formatting helpers alone and the
 * builder on altered copies of the fixture.
 */
#include "coach/game_facts.h"
#include "fixture_game.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace tovlin::coach {
namespace {

TEST(GameFacts, FixtureSheet) {
    const Facts facts = test::fixtureFacts();
    EXPECT_EQ(facts.text.toStdString(),
              QString::fromUtf8(tovlin::test::fixture(QStringLiteral("coach/fact_sheet.txt"))).trimmed().toStdString());
    // Grouped by source, not sorted by time: the two deaths, the kill at 400 s, then the
    // objectives.
    EXPECT_EQ(facts.events, (std::vector<double>{599, 899, 400, 1200, 1500}));
    // Every third gold minute and the last one, 17, then the duel minutes 10 and 15. The second 15
    // is kept, so the list may hold duplicates.
    EXPECT_EQ(facts.minutes, (std::vector<int>{0, 3, 6, 9, 12, 15, 17, 10, 15}));
    EXPECT_EQ(facts.duration, 1830);
    EXPECT_EQ(facts.championIds, (std::vector<int>{103, 266, 64, 222, 412, 238, 86, 121, 236, 89}));
    // Numbers come from the text; clock parts and minute marks are not among them.
    EXPECT_NE(std::find(facts.numbers.begin(), facts.numbers.end(), 11200.0), facts.numbers.end());
    // 59 would come from the clocks 9:59 and 14:59.
    EXPECT_EQ(std::find(facts.numbers.begin(), facts.numbers.end(), 59.0), facts.numbers.end());
}

TEST(GameFacts, Pieces) {
    // Seconds are cut, not rounded, and minutes run past 60 without an hour part: 3725 = 62 * 60 +
    // 5.
    EXPECT_EQ(clock(65.9), QStringLiteral("1:05"));
    EXPECT_EQ(clock(3725), QStringLiteral("62:05"));
    EXPECT_EQ(perMinute(204, 1, 30), QStringLiteral("6.8/min"));
    EXPECT_EQ(perMinute(13000, 0, 30), QStringLiteral("433/min"));
    EXPECT_EQ(mapArea(100, 0.1, 0.95), QStringLiteral("in own base"));
    EXPECT_EQ(mapArea(200, 0.1, 0.95), QStringLiteral("in enemy base"));
    EXPECT_EQ(mapArea(100, 0.05, 0.5), QStringLiteral("top lane, own side"));
    EXPECT_EQ(mapArea(100, 0.5, 0.5), QStringLiteral("mid lane, enemy side"));
    EXPECT_EQ(mapArea(100, 0.3, 0.25), QStringLiteral("river"));
}

TEST(GameFacts, ShortGameAndNoPlayer) {
    client::RecentGame row = test::fixtureRow();
    // Only the row gets shorter; the detail keeps 1830 s. The CS rate follows the row: 210 over
    // 0.75 minutes would be 280, but the divisor is held at one minute.
    row.duration = 45;
    records::MatchDetail detail = test::fixtureDetail();
    // The position now prints as "?" and the opponent line goes away, while the duel numbers stay.
    detail.lines[0].position = QStringLiteral("all");
    const Facts facts = gameFactsWithNames(row, detail, std::nullopt, test::championName, test::itemName);
    EXPECT_TRUE(facts.text.startsWith(QStringLiteral("Game: unknown queue, LOSS, 0:45.\nPlayer: Ahri (?) lvl 16")));
    EXPECT_TRUE(facts.text.contains(QStringLiteral("CS 210 (210.0/min)")));  // one minute at least
    EXPECT_FALSE(facts.text.contains(QStringLiteral("Lane opponent:")));
    EXPECT_TRUE(facts.text.contains(QStringLiteral("Lane duel (player minus lane opponent): 10': CS -8")));

    detail.lines[0].me = false;
    EXPECT_EQ(gameFactsWithNames(row, detail, std::nullopt, test::championName, test::itemName), Facts{});
}

}  // namespace
}  // namespace tovlin::coach
