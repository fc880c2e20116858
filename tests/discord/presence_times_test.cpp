/*
 * Checks the start times and the choices behind a Discord presence. PresenceTimes is fed a moment,
 * a phase, a flag and an optional game time, update after update, and keeps its start times
 * between calls, so the steps of the first test depend on their order. The free functions
 * presenceMode and presenceRank work from their arguments alone.
 */
#include "discord/presence_times.h"

#include <gtest/gtest.h>

namespace tovlin::discord {
namespace {

Date at(double s) { return Date{s}; }

TEST(PresenceTimes, ClientStageAndGameClocks) {
    PresenceTimes t;
    t.update(at(100), QStringLiteral("Lobby"), true, std::nullopt);
    EXPECT_EQ(t.clientSince, at(100));
    EXPECT_EQ(t.startFor(QStringLiteral("Lobby")), at(100));
    t.update(at(150), QStringLiteral("Matchmaking"), true, std::nullopt);
    t.update(at(160), QStringLiteral("ReadyCheck"), true, std::nullopt);  // the same queue stage
    EXPECT_EQ(t.startFor(QStringLiteral("ReadyCheck")), at(150));
    EXPECT_EQ(t.clientSince, at(100));

    t.update(at(1000), QStringLiteral("InProgress"), true, std::nullopt);
    EXPECT_FALSE(t.gameStart);  // no game time seen yet
    t.update(at(1010), QStringLiteral("InProgress"), true, 60.0);
    // The start is the moment less the game time: 1010 - 60 = 950.
    EXPECT_EQ(t.gameStart, at(950));
    // 1020 - 74 gives 946, close enough to 950 that the start does not move.
    t.update(at(1020), QStringLiteral("InProgress"), true, 74.0);  // 4 s off: kept
    EXPECT_EQ(t.gameStart, at(950));
    // 1030 - 60 gives 970, too far from 950 to be jitter.
    t.update(at(1030), QStringLiteral("InProgress"), true, 60.0);  // 20 s off: a new start
    EXPECT_EQ(t.gameStart, at(970));
    // NaN is no usable game time, so the known start stays.
    t.update(at(1040), QStringLiteral("InProgress"), true, std::nan(""));
    EXPECT_EQ(t.gameStart, at(970));
    EXPECT_EQ(t.startFor(QStringLiteral("InProgress")), at(970));
    // The false flag clears both clocks together.
    t.update(at(2000), QStringLiteral("EndOfGame"), false, std::nullopt);
    EXPECT_FALSE(t.gameStart);
    EXPECT_FALSE(t.clientSince);
    EXPECT_FALSE(t.startFor(QStringLiteral("Watching")));
}

TEST(PresenceTimes, ModeAndRank) {
    using client::ChampSelect::ModeKind;
    EXPECT_EQ(presenceMode(std::nullopt, ModeKind::arena), ModeKind::arena);
    EXPECT_EQ(presenceMode(QStringLiteral("CLASSIC"), std::nullopt), std::nullopt);
    PresenceSource::Profile p;
    p.rank = client::Profile::Rank{QStringLiteral("GOLD"), QStringLiteral("I"), 1, 0, 0};
    p.flex = client::Profile::Rank{QStringLiteral("SILVER"), QStringLiteral("II"), 2, 0, 0};
    // Queue 440 picks the flex rank; 420 or no queue picks the other.
    EXPECT_EQ(presenceRank(p, 440)->tier, QStringLiteral("SILVER"));
    EXPECT_EQ(presenceRank(p, 420)->tier, QStringLiteral("GOLD"));
    EXPECT_EQ(presenceRank(p, std::nullopt)->tier, QStringLiteral("GOLD"));
    EXPECT_FALSE(presenceRank(std::nullopt, 440));
}

}  // namespace
}  // namespace tovlin::discord
