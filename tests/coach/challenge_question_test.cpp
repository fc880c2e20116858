/*
 * Checks the rules around a coaching challenge and a player's question with small hand-made
 * inputs. For a challenge, finished games are filtered and put oldest first, their scores become
 * hits and misses until the outcome is decided, and the progress is put into words. The weakest
 * area is picked from a table of recent scores. For a question, the text is trimmed and cut to
 * length without splitting a character, and games are summed up and grouped for the facts.
 */
#include "coach/challenge_rules.h"
#include "coach/question.h"
#include "coach/rating_progress.h"
#include "history_fixture.h"

#include <gtest/gtest.h>

namespace tovlin::coach {
namespace {

using Area = records::Rating::Area;

// Id and queue are optional so that the tests can show how rows lacking them are treated.
client::RecentGame row(std::optional<long long> id, std::optional<int> queue, bool practice = false) {
    client::RecentGame r;
    r.gameId = id;
    r.queueId = queue;
    r.practice = practice;
    return r;
}

TEST(Challenge, CountedGamesAfterTheStart) {
    // One row survives: 105 is practice, 104 has queue 450, 102 has no queue, and 101 is the start
    // itself, which must be passed and not just reached.
    const std::vector<client::RecentGame> games = {row(105, 420, true), row(104, 450), row(103, 420), row(102, std::nullopt),
                                        row(101, 420)};
    const auto counted = challengeGames(games, 101);
    ASSERT_EQ(counted.size(), 1u);
    EXPECT_EQ(counted[0].gameId, 103);
    // A row without an id is compared as if its id were 0: it comes after -1 but not after 0.
    EXPECT_EQ(challengeGames({row(std::nullopt, 420)}, -1).size(), 1u);
    EXPECT_EQ(challengeGames({row(std::nullopt, 420)}, 0).size(), 0u);
    // Rows go in newest first and come out oldest first, the order in which results must be
    // counted.
    const auto order = challengeGames({row(3, 420), row(2, 420), row(1, 420)}, 0);
    EXPECT_EQ(order.front().gameId, 1);
}

TEST(Challenge, ResultsProgressAndDecision) {
    struct Case {
        std::vector<std::optional<std::int64_t>> scores;
        int target;
        std::vector<bool> results;
        bool decided;
        const char* english;
    };
    // Three hits or three misses out of five decide it, and later scores are ignored. In the first
    // case 70 hits, the missing score is skipped, 40 misses, 80 and 90 hit: decided after 4 games,
    // so 20 and 75 never count. In the second, three misses leave at most 2 hits possible. In the
    // third it stands 2 to 2, so the fifth game is still needed.
    const std::vector<Case> cases = {
        {{70, std::nullopt, 40, 80, 90, 20, 75}, 60, {true, false, true, true}, true, "4/5 games · 3 on target"},
        {{10, 20, 30, 90}, 50, {false, false, false}, true, "3/5 games · 0 on target"},
        {{60, 10, 70, 20}, 50, {true, false, true, false}, false, "4/5 games · 2 on target"},
        {{}, 50, {}, false, "0/5 games · 0 on target"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        const auto results = challengeResults(c.scores, c.target);
        EXPECT_EQ(results, c.results);
        EXPECT_EQ(isDecided(results), c.decided);
        EXPECT_EQ(progressText(results, Lang::en), QString::fromUtf8(c.english));
    }
    EXPECT_EQ(progressText({true, false}, Lang::hu), QStringLiteral("2/5 meccs · 1 sikerült"));
}

TEST(Challenge, WeakestAreaAndJson) {
    ScoreTable table;
    for (const Area a : records::Rating::allAreas) table[a] = {60, 60, 60, 60, 60};
    // Farming and vision tie at 40 and farming is returned. An empty second argument means every
    // area may be chosen; a filled one limits the choice, so damage wins with 60 although others
    // are lower.
    table[Area::farming] = {40, 40, 40, 40, 40};
    table[Area::vision] = {40, 40, 40, 40, 40};
    EXPECT_EQ(weakestArea(table, {}), (std::pair<std::optional<Area>, std::int64_t>{Area::farming, 40}));
    EXPECT_EQ(weakestArea(table, {Area::damage}), (std::pair<std::optional<Area>, std::int64_t>{Area::damage, 60}));
    // Four scores are too few to judge an area and five are enough, so there is no area here and
    // the value is 0.
    ScoreTable four;
    for (const Area a : records::Rating::allAreas) four[a] = {1, 2, 3, 4};
    EXPECT_EQ(weakestArea(four, {Area::damage}), (std::pair<std::optional<Area>, std::int64_t>{std::nullopt, 0}));
    // The missing score is dropped, not taken as zero: 10, 20, 30, 41, 50 has the middle value 30.
    EXPECT_EQ(records::Rating::areaMedian(Area::laning, {{Area::laning, {10, std::nullopt, 20, 30, 41, 50}}}), 30);

    // The unset last field leaves no key in the text, while "start" is required: without it
    // decoding gives nothing.
    const Challenge c{Area::vision, 55, 1234, std::nullopt};
    const std::string text = json::encodeText(c);
    EXPECT_EQ(text, R"({"area":"vision","start":1234,"target":55})");
    EXPECT_EQ(json::decodeText<Challenge>(text), c);
    EXPECT_FALSE(json::tryDecode<Challenge>(json::parseOrThrow(R"({"area":"vision","target":55})")));
}

TEST(Question, Cleaning) {
    EXPECT_EQ(cleanQuestion(QStringLiteral("  \n\t \n")), std::nullopt);
    EXPECT_EQ(cleanQuestion(QStringLiteral("  Why do I die?\n")), QStringLiteral("Why do I die?"));
    EXPECT_EQ(clipQuestion(QString(301, QLatin1Char('a'))), QString(300, QLatin1Char('a')));

    // One such emoji is one code point, two QChars and 4 bytes in UTF-8, so a cut at 300 QChars
    // would keep just 150 of them.
    QString emoji;
    for (int i = 0; i < 300; ++i) emoji += QString::fromUtf8("😀");
    EXPECT_EQ(clipQuestion(emoji + QString::fromUtf8("😀")), emoji);  // 1200 bytes stay whole
    QString cjk;
    for (int i = 0; i < 301; ++i) cjk += QString::fromUtf8("漢");
    EXPECT_EQ(clipQuestion(cjk).toUtf8().size(), 900);
    // A thumb with a skin tone is two code points, 4 QChars and 8 bytes. 1200 / 8 = 150, and the
    // cut must not part a thumb from its tone.
    QString toned;
    for (int i = 0; i < 300; ++i) toned += QString::fromUtf8("👍🏽");
    const QString clipped = clipQuestion(toned);
    EXPECT_EQ(clipped.toUtf8().size(), 1200);
    EXPECT_EQ(clipped, toned.left(150 * 4));  // 150 whole characters

    // Trimming comes before the cut, so a blank that lands on the 300th place stays at the end.
    const QString blankAt300 = QString(299, QLatin1Char('a')) + QLatin1Char(' ') + QStringLiteral("tail");
    EXPECT_EQ(*cleanQuestion(blankAt300), QString(299, QLatin1Char('a')) + QLatin1Char(' '));
}

TEST(Question, TotalsAndGroups) {
    EXPECT_EQ(totalsLine({}), QStringLiteral("0 games, 0 won, 0 lost, 0 with a death before 10:00"));
    // Two early deaths in one game count as one game with a death before 10:00. The death at 600 s
    // in the other game is exactly 10:00 and does not count.
    Game a = test::midGame(1, true);
    test::addDeath(a, 100, std::nullopt);
    test::addDeath(a, 200, std::nullopt);
    Game b = test::midGame(2, false);
    test::addDeath(b, 600, std::nullopt);
    EXPECT_EQ(totalsLine({a, b}), QStringLiteral("2 games, 1 won, 1 lost, 1 with a death before 10:00"));
    // Grouping goes by the champion in the game's row; midGame gives 103 unless it is changed.
    b.row.championId = 99;
    const auto groups = byChampion({a, b, a});
    EXPECT_EQ(groups.at(103).size(), 2u);
    EXPECT_EQ(groups.at(99).size(), 1u);
}

}  // namespace
}  // namespace tovlin::coach
