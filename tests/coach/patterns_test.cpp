/*
 * Feeds synthetic game windows and score series to the pattern search and checks which patterns
 * come out, in what order, and with which games as hits. Windows go in newest first, while score
 * series and the resulting id lists run oldest first, so index 0 of a series belongs to the last
 * game of the window. The patterns then lead to a focus and a goal, and buildOverview joins all of
 * this into one Overview, whose JSON form is tested at the end.
 */
#include "coach/patterns.h"
#include "history_fixture.h"

#include <gtest/gtest.h>

namespace tovlin::coach {
namespace {

using PatternsKind = Pattern::Kind;
using Area = records::Rating::Area;
using test::midGame;

// Ten games, newest first (ids 110 down to 101).
std::vector<Game> history() {
    std::vector<Game> games;
    for (int i = 0; i < 10; ++i) {
        const long long id = 110 - i;
        // Opponents: 6 games Zed (4 lost), 3 games Yasuo (2 lost), 1 game Lux.
        const int opponent = i < 6 ? 238 : i < 9 ? 157 : 99;
        // Lost are ids 110 to 107 against Zed and 104 and 103 against Yasuo.
        const bool lost = (i < 6 && i < 4) || (i >= 6 && i < 8);
        Game g = midGame(id, !lost, opponent);
        if (i < 6) test::addDeath(g, i == 5 ? 600 : 500, records::MatchDetail::DeathKind::ganked);  // 600 s is not early
        test::addDuel(g, 10, -5, -200);
        // Ids 110 to 104 are 900 gold behind at 15:00, the three oldest 300 ahead.
        test::addDuel(g, 15, -10, i < 7 ? -900 : 300);
        games.push_back(g);
    }
    return games;
}

// Index 0 is game 101. The counts in `focus` equal the true flags in `focused`: six for laning,
// games 101 to 106, and five for vision, games 106 to 110. Keep the two in step when changing
// either.
records::Rating::Progress historyProgress() {
    records::Rating::Progress p = test::flatProgress(10, 50);
    p.scores[Area::fighting] = std::vector<std::optional<std::int64_t>>(10, 80);
    p.scores[Area::laning] = {40, 42, 44, 46, 48, 50, 52, 54, 56, 58};
    p.focus = {{Area::laning, 6}, {Area::vision, 5}};
    p.focused[Area::laning] = {true, true, true, true, true, true, false, false, false, false};
    p.focused[Area::vision] = {false, false, false, false, false, true, true, true, true, true};
    return p;
}

std::vector<long long> ids(long long from, long long to) {
    std::vector<long long> out;
    for (long long i = from; i <= to; ++i) out.push_back(i);
    return out;
}

TEST(Patterns, FixtureHistory) {
    // The first four come by falling share of hits: 7 of 10, 4 of 6, then 5 of 10 twice. The
    // strength pattern has no hits and stands last.
    const auto patterns = findPatterns(history(), historyProgress());
    ASSERT_EQ(patterns.size(), 5u);
    // Oldest first: game 101 is index 0.
    EXPECT_EQ(patterns[0].kind, PatternsKind::laneBehind);
    EXPECT_EQ(patterns[0].hits, ids(104, 110));
    // The mean over the hits only. Over all ten games it would be (7 * -900 + 3 * 300) / 10 =
    // -540.
    EXPECT_EQ(patterns[0].gold15, -900);
    EXPECT_EQ(patterns[0].cs10, -5);
    EXPECT_EQ(patterns[1].kind, PatternsKind::matchup);
    EXPECT_EQ(patterns[1].champion, 238);
    // A matchup counts only the games against that champion, so its share is out of 6, not 10.
    EXPECT_EQ(patterns[1].games, ids(105, 110));
    EXPECT_EQ(patterns[1].hits, ids(107, 110));
    EXPECT_EQ(patterns[2].kind, PatternsKind::earlyGanked);
    EXPECT_EQ(patterns[2].hits, ids(106, 110));  // 105 died at exactly 10:00
    // The laning focus pattern is gone (laning is covered); vision stays.
    EXPECT_EQ(patterns[3].kind, PatternsKind::focus);
    EXPECT_EQ(patterns[3].area, Area::vision);
    EXPECT_EQ(patterns[3].hits, ids(106, 110));  // the series run oldest first
    EXPECT_EQ(patterns[4].kind, PatternsKind::strength);
    EXPECT_EQ(patterns[4].area, Area::fighting);
    EXPECT_EQ(patterns[4].median, 80);
    EXPECT_TRUE(patterns[4].hits.empty());
    EXPECT_EQ(patterns[4].games, ids(101, 110));

    // The focus is the area of the first pattern, and the goal is the median score of that area.
    const auto [focus, goal] = chooseFocus(patterns, historyProgress());
    EXPECT_EQ(focus, Area::laning);
    EXPECT_EQ(goal, (Goal{Area::laning, 49}));  // (48 + 50) / 2

    const Overview o = buildOverview(history(), historyProgress(), QStringLiteral("acc"), QStringLiteral("mid"), Date{5});
    EXPECT_EQ(o.games, ids(101, 110));
    EXPECT_EQ(o.focus, Area::laning);
    EXPECT_FALSE(o.first.has_value());
    // These parts stay unset when the overview is built.
    EXPECT_FALSE(o.words || o.writer || o.usage || o.challenge || o.stopped);
}

TEST(Patterns, EmptyAndSmallWindows) {
    const Overview empty = buildOverview({}, {}, QStringLiteral("a"), QStringLiteral("mid"), Date{1});
    EXPECT_TRUE(empty.games.empty() && empty.patterns.empty() && !empty.focus && !empty.goal && !empty.first);

    // Four games: only a few-game matchup, and it gives no focus.
    std::vector<Game> four;
    // Three of the four are lost. Each game also has an early gank death, yet no gank pattern
    // follows from so small a window.
    for (int i = 0; i < 4; ++i) {
        Game g = midGame(10 + i, i == 3, 157);
        test::addDeath(g, 100, records::MatchDetail::DeathKind::ganked);
        four.push_back(g);
    }
    const auto patterns = findPatterns(four, test::flatProgress(4, 50));
    ASSERT_EQ(patterns.size(), 1u);
    EXPECT_EQ(patterns[0].kind, PatternsKind::matchup);
    EXPECT_TRUE(patterns[0].few);
    EXPECT_EQ(chooseFocus(patterns, test::flatProgress(4, 50)).first, std::nullopt);
}

TEST(Patterns, MatchupThresholds) {
    // The first `losses` games are lost, the rest won. An empty Progress leaves out patterns that
    // come from scores, so the front one can only be the matchup.
    auto matchupOf = [](int games, int losses) {
        std::vector<Game> window;
        for (int i = 0; i < games; ++i) window.push_back(midGame(100 + i, i >= losses, 238));
        const auto patterns = findPatterns(window, records::Rating::Progress{});
        return patterns.empty() ? std::optional<Pattern>() : patterns.front();
    };
    // Half of the games lost is not a pattern, four of six is. Three games give one marked as few,
    // and a single lost game gives none.
    EXPECT_FALSE(matchupOf(6, 3));
    ASSERT_TRUE(matchupOf(6, 4));
    EXPECT_FALSE(matchupOf(6, 4)->few);
    ASSERT_TRUE(matchupOf(3, 2));
    EXPECT_TRUE(matchupOf(3, 2)->few);
    EXPECT_FALSE(matchupOf(1, 1));

    // Two groups of five: the smaller champion id first at equal rates, else the higher rate.
    std::vector<Game> window;
    // Both groups lose their first three games, 3 of 5 each, so only the champion id decides the
    // order.
    for (int i = 0; i < 5; ++i) window.push_back(midGame(200 + i, i >= 3, 238));
    for (int i = 0; i < 5; ++i) window.push_back(midGame(300 + i, i >= 3, 157));
    auto patterns = findPatterns(window, {});
    ASSERT_EQ(patterns.size(), 2u);
    EXPECT_EQ(patterns[0].champion, 157);
    // Index 9 is game 304. Yasuo now has 4 losses of 5 and leads by rate as well.
    window[9] = midGame(304, false, 157);
    patterns = findPatterns(window, {});
    EXPECT_EQ(patterns[0].champion, 157);
    // Takes that loss back and gives Zed a fourth one instead, so the higher rate has to beat the
    // smaller id.
    window[9] = midGame(304, true, 157);
    window[4] = midGame(204, false, 238);
    patterns = findPatterns(window, {});
    EXPECT_EQ(patterns[0].champion, 238);
}

TEST(Patterns, CsDrop) {
    auto game = [](long long id, int cs, double duration, const char* position = "mid") {
        // Only the detail's duration is changed below; the row keeps 1500 s.
        Game g = midGame(id, true);
        g.detail.duration = duration;
        g.detail.lines[0].cs15 = 90;  // 6.0 a minute before 15:00
        g.detail.lines[0].cs = cs;
        g.detail.lines[0].position = QString::fromLatin1(position);
        return g;
    };
    // 600 s after 15:00: 54 more CS is 5.4 a minute (a drop), 55 is 5.5 (not).
    std::vector<Game> window = {game(1, 144, 1500), game(2, 144, 1500), game(3, 144, 1500), game(4, 145, 1500),
                                game(5, 145, 1500), game(6, 100, 1200), game(7, 100, 1500, "support")};
    // Games 6 and 7 would both show a drop, 10 CS in 5 minutes and 10 in 10, but the first is too
    // short and the second is in another position, so neither is counted.
    const auto patterns = findPatterns(window, {});
    ASSERT_EQ(patterns.size(), 1u);
    EXPECT_EQ(patterns[0].kind, PatternsKind::csDrop);
    // The result is the window reversed, not sorted by id: ids rise here from newest to oldest, so
    // they come out falling.
    EXPECT_EQ(patterns[0].games, (std::vector<long long>{5, 4, 3, 2, 1}));
    EXPECT_EQ(patterns[0].hits, (std::vector<long long>{3, 2, 1}));
    EXPECT_DOUBLE_EQ(*patterns[0].before, 6.0);
    // The mean over the three hits; all five games would give 5.44.
    EXPECT_NEAR(*patterns[0].after, 5.4, 1e-9);
    // At 900 s no time is left after 15:00, so there is no second rate to compute.
    EXPECT_EQ(csRates(game(1, 144, 900).detail), std::nullopt);
}

TEST(Patterns, StrengthTakesTheFifthPlaceAndGoalFallsBack) {
    records::Rating::Progress p = test::flatProgress(10, 50);
    p.scores[Area::objectives] = std::vector<std::optional<std::int64_t>>(10, 90);
    // Five focus areas, each a candidate in every game, none with a median: the goal comes from
    // the lowest area median instead.
    const Area areas[] = {Area::laning, Area::farming, Area::fighting, Area::damage, Area::survival};
    for (const Area a : areas) {
        p.focus.push_back({a, 10});
        p.focused[a] = std::vector<bool>(10, true);
        p.scores[a] = std::vector<std::optional<std::int64_t>>(10, std::nullopt);
    }
    p.scores[Area::vision] = std::vector<std::optional<std::int64_t>>(10, 30);
    std::vector<Game> window;
    // Each game has its own opponent and is won, so these ten form no matchup.
    for (int i = 0; i < 10; ++i) window.push_back(midGame(i + 1, true, 1000 + i));
    for (int i = 0; i < 3; ++i) window.push_back(midGame(50 + i, i == 0, 157));  // few: 2 of 3 lost
    // The window has 13 games, but flatProgress made series of 10.
    p.focused[Area::vision].resize(13, false);
    const auto patterns = findPatterns(window, p);
    // Five focus patterns, a few-game matchup and a strength compete for five places. The strength
    // keeps the last one, so one focus pattern and the matchup drop out.
    ASSERT_EQ(patterns.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(patterns[static_cast<std::size_t>(i)].kind, PatternsKind::focus);
    EXPECT_EQ(patterns[4].kind, PatternsKind::strength);
    EXPECT_EQ(patterns[4].area, Area::objectives);
    const auto [focus, goal] = chooseFocus(patterns, p);
    EXPECT_EQ(focus, Area::laning);
    // Laning has no scores and so no median. The goal moves to vision with its 30, while the focus
    // stays on laning, so their areas can differ.
    EXPECT_EQ(goal, (Goal{Area::vision, 30}));
}

TEST(Patterns, Helpers) {
    // Halves round away from zero: -850.5 becomes -851, and 1.5 becomes 2.
    EXPECT_EQ(roundedMean({-850, -851}), -851);
    EXPECT_EQ(roundedMean({}), std::nullopt);
    EXPECT_EQ(roundedMean({1, 2}), 2);

    // One of the five rows may remain. The others change the queue id, leave it unset, write the
    // position in capitals or set the practice flag.
    std::vector<client::RecentGame> rows(5);
    rows[0].queueId = 420, rows[0].position = QStringLiteral("mid");
    rows[1].queueId = 450, rows[1].position = QStringLiteral("mid");
    rows[2].position = QStringLiteral("mid");
    rows[3].queueId = 400, rows[3].position = QStringLiteral("MID");
    rows[4].queueId = 440, rows[4].position = QStringLiteral("mid"), rows[4].practice = true;
    EXPECT_EQ(positionGames(rows, QStringLiteral("mid")).size(), 1u);
}

TEST(Overview, JsonForm) {
    Overview o;
    o.made = Date{1000.5};
    o.account = QStringLiteral("acc");
    o.position = QStringLiteral("mid");
    // Id 0 is a valid game and has to survive the round trip, as does the half second above.
    o.games = {0, 5};
    Pattern p;
    p.kind = PatternsKind::earlySolo;
    p.area = Area::survival;
    p.games = {0, 5};
    p.hits = {0};
    o.patterns = {p};
    const std::string text = json::encodeText(o);
    // Unset optional values are left out, while `few` is written even when false. The keys are
    // sorted.
    EXPECT_EQ(text, R"({"account":"acc","games":[0,5],"made":1000.5,"patterns":[{"area":"survival","few":false,"games":[0,5],"hits":[0],"kind":"earlySolo"}],"position":"mid"})");
    EXPECT_EQ(json::decodeText<Overview>(text), o);
    // One unknown kind makes the whole overview fail to decode; the pattern is not skipped.
    EXPECT_FALSE(json::tryDecode<Overview>(json::parseOrThrow(R"({"account":"a","games":[],"made":1,"patterns":[{"kind":"nope","area":"vision","games":[],"hits":[],"few":false}],"position":"mid"})")));
    EXPECT_EQ(Next(NextGames{3}), Next(NextGames{3}));
    EXPECT_NE(Next(NextGames{3}), Next(NextGames{4}));
    // The same number in another alternative is not equal.
    EXPECT_NE(Next(NextGames{3}), Next(NextDay{Date{3}}));
}

}  // namespace
}  // namespace tovlin::coach
