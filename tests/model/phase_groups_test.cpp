/*
 * Runs each phase text through six group predicates and compares the answers with a table. The
 * groups overlap, so a phase can belong to several of them or to none, and a change to one
 * predicate should be checked against its whole column.
 */
#include "model/phase_groups.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

TEST(PhaseGroups, GroupsAreExactTexts) {
    struct Case {
        const char* phase;
        bool lobby, end, ballot, game, replay, busy;
    };
    // Lowercase "lobby" is in no group, so the comparison minds the case. Being an end phase
    // doesn't imply the rest: WaitingForStats has no ballot, and PreEndOfGame has one but no
    // replay. The busy rows are ChampSelect and the three game phases.
    const Case cases[] = {
        {"Lobby", true, false, false, false, true, false},
        {"Matchmaking", true, false, false, false, false, false},
        {"ReadyCheck", true, false, false, false, false, false},
        {"ChampSelect", false, false, false, false, false, true},
        {"GameStart", false, false, false, true, false, true},
        {"InProgress", false, false, false, true, false, true},
        {"Reconnect", false, false, false, true, false, true},
        {"PreEndOfGame", false, true, true, false, false, false},
        {"WaitingForStats", false, true, false, false, false, false},
        {"EndOfGame", false, true, true, false, true, false},
        {"None", false, false, false, false, true, false},
        {"lobby", false, false, false, false, false, false},
        {"", false, false, false, false, true, false},  // no phase read yet
    };
    for (const Case& c : cases) {
        const QString phase = QString::fromLatin1(c.phase);
        EXPECT_EQ(phases::isLobbyPhase(phase), c.lobby) << c.phase;
        EXPECT_EQ(phases::isEndPhase(phase), c.end) << c.phase;
        EXPECT_EQ(phases::isBallotPhase(phase), c.ballot) << c.phase;
        EXPECT_EQ(phases::isGamePhase(phase), c.game) << c.phase;
        EXPECT_EQ(phases::isReplayPhase(phase), c.replay) << c.phase;
        EXPECT_EQ(phases::isBusyPhase(phase), c.busy) << c.phase;
    }
}

}  // namespace
}  // namespace tovlin::model
