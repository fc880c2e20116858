/*
 * Checks what the coach derives from the current local day: the win and loss record of a queue,
 * how long a hidden break hint stays hidden, and which hint line is due. A helper pins the model
 * to Berlin time, a set clock, a list of recent games and queue 420, and the tests then change one
 * input at a time and ask the coach again. Hiding goes through the settings, where the tests read
 * the end time back or reset it. Game lists run from newest to oldest.
 */
#include "model/coach_seam.h"
#include "model/gameflow_seam.h"
#include "model_rig.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

namespace tovlin::model {
namespace {

// A fixed zone keeps the results independent of the machine's own. It has to be found in the time
// zone data at run time, hence the isValid() assertion that opens the tests.
const QTimeZone berlin("Europe/Berlin");

Date local(int y, int mo, int d, int h, int mi) {
    return Date::fromDateTime(QDateTime(QDate(y, mo, d), QTime(h, mi), berlin));
}

// The id is the start time in seconds, so two games with the same start also share an id. The
// default length of 1800 seconds makes play time easy to add up in half hours.
client::RecentGame coachTodayGame(bool win, Date played, std::int64_t queue = 420, std::int64_t seconds = 1800) {
    client::RecentGame g;
    g.win = win;
    g.queueId = queue;
    g.played = played;
    g.duration = seconds;
    g.gameId = static_cast<std::int64_t>(played.unix());
    return g;
}

// The returned model belongs to the rig, so the rig has to outlive the reference.
TovlinModel& today(test::ModelRig& rig, Date now, std::vector<client::RecentGame> games) {
    TovlinModel& m = rig.model();
    test::CoachSeam::dayZone(m.coach()) = berlin;
    rig.setNow(now);
    client::Profile profile;
    profile.games = std::move(games);
    test::profileOf(m).set(profile);
    test::queueNameIdOf(m).set(420);
    return m;
}

TEST(CoachToday, TheDayRecordCountsTodaysGamesOfTheQueue) {
    ASSERT_TRUE(berlin.isValid());
    // Half past midnight in Berlin is 22:30 UTC on 9 June. Days cut at UTC midnight would count
    // the 23:50 game of the first case as today's; local days leave it out.
    const Date now = local(2026, 6, 10, 0, 30);
    struct Case {
        const char* name;
        std::vector<client::RecentGame> games;  // newest first
        client::QueueRecord record;
    };
    // The third number of a record is the newest run: two losses in a row give -2, while a run of
    // a single game gives 0. The game at exactly 00:00 already belongs to the new day.
    const std::vector<Case> cases = {
        {"nothing today", {coachTodayGame(true, local(2026, 6, 9, 23, 50))}, {0, 0, 0}},
        {"loss, loss, win", {coachTodayGame(false, local(2026, 6, 10, 0, 20)), coachTodayGame(false, local(2026, 6, 10, 0, 10)),
                             coachTodayGame(true, local(2026, 6, 10, 0, 0))}, {1, 2, -2}},
        {"win, loss", {coachTodayGame(true, local(2026, 6, 10, 0, 20)), coachTodayGame(false, local(2026, 6, 10, 0, 5))}, {1, 1, 0}},
        {"another queue today", {coachTodayGame(true, local(2026, 6, 10, 0, 20), 450), coachTodayGame(true, local(2026, 6, 10, 0, 5))},
         {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ModelRig rig;
        TovlinModel& m = today(rig, now, c.games);
        EXPECT_EQ(m.coach().todayRecord(), c.record);
    }
    // A missing queue or a missing profile gives no record at all, unlike a day without games,
    // which gives one of zeros.
    test::ModelRig rig;
    TovlinModel& m = today(rig, now, {});
    test::queueNameIdOf(m).set(std::nullopt);
    EXPECT_FALSE(m.coach().todayRecord());
    test::queueNameIdOf(m).set(420);
    test::profileOf(m).set(std::nullopt);
    EXPECT_FALSE(m.coach().todayRecord());
}

TEST(CoachToday, HidingLastsUntilTheNextLocalDayStarts) {
    ASSERT_TRUE(berlin.isValid());
    struct Case {
        const char* name;
        Date now;
        double hiddenFor;  // seconds
    };
    // On 29 March 2026 the Berlin day has 23 hours, so at 00:30 there are 82,800 - 1800 = 81,000
    // seconds left. Counting 24 hours from midnight would hide the hint an hour too long.
    const std::vector<Case> cases = {
        {"at 23:59", local(2026, 6, 10, 23, 59), 60},
        {"at 00:01", local(2026, 6, 10, 0, 1), 86'340},
        {"on the day the clocks go forward", local(2026, 3, 29, 0, 30), 23 * 3600 - 1800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ModelRig rig;
        TovlinModel& m = today(rig, c.now, {});
        m.coach().hideBreakHintToday();
        EXPECT_DOUBLE_EQ(rig.settings->breakHidden() - c.now.unix(), c.hiddenFor);
    }
}

TEST(CoachToday, TheBreakHintIsShownOnlyWhenOnAndNotHidden) {
    ASSERT_TRUE(berlin.isValid());
    const Date now = local(2026, 6, 10, 22, 0);
    // Four hours of play today, one game in another queue.
    std::vector<client::RecentGame> games;
    // Integer division gives the hours 20, 20, 19, 18, 18, 17 and 16. Two pairs of games thus
    // share a start and an id, and each game still counts towards the play time.
    for (int i = 0; i < 7; ++i) games.push_back(coachTodayGame(true, local(2026, 6, 10, 20 - 2 * i / 3, 0)));
    games.push_back(coachTodayGame(true, local(2026, 6, 10, 9, 0), 450));
    test::ModelRig rig;
    TovlinModel& m = today(rig, now, games);
    const std::vector<records::BreakHint::Line> lines = m.coach().breakHint();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].kind, records::BreakHint::Line::Kind::playTime);
    EXPECT_EQ(lines[0].seconds, 8 * 1800);

    m.coach().hideBreakHintToday();
    EXPECT_TRUE(m.coach().breakHint().empty());
    // An end time of 0 lies in the past and brings the hint back, so the empty result further down
    // comes from the switch alone.
    rig.settings->setBreakHidden(0);
    EXPECT_EQ(m.coach().breakHint().size(), 1u);
    rig.settings->setBreakHint(false);
    EXPECT_TRUE(m.coach().breakHint().empty());
}

// The hint's figures are kept between rounds: they follow new games, a new day and the clock.
TEST(CoachToday, TheBreakHintFollowsNewGamesTheNextDayAndTheClock) {
    ASSERT_TRUE(berlin.isValid());
    const Date evening = local(2026, 6, 10, 22, 0);
    std::vector<client::RecentGame> games;
    for (int i = 0; i < 5; ++i) games.push_back(coachTodayGame(true, local(2026, 6, 10, 20 - i, 0)));
    test::ModelRig rig;
    TovlinModel& m = today(rig, evening, games);
    EXPECT_TRUE(m.coach().breakHint().empty()) << "2 h 30 of play";

    // Put at the front because the list runs from newest to oldest.
    games.insert(games.begin(), coachTodayGame(true, local(2026, 6, 10, 21, 0), 420, 3600));
    client::Profile more = *m.gameflow().profile();
    more.games = games;
    test::profileOf(m).set(more);
    ASSERT_EQ(m.coach().breakHint().size(), 1u) << "an hour more makes three and a half";
    EXPECT_EQ(m.coach().breakHint()[0].seconds, 5 * 1800 + 3600);

    rig.setNow(local(2026, 6, 11, 0, 30));
    EXPECT_TRUE(m.coach().breakHint().empty()) << "a new day starts at midnight";

    // Three ranked losses in a row, after thirteen earlier runs of three losses within two
    // hours: the streak line shows for two hours after the third loss.
    std::vector<client::RecentGame> losing;
    const Date last = local(2026, 6, 11, 10, 0);
    // Every fourth game is a win, which makes 56 games into 14 runs of three losses, the newest
    // being the current one. At 60 seconds each they add up to 56 minutes of play, too little for
    // the play time line, so the streak line stands alone.
    for (int i = 0; i < 56; ++i)
        losing.push_back(coachTodayGame(i % 4 == 3, Date::fromUnix(last.unix() - 600.0 * i), 420, 60));
    rig.setNow(local(2026, 6, 11, 10, 30));
    client::Profile streak = *m.gameflow().profile();
    streak.games = losing;
    test::profileOf(m).set(streak);
    const auto lines = m.coach().breakHint();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].kind, records::BreakHint::Line::Kind::streak);
    EXPECT_EQ(lines, records::BreakHint::lines(losing, losing, local(2026, 6, 11, 10, 30)));
    // 1200 seconds before the last game is 09:40, the start of the third loss counted back from
    // the newest. The clock therefore stands at 11:40:01, one second past the two hours.
    rig.setNow(Date::fromUnix(last.unix() - 1200.0 + 7201));
    EXPECT_TRUE(m.coach().breakHint().empty()) << "two hours after the third loss";
}

}  // namespace
}  // namespace tovlin::model
