// Rating: the fixture game's area scores, facts and focus, medians over earlier games, and
// the score rules on small games.
#include "records/rating.h"

#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace tovlin::records {
namespace {

using Rating::Area;
using Fact = Review::Fact;

MatchDetail ratingFixtureDetail() {
    // The players file and the timeline are both parsed anew on each call, so a test may change
    // its copy without touching another's.
    return MatchDetail::fromTexts(test::fixture(QStringLiteral("records/game.json")),
                                  test::fixture(QStringLiteral("records/timeline.json")), QStringLiteral("me-puuid"), 103)
        .value();
}

// The cast is legal because d itself is a non-const object. Writing through the pointer changes d
// in place, so d has to outlive it.
MatchDetail::Line* mine(MatchDetail& d) { return const_cast<MatchDetail::Line*>(d.myLine()); }

TEST(RatingFixture, ScoresFactsAndFocusOfTheGame) {
    // With nine other players a score is a share of ninths, rounded: 2/9 gives 22, 4/9 gives 44,
    // 5/9 gives 56, 7/9 gives 78 and 8/9 gives 89.
    const MatchDetail d = ratingFixtureDetail();
    const auto card = Rating::gameCard(d, {}, false);
    ASSERT_TRUE(card.has_value());
    EXPECT_EQ(card->rows, (std::vector<Rating::Row>{{Area::laning, 22, {}},
                                                    {Area::farming, 78, {}},
                                                    {Area::fighting, 56, {}},
                                                    {Area::damage, 89, {}},
                                                    {Area::survival, 33, {}},
                                                    {Area::vision, 44, {}},
                                                    {Area::objectives, 33, {}}}));
    // No earlier games were passed, so the count is 0 and the median in each row above stays
    // empty.
    EXPECT_EQ(card->games, 0);
    ASSERT_EQ(card->facts.size(), 2u);
    EXPECT_EQ(card->facts[0].kind, Fact::Kind::lane);
    EXPECT_EQ(card->facts[0].gold, -525);
    EXPECT_EQ(card->facts[0].cs, 0);
    EXPECT_EQ(card->facts[0].kills, (std::vector<std::int64_t>{3, 1}));
    EXPECT_EQ(card->facts[1].kind, Fact::Kind::vision);
    EXPECT_EQ(card->facts[1].vision, (Review::Vision{0, 0.75}));
    EXPECT_FALSE(card->facts[1].median.has_value());
    // 26.0 / 32 is 0.8125, and like 0.75 it is exact in binary, so plain equality works here.
    EXPECT_EQ(card->facts[1].opponentVision, (Review::Vision{3, 26.0 / 32}));
    // A low score alone does not make a focus: survival and objectives score 33, below vision's
    // 44, yet are left out. The two areas listed are those that have a fact above.
    EXPECT_EQ(card->focus, (std::vector<Area>{Area::laning, Area::vision}));

    // In ARAM laning and vision are no focus and farming leaves the focus too.
    EXPECT_TRUE(Rating::gameCard(d, {}, true)->focus.empty());
}

// The earlier games are copies of the fixture: every median is the fixture's own score.
TEST(RatingFixture, MediansAndThresholdsFromEarlierGames) {
    // The untouched copy is kept because d is edited below, while the earlier games and the last
    // two checks need the original numbers.
    const MatchDetail same = ratingFixtureDetail();
    std::vector<MatchDetail> earlier(12, same);
    MatchDetail d = same;
    mine(d)->deaths = 9;
    // This changes CS at ten minutes but not the game's total CS, so farming still scores 78 below
    // while the early CS fact appears.
    mine(d)->cs10 = 60;
    const auto card = Rating::gameCard(d, earlier, false);
    ASSERT_TRUE(card.has_value());
    EXPECT_EQ(card->games, 12);
    EXPECT_EQ(card->rows[1], (Rating::Row{Area::farming, 78, 78}));
    // Row 4 is survival. Its median comes from the unchanged copies, so the nine deaths set in d
    // do not move it.
    EXPECT_EQ(card->rows[4].median, 33);
    ASSERT_GE(card->facts.size(), 3u);
    // CS at 10:00 below the low quartile (70) of the earlier games.
    EXPECT_EQ(card->facts[0].kind, Fact::Kind::cs);
    EXPECT_EQ(card->facts[0].minute, 10);
    EXPECT_EQ(card->facts[0].mine, 60);
    // All twelve earlier values are 70, so the quartile and the median are both 70, and 60 falls
    // below them.
    EXPECT_EQ(card->facts[0].median, 70);
    EXPECT_EQ(card->facts[0].opponentCs, 70);
    // The fact is searched for by kind since its place in the list is not part of the rule. The
    // assertion below must come before the iterator is dereferenced.
    const auto deaths = std::find_if(card->facts.begin(), card->facts.end(),
                                     [](const Fact& f) { return f.kind == Fact::Kind::deaths; });
    ASSERT_NE(deaths, card->facts.end());
    EXPECT_EQ(deaths->mine, 9);
    EXPECT_EQ(deaths->median, 4);

    // Four earlier games give no medians; five do.
    EXPECT_FALSE(Rating::gameCard(d, std::vector<MatchDetail>(4, same), false)->rows[0].median.has_value());
    EXPECT_EQ(Rating::gameCard(d, std::vector<MatchDetail>(5, same), false)->rows[0].median, 22);
}

// Fields not set here keep their defaults, so a test sets just the numbers its rule reads. The
// shared position puts the lines in one role.
MatchDetail::Line ratingLine(int id, int team, std::int64_t kills, std::int64_t assists) {
    MatchDetail::Line l;
    l.id = id;
    l.team = team;
    l.kills = kills;
    l.assists = assists;
    l.position = QStringLiteral("mid");
    return l;
}

TEST(RatingRules, ScoresCountTiesAsHalf) {
    MatchDetail d;
    d.lines = {ratingLine(1, 100, 2, 3), ratingLine(2, 100, 8, 0), ratingLine(3, 200, 1, 1)};
    // Kills and assists over the kills of the own team: (2 + 3) / (2 + 8) = 0.5. The kill of team
    // 200 does not count.
    EXPECT_EQ(Rating::measure(Area::fighting, d.lines[0], d), 0.5);
    MatchDetail alone;
    alone.lines = {ratingLine(3, 200, 0, 1)};
    // A team without kills would mean a division by zero, so there is no value, even with an
    // assist.
    EXPECT_FALSE(Rating::measure(Area::fighting, alone.lines[0], alone));
    // Others at 0.4, 0.5, 0.5, 0.6 against 0.5: (1 + 2 * 0.5) of 4.
    d.lines.clear();
    d.lines.push_back(ratingLine(1, 100, 5, 0));
    for (int i = 0; i < 4; ++i) d.lines.push_back(ratingLine(2 + i, 100, 0, 0));
    d.lines[0].cs = 50;
    const int cs[] = {40, 50, 50, 60};
    for (int i = 0; i < 4; ++i) d.lines[1 + i].cs = cs[i];
    // The duration is one for the whole game, so the CS alone decides the order: one player below,
    // two level, one above, which makes 2 of 4, or 50.
    d.duration = 600;
    EXPECT_EQ(Rating::areaScore(Area::farming, d.lines[0], d), 50);
    // An area that cannot be measured gives no score, which is different from a score of 0.
    EXPECT_FALSE(Rating::areaScore(Area::objectives, d.lines[0], d));
    // 12.5 rounds away from zero.
    MatchDetail eight;
    for (int i = 0; i < 9; ++i) eight.lines.push_back(ratingLine(i + 1, 100, 0, 0));
    eight.lines[0].vision = 10;
    eight.lines[1].vision = 5;
    // One of the eight others is below 10 and seven are above: 1/8 is 12.5 %. Rounding halves to
    // even would give 12 and fail.
    for (int i = 2; i < 9; ++i) eight.lines[i].vision = 20;
    EXPECT_EQ(Rating::areaScore(Area::vision, eight.lines[0], eight), 13);
}

TEST(RatingRules, ProgressKeepsAreasInFocusInHalfTheGames) {
    const MatchDetail base = ratingFixtureDetail();
    MatchDetail noFocus = base;
    mine(noFocus)->gold15 = 9000;          // far ahead in lane: no lane fact
    mine(noFocus)->stats[QStringLiteral("visionWardsBoughtInGame")] = 3;
    // The game without a focus sits in the middle, so the flags below also show that the order of
    // the games is kept.
    const std::vector<MatchDetail> details = {base, noFocus, base};  // newest first
    const auto progress = Rating::recentProgress(details, false);
    ASSERT_EQ(progress.scores.at(Area::laning).size(), 3u);
    EXPECT_EQ(progress.focused.at(Area::laning), (std::vector<bool>{true, false, true}));
    // Two of three games is at least half, so both areas stay, each with its number of games.
    EXPECT_EQ(progress.focus, (std::vector<Rating::Progress::Focus>{{Area::laning, 2}, {Area::vision, 2}}));
    // Three scores are too few for a median, as with the four earlier games of a card.
    EXPECT_EQ(Rating::areaMedian(Area::farming, progress.scores), std::nullopt);
    const auto empty = Rating::recentProgress({}, false);
    EXPECT_TRUE(empty.focus.empty());
    // at() throws on a missing key, so this also demands that the area has an entry, with an empty
    // list, when there are no games.
    EXPECT_TRUE(empty.scores.at(Area::damage).empty());
}

}  // namespace
}  // namespace tovlin::records
