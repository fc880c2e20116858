/*
 * Runs the coach's game download in the model against a rig with canned client replies, a store
 * and a clock the tests advance. A typical test lists games for one account, answers or leaves out
 * their detail paths, starts the download for a position and spins until it has ended. It then
 * compares the fetch state, the stored details, the announcement and the request counts. A path
 * with no answer serves as the failed read, so what a test leaves unanswered matters as much as
 * what it answers. The last two tests skip the download and read a single detail directly.
 */
#include "model/coach_seam.h"
#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/navigation.h"
#include "model/stored_games_seam.h"
#include "model_rig.h"

#include "support/coro_test.h"
#include "support/fixtures.h"
#include "support/pool_hold.h"

#include <gtest/gtest.h>

#include <QFile>

#include <set>

namespace tovlin::model {
namespace {

using CoachDownloadKind = CoachFetch::End::Kind;

const QString coachDownloadAccount = QStringLiteral("puuid-1");

QByteArray fixtureBytes(const QString& relative) {
    QFile file(tovlin::test::fixturePath(relative));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QByteArray coachDownloadGamePath(std::int64_t id) { return "/lol-match-history/v1/games/" + QByteArray::number(id); }
QByteArray coachDownloadTimelinePath(std::int64_t id) { return "/lol-match-history/v1/game-timelines/" + QByteArray::number(id); }
QByteArray historyPath(int start) {
    return "/lol-match-history/v1/products/lol/current-summoner/matches?begIndex=" + QByteArray::number(start) +
           "&endIndex=" + QByteArray::number(start + 20);
}

// Age counts days back from a fixed moment, so a larger age is an older game: age 0 is played at
// 1,750,000,000 and age 19 at 1,748,358,400.
client::RecentGame coachDownloadRow(std::int64_t id, int age, const QString& position = QStringLiteral("mid")) {
    client::RecentGame g;
    g.gameId = id;
    g.championId = 103;
    g.queueId = 420;
    g.position = position;
    g.played = Date::fromUnix(1'750'000'000.0 - 86'400.0 * age);
    g.duration = 1800;
    return g;
}

// Games 1000 (newest) to 1000 + count - 1, kept in the store under the account.
std::vector<std::int64_t> seedGames(test::ModelRig& rig, int count, const QString& position = QStringLiteral("mid")) {
    std::vector<client::RecentGame> rows;
    std::vector<std::int64_t> ids;
    for (int i = 0; i < count; ++i) {
        // The index is both id offset and age, so ids rise while play times fall: place 0 is game
        // 1000, the newest, and place 19 is game 1019. The failure tests rely on this when they
        // name window places.
        rows.push_back(coachDownloadRow(1000 + i, i, position));
        ids.push_back(1000 + i);
    }
    test::StoredGamesSeam::games(rig.model().storedGames())
        .set(rig.store->mergedRecentGames(rows, coachDownloadAccount));
    return ids;
}

// A detail takes two replies, the game and its timeline. Each id gets the same two bodies, so
// tests tell games apart by request path and stored id, not by content.
void answerDetail(test::ModelRig& rig, std::int64_t id) {
    rig.answer(coachDownloadGamePath(id), fixtureBytes(QStringLiteral("records/game.json")));
    rig.answer(coachDownloadTimelinePath(id), fixtureBytes(QStringLiteral("records/timeline.json")));
}

std::set<std::int64_t> storedDetails(const test::ModelRig& rig) {
    const auto ids = rig.store->detailGameIds();
    return ids ? std::set<std::int64_t>(ids->begin(), ids->end()) : std::set<std::int64_t>{};
}

// Gives the model the client and the account a download needs, and leaves the profile, the game
// list and the gameflow phase as the rig made them. It does not touch the store, so it also works
// on a rig built without one.
TovlinModel& ready(test::ModelRig& rig) {
    TovlinModel& m = rig.model();
    test::clientOf(m) = rig.lcuClient();
    test::StoredGamesSeam::account(m.storedGames()).set(coachDownloadAccount);
    return m;
}

// Spins until the download has ended, moving the clock on whenever nothing else happens.
bool finish(test::ModelRig& rig) {
    TovlinModel& m = rig.model();
    return tovlin::test::spinUntil([&] {
        // The end value alone is not enough, as the coroutine may still be finishing after it is
        // set. The fetch is tested first because it can be empty, for example after an erase.
        if (m.coach().fetch() && m.coach().fetch()->end && !m.coach().fetchTask().task().isRunning()) return true;
        // The back-off after a failed read waits on this clock, so without the step a download
        // with failures would not end. At 500 ms a round, a two second wait passes in four rounds
        // and a four second wait in eight.
        rig.advance(std::chrono::milliseconds(500));
        return false;
    });
}

// With all 20 details stored there is nothing to fetch, so done, total and failed are 0 and the
// end is still a plain done. No reply is prepared, so asking for a stored game again would show up
// as a failure.
TEST(CoachDownload, AllWindowGamesStoredEndsAtOnceAndSaysSoOnTheCoachPage) {
    test::ModelRig rig;
    TovlinModel& m = ready(rig);
    for (const std::int64_t id : seedGames(rig, 20))
        rig.store->saveDetails(id, fixtureBytes(QStringLiteral("records/game.json")),
                               fixtureBytes(QStringLiteral("records/timeline.json")));
    // The announcement is made only while the coach page is shown, so the page has to be up before
    // the download can end.
    m.navigation().showPage(view::Page::coach);
    m.coach().fetchCoachGames(QStringLiteral("mid"));
    ASSERT_TRUE(finish(rig));
    EXPECT_EQ(*m.coach().fetch(), (CoachFetch{QStringLiteral("mid"), 0, 0, 0, CoachFetch::End{CoachDownloadKind::done, 0}}));
    EXPECT_EQ(m.coach().said(), QStringLiteral("Download done: 0 games."));
    EXPECT_TRUE(m.coach().fetched().contains(QStringLiteral("puuid-1/mid")));
}

// One game to fetch: the announcement says it in the singular.
TEST(CoachDownload, OneGameFetchedIsSaidInTheSingular) {
    test::ModelRig rig;
    TovlinModel& m = ready(rig);
    const std::vector<std::int64_t> ids = seedGames(rig, 20);
    for (std::size_t i = 1; i < ids.size(); ++i)
        rig.store->saveDetails(ids[i], fixtureBytes(QStringLiteral("records/game.json")),
                               fixtureBytes(QStringLiteral("records/timeline.json")));
    answerDetail(rig, ids[0]);
    m.navigation().showPage(view::Page::coach);
    m.coach().fetchCoachGames(QStringLiteral("mid"));
    ASSERT_TRUE(finish(rig));
    ASSERT_EQ(m.coach().fetch()->done, 1);
    EXPECT_EQ(m.coach().said(), QStringLiteral("Download done: 1 game."));
}

// Which of the 20 window games have a readable detail, and how the download ends.
TEST(CoachDownload, FailedReadsCountBackOffAndGiveUpAtTheThirdInARow) {
    struct Case {
        const char* name;
        std::set<int> failing;  // window places whose read fails
        CoachDownloadKind end;
        int done;
        int failed;
    };
    // Three failures in a row end the download, and a success starts that count afresh. In the
    // third case places 0 and 1 fail, 2 succeeds, 3 and 4 fail, and 5 to 19 succeed: 1 + 15 = 16
    // done and 4 failed. In the second case the reads stop after place 2, so the other 17 games do
    // not count as failed and the total stays at 20.
    const std::vector<Case> cases = {
        {"one failure", {7}, CoachDownloadKind::partial, 19, 1},
        {"three in a row", {0, 1, 2}, CoachDownloadKind::partial, 0, 3},
        {"two, a success, two", {0, 1, 3, 4}, CoachDownloadKind::partial, 16, 4},
        {"none", {}, CoachDownloadKind::done, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ModelRig rig;
        TovlinModel& m = ready(rig);
        const std::vector<std::int64_t> ids = seedGames(rig, 20);
        for (int i = 0; i < 20; ++i)
            if (!c.failing.contains(i)) answerDetail(rig, ids[static_cast<std::size_t>(i)]);
        m.coach().fetchCoachGames(QStringLiteral("mid"));
        ASSERT_TRUE(finish(rig));
        EXPECT_EQ(*m.coach().fetch(), (CoachFetch{QStringLiteral("mid"), c.done, 20, c.failed, CoachFetch::End{c.end, 0}}));
        EXPECT_EQ(static_cast<int>(storedDetails(rig).size()), c.done);
        EXPECT_EQ(m.storedGames().detailsKept(), c.done);
        EXPECT_FALSE(m.coach().said());  // not on the coach page
    }
}

TEST(CoachDownload, WaitsTwoThenFourSecondsAfterFailuresInARow) {
    test::ModelRig rig;
    TovlinModel& m = ready(rig);
    const std::vector<std::int64_t> ids = seedGames(rig, 20);
    for (std::size_t i = 2; i < ids.size(); ++i) answerDetail(rig, ids[i]);
    m.coach().fetchCoachGames(QStringLiteral("mid"));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return m.coach().fetch()->failed == 1; }));
    // Lets the download go from counting the failure to its wait. If the clock moved before the
    // wait began, the 1999 ms would not count towards it and the checks below would be off.
    tovlin::test::drainEvents();
    rig.advance(std::chrono::milliseconds(1999));
    tovlin::test::drainEvents();
    EXPECT_EQ(rig.requestsTo(coachDownloadGamePath(ids[1])), 0);
    rig.advance(std::chrono::milliseconds(1));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return m.coach().fetch()->failed == 2; }));
    rig.advance(std::chrono::milliseconds(3999));
    tovlin::test::drainEvents();
    EXPECT_EQ(rig.requestsTo(coachDownloadGamePath(ids[2])), 0);
    rig.advance(std::chrono::milliseconds(1));
    ASSERT_TRUE(finish(rig));
    EXPECT_EQ(*m.coach().fetch(), (CoachFetch{QStringLiteral("mid"), 18, 20, 2, CoachFetch::End{CoachDownloadKind::partial, 0}}));
}

