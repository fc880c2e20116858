// A match's own operations: cancelling its tasks when it is dropped, and forgetting the players
// of the game.
#include "model/match.h"

#include "support/coro_test.h"
#include "support/fake_clock.h"
#include "support/fixtures.h"
#include "support/qt_print.h"

#include <QFile>

#include <gtest/gtest.h>

#include <chrono>

namespace tovlin::model {
namespace {

using namespace std::chrono_literals;

// A task that waits until it is cancelled.
TaskHandle waitingTask(tovlin::test::FakeClock& clock) {
    // The wait is 24 hours on a fake clock that no test here moves on, so only the task's own
    // token can end it. The clock is captured by reference and has to outlive the task.
    return TaskHandle::start(QStringLiteral("waits"), [&clock](TaskContext context) -> QCoro::Task<> {
        const bool slept = co_await sleepFor(24h, context.token(), clock);
        // How the wait ended does not matter to these tests, only that the task gets past it.
        static_cast<void>(slept);
    });
}

// The task inside has nothing to wait for. The token is a new one for each call, so every guide in
// a map shows its own cancellation.
Match::GuideLoad guide() {
    return Match::GuideLoad{SharedTask<opgg::Matchup>::start([]() -> QCoro::Task<opgg::Matchup> {
                                co_return opgg::Matchup{};
                            }),
                            CancelToken()};
}

// A real draft session whose members carry their names.
client::ChampSelectSnapshot namedSession() {
    QFile file(tovlin::test::sharedDataPath(QStringLiteral(
        "captures/lcu-champselect/lcu_champselect_session_custom3110_ban-pick_2026_anonymized.json")));
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used
    // in a function that returns one.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return json::decodeBytes<client::ChampSelectSnapshot>(file.readAll());
}

// Either half of the name counts, on either team, so false means that no member has a gameName or
// a tagLine left.
bool anyNamed(const client::ChampSelectSnapshot& session) {
    for (const auto* team : {&session.myTeam, &session.theirTeam})
        for (const auto& member : *team)
            if (member.gameName || member.tagLine) return true;
    return false;
}

TEST(MatchCancelAll, CancelsTheGuidesWithTheTasksAndClearsNothing) {
    tovlin::test::FakeClock clock;
    Match m;
    m.buildTask.replace(waitingTask(clock));
    for (const char* key : {"103|mid", "238|mid", "86|top"}) m.guides.emplace(QString::fromLatin1(key), guide());
    m.guideFails[QStringLiteral("86|top")] = 2;
    // The current and the earlier choice differ, so clearing one or copying one over the other
    // would be noticed.
    m.choice.set(Match::Choice::of(Match::Choice::Kind::previous));
    m.choiceBefore = Match::Choice::of(Match::Choice::Kind::opgg);

    m.cancelAll();

    EXPECT_TRUE(m.buildTask.task().isCancelled());
    // Cancelled loads stay in the map under their keys: cancelling and forgetting are separate
    // steps, and cancelAll does only the first.
    ASSERT_EQ(m.guides.size(), 3u);
    for (const auto& [key, load] : m.guides) EXPECT_TRUE(load.token.isCancelled()) << key.toStdString();
    EXPECT_EQ(m.guideFails.at(QStringLiteral("86|top")), 2);
    EXPECT_EQ(m.choice.get(), Match::Choice::of(Match::Choice::Kind::previous));
    EXPECT_EQ(m.choiceBefore, Match::Choice::of(Match::Choice::Kind::opgg));
    // Cancelling only asks the task to stop, its coroutine still has to run to the end. It does so
    // here although the clock has not moved.
    EXPECT_TRUE(tovlin::test::runTask(m.buildTask.task().finished())) << "the cancelled wait ends at once";
}

TEST(MatchResetPlayers, ForgetsThePlayersAndTheNamesOfTheSession) {
    const client::ChampSelectSnapshot session = namedSession();
    // Without names in the capture the later check that they are gone would pass even if the reset
    // did nothing.
    ASSERT_TRUE(anyNamed(session)) << "the capture should name its players";

    // Declared before the match, so it is destroyed after it and the waiting tasks never outlive
    // the clock they refer to.
    tovlin::test::FakeClock clock;
    Match m;
    m.session.set(session);
    m.players.set({scouting::PlayerCard{}});
    m.seats = {scouting::players::Seat{}};
    m.known[QStringLiteral("Someone#EUW")] = scouting::players::Known{};
    m.metAsked = {QStringLiteral("Someone#EUW")};
    m.profilesTask.replace(waitingTask(clock));
    m.metTask.replace(waitingTask(clock));
    // The handles are copied first because the reset empties both task slots; through the slots
    // the old tasks could no longer be checked.
    const TaskHandle profiles = m.profilesTask.task();
    const TaskHandle met = m.metTask.task();
    int playerNotices = 0;
    int sessionNotices = 0;
    // Connected after the values are set, so the setup is not counted. The connections are kept in
    // variables because the notices are needed until the end of the test.
    const Connection onPlayers = m.players.onChange([&] { ++playerNotices; });
    const Connection onSession = m.session.onChange([&] { ++sessionNotices; });

    m.resetPlayers();

    EXPECT_TRUE(profiles.isCancelled());
    EXPECT_TRUE(met.isCancelled());
    EXPECT_TRUE(m.profilesTask.task().isEmpty());
    EXPECT_TRUE(m.metTask.task().isEmpty());
    EXPECT_TRUE(m.players->empty());
    EXPECT_TRUE(m.seats.empty());
    EXPECT_TRUE(m.known.empty());
    EXPECT_TRUE(m.metAsked.empty());
    // ASSERT, since the lines below dereference the session: it must still be there, only without
    // names.
    ASSERT_TRUE(m.session.get());
    EXPECT_FALSE(anyNamed(*m.session.get()));
    // Only the names go: the picks and actions stay for the next sync.
    EXPECT_EQ(m.session.get()->actions, session.actions);
    // Equal sizes are required before the loop, which uses one index for both teams.
    ASSERT_EQ(m.session.get()->myTeam.size(), session.myTeam.size());
    for (std::size_t i = 0; i < session.myTeam.size(); ++i)
        EXPECT_EQ(m.session.get()->myTeam[i].championId, session.myTeam[i].championId);
    EXPECT_EQ(playerNotices, 1);
    // Names are taken from several members, but the observers hear of it once, not once per
    // member.
    EXPECT_EQ(sessionNotices, 1);

    // A second reset finds nothing to forget and tells nobody.
    m.resetPlayers();
    EXPECT_EQ(playerNotices, 1);
    EXPECT_EQ(sessionNotices, 1);
    // Both cancelled waits are run to their end here, while the clock still exists.
    EXPECT_TRUE(tovlin::test::runTask(profiles.finished()));
    EXPECT_TRUE(tovlin::test::runTask(met.finished()));
}

TEST(MatchResetPlayers, WithoutASessionLeavesItAbsent) {
    Match m;
    int notices = 0;
    const Connection onSession = m.session.onChange([&] { ++notices; });
    // The reset must not create an empty session in order to clear its names, nor report a change
    // where there was nothing to change.
    m.resetPlayers();
    EXPECT_FALSE(m.session.get().has_value());
    EXPECT_EQ(notices, 0);
}

}  // namespace
}  // namespace tovlin::model
