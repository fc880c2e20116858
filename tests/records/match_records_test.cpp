// The strict decoding of the match history records.
#include "records/match_records.h"

#include "foundation/json_record.h"

#include <gtest/gtest.h>

namespace tovlin::records {
namespace {

TEST(MatchRecords, DecodingIsStrict) {
    const auto game = history::decodeGame(R"({"participants":[{"participantId":1,"stats":{"a":2.5,"b":true,"c":false,"d":"x","e":null}}]})");
    ASSERT_TRUE(game.has_value());
    EXPECT_EQ(game->participants->front().stats->values,
              (std::map<QString, double>{{QStringLiteral("a"), 2.5}, {QStringLiteral("b"), 1}, {QStringLiteral("c"), 0}}));
    EXPECT_FALSE(history::decodeGame(R"({"participants":[{"teamId":"100"}]})"));
    EXPECT_FALSE(history::decodeGame(R"({"participants":[{"stats":[]}]})"));
    EXPECT_FALSE(history::decodeTimeline(R"({"frames":[{"events":[{"position":{"x":1}}]}]})"));
    const auto timeline = history::decodeTimeline(R"({"frames":[{"events":[{"type":"X"}]},{"events":[]}]})");
    ASSERT_TRUE(timeline.has_value());
    EXPECT_FALSE(timeline->frames->at(1).participantFrames.has_value());
    // A replay's state as the client answers it: an absent progress stays absent, not 0.
    const history::ReplayState downloading{QStringLiteral("downloading"), std::nullopt};
    EXPECT_EQ(json::decodeText<history::ReplayState>(R"({"state":"downloading","gameId":7})"), downloading);
    EXPECT_EQ(json::decodeText<history::ReplayState>(R"({"state":"downloading","downloadProgress":0})"),
              (history::ReplayState{QStringLiteral("downloading"), 0.0}));
    EXPECT_NE(downloading, (history::ReplayState{QStringLiteral("downloading"), 0.0}));
    EXPECT_THROW((void)json::decodeText<history::ReplayState>(R"({"state":1})"), json::DecodeError);
}

}  // namespace
}  // namespace tovlin::records