TEST(CoachDownload, AReplyThatDoesNotDecodeIsNotKeptAndIsAskedAgainLater) {
    test::ModelRig rig;
    TovlinModel& m = ready(rig);
    const std::vector<std::int64_t> ids = seedGames(rig, 20);
    for (const std::int64_t id : ids) answerDetail(rig, id);
    // Replaces the good game reply given just above with JSON cut off after a key. The timeline
    // reply stays good, so the game body alone makes the read fail.
    rig.answer(coachDownloadGamePath(ids[3]), "{\"gameId\": 1003, \"participants\": ");
    m.coach().fetchCoachGames(QStringLiteral("mid"));
    ASSERT_TRUE(finish(rig));
    EXPECT_EQ(*m.coach().fetch(), (CoachFetch{QStringLiteral("mid"), 19, 20, 1, CoachFetch::End{CoachDownloadKind::partial, 0}}));
    EXPECT_FALSE(storedDetails(rig).contains(ids[3]));

    // The next download asks for exactly the game that was not kept.
    answerDetail(rig, ids[3]);
    // The first download's end would still satisfy finish, so this call must have replaced the
    // fetch or started its task by the time it returns. Only one detail is missing now, which
    // makes the total 1 instead of 20.
    m.coach().fetchCoachGames(QStringLiteral("mid"));
    ASSERT_TRUE(finish(rig));
    EXPECT_EQ(*m.coach().fetch(), (CoachFetch{QStringLiteral("mid"), 1, 1, 0, CoachFetch::End{CoachDownloadKind::done, 0}}));
    EXPECT_TRUE(storedDetails(rig).contains(ids[3]));
}

