// The client's replay state as it answers it.
#include "client/replay_state.h"

#include <gtest/gtest.h>

namespace tovlin::client {
namespace {

TEST(ReplayState, AnAbsentProgressStaysAbsentAndDecodingIsStrict) {
    const ReplayState downloading{QStringLiteral("downloading"), std::nullopt};
    EXPECT_EQ(json::decodeText<ReplayState>(R"({"state":"downloading","gameId":7})"), downloading);
    EXPECT_EQ(json::decodeText<ReplayState>(R"({"state":"downloading","downloadProgress":0})"),
              (ReplayState{QStringLiteral("downloading"), 0.0}));
    EXPECT_NE(downloading, (ReplayState{QStringLiteral("downloading"), 0.0}));
    EXPECT_THROW((void)json::decodeText<ReplayState>(R"({"state":1})"), json::DecodeError);
}

}  // namespace
}  // namespace tovlin::client
