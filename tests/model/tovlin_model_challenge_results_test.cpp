// The current challenge's results: the counting games' details read one at a time, no more
// once the challenge is decided, and nothing kept when the challenge changed meanwhile.
#include "model/coach_seam.h"
#include "model/client_connection_seam.h"
#include "model/stored_games_seam.h"
#include "model_rig.h"

#include "records/rating.h"
#include "settings/app_settings.h"
#include "support/coro_test.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace tovlin::model::test {
namespace {

// The same id marks the stored games' owner, the player's line in the fixture detail and the
// challenge's owner, so a challenge made with it counts as current.
const QString account = QStringLiteral("me-puuid");
constexpr auto area = records::Rating::Area::laning;

QByteArray gamePath(std::int64_t id) { return "/lol-match-history/v1/games/" + QByteArray::number(id); }
QByteArray timelinePath(std::int64_t id) { return "/lol-match-history/v1/game-timelines/" + QByteArray::number(id); }

// Five counted games after game 100, newest first; the client gives each one's detail.
TovlinModel& fiveGames(ModelRig& rig) {
    TovlinModel& m = rig.model();
    clientOf(m) = rig.lcuClient();
    StoredGamesSeam::account(m.storedGames()).set(account);
    std::vector<client::RecentGame> rows;
    // Ids run down from 105 to 101, so the rows are newest first and all lie after game 100, the
    // one the challenges below start from.
    for (std::int64_t id = 105; id > 100; --id) {
        client::RecentGame g;
        g.gameId = id;
        g.championId = 103;
        g.queueId = 420;
        g.position = QStringLiteral("mid");
        rows.push_back(g);
        // Every id serves the same two fixtures, so all five games score alike and a result
        // depends on the target alone.
        rig.answer(gamePath(id), tovlin::test::fixture(QStringLiteral("records/game.json")));
        rig.answer(timelinePath(id), tovlin::test::fixture(QStringLiteral("records/timeline.json")));
    }
    StoredGamesSeam::games(m.storedGames()).set(rows);
    return m;
}

// The laning score of the fixture game for the player.
std::int64_t fixtureScore() {
    const auto detail = records::MatchDetail::fromTexts(tovlin::test::fixture(QStringLiteral("records/game.json")),
                                                        tovlin::test::fixture(QStringLiteral("records/timeline.json")),
                                                        account, 103);
    // The found line is dereferenced unchecked below, so the fixture has to hold a line flagged as
    // the player's.
    const auto me = std::find_if(detail->lines.begin(), detail->lines.end(), [](const auto& l) { return l.me; });
    return records::Rating::areaScore(area, *me, *detail).value();
}

int detailReads(const ModelRig& rig) {
    int reads = 0;
    // Counts detail requests only; the timeline requests that go with them are left out.
    for (std::int64_t id = 101; id <= 105; ++id) reads += rig.requestsTo(gamePath(id));
    return reads;
}

TEST(ChallengeResults, ReadingStopsOnceTheChallengeIsDecided) {
    const std::int64_t score = fixtureScore();
    struct Case {
        const char* name;
        std::int64_t target;
        std::vector<bool> results;
    };
    // With equal scores, a target of exactly the score is met by every game and one point more is
    // missed by every game. Three equal results settle the challenge either way, so 101, 102 and
    // 103 are read and the list ends at three entries.
    for (const Case& c : {Case{"on target", score, {true, true, true}}, Case{"missed", score + 1, {false, false, false}}}) {
        SCOPED_TRACE(c.name);
        ModelRig rig;
        TovlinModel& m = fiveGames(rig);
        rig.settings->setChallenge(coach::Challenge{area, c.target, 100, account});
        ASSERT_TRUE(tovlin::test::runTask(m.coach().refreshChallengeResults()));
        EXPECT_EQ(m.coach().challengeResults(), c.results);
        EXPECT_EQ(detailReads(rig), 3);  // the two newest games are never read
        EXPECT_EQ(rig.requestsTo(gamePath(104)) + rig.requestsTo(gamePath(105)), 0);
    }
}

TEST(ChallengeResults, NoChallengeEmptiesAndAChangedOneKeepsNothing) {
    ModelRig rig;
    TovlinModel& m = fiveGames(rig);
    // A leftover result is planted first, so the empty list afterwards shows that the refresh
    // cleared it.
    CoachSeam::challengeResults(m.coach()).set({true});
    ASSERT_TRUE(tovlin::test::runTask(m.coach().refreshChallengeResults()));
    EXPECT_TRUE(m.coach().challengeResults().empty());

    // Stopped while the first detail is read: the refresh changes nothing.
    rig.settings->setChallenge(coach::Challenge{area, 0, 100, account});
    // This planted value has to survive: both a finished refresh and a clearing one would replace
    // it.
    CoachSeam::challengeResults(m.coach()).set({false});
    bool stopped = false;
    QCoro::Task<> refresh = m.coach().refreshChallengeResults();
    // The challenge is removed from inside the wait, as soon as the first detail request is
    // counted. The refresh is then still under way and must notice the change when it resumes; the
    // flag makes the removal happen once.
    ASSERT_TRUE(tovlin::test::spinUntil([&] {
        if (!stopped && detailReads(rig) > 0) {
            rig.settings->setChallenge(std::nullopt);
            stopped = true;
        }
        return stopped;
    }));
    ASSERT_TRUE(tovlin::test::runTask(std::move(refresh)));
    EXPECT_EQ(m.coach().challengeResults(), std::vector<bool>{false});

    // Another account's challenge is not current: nothing to read.
    rig.settings->setChallenge(coach::Challenge{area, 0, 100, QStringLiteral("someone-else")});
    // Details were already requested above, so the check compares with this count and not with
    // zero.
    const int before = detailReads(rig);
    ASSERT_TRUE(tovlin::test::runTask(m.coach().refreshChallengeResults()));
    EXPECT_TRUE(m.coach().challengeResults().empty());
    EXPECT_EQ(detailReads(rig), before);
}

TEST(ChallengeResults, ACancelledRefreshKeepsNothing) {
    ModelRig rig;
    TovlinModel& m = fiveGames(rig);
    rig.settings->setChallenge(coach::Challenge{area, 0, 100, account});
    TaskSlot slot;
    slot.replace(TaskHandle::start(QStringLiteral("refresh"), &m,
                                   [&m](TaskContext context) { return m.coach().refreshChallengeResults(context); }));
    // The handle is taken before the cancel so that the end of the cancelled task can still be
    // awaited.
    const TaskHandle running = slot.task();
    slot.cancel();
    ASSERT_TRUE(tovlin::test::runTask(running.finished()));
    EXPECT_TRUE(m.coach().challengeResults().empty());
    // The cancel comes before the test waits on the event loop, so at most a request already sent
    // may count.
    EXPECT_LE(detailReads(rig), 1);
}

}  // namespace
}  // namespace tovlin::model::test