// The real history page shape with new ids: `count` mid games, older than the seeded ones.
QByteArray historyPage(std::int64_t firstId, int count) {
    json::Json page = json::parseOrThrow(fixtureBytes(QStringLiteral("client/match-history-15.json")).toStdString());
    // Refers into the page, so the assignment after the loop changes the page itself. The new list
    // is built apart because each round copies the fixture's first game, which must stay in place
    // until the loop is done.
    json::Json& games = page["games"]["games"];
    json::Json shaped = json::Json::array();
    for (int i = 0; i < count; ++i) {
        json::Json g = games[0];
        g["gameId"] = firstId + i;
        g["queueId"] = 420;
        // Creation time is in milliseconds, and the LL suffix keeps the product, about 1.7
        // trillion, in 64 bits. The newest shaped game lies 50,000,000 seconds, about 578 days,
        // before the newest seeded one.
        g["gameCreation"] = (1'700'000'000LL - 86'400LL * i) * 1000;
        shaped.push_back(g);
    }
    games = shaped;
    return QByteArray::fromStdString(json::dump(page));
}

TEST(CoachDownload, PagesBackThroughTheHistoryUntilTheClientHasNothingOlder) {
    test::ModelRig rig;
    TovlinModel& m = ready(rig);
    for (const std::int64_t id : seedGames(rig, 5)) answerDetail(rig, id);
    client::Profile profile;
    profile.puuid = coachDownloadAccount;
    profile.games = m.storedGames().games();
    test::profileOf(m).set(profile);
    // The first page asked for starts at 20, although only five games are stored. Its three new
    // games bring the position to 5 + 3 = 8, still short of 20, so the paging goes on.
    rig.answer(historyPath(20), historyPage(5000, 3));
    for (std::int64_t id = 5000; id < 5003; ++id) answerDetail(rig, id);
    // The page from 40 is not answered: the paging ends there.
    m.coach().fetchCoachGames(QStringLiteral("mid"));
    ASSERT_TRUE(finish(rig));
    EXPECT_EQ(*m.coach().fetch(), (CoachFetch{QStringLiteral("mid"), 8, 20, 0, CoachFetch::End{CoachDownloadKind::olderNot, 8}}));
    // The next index moved from 20 to 40 after the page that was read and stays there after the
    // one that was not, so the unread page is not skipped.
    EXPECT_EQ(test::StoredGamesSeam::historyNext(m.storedGames())[coachDownloadAccount], 40);
    EXPECT_EQ(m.storedGames().games().size(), 8u);
    EXPECT_EQ(rig.requestsTo(historyPath(40)), 1);
}

