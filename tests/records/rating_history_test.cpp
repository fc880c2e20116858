// Rating progress over a history of 20 games made from the fixture game, the player's farm
// changed from game to game.
#include "records/rating.h"

#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace tovlin::records {
namespace {

using Rating::Area;

TEST(RatingHistory, FarmingSeriesAndMedianOverTwentyGames) {
    const MatchDetail base = MatchDetail::fromTexts(test::fixture(QStringLiteral("records/game.json")),
                                                    test::fixture(QStringLiteral("records/timeline.json")),
                                                    QStringLiteral("me-puuid"), 103)
                                 .value();
    std::vector<MatchDetail> details;  // newest first: the player's CS 10, 30, 50, ... 390
    for (int j = 0; j < 20; ++j) {
        MatchDetail d = base;
        for (auto& line : d.lines) {
            if (line.me) line.cs = 10 + 20 * j;
        }
        details.push_back(d);
    }
    // Others' CS: 30, 35, 175, 184, 190, 198, 206, 236, 240 (9 players).
    const std::vector<std::int64_t> newestFirst = {0, 6, 22, 22, 22, 22, 22, 22, 22, 50,
                                                   78, 78, 100, 100, 100, 100, 100, 100, 100, 100};
    const auto progress = Rating::recentProgress(details, false);
    const auto& farming = progress.scores.at(Area::farming);
    ASSERT_EQ(farming.size(), 20u);
    for (std::size_t i = 0; i < 20; ++i) EXPECT_EQ(farming[i], newestFirst[19 - i]) << i;
    EXPECT_EQ(Rating::areaMedian(Area::farming, progress.scores), 64);
    // Laning and vision are weak in every game: a focus in all twenty.
    EXPECT_EQ(progress.focus, (std::vector<Rating::Progress::Focus>{{Area::laning, 20}, {Area::vision, 20}}));

    // The newest game's card against the 19 older ones.
    const std::vector<MatchDetail> earlier(details.begin() + 1, details.end());
    const auto card = Rating::gameCard(details.front(), earlier, false);
    ASSERT_TRUE(card.has_value());
    EXPECT_EQ(card->games, 19);
    EXPECT_EQ(card->rows[1], (Rating::Row{Area::farming, 0, 78}));
}

}  // namespace
}  // namespace tovlin::records
