#include "league/lane_names.h"

#include <gtest/gtest.h>

#include <numeric>

namespace tovlin::league {
namespace {

TEST(LaneNames, ClientPositionNames) {
    EXPECT_EQ(lcuPositionName(QStringLiteral("mid")), QStringLiteral("MIDDLE"));
    EXPECT_EQ(lcuPositionName(QStringLiteral("adc")), QStringLiteral("BOTTOM"));
    EXPECT_EQ(lcuPositionName(QStringLiteral("support")), QStringLiteral("UTILITY"));
    EXPECT_EQ(lcuPositionName(QStringLiteral("all")), QStringLiteral("NONE"));
    EXPECT_EQ(lcuPositionName(QStringLiteral("TOP")), QStringLiteral("NONE"));
}

TEST(LaneNames, PositionOddsShareNoLane) {
    EXPECT_TRUE(positionOdds({}).empty());
    const auto one = positionOdds({{0, 0, 0, 0, 0}});
    ASSERT_EQ(one.size(), 1u);
    for (const double v : one[0]) EXPECT_NEAR(v, 0.2, 1e-12);
    const auto six = positionOdds(std::vector<LaneRow>(6, LaneRow{1, 0, 0, 0, 0}));
    ASSERT_EQ(six.size(), 6u);
    for (const auto& row : six) EXPECT_EQ(row, LaneRow(5, 0.0));

    const std::vector<LaneRow> rows{{0.9, 0.1, 0, 0, 0}, {0.8, 0.2, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0.7, 0.3}, {0.2, 0.2, 0.2, 0.2, 0.2}};
    const auto odds = positionOdds(rows);
    ASSERT_EQ(odds.size(), 5u);
    for (const auto& row : odds) EXPECT_NEAR(std::accumulate(row.begin(), row.end(), 0.0), 1.0, 1e-9);
    for (std::size_t l = 0; l < 5; ++l) {
        double column = 0;
        for (const auto& row : odds) column += row[l];
        EXPECT_LE(column, 1.0 + 1e-9);
    }
    EXPECT_GT(odds[2][2], 0.9);

    // A row of the wrong length counts as equal odds, never read past its end.
    const auto odd = positionOdds({{1, 0}, {0, 0, 0, 0, 1}});
    ASSERT_EQ(odd.size(), 2u);
    EXPECT_NEAR(std::accumulate(odd[0].begin(), odd[0].end(), 0.0), 1.0, 1e-9);
    EXPECT_GT(odd[1][4], 0.9);
}

TEST(LaneNames, LikeliestForLane) {
    EXPECT_EQ(likeliestForLane({{0.5, 0, 0, 0, 0}, {0.5, 0, 0, 0, 0}}, QStringLiteral("top")), 0u);
    EXPECT_EQ(likeliestForLane({{0.1, 0, 0, 0, 0}, {0.3, 0, 0, 0, 0}}, QStringLiteral("top")), 1u);
    EXPECT_EQ(likeliestForLane({{0.29, 0, 0, 0, 0}}, QStringLiteral("top")), std::nullopt);
    EXPECT_EQ(likeliestForLane({{1, 1, 1, 1, 1}}, QStringLiteral("all")), std::nullopt);
    EXPECT_EQ(likeliestForLane({}, QStringLiteral("top")), std::nullopt);
    EXPECT_EQ(likeliestForLane({{1, 1}, {0, 0, 0, 0, 0.6}}, QStringLiteral("support")), 1u);
}

}  // namespace
}  // namespace tovlin::league
