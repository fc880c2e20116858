// The match detail of the fixture game and the rules shown best on small cases.
#include "records/match_detail.h"

#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace tovlin::records {
namespace {

using DK = MatchDetail::DeathKind;

// Runs the match analysis on a fixture game and on small inputs built by hand. The fixture tests
// read one game text and one timeline text for a player named by puuid and champion, then check
// the lines, gold curve, spots and objectives drawn from them. The rule tests call the static
// helpers directly, on numbers small enough to follow. A parse that fails here is recorded and
// gives an empty detail, so the callers' own ASSERTs stop them.
MatchDetail fixtureDetail() {
    auto detail = MatchDetail::fromTexts(test::fixture(QStringLiteral("records/game.json")),
                                         test::fixture(QStringLiteral("records/timeline.json")),
                                         QStringLiteral("me-puuid"), 103);
    EXPECT_TRUE(detail.has_value());
    return detail.value_or(MatchDetail{});
}

TEST(MatchDetailFixture, LinesAndMinuteMarks) {
    const MatchDetail d = fixtureDetail();
    ASSERT_EQ(d.lines.size(), 10u);
    EXPECT_EQ(d.map, 11);
    EXPECT_EQ(d.duration, 1920);
    const MatchDetail::Line* me = d.myLine();
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->id, 3);
    EXPECT_EQ(me->name, QStringLiteral("MidMe"));
    EXPECT_EQ(me->position, QStringLiteral("mid"));
    EXPECT_EQ(me->cs, 222);
    EXPECT_EQ(me->items, (std::vector<int>{3073, 3047, 1001, 3340}));
    EXPECT_TRUE(me->win);
    EXPECT_EQ(me->cs10, 70);  // the first frame of minute 10, the half minion dropped
    EXPECT_EQ(me->cs15, 105);
    EXPECT_EQ(me->gold15, 6500);
    EXPECT_FALSE(me->stats.contains(QStringLiteral("playerScoreLabel")));
    EXPECT_EQ(d.lines[3].position, QStringLiteral("adc"));
    EXPECT_EQ(d.lines[4].position, QStringLiteral("support"));
    EXPECT_FALSE(d.lines[9].win);
    // The opponent is kept as a participant id, not as an index into lines; WhoThePlayerIs sees
    // the same pair from the other side, player 8 with opponent 3.
    EXPECT_EQ(d.opponent, 8);
}

TEST(MatchDetailFixture, GoldDuelsSpotsObjectivesAndLaneKills) {
    const MatchDetail d = fixtureDetail();
    ASSERT_EQ(d.gold.size(), 34u);
    // Two frames fall into minute 10, and both stay in the curve as points of their own.
    EXPECT_EQ(d.gold[10], (MatchDetail::Gold{10, -1750}));
    EXPECT_EQ(d.gold[11], (MatchDetail::Gold{10, -1750}));
    // A steady loss of 175 a minute gives -1750 at minute 10 and 1.5 * -175 = -262.5 here.
    EXPECT_EQ(MatchDetail::goldDiff(d, 1.5), -262.5);
    EXPECT_EQ(d.duels, (std::vector<MatchDetail::Duel>{{10, 0, -350, -50}, {15, 0, -525, -75}}));
    EXPECT_EQ(d.laneKills, (std::vector<std::int64_t>{3, 1}));

    ASSERT_EQ(d.deaths.size(), 3u);
    EXPECT_DOUBLE_EQ(d.deaths[0].x, 0.5);
    // y is one minus the share of 15100, 1 - 0.4715 = 0.5285, so it runs against the game's own
    // axis.
    EXPECT_DOUBLE_EQ(d.deaths[0].y, 1 - 7120.0 / 15100);
    EXPECT_EQ(d.deaths[0].time, 300);
    EXPECT_EQ(d.deaths[0].by, 8);
    EXPECT_EQ(d.deaths[0].kind, DK::ganked);
    EXPECT_EQ(d.deaths[1].assists, 2);
    EXPECT_EQ(d.deaths[1].kind, DK::collapse);
    EXPECT_EQ(d.deaths[2].kind, DK::solo);
    // 3 is the player's own id, and a kill has no death kind, so the last value stays absent.
    EXPECT_EQ(d.kills, (std::vector<MatchDetail::Spot>{{0, 0, 400, 3, 0, std::nullopt}}));

    using O = MatchDetail::Objective;
    EXPECT_EQ(d.objectives, (std::vector<O>{{600, QStringLiteral("FIRE_DRAGON"), 100, true},
                                            {700, QStringLiteral("TOWER_BUILDING"), 200, false},
                                            {800, QStringLiteral("RIFTHERALD"), 200, false},
                                            {1000, QStringLiteral("INHIBITOR_BUILDING"), 100, false},
                                            {1200, QStringLiteral("WATER_DRAGON"), 100, false},
                                            {1600, QStringLiteral("BARON_NASHOR"), 200, false}}));
}

