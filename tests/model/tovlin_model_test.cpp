#include "model_rig.h"

#include "foundation/database.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

TEST(TovlinModelConstruction, StartsIdle) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    EXPECT_EQ(m.phase.get(), QString());
    EXPECT_FALSE(m.clientRunning.get());
    EXPECT_FALSE(m.presence->has_value());
    EXPECT_EQ(m.page.get(), view::Page::live);
    EXPECT_EQ(m.metaLane.get(), QStringLiteral("mid"));
    EXPECT_EQ(m.secondMetaLane.get(), QStringLiteral("support"));
    EXPECT_TRUE(m.nativeParts.get());
    EXPECT_EQ(m.gameData().locale, QStringLiteral("en_US"));
    EXPECT_TRUE(m.gameData().version.isEmpty());
    EXPECT_EQ(m.current().myLane, QStringLiteral("all"));
    EXPECT_EQ(m.current().choice->kind, Match::Choice::Kind::opgg);
    EXPECT_TRUE(m.current().marks->enemyPicksShow);
    EXPECT_EQ(rig.mcp.calls().size(), 0u);
    EXPECT_EQ(rig.client->requests().size(), 0u);
}

}  // namespace
}  // namespace tovlin::model