// Each case has too few mid games for the window and a different reason not to page on: 100 games
// are stored already, the next index stands at 100, or the page brings only ids that are stored.
TEST(CoachDownload, NoPageIsAskedForWhenItCannotBringNewGames) {
    struct Case {
        const char* name;
        int storedGames;     // seeded games, the first `mid` of them in mid, the rest top
        int mid;
        std::optional<int> next;  // the account's next page index
        bool pageKnown;      // the page at 20 holds only known games
    };
    const std::vector<Case> cases = {
        {"100 stored games", 100, 10, std::nullopt, false},
        {"history at 100", 5, 5, 100, false},
        {"page of known games", 5, 5, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ModelRig rig;
        TovlinModel& m = ready(rig);
        std::vector<client::RecentGame> rows;
        for (int i = 0; i < c.storedGames; ++i)
            rows.push_back(coachDownloadRow(1000 + i, i, i < c.mid ? QStringLiteral("mid") : QStringLiteral("top")));
        test::StoredGamesSeam::games(m.storedGames()).set(rig.store->mergedRecentGames(rows, coachDownloadAccount));
        for (int i = 0; i < c.mid; ++i) answerDetail(rig, 1000 + i);
        client::Profile profile;
        // These two profile games are what the end reports as 2 below; the stored counts of 100
        // and 5 do not show there.
        profile.games = {rows[0], rows[1]};
        test::profileOf(m).set(profile);
        // Writing through the brackets adds the entry, so it is done only for a case with an
        // index. The last check uses contains for the same reason: a bracket read would add the
        // very key it looks for.
        if (c.next) test::StoredGamesSeam::historyNext(m.storedGames())[coachDownloadAccount] = *c.next;
        if (c.pageKnown) rig.answer(historyPath(20), historyPage(1000, 2));
        m.coach().fetchCoachGames(QStringLiteral("mid"));
        ASSERT_TRUE(finish(rig));
        EXPECT_EQ(m.coach().fetch()->end, (CoachFetch::End{CoachDownloadKind::olderNot, 2}));
        EXPECT_EQ(rig.requestsTo(historyPath(20)), c.pageKnown ? 1 : 0);
        EXPECT_EQ(test::StoredGamesSeam::historyNext(m.storedGames()).contains(coachDownloadAccount),
                  c.next.has_value());
    }
}

TEST(CoachDownload, AnotherPositionWaitsForTheRunningDownloadTheSameOneIsDropped) {
    test::ModelRig rig;
    TovlinModel& m = ready(rig);
    std::vector<client::RecentGame> rows;
    for (int i = 0; i < 4; ++i) rows.push_back(coachDownloadRow(1000 + i, i, i < 2 ? QStringLiteral("adc") : QStringLiteral("mid")));
    test::StoredGamesSeam::games(m.storedGames()).set(rig.store->mergedRecentGames(rows, coachDownloadAccount));
    for (int i = 0; i < 4; ++i) answerDetail(rig, 1000 + i);
    // An index of 100 keeps the downloads from asking for history pages, so each ends once its own
    // two games are read.
    test::StoredGamesSeam::historyNext(m.storedGames())[coachDownloadAccount] = 100;
    m.coach().fetchCoachGames(QStringLiteral("adc"));
    m.coach().fetchCoachGames(QStringLiteral("adc"));
    EXPECT_FALSE(m.coach().pending());
    m.coach().fetchCoachGames(QStringLiteral("mid"));
    EXPECT_EQ(m.coach().pending(), QStringLiteral("mid"));
    // The fetch shows adc first, and finish would accept the end of that download. Checking the
    // position as well waits for the one that took over from pending.
    ASSERT_TRUE(tovlin::test::spinUntil([&] {
        return m.coach().fetch()->position == QStringLiteral("mid") && m.coach().fetch()->end &&
               !m.coach().fetchTask().task().isRunning();
    }));
    EXPECT_EQ(m.coach().fetch()->done, 2);
    EXPECT_EQ(storedDetails(rig).size(), 4u);
    EXPECT_EQ(rig.requestsTo(coachDownloadGamePath(1000)), 1);

    // A pending position whose key was started in this run is not started again. The pool is
    // held meanwhile: a download whose store reads end at once would be over before the second
    // position is asked for.
    {
        tovlin::test::PoolHold hold;
        // A direct call starts adc again although it was downloaded before; the check for an
        // earlier start applies to the pending position.
        m.coach().fetchCoachGames(QStringLiteral("adc"));
        m.coach().fetchCoachGames(QStringLiteral("mid"));
        EXPECT_EQ(m.coach().pending(), QStringLiteral("mid"));
    }
    ASSERT_TRUE(finish(rig));
    EXPECT_EQ(m.coach().fetch()->position, QStringLiteral("adc"));
    tovlin::test::drainEvents();
    EXPECT_EQ(m.coach().fetch()->position, QStringLiteral("adc"));
}

TEST(CoachDownload, StartsOnlyWithAClientAStoreAnAccountAndOutsideAGame) {
    {
        test::ModelRig rig;
        TovlinModel& m = rig.model();
        test::clientOf(m) = rig.lcuClient();
        m.coach().fetchCoachGames(QStringLiteral("mid"));  // no account
        EXPECT_FALSE(m.coach().fetch());
        EXPECT_TRUE(m.coach().fetched().empty());
    }
    {
        test::ModelRig rig;
        TovlinModel& m = ready(rig);
        test::phaseOf(m).set(QStringLiteral("InProgress"));
        m.coach().fetchCoachGames(QStringLiteral("mid"));
        EXPECT_FALSE(m.coach().fetch());
    }
    {
        test::ModelRig rig({.withStore = false});
        TovlinModel& m = ready(rig);
        m.coach().fetchCoachGames(QStringLiteral("mid"));
        EXPECT_FALSE(m.coach().fetch());
    }
}

TEST(CoachDownload, AStoppedDownloadEndsStoppedAndSaysNothing) {
    test::ModelRig rig;
    TovlinModel& m = ready(rig);
    for (const std::int64_t id : seedGames(rig, 20)) answerDetail(rig, id);
    m.navigation().showPage(view::Page::coach);
    m.coach().fetchCoachGames(QStringLiteral("mid"));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return m.coach().fetch()->done >= 2; }));
    m.coach().stopWork();
    ASSERT_TRUE(finish(rig));
    EXPECT_EQ(m.coach().fetch()->end, (CoachFetch::End{CoachDownloadKind::stopped, 0}));
    EXPECT_FALSE(m.coach().said());
    // A stopped download must not count as fetched, so that the position can be started again in
    // the same run.
    EXPECT_FALSE(m.coach().fetched().contains(QStringLiteral("puuid-1/mid")));
}