TEST(MatchDetailFixture, WhoThePlayerIs) {
    const QByteArray game = test::fixture(QStringLiteral("records/game.json"));
    // No puuid: the first line of the champion.
    const auto byChampion = MatchDetail::fromTexts(game, std::nullopt, QString(), 238);
    ASSERT_TRUE(byChampion && byChampion->myLine());
    EXPECT_EQ(byChampion->myLine()->id, 8);
    EXPECT_TRUE(byChampion->gold.empty());
    // Finding the opponent needs the game text alone, so it works without a timeline.
    EXPECT_EQ(byChampion->opponent, 3);
    // A puuid nobody has: lines only, even though a line plays the champion.
    const auto nobody = MatchDetail::fromTexts(game, test::fixture(QStringLiteral("records/timeline.json")),
                                               QStringLiteral("someone-else"), 103);
    ASSERT_TRUE(nobody.has_value());
    EXPECT_EQ(nobody->myLine(), nullptr);
    EXPECT_TRUE(nobody->gold.empty() && nobody->deaths.empty() && !nobody->opponent);
    // The minute marks are filled even when no line is the player's.
    EXPECT_EQ(nobody->lines[2].cs10, 70);
    // A broken timeline counts as none.
    EXPECT_TRUE(MatchDetail::fromTexts(game, QByteArray("{"), QStringLiteral("me-puuid"), 103)->gold.empty());
    // This participant has neither championId nor stats, and the whole result is absent, unlike
    // the unknown puuid, which still gave lines.
    EXPECT_FALSE(MatchDetail::fromTexts(R"({"participants":[{"participantId":1}]})", std::nullopt, {}, 1));
}

TEST(MatchDetailRules, OutsideNumbersNeverBreakTheAnalysis) {
    const auto d = MatchDetail::fromTexts(
        R"({"participants":[{"participantId":1,"championId":5,"stats":{"kills":1e300,"deaths":-1e300,"item0":1e20,"goldEarned":12.9}}]})",
        std::nullopt, {}, 5);
    ASSERT_TRUE(d && d->myLine());
    // A number no 64-bit integer can hold turns into 0, not into the nearest limit; casting such a
    // double directly would be undefined.
    EXPECT_EQ(d->myLine()->kills, 0);
    EXPECT_EQ(d->myLine()->deaths, 0);
    EXPECT_TRUE(d->myLine()->items.empty());
    // The fraction is cut, not rounded.
    EXPECT_EQ(d->myLine()->gold, 12);
    EXPECT_EQ(d->myLine()->position, QStringLiteral("all"));
}

TEST(MatchDetailRules, GoldDifferenceBetweenPoints) {
    MatchDetail d;
    EXPECT_EQ(MatchDetail::goldDiff(d, 3), 0);
    d.gold = {{0, 50}, {1, 100}, {2, 300}};
    EXPECT_EQ(MatchDetail::goldDiff(d, 0.5), 75);
    EXPECT_EQ(MatchDetail::goldDiff(d, 1.5), 200);
    // Outside the points the end value holds; carrying the slopes on would give 0 at -1 and 900 at
    // 5.
    EXPECT_EQ(MatchDetail::goldDiff(d, -1), 50);
    EXPECT_EQ(MatchDetail::goldDiff(d, 5), 300);
}

TEST(MatchDetailRules, DeathKindsOfALanePlayer) {
    using Event = history::Timeline::Frame::Event;
    std::vector<MatchDetail::Line> lines(4);
    const char* positions[] = {"adc", "support", "mid", "adc"};
    for (int i = 0; i < 4; ++i) {
        lines[i].id = i + 1;
        lines[i].team = i == 0 ? 100 : 200;
        lines[i].position = QString::fromLatin1(positions[i]);
    }
    Event death;
    death.killerId = 4;
    death.victimId = 1;
    death.timestamp = 839999;
    death.position = Event::Position{100, 100};
    death.assistingParticipantIds = std::vector<std::int64_t>{2};
    EXPECT_EQ(MatchDetail::deathKind(death, lines[0], lines, {}), std::nullopt);  // the bottom pair is one lane
    death.assistingParticipantIds = std::vector<std::int64_t>{3};
    // One helper from mid, a millisecond before the 14 minute bound (840000), still makes it a
    // gank.
    EXPECT_EQ(MatchDetail::deathKind(death, lines[0], lines, {}), DK::ganked);
    death.timestamp = 840000;
    // The bound itself is already outside, and with a helper present the death is not solo either.
    EXPECT_EQ(MatchDetail::deathKind(death, lines[0], lines, {}), std::nullopt);
    // No line has the id 42, so this helper does not count and the death is solo, even past the
    // bound.
    death.assistingParticipantIds = std::vector<std::int64_t>{42};
    EXPECT_EQ(MatchDetail::deathKind(death, lines[0], lines, {}), DK::solo);
    // Killer and victim are now the same id, which gives no kind.
    death.killerId = 1;
    EXPECT_EQ(MatchDetail::deathKind(death, lines[0], lines, {}), std::nullopt);
}

TEST(MatchDetailRules, MedianOfNothingIsAbsent) {
    EXPECT_FALSE(median({}).has_value());
    EXPECT_EQ(median({5, 1, 3, 2, 4}), 3);
    // An even count takes the mean of the middle two, (3 + 4) / 2; the outlier 100 does not move
    // it.
    EXPECT_EQ(median({1, 2, 3, 4, 100, 6}), 3.5);
}

}  // namespace
}  // namespace tovlin::records
