// The model's store writes while another program holds the write lock of the store file: the
// event loop keeps turning, the write lands once the lock is gone, writes keep their order, a
// write that never takes is marked as not saved, an erase drops what was still queued, and the
// model's end writes it.
#include "model/champ_select_seam.h"
#include "model/coach_seam.h"
#include "model/gameflow_seam.h"
#include "model/stored_games_seam.h"
#include "model_rig.h"

#include "foundation/sqlite_handle.h"
#include "support/coro_test.h"
#include "support/fixtures.h"
#include "support/log_capture.h"

#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>

namespace tovlin::model::test {
namespace {

using namespace std::chrono_literals;

const QString account = QStringLiteral("puuid-1");
// Logged once per try that gave up on the lock, so counting this text counts the failed tries.
const std::string locked = "database: database is locked";

// A second connection on the rig's store file holding its write lock.
class WriteLock {
public:
    explicit WriteLock(ModelRig& rig) {
        const QString file = rig.dir.file(QStringLiteral("support/tovlin.sqlite"));
        // SQLite creates a file that is missing, so without this check a wrong path would lock a
        // new, empty database and the tests would run with no lock in their way.
        EXPECT_TRUE(QFile::exists(file));
        sqlite3* raw = nullptr;
        EXPECT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &raw), SQLITE_OK);
        // The handle takes over the connection before anything else is done with it, so it has an
        // owner even if the next statement fails.
        m_handle = db::ConnectionHandle(raw);
        // IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
        // write. Reads still get through, which lets the tests look into the store while it is
        // locked.
        EXPECT_EQ(sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // Nothing was written on this connection, so the rollback only gives up the lock. A second
    // call finds an empty handle and skips the statement.
    void release() {
        if (m_handle) {
            EXPECT_EQ(sqlite3_exec(m_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        m_handle = db::ConnectionHandle();
    }

private:
    db::ConnectionHandle m_handle;
};

// Counts the turns of the event loop while it lives.
class LoopTurns {
public:
    LoopTurns() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { ++m_turns; });
        // A timer with interval zero fires whenever the loop has dealt with its waiting events, so
        // the count stands still exactly while something blocks the loop.
        m_timer.start(0);
    }
    [[nodiscard]] int turns() const { return m_turns; }

private:
    QTimer m_timer;
    int m_turns = 0;
};

// Spins until `done`, moving the rig's clocks on whenever a wait of the model is pending, so a
// retry after a failed try comes at once.
bool settle(ModelRig& rig, const std::function<bool()>& done) {
    // `done` is asked before the clock is touched, so time does not move on past the state the
    // test waits for. The wide limit leaves room for the store's own wait on the lock, which the
    // rig's clock does not shorten.
    return tovlin::test::spinUntil(
        [&] {
            if (done()) return true;
            if (rig.clock.nextDue()) rig.advance(1s);
            return false;
        },
        60s);
}

// Ends without suspending, so the review case has no wait of its own besides that of the store
// write.
QCoro::Task<coach::Analysis> answered() {
    coach::Analysis a;
    a.review.verdict = QStringLiteral("A steady game.");
    co_return a;
}

// Sets the profile and the stored account to the same id, so code that reads either of them files
// its rows under the account the tests look up.
void setAccount(TovlinModel& m) {
    client::Profile profile;
    profile.puuid = account;
    test::profileOf(m).set(profile);
    StoredGamesSeam::account(m.storedGames()).set(account);
}

// Has a goal but no challenge, which is the state startGoalChallenge works on; a challenge found
// later must therefore come from that call. The fixed time keeps the overview the same on each
// run.
coach::Overview overviewWithGoal() {
    coach::Overview overview;
    overview.made = Date::fromUnix(1'750'000'000);
    overview.account = account;
    overview.position = QStringLiteral("jungle");
    overview.goal = coach::Goal{records::Rating::Area::laning, 61};
    return overview;
}

// A file that cannot be opened gives empty bytes and no failure of its own.
QByteArray fixtureBytes(const char* relative) {
    QFile file(tovlin::test::fixturePath(QString::fromUtf8(relative)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

records::store::Ongoing ongoingRow(std::int64_t gameId) {
    records::store::Ongoing row;
    row.gameId = gameId;
    row.championId = 103;
    row.position = QStringLiteral("mid");
    row.choice = QStringLiteral("own");
    return row;
}

TEST(StoreWritesLocked, EachWriteLetsTheLoopTurnAndLandsOnceTheLockIsGone) {
    struct Case {
        const char* name;
        std::function<void(ModelRig&, TovlinModel&)> prepare;  // before the lock
        std::function<void(ModelRig&, TovlinModel&)> write;
        // Asked repeatedly while the loop spins, so it may only look at the state and must not
        // change it.
        std::function<bool(ModelRig&, TovlinModel&)> landed;
    };
    // Keeps the read alive after `write` has returned, as the download is still under way then.
    // The other cases leave it empty.
    std::optional<QCoro::Task<StoredGames::DetailTexts>> detailRead;
    const Case cases[] = {
        {"the ongoing row's clear at the game's end",
         [](ModelRig& rig, TovlinModel&) { ASSERT_TRUE(rig.store->saveOngoing(ongoingRow(77))); },
         [](ModelRig&, TovlinModel& m) { m.phaseChanged(QStringLiteral("EndOfGame")); },
         [](ModelRig& rig, TovlinModel&) { return !rig.store->ongoing(77).has_value(); }},
        {"the ongoing row's clear when the client goes",
         [](ModelRig& rig, TovlinModel&) { ASSERT_TRUE(rig.store->saveOngoing(ongoingRow(77))); },
         [](ModelRig&, TovlinModel& m) { m.forgetClientSession(); },
         [](ModelRig& rig, TovlinModel&) { return !rig.store->ongoing(77).has_value(); }},
        {"an LP record",
         [](ModelRig&, TovlinModel& m) { setAccount(m); },
         [](ModelRig&, TovlinModel& m) {
             const client::Profile::Rank before{QStringLiteral("GOLD"), QStringLiteral("II"), 40, 10, 10};
             m.storedGames().keepLP(GameEnd{55, 420, before}, before);
         },
         [](ModelRig& rig, TovlinModel& m) {
             return rig.store->lpHistory(account).size() == 1 && m.storedGames().lpKept() == 1;
         }},
        {"a coach review",
         [](ModelRig&, TovlinModel&) {},
         [](ModelRig&, TovlinModel& m) { (void)m.coach().startGameReview(7, coach::Facts{}, [] { return answered(); }); },
         [](ModelRig& rig, TovlinModel&) { return rig.store->review<coach::Analysis>(7).has_value(); }},
        {"an overview's challenge",
         [](ModelRig&, TovlinModel& m) {
             setAccount(m);
             // Put into the model's memory alone, not into the store, so the single row found
             // later can only be the one written with its challenge.
             CoachSeam::overviews(m.coach()).set({overviewWithGoal()});
         },
         [](ModelRig&, TovlinModel& m) { m.coach().startGoalChallenge(); },
         [](ModelRig& rig, TovlinModel&) {
             const auto kept = rig.store->overviews<coach::Overview>(account, QStringLiteral("jungle"));
             return kept.size() == 1 && kept.front().challenge.has_value();
         }},
        {"a downloaded game detail",
         [](ModelRig& rig, TovlinModel&) {
             rig.answer("/lol-match-history/v1/games/42", fixtureBytes("records/game.json"));
             rig.answer("/lol-match-history/v1/game-timelines/42", fixtureBytes("records/timeline.json"));
         },
         [&detailRead](ModelRig& rig, TovlinModel& m) {
             detailRead.emplace(m.storedGames().readGameDetail(42, rig.lcuClient()));
         },
         [](ModelRig& rig, TovlinModel& m) {
             return rig.store->detailTexts(42).has_value() && m.storedGames().detailsKept() == 1;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelRig rig;
        TovlinModel& m = rig.model();
        tovlin::test::LogCapture logs;
        c.prepare(rig, m);
        // Taken after `prepare`, which may itself write to the store and would otherwise run into
        // the lock.
        WriteLock lock(rig);
        const LoopTurns loop;

        c.write(rig, m);
        // The call came back before the store gave up on the lock; the loop goes on meanwhile.
        EXPECT_EQ(logs.count(locked), 0);
        const int before = loop.turns();
        // Three more turns after the call has returned show that the wait for the lock does not
        // happen on the loop's thread.
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return loop.turns() >= before + 3; }));
        EXPECT_FALSE(c.landed(rig, m));

        lock.release();
        // The row can be visible in the store before the writer has noted its success, so both are
        // awaited before the unsaved marks are read.
        EXPECT_TRUE(settle(rig, [&] { return c.landed(rig, m) && !m.storedGames().writer().writing(); }));
        EXPECT_TRUE(m.storedGames().unsaved().empty());
        // Dropped while the rig and its model still exist, since the read works on both.
        detailRead.reset();
    }
}

TEST(StoreWritesLocked, AKeptOverviewIsShownAndWordedWhileItsWriteWaits) {
    ModelRig rig;
    TovlinModel& m = rig.model();
    setAccount(m);
    const coach::Overview stored = overviewWithGoal();
    ASSERT_TRUE(rig.store->saveOverview(stored));
    // Pins the model's time to one minute after the overview was made, so its age does not depend
    // on the day of the run.
    m.functions.now = [made = stored.made] { return Date::fromUnix(made.unix() + 60); };
    m.coach().choosePosition(stored.position);
    ASSERT_TRUE(tovlin::test::runTask(m.coach().refreshCoachWindow(stored.position)));
    ASSERT_EQ(m.coach().overviews().size(), 1u);
    WriteLock lock(rig);

    // The challenge's write waits behind the lock; the page's reload still shows it.
    m.coach().startGoalChallenge();
    // The store still holds the row without a challenge. A reload that trusted the store alone
    // would take the new challenge off the page.
    ASSERT_TRUE(tovlin::test::runTask(m.coach().refreshCoachWindow(stored.position)));
    ASSERT_EQ(m.coach().overviews().size(), 1u);
    EXPECT_TRUE(m.coach().overviews().front().challenge.has_value());

    // The run words the overview as kept, so its own write keeps the challenge.
    rig.settings->setCoach(coach::Engine::claude);
    // Replaces the coach engine: the words come back at once and no outside program is run.
    m.functions.overviewRunner = [](QString, Lang) -> QCoro::Task<std::pair<coach::Words, coach::Usage>> {
        coach::Words words;
        words.lead = QStringLiteral("Steady.");
        co_return std::pair{words, coach::Usage{}};
    };
    m.coach().runCoachOverview(stored.position);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !m.coach().coachRunWorking(); }));
    ASSERT_TRUE(m.coach().overviews().front().words.has_value());
    EXPECT_TRUE(m.coach().overviews().front().challenge.has_value());
    // Proof that the page is ahead of the store: the words are shown although the stored row has
    // none yet.
    EXPECT_TRUE(rig.store->overviews<coach::Overview>(account, stored.position).front().words == std::nullopt);

    lock.release();
    EXPECT_TRUE(settle(rig, [&] {
        return m.storedGames().writer().queued() == 0 && !m.storedGames().writer().writing();
    }));
    // Two writes of the same overview were waiting, one for the challenge and one for the words.
    // One row with both must remain, so the later write may not undo the earlier one.
    const auto kept = rig.store->overviews<coach::Overview>(account, stored.position);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept.front().challenge.has_value());
    EXPECT_TRUE(kept.front().words.has_value());
    EXPECT_TRUE(m.storedGames().unsaved().empty());
    ASSERT_TRUE(tovlin::test::runTask(m.coach().refreshCoachWindow(stored.position)));
    // With nothing waiting any more, the reload comes from the store and must equal the stored
    // row.
    EXPECT_EQ(m.coach().overviews().front(), kept.front());
}

TEST(StoreWritesLocked, TheQueueKeepsItsOrder) {
    ModelRig rig;
    TovlinModel& m = rig.model();
    const std::shared_ptr<Match> match = test::heldMatch(m);
    match->pick.set(client::MyPick{103, QStringLiteral("mid"), 0, 0, true});
    WriteLock lock(rig);

    // The running game's picks, then the clear at its end, both behind the lock; the lock goes
    // while the first still waits for it.
    m.champSelect().keepOngoing(match, 77);
    m.phaseChanged(QStringLiteral("EndOfGame"));
    // The write being tried counts as queued too, so the number is two although the first has
    // already begun.
    EXPECT_EQ(m.storedGames().writer().queued(), 2u);
    lock.release();
    ASSERT_TRUE(settle(rig, [&] { return !m.storedGames().writer().writing(); }));
    // An absent row alone would prove little, as it is also absent if the picks were never
    // written; this flag shows that they were.
    EXPECT_TRUE(match->ongoingDone) << "the picks were written";
    // In the opposite order the clear would have found nothing and the row of game 77 would be
    // left behind.
    EXPECT_FALSE(rig.store->ongoing(77).has_value()) << "the clear came after the picks";
}

TEST(StoreWritesLocked, AFailedTryIsRepeatedAfterItsWait) {
    ModelRig rig;
    TovlinModel& m = rig.model();
    tovlin::test::LogCapture logs;
    setAccount(m);
    const client::Profile::Rank before{QStringLiteral("GOLD"), QStringLiteral("II"), 40, 10, 10};
    WriteLock lock(rig);

    m.storedGames().keepLP(GameEnd{55, 420, before}, before);
    // A pending timer means that the first try has given up and its wait has begun. Plain spinning
    // is used because `settle` would move the clock and start the retry.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return rig.clock.nextDue().has_value(); }, 60s));
    EXPECT_EQ(logs.count(locked), 1);
    lock.release();
    // The lock is already gone, yet the write must keep to its wait: one millisecond before the
    // end it is still open and the store is empty.
    rig.advance(m.timing.storeRetry - 1ms);
    tovlin::test::drainEvents();
    EXPECT_TRUE(m.storedGames().writer().writing());
    EXPECT_TRUE(rig.store->lpHistory(account).empty());
    rig.advance(1ms);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !m.storedGames().writer().writing(); }));
    EXPECT_EQ(rig.store->lpHistory(account).size(), 1u);
    // Still one: the second try went through and logged no failure.
    EXPECT_EQ(logs.count(locked), 1);
    EXPECT_TRUE(m.storedGames().unsaved().empty());
}