TEST(CoachDownload, AnEraseDuringAReadLeavesNoTrace) {
    test::ModelRig rig;
    TovlinModel& m = ready(rig);
    const std::vector<std::int64_t> ids = seedGames(rig, 20);
    for (const std::int64_t id : ids) answerDetail(rig, id);
    m.coach().fetchCoachGames(QStringLiteral("mid"));
    // The erase is played by hand: the counter goes up and the shown fetch is cleared while the
    // coroutine still runs. All replies are ready, so only the erase can keep the store empty
    // afterwards.
    ++test::StoredGamesSeam::erasures(m.storedGames());  // the first read is under way
    test::CoachSeam::fetch(m.coach()).set(std::nullopt);
    // Calling finish would not do here, as it waits for a fetch with an end and the erase has
    // removed the fetch for good.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !m.coach().fetchTask().task().isRunning(); }));
    EXPECT_FALSE(m.coach().fetch());
    EXPECT_TRUE(storedDetails(rig).empty());
    EXPECT_EQ(m.storedGames().detailsKept(), 0);
}

TEST(CoachDownload, TwoReadersOfOneGameShareOneClientRead) {
    test::ModelRig rig;
    TovlinModel& m = ready(rig);
    answerDetail(rig, 42);
    // Both tasks start when they are created, before either is waited for, so the second call
    // comes while the first read is under way.
    auto first = m.storedGames().readGameDetail(42, rig.lcuClient());
    auto second = m.storedGames().readGameDetail(42, rig.lcuClient());
    const auto a = tovlin::test::runTask(std::move(first));
    const auto b = tovlin::test::runTask(std::move(second));
    ASSERT_TRUE(a && *a && b && *b);
    EXPECT_EQ(**a, **b);
    EXPECT_TRUE((*a)->second.has_value());
    EXPECT_EQ(rig.requestsTo(coachDownloadGamePath(42)), 1);
    EXPECT_EQ(m.storedGames().detailsKept(), 1);
    EXPECT_TRUE(test::StoredGamesSeam::detailReads(m.storedGames()).empty());
}

TEST(CoachDownload, ADetailArrivingAfterAGameStartedIsGivenButNotKept) {
    test::ModelRig rig;
    TovlinModel& m = ready(rig);
    answerDetail(rig, 42);
    auto read = m.storedGames().readGameDetail(42, rig.lcuClient());
    // The phase changes after the read began and before its result is taken. The caller still gets
    // the detail, but neither the count nor the store may change.
    test::phaseOf(m).set(QStringLiteral("GameStart"));
    const auto result = tovlin::test::runTask(std::move(read));
    ASSERT_TRUE(result && *result);
    EXPECT_EQ(m.storedGames().detailsKept(), 0);
    EXPECT_TRUE(storedDetails(rig).empty());
}

}  // namespace
}  // namespace tovlin::model
