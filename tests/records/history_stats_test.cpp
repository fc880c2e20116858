// Statistics and LP series over a stored history of 24 games: the fixture goes through a
// real store file and is read back before it is summarised.
#include "records/match_stats.h"
#include "records/rank_points.h"

#include "store_helpers.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace tovlin::records {
namespace {

// What the store gives back for one account. Both lists have been through the file, so a column
// lost in writing or reading shows up in the statistics computed from them.
struct StoredHistory {
    std::vector<client::RecentGame> games;  // newest first, as read back
    std::vector<MatchStore::LP> lp;
};

// A null in the fixture means that no rank was known at that moment and becomes an absent rank,
// not a rank with zero points. The last two fields are not part of the fixture and stay 0.
std::optional<client::Profile::Rank> rankOf(const json::Json& j) {
    if (j.is_null()) return std::nullopt;
    return client::Profile::Rank{QString::fromStdString(j["tier"].get<std::string>()),
                         QString::fromStdString(j["division"].get<std::string>()), j["lp"].get<std::int64_t>(), 0, 0};
}

// Builds the history in three steps that depend on their order: decode the fixture, write games
// and LP records under one account, then read both back. The same account text has to be used
// throughout, since it is the key for reading as well as for writing.
StoredHistory storedHistory(const test::TempDir& dir) {
    const auto fixture = json::parse(test::fixture(QStringLiteral("records/history.json")).toStdString()).value();
    std::vector<client::RecentGame> given;
    for (const auto& g : fixture["games"]) {
        client::RecentGame game;
        game.gameId = g["gameId"].get<std::int64_t>();
        game.championId = g["championId"].get<std::int64_t>();
        game.win = g["win"].get<bool>();
        game.kda = QString::fromStdString(g["kda"].get<std::string>());
        game.queueId = g["queueId"].get<std::int64_t>();
        game.played = Date::fromUnix(g["played"].get<double>());
        game.duration = g["duration"].get<std::int64_t>();
        game.cs = g["cs"].get<std::int64_t>();
        game.position = QString::fromStdString(g["position"].get<std::string>());
        game.practice = g["practice"].get<bool>();
        given.push_back(game);
    }
    const MatchStore store = MatchStore::open(dir.file(QStringLiteral("Tovlin")));
    const QString account = QStringLiteral("me-puuid");
    // The first merge stores the games; a later one with none given reads them back as rows.
    (void)store.mergedRecentGames(given, account);
    for (const auto& r : fixture["lp"]) {
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
        // returning void. A failed save is reported and the remaining records are still tried.
        EXPECT_TRUE(store.saveLP(MatchStore::LP{r["gameId"].get<std::int64_t>(), r["queueId"].get<std::int64_t>(),
                                                rankOf(r["before"]), rankOf(r["after"])},
                                 account));
    }
    StoredHistory history{store.mergedRecentGames({}, account), store.lpHistory(account)};
    // Practice marks are not stored; put them back from the given games.
    for (auto& g : history.games) {
        // Matched by game id because the store may hand the games back in another order than the
        // fixture lists them. Without the marks, practice games would pass as ordinary ones in the
        // statistics that skip them.
        for (const auto& original : given) {
            if (original.gameId == g.gameId) g.practice = original.practice;
        }
    }
    return history;
}

TEST(HistoryStats, VersusPointsAndChampions) {
    test::TempDir dir;
    const StoredHistory h = storedHistory(dir);
    ASSERT_EQ(h.games.size(), 24u);
    EXPECT_EQ(h.games.front().gameId, 1024);

    const auto versus = MatchStats::versus(h.games.front(), h.games, 10);
    ASSERT_TRUE(versus.has_value());
    // The count is the number of games compared with, here the full ten asked for. A median such
    // as 3.5 deaths shows that an even number of values takes the mean of the two in the middle,
    // as deaths themselves are whole numbers.
    EXPECT_EQ(versus->count, 10);
    using K = MatchStats::Versus::Kind;
    ASSERT_EQ(versus->rows.size(), 4u);
    EXPECT_EQ(versus->rows[0].kind, K::csPerMin);
    EXPECT_DOUBLE_EQ(versus->rows[0].now, 6.0);
    EXPECT_NEAR(versus->rows[0].median, 7.762168879190156, 1e-12);
    EXPECT_EQ(versus->rows[1], (MatchStats::Versus{K::deaths, 0, 3.5}));
    EXPECT_EQ(versus->rows[2], (MatchStats::Versus{K::takedowns, 0, 11}));
    EXPECT_NEAR(versus->rows[3].median, 3.208333333333333, 1e-12);

    const auto points = MatchStats::points(h.games, 30);
    // The limit of 30 is above the 24 stored games, so it cuts nothing off; one game yields no
    // point. The last index is the number of points minus one.
    ASSERT_EQ(points.size(), 23u);
    EXPECT_EQ(points.back().index, 22);

    const auto champions = MatchStats::championStats(h.games);
    ASSERT_EQ(champions.size(), 3u);
    EXPECT_EQ(champions[0].id, 103);
    EXPECT_EQ(champions[0].games, 12);
    EXPECT_EQ(champions[0].wins, 4);
    EXPECT_NEAR(champions[0].kda, 4.697222222222222, 1e-12);
    // The kda is copied from the result itself, so this line compares the other fields alone:
    // champion 7 with eight games, all won.
    EXPECT_EQ(champions[1], (MatchStats::Champion{7, 8, 8, champions[1].kda}));
    EXPECT_NEAR(champions[2].kda, 8.683333333333334, 1e-12);

    const auto byPosition = MatchStats::countedByPosition(h.games);
    EXPECT_EQ(byPosition.size(), 2u);
}

// Champion records and position lists against a plain count: champion ids of any size, lanes
// whose texts are shared or separate copies, more lanes than are remembered, "all" and games
// that do not count.
TEST(HistoryStats, ChampionRecordsAndPositionListsForAnyIdsAndTexts) {
    const std::int64_t ids[] = {1, 103, 2047, 2048, -5, 0, 9'000'000'000LL, 7};
    const QString shared[] = {QStringLiteral("top"), QStringLiteral("mid"), QStringLiteral("all")};
    std::vector<client::RecentGame> games;
    for (int i = 0; i < 400; ++i) {
        client::RecentGame g;
        g.gameId = i;
        // Because 7 and 8 share no factor, the index walks through all eight ids and each champion
        // gets 50 games. With the game counts tied, the order rests on wins, which are 16 or 17
        // per champion, and then on the id.
        g.championId = ids[(i * 7) % std::size(ids)];
        g.win = i % 3 == 0;
        // An "x" is no readable score. Such a game still counts as played and possibly won, but
        // must stay out of the kda average, both in the sum and in the divisor.
        g.kda = i % 11 == 0 ? QStringLiteral("x") : QStringLiteral("%1/%2/%3").arg(i % 9).arg(i % 4).arg(i % 13);
        g.queueId = i % 17 == 0 ? 450 : 420;
        g.practice = i % 29 == 0;
        // Shared lane texts, separate copies of the same lane, and twelve other lanes.
        g.position = i % 4 == 0 ? QString::fromLatin1(i % 8 == 0 ? "top" : "jungle")
                     : i % 4 == 1 ? QStringLiteral("lane%1").arg(i / 4 % 12)
                                  : shared[i % 3];
        games.push_back(g);
    }

    std::map<std::int64_t, MatchStats::Champion> expected;
    std::map<std::int64_t, std::pair<double, int>> ratios;
    // Holds pointers into games, so the vector must not grow or be reordered from here on. The
    // comparison below is by address too: the result has to point at the caller's own elements, in
    // the order of the list.
    std::map<QString, std::vector<const client::RecentGame*>> lists;
    for (const client::RecentGame& g : games) {
        auto& c = expected[g.championId];
        c.id = g.championId;
        ++c.games;
        if (g.win) ++c.wins;
        if (const auto k = MatchStats::kdaParts(g.kda)) {
            // Zero deaths divide by 1: "4/0/4" gives 8, and "5/1/5" gives 10. The ratio is taken
            // per game and averaged later, which differs from dividing the champion's total
            // takedowns by the total deaths.
            ratios[g.championId].first += static_cast<double>(k->kills + k->assists) / std::max<std::int64_t>(k->deaths, 1);
            ++ratios[g.championId].second;
        }
        // The record above takes in games of any kind, practice included, while the position lists
        // take only counted ones. A lane of "all" names no position and gets no list.
        if (MatchStats::isCounted(g) && g.position != QLatin1String("all")) lists[g.position].push_back(&g);
    }
    std::vector<MatchStats::Champion> champions;
    for (auto& [id, c] : expected) {
        const auto& [sum, readable] = ratios[id];
        // A champion without one readable score gets 0 instead of a division by zero.
        c.kda = readable ? sum / readable : 0;
        champions.push_back(c);
    }
    // Most games first, then most wins, then the smaller id. The id makes the order total, so
    // champions with equal records cannot swap places between runs.
    std::sort(champions.begin(), champions.end(), [](const auto& a, const auto& b) {
        return a.games != b.games ? a.games > b.games : a.wins != b.wins ? a.wins > b.wins : a.id < b.id;
    });
    EXPECT_EQ(MatchStats::championStats(games), champions);
    std::vector<const client::RecentGame*> pointers;
    for (const auto& g : games) pointers.push_back(&g);
    // The overload for pointers must agree with the one for values.
    EXPECT_EQ(MatchStats::championStats(pointers), champions);
    EXPECT_EQ(MatchStats::countedByPosition(games), lists);
    // Top, jungle, mid and the twelve numbered lanes make 15; "all" would have been the sixteenth.
    EXPECT_EQ(lists.size(), 15u);
}

TEST(HistoryStats, LpSeriesFromTheStore) {
    test::TempDir dir;
    const StoredHistory h = storedHistory(dir);
    ASSERT_EQ(h.lp.size(), 21u);
    const auto curve = MatchStats::lpCurve(h.lp, 420, h.games);
    ASSERT_EQ(curve.size(), 21u);
    // On the rank scale 1468 is Gold II with 68 LP, and the 1663 at the end is Platinum IV with
    // 63. The first point has nothing before it to differ from, so its change is absent and not 0.
    EXPECT_EQ(curve.front().value, 1468);
    EXPECT_FALSE(curve.front().change.has_value());
    EXPECT_EQ(curve.back().value, 1663);
    EXPECT_EQ(curve.back().change, 18);
    EXPECT_TRUE(std::is_sorted(curve.begin(), curve.end(), [](const auto& a, const auto& b) { return a.date < b.date; }));
    // A queue without records gives an empty curve.
    EXPECT_TRUE(MatchStats::lpCurve(h.lp, 440, h.games).empty());

    const auto changes = MatchStats::lpChanges(h.lp);
    EXPECT_EQ(changes.size(), 20u);
    std::int64_t sum = 0;
    for (const auto& [id, change] : changes) sum += change;
    // The changes telescope: each record starts where the one before it ended, so the 20 changes
    // add up to the last value minus the first, 195.
    EXPECT_EQ(sum, 1663 - 1468);
}

TEST(RankPoints, BothDirections) {
    const auto rank = [](const char* tier, const char* division, std::int64_t lp) {
        return client::Profile::Rank{QString::fromLatin1(tier), QString::fromLatin1(division), lp, 0, 0};
    };
    // A tier is worth 400 points and a division 100: Gold is the fourth tier, so 3 * 400 + 2 * 100
    // + 45 = 1445.
    EXPECT_EQ(MatchStats::rankPoints(rank("GOLD", "II", 45)), 1445);
    EXPECT_EQ(MatchStats::rankFromPoints(1445), rank("GOLD", "II", 45));
    // A division that is not on the scale adds nothing, leaving 4 * 400 + 10. From Master upwards
    // the division is ignored and LP count from 2800.
    EXPECT_EQ(MatchStats::rankPoints(rank("PLATINUM", "V", 10)), 1610);
    EXPECT_EQ(MatchStats::rankPoints(rank("MASTER", "I", 120)), 2920);
    EXPECT_EQ(MatchStats::rankPoints(rank("GRANDMASTER", "", 500)), 3300);
    // Grandmaster shares its base with Master, so the way back cannot tell them apart and answers
    // Master. Converting a rank to points and back therefore keeps the points but not necessarily
    // the tier.
    EXPECT_EQ(MatchStats::rankFromPoints(3300), rank("MASTER", "", 500));
    EXPECT_EQ(MatchStats::rankFromPoints(2799), rank("DIAMOND", "I", 99));
    EXPECT_EQ(MatchStats::rankFromPoints(2800), rank("MASTER", "", 0));
    // Below zero the answer is held at the lowest rank.
    EXPECT_EQ(MatchStats::rankFromPoints(-50), rank("IRON", "IV", 0));
    const std::vector<MatchStore::LP> records = {{1, 420, rank("GOLD", "I", 90), rank("PLATINUM", "IV", 10)},
                                                 {1, 420, rank("GOLD", "I", 90), rank("GOLD", "I", 91)},
                                                 {2, 440, rank("MASTER", "", 0), rank("DIAMOND", "I", 80)}};
    // Game 1 is listed twice, with 1590 to 1610 and then 1590 to 1591; the first record stands,
    // giving 20 and not 1. Game 2 drops from 2800 to 2780, so a fall across the Master border
    // needs no special case.
    EXPECT_EQ(MatchStats::lpChanges(records), (std::map<std::int64_t, std::int64_t>{{1, 20}, {2, -20}}));
}

TEST(MatchStatsRules, KdaVersusAndLineup) {
    EXPECT_EQ(MatchStats::kdaParts(QStringLiteral("12/0/3")), (MatchStats::KDA{12, 0, 3}));
    EXPECT_EQ(MatchStats::kdaParts(QStringLiteral("0/0/0")), (MatchStats::KDA{0, 0, 0}));
    // Leading zeros are accepted, and 999999999 is the largest number that still reads.
    EXPECT_EQ(MatchStats::kdaParts(QStringLiteral("007/1/999999999")), (MatchStats::KDA{7, 1, 999999999}));
    // Exactly three whole numbers of plain digits below a billion; anything else is no score.
    for (const char* text : {"5/2", "1/2/3/4", " 5/2/7", "5/2/7 ", "5//2/7", "5/x/2/7", "5/x/2", "+5/-0/007", "/5/2/7",
                             "5/2/7/", "1000000000/1/2", "1234567890123456789/1/2", "99999999999999999999/1/2",
                             "\u0665/2/7"})
        EXPECT_FALSE(MatchStats::kdaParts(QString::fromUtf8(text))) << text;
    EXPECT_FALSE(MatchStats::kdaParts(QString()));
    client::RecentGame practice;
    practice.queueId = 420;
    practice.practice = true;
    EXPECT_FALSE(MatchStats::isCounted(practice));
    practice.practice = false;
    EXPECT_TRUE(MatchStats::isCounted(practice));
    // A game whose queue is unknown does not count, even when it is no practice game.
    practice.queueId.reset();
    EXPECT_FALSE(MatchStats::isCounted(practice));
    // A game counts exactly when its queue is one of the counted queues.
    for (const std::int64_t queue : {-1LL, 0LL, 399LL, 400LL, 420LL, 430LL, 440LL, 450LL, 490LL, 700LL, 701LL, 1700LL,
                                     420LL + (1LL << 32)}) {
        practice.queueId = queue;
        // The last queue in the list is 420 plus 2 to the 32nd. Cut down to 32 bits it would look
        // like 420, so the id has to be compared at its full width.
        EXPECT_EQ(MatchStats::isCounted(practice), MatchStats::countedQueues().contains(queue)) << queue;
    }

    const auto detail = MatchDetail::fromTexts(test::fixture(QStringLiteral("records/game.json")), std::nullopt,
                                               QStringLiteral("me-puuid"), 103);
    const auto lineup = MatchStats::lineup(detail->lines);
    ASSERT_TRUE(lineup.has_value());
    EXPECT_EQ(lineup->ours, (std::vector<std::int64_t>{86, 64, 103, 222, 412}));
    EXPECT_EQ(lineup->me, 103);
    // A fraction, 0.65, not a percentage.
    EXPECT_EQ(lineup->kp, 13.0 / 20);
    auto nine = detail->lines;
    nine.pop_back();
    // One missing line means no lineup at all rather than a partial one.
    EXPECT_FALSE(MatchStats::lineup(nine));
}

TEST(MatchStatsRules, DayLabelsAndBreakHints) {
    // The zone is passed in explicitly, so the labels do not depend on the machine that runs the
    // test.
    const QTimeZone utc = QTimeZone::utc();
    // Wednesday 2025-06-18 10:00 UTC.
    const Date now = Date::fromDateTime(QDateTime(QDate(2025, 6, 18), QTime(10, 0), utc));
    const auto at = [&](int y, int m, int d, int h, int min) {
        return Date::fromDateTime(QDateTime(QDate(y, m, d), QTime(h, min), utc));
    };
    EXPECT_EQ(MatchStats::dayLabel(at(2025, 6, 18, 0, 30), now, Lang::en, utc), QStringLiteral("today 12:30 AM"));
    // Calendar days decide, not elapsed hours: 23:50 is little more than ten hours back and is
    // already yesterday, while 0:30 is still today. Three days back gives the weekday, eight days
    // back the date, and another year adds the year.
    EXPECT_EQ(MatchStats::dayLabel(at(2025, 6, 17, 23, 50), now, Lang::en, utc), QStringLiteral("yesterday"));
    EXPECT_EQ(MatchStats::dayLabel(at(2025, 6, 15, 12, 0), now, Lang::en, utc), QStringLiteral("Sunday"));
    EXPECT_EQ(MatchStats::dayLabel(at(2025, 6, 10, 12, 0), now, Lang::en, utc), QStringLiteral("Jun 10"));
    EXPECT_EQ(MatchStats::dayLabel(at(2024, 12, 30, 12, 0), now, Lang::en, utc), QStringLiteral("Dec 30, 2024"));
    EXPECT_EQ(MatchStats::dayLabel(at(2025, 6, 18, 9, 5), now, Lang::hu, utc), QStringLiteral("ma 9:05"));

    const auto played = [](std::int64_t seconds) {
        client::RecentGame g;
        g.duration = seconds;
        return g;
    };
    using BL = BreakHint::Line;
    // Both limits are exclusive: exactly three hours (10800 s) gives no hint and one second more
    // does. Exactly five hours (18000 s) is still the milder kind.
    EXPECT_TRUE(BreakHint::lines({played(10800)}, {}, now).empty());
    EXPECT_EQ(BreakHint::lines({played(10801)}, {}, now), (std::vector<BL>{{BL::Kind::playTime, 10801, 0, 0, 0}}));
    EXPECT_EQ(BreakHint::lines({played(18000)}, {}, now).front().kind, BL::Kind::playTime);
    EXPECT_EQ(BreakHint::lines({played(18001)}, {}, now).front().kind, BL::Kind::longDay);

    // Ranked games 2000 s apart, three losses before every fourth game; ten such games.
    std::vector<client::RecentGame> recent;
    for (int i = 0; i < 43; ++i) {
        client::RecentGame g;
        g.queueId = 420;
        g.played = Date{now.sinceReference - 60 - 2000.0 * i};
        // Index 0 is the newest game. Games 0, 4, up to 36 have three losses right before them,
        // ten in number, and of these all but game 0 are won: 0.9. Game 40 has just two older
        // games, so its win falls among the other 33, giving 1/33.
        g.win = i % 4 == 0 && i > 0 && i <= 40;
        recent.push_back(g);
    }
    const auto hints = BreakHint::lines({}, recent, now);
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].kind, BL::Kind::streak);
    EXPECT_EQ(hints[0].games, 10);
    EXPECT_DOUBLE_EQ(hints[0].after, 0.9);
    EXPECT_DOUBLE_EQ(hints[0].otherwise, 1.0 / 33);
    // Cutting the oldest games leaves game 36 with two losses before it, so it no longer
    // qualifies, and nine cases are too few for a hint.
    recent.resize(39);  // nine such games
    EXPECT_TRUE(BreakHint::lines({}, recent, now).empty());
}

}  // namespace
}  // namespace tovlin::records