TEST(StoreWritesLocked, AWriteThatNeverTakesIsMarkedNotSavedAndAnEraseDropsTheQueue) {
    ModelRig rig;
    TovlinModel& m = rig.model();
    // Two tries keep the test short and fix the number of log lines expected below.
    m.timing.storeTries = 2;
    tovlin::test::LogCapture logs;
    setAccount(m);
    const client::Profile::Rank before{QStringLiteral("GOLD"), QStringLiteral("II"), 40, 10, 10};
    WriteLock lock(rig);

    m.storedGames().keepLP(GameEnd{55, 420, before}, before);
    ASSERT_TRUE(settle(rig, [&] { return !m.storedGames().writer().writing(); }));
    EXPECT_EQ(logs.count(locked), 2);
    EXPECT_EQ(m.storedGames().unsaved().lp, std::set<std::int64_t>{55});
    // The count rises for a record that was given up as well; `unsaved` is what tells it from one
    // that reached the store.
    EXPECT_EQ(m.storedGames().lpKept(), 1);

    // A write waiting for its next try when everything is erased does not come back.
    m.storedGames().keepLP(GameEnd{56, 420, before}, before);
    // The third line is the first failed try of game 56. One try is left, and it cannot start
    // because the clock is not moved here.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return logs.count(locked) == 3; }, 60s));
    // The erase writes to the store as well, so it needs the lock gone before it can succeed.
    lock.release();
    ASSERT_TRUE(m.storedGames().eraseAll());
    ASSERT_TRUE(settle(rig, [&] { return !m.storedGames().writer().writing(); }));
    EXPECT_TRUE(rig.store->lpHistory(account).empty());
    // The mark of game 55 goes with the erase, since there is no longer a game it could refer to.
    EXPECT_TRUE(m.storedGames().unsaved().empty());
}

TEST(StoreWritesLocked, TheModelsEndWritesWhatWasStillQueued) {
    ModelRig rig;
    TovlinModel& m = rig.model();
    setAccount(m);
    const client::Profile::Rank before{QStringLiteral("GOLD"), QStringLiteral("II"), 40, 10, 10};
    WriteLock lock(rig);
    m.storedGames().keepLP(GameEnd{55, 420, before}, before);
    m.storedGames().keepLP(GameEnd{56, 420, before}, before);  // waits behind the first
    EXPECT_EQ(m.storedGames().writer().queued(), 2u);
    lock.release();
    // The loop has not turned since the lock was released, so the second row cannot count on a
    // later turn; the model's end has to see both written. The store belongs to the rig and can be
    // read afterwards.
    rig.dropModel();
    EXPECT_EQ(rig.store->lpHistory(account).size(), 2u);
}

}  // namespace
}  // namespace tovlin::model::test
