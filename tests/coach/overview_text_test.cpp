/*
 * Checks the texts and the timing of overviews on hand-built patterns, without analysing any
 * games. Pattern lines and the fact text are compared word for word, so a change of wording has to
 * be made here too. The schedule test covers when an overview is due and what the next one waits
 * for, and also the login check, the answer schema and the prompt.
 */
#include "coach/overview_text.h"

#include <gtest/gtest.h>

namespace tovlin::coach {
namespace {

using Kind = Pattern::Kind;
using Area = records::Rating::Area;

// Knows one name only, so a test can tell a looked-up name from the "#id" fallback.
QString overviewTextNames(std::int64_t id) { return id == 1 ? QStringLiteral("Annie") : QStringLiteral("#%1").arg(id); }

// Games get the ids 1 to `games` and hits the ids 1 to `hits`, so the hits are part of the games
// as long as `hits` is not larger. The optional figures stay unset for the test to fill in.
Pattern pattern(Kind kind, Area area, int hits, int games) {
    Pattern p;
    p.kind = kind;
    p.area = area;
    for (int i = 0; i < games; ++i) p.games.push_back(i + 1);
    for (int i = 0; i < hits; ++i) p.hits.push_back(i + 1);
    return p;
}

Overview overviewOf(std::vector<long long> games) {
    Overview o;
    // The schedule test counts its days from this moment, 1000 s.
    o.made = Date{1000};
    o.position = QStringLiteral("mid");
    o.games = std::move(games);
    return o;
}

TEST(OverviewText, PatternLines) {
    Pattern behind = pattern(Kind::laneBehind, Area::laning, 7, 12);
    behind.gold15 = -850;
    behind.cs10 = -12;
    EXPECT_EQ(patternLine(behind, overviewTextNames),
              QStringLiteral("Behind in lane at 15:00: in 7 of 12 games the player had less gold than the lane opponent "
                             "at 15:00. In these games, against the lane opponent: -850 gold at 15:00, -12 CS at 10:00."));
    Pattern few = pattern(Kind::matchup, Area::laning, 2, 3);
    // Hits of a matchup are losses: 2 hits in 3 games read as 1 won, 2 lost.
    few.champion = 1;
    few.few = true;
    EXPECT_EQ(patternLine(few, overviewTextNames),
              QStringLiteral("Against Annie (lane opponent): 1 won, 2 lost (few games: 3, at least 5 needed)."));
    Pattern drop = pattern(Kind::csDrop, Area::farming, 3, 6);
    // Rates print with one decimal, 6.04 as 6.0, and the unset `after` prints as a question mark.
    drop.before = 6.04;
    EXPECT_TRUE(patternLine(drop, overviewTextNames).contains(QStringLiteral("6.0 before and ? after")));
    Pattern onlyCs = pattern(Kind::earlySolo, Area::survival, 3, 6);
    // With no gold figure that part is left out, not shown as unknown. A positive number gets no
    // plus sign.
    onlyCs.cs10 = 4;
    EXPECT_TRUE(patternLine(onlyCs, overviewTextNames).endsWith(QStringLiteral(" In these games, against the lane opponent: 4 CS at 10:00.")));
    Pattern strong = pattern(Kind::strength, Area::vision, 0, 9);
    strong.median = 71;
    EXPECT_EQ(patternLine(strong, overviewTextNames),
              QStringLiteral("Strength: Vision, median score 71 of 100, never a focus candidate in 9 games."));
}

TEST(OverviewText, Facts) {
    std::vector<long long> twenty;
    for (int i = 1; i <= 20; ++i) twenty.push_back(i);
    // Without patterns the heading still stands, with nothing below it and no focus line.
    EXPECT_EQ(overviewFacts(overviewOf(twenty), std::nullopt, overviewTextNames),
              QStringLiteral("Position: mid. The player's last 20 counting games there.\nPatterns, most frequent first:"));
    Overview o = overviewOf(twenty);
    o.patterns = {pattern(Kind::earlyGanked, Area::survival, 6, 10)};
    // A focus without a goal prints no challenge.
    o.focus = Area::vision;
    EXPECT_TRUE(overviewFacts(o, std::nullopt, overviewTextNames).endsWith(QStringLiteral("\n1. Early deaths to ganks: in 6 of 10 games a gank killed the player before 10:00.\nFocus: Vision.")));
    o.focus = Area::survival;
    o.goal = Goal{Area::survival, 55};
    Overview previous = overviewOf({1});
    previous.focus = Area::survival;
    // The comparison takes the same kind of pattern from both overviews: 8 of 10 then, 6 of 10
    // now.
    previous.patterns = {pattern(Kind::earlyGanked, Area::survival, 8, 10)};
    EXPECT_TRUE(overviewFacts(o, previous, overviewTextNames).endsWith(QStringLiteral(
        "Focus: Survival. Challenge: a score of 55 or more in three of the next five games.\nPrevious overview's focus: "
        "Survival, from its pattern in 8 of 10 games; now 6 of 10.")));
}

TEST(OverviewText, Schedule) {
    // Both ends are included, so range(91, 100) holds ten ids.
    auto range = [](long long from, long long to) {
        std::vector<long long> out;
        for (long long i = from; i <= to; ++i) out.push_back(i);
        return out;
    };
    // The first overview needs ten games.
    EXPECT_FALSE(overviewDue(std::nullopt, range(1, 9), Date{0}));
    EXPECT_TRUE(overviewDue(std::nullopt, range(1, 10), Date{0}));
    Overview o = overviewOf(range(91, 100));
    // 604800 s is seven days. Nine new games are too few until the full week has passed, and the
    // exact second counts as passed.
    EXPECT_FALSE(overviewDue(o, range(101, 109), Date{1000 + 604799}));
    EXPECT_TRUE(overviewDue(o, range(101, 109), Date{1000 + 604800}));
    // Ten new games are enough at once, with no waiting.
    EXPECT_TRUE(overviewDue(o, range(101, 110), Date{1000}));
    // Four new games are too few after any wait tested here; five are enough for the date to
    // apply, as the nextOverview checks below show.
    EXPECT_FALSE(overviewDue(o, range(101, 104), Date{1e9}));
    EXPECT_FALSE(overviewDue(o, {}, Date{1e9}));
    // Game 90 is not part of the overview but is older than its games, so it is not new and all
    // ten are still needed.
    EXPECT_EQ(nextOverview(o, range(90, 100)), Next(NextGames{10}));
    EXPECT_EQ(nextOverview(o, range(101, 104)), Next(NextGames{6}));
    EXPECT_EQ(nextOverview(o, range(101, 105)), Next(NextDay{Date{1000 + 604800}}));
    EXPECT_EQ(nextOverview(std::nullopt, range(1, 3)), std::nullopt);

    // The match ignores case, but the bare word "login" is not enough.
    EXPECT_TRUE(isLoggedOut(QStringLiteral("Claude Code: please run /login")));
    EXPECT_TRUE(isLoggedOut(QStringLiteral("Not Logged In")));
    EXPECT_FALSE(isLoggedOut(QStringLiteral("login failed")));

    EXPECT_EQ(json::dump(overviewSchema()),
              R"({"additionalProperties":false,"properties":{"focus":{"type":"string"},"lead":{"type":"string"},"lines":{"items":{"type":"string"},"type":"array"}},"required":["focus","lead","lines"],"type":"object"})");
    QString hu = overviewSystemPrompt(Lang::hu);
    // QString::replace changes every occurrence, so the two prompts may differ in the language
    // words and nowhere else.
    hu.replace(languageWords(Lang::hu), languageWords(Lang::en));
    EXPECT_EQ(hu, overviewSystemPrompt(Lang::en));
}

}  // namespace
}  // namespace tovlin::coach
