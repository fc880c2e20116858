// The strict decoding of the match history records.
#include "records/match_records.h"

#include "foundation/json_record.h"

#include <gtest/gtest.h>

namespace tovlin::records {
namespace {

// Feeds small JSON texts to the game and timeline decoders: one field of the wrong type refuses
// the whole text, while a field left out stays absent.
TEST(MatchRecords, DecodingIsStrict) {
    const auto game = history::decodeGame(R"({"participants":[{"participantId":1,"stats":{"a":2.5,"b":true,"c":false,"d":"x","e":null}}]})");
    ASSERT_TRUE(game.has_value());
    // Stats keep numbers, with true as 1 and false as 0; the text and the null are dropped without
    // refusing the game.
    EXPECT_EQ(game->participants->front().stats->values,
              (std::map<QString, double>{{QStringLiteral("a"), 2.5}, {QStringLiteral("b"), 1}, {QStringLiteral("c"), 0}}));
    EXPECT_FALSE(history::decodeGame(R"({"participants":[{"teamId":"100"}]})"));
    EXPECT_FALSE(history::decodeGame(R"({"participants":[{"stats":[]}]})"));
    // A position needs both coordinates; without y the whole timeline is refused.
    EXPECT_FALSE(history::decodeTimeline(R"({"frames":[{"events":[{"position":{"x":1}}]}]})"));
    const auto timeline = history::decodeTimeline(R"({"frames":[{"events":[{"type":"X"}]},{"events":[]}]})");
    ASSERT_TRUE(timeline.has_value());
    EXPECT_FALSE(timeline->frames->at(1).participantFrames.has_value());
}

}  // namespace
}  // namespace tovlin::records
