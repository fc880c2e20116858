// The team comparison on its own, over the shared services bundle and a read interface of plain
// fields: a run writes only into the match it began for, whichever wait the match is replaced
// in, and asks for no second run then.
#include "model/team_comparison_alone.h"

#include "client/champ_select_snapshot.h"
#include "support/coro_test.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::model::test {
namespace {

// Five champions a side that the static data does not know.
client::ChampSelectSnapshot unknownSides() {
    client::ChampSelectSnapshot session;
    session.localPlayerCellId = 0;
    for (std::int64_t cell = 0; cell < 10; ++cell) {
        client::ChampSelectSnapshot::Member member;
        member.cellId = cell;
        member.championId = 9000 + cell;
        (cell < 5 ? session.myTeam : session.theirTeam).push_back(member);
    }
    return session;
}

TEST(TeamComparisonAlone, WritesOnlyIntoTheMatchItBeganFor) {
    using Wait = TeamComparisonStandIn::Wait;
    struct Case {
        const char* what;
        const char* queue;
        Wait replaced;
    };
    const Case cases[] = {
        {"kept: the make-up is written", "aram", Wait::none},
        {"replaced while the static data loads", "aram", Wait::gameData},
        {"replaced while the lane meta is read, before the lane opponent", "ranked", Wait::laneMeta},
        {"replaced while the client's champion data is read", "aram", Wait::clientChampions},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TeamComparisonAlone a;
        const std::shared_ptr<Match> begun = a.reads.current;
        begun->session.set(unknownSides());
        begun->queueMode.set(QString::fromLatin1(c.queue));
        begun->lastSides = Match::SidesKey{};
        a.reads.replaceAfter = c.replaced;
        TaskHandle run = TaskHandle::start(QString(), &a.feature, [&a, begun](TaskContext context) {
            return a.feature.compareTeams(begun, std::move(context));
        });
        if (c.replaced == Wait::none) {
            ASSERT_TRUE(tovlin::test::spinUntil([&] { return begun->theirProfile.get().has_value(); }));
            EXPECT_EQ(begun->theirProfile.get()->count, 5);
            EXPECT_EQ(begun->ourProfile.get()->count, 5) << "the player's seat shows his champion too";
            EXPECT_FALSE(begun->teamHints->empty());
            // Without lane meta the run is incomplete and waits to ask again.
            EXPECT_FALSE(run.isFinished());
            run.cancel();
            continue;
        }
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return run.isFinished(); }));
        ASSERT_NE(a.reads.current, begun);
        for (const Match* m : {begun.get(), a.reads.current.get()}) {
            EXPECT_TRUE(m->teamHints->empty());
            EXPECT_EQ(m->ourProfile.get(), std::nullopt);
            EXPECT_EQ(m->theirProfile.get(), std::nullopt);
            EXPECT_EQ(m->counterTarget.get(), std::nullopt);
            EXPECT_EQ(m->ourScaling.get(), std::nullopt);
        }
        EXPECT_EQ(a.reads.againstRules, 0);
        EXPECT_TRUE(begun->lastSides.has_value());
    }
}

}  // namespace
}  // namespace tovlin::model::test
