// The match store's tables on a real file: round trips, the merge, bad rows, a busy file and
// the erase.
#include "store_helpers.h"

#include "support/log_capture.h"

#include <QFileInfo>

namespace tovlin::records {
namespace {

using test::oneValue;

// Runs the store on a real file in a temporary folder and checks its tables from outside. The
// fixture pairs the store with a second handle to the same file, which plants rows the store would
// not write itself and reads back raw columns. Most tests go through mergedRecentGames, which
// writes the given games, adopts rows without an account and returns the account's history, newest
// first. The later tests hold the write lock from another connection, watch how much room a result
// keeps, and erase everything.
class MatchStoreTest : public ::testing::Test {
protected:
    // Stands first because the initializers below use it; members are destroyed in reverse order,
    // so the folder also outlives both handles.
    test::TempDir dir;
    MatchStore store = MatchStore::open(dir.file(QStringLiteral("Tovlin")));
    Database db = test::storeFile(dir);
    QString me = QStringLiteral("puuid-me");
};

// Builds a game whose win follows from the id, even ids being wins. The benchmark and the practice
// flag are set on purpose: the stored row has no place for them, so they tell a given game passed
// through from one read back out of the file.
client::RecentGame game(std::int64_t id, std::optional<double> playedUnix, std::int64_t champion = 1) {
    client::RecentGame g;
    g.gameId = id;
    g.championId = champion;
    g.win = id % 2 == 0;
    g.kda = QStringLiteral("3/1/4");
    g.position = QStringLiteral("mid");
    if (playedUnix) g.played = Date::fromUnix(*playedUnix);
    g.queueId = 420;
    g.duration = 1800;
    g.cs = 200;
    g.items = {3089, 3020};
    g.bench = client::Benchmark{7, 400, 1, 0.5};
    g.practice = true;
    return g;
}

TEST_F(MatchStoreTest, MergeWritesRowsAndGivesTheHistoryNewestFirst) {
    ASSERT_TRUE(store.hasDatabase());
    // An old row without account, and one of another account.
    ASSERT_TRUE(test::run(db, R"(INSERT INTO games VALUES (1, NULL, NULL, '{"gameId":1,"championId":9,"win":true,"kda":"1/1/1","duration":900,"cs":10,"items":[],"position":"top"}'))"));
    ASSERT_TRUE(test::run(db, R"(INSERT INTO games VALUES (2, 'other', 100, '{"gameId":2,"championId":9,"win":true,"kda":"1/1/1","duration":900,"cs":10,"items":[],"position":"top"}'))"));

    client::RecentGame noId = game(0, 1.7e9);
    // A game without an id has no key to be stored under; it must show up neither in the result
    // nor in the table.
    noId.gameId.reset();
    // Out of order on purpose, with 10 and 11 sharing one time so that the tie rule is put to use.
    const std::vector<client::RecentGame> given = {game(10, 1.7e9), noId, game(12, 1.8e9), game(11, 1.7e9)};
    bool saved = false;
    const auto merged = store.mergedRecentGames(given, me, &saved);
    EXPECT_TRUE(saved);
    // The three given games with an id and the adopted row 1; row 2 belongs to another account.
    ASSERT_EQ(merged.size(), 4u);
    // Newest first, equal times by the larger id, undated rows last.
    EXPECT_EQ(merged[0], given[2]);
    EXPECT_EQ(merged[1], given[3]);
    EXPECT_EQ(merged[2], given[0]);
    // The adopted row is made from its stored text.
    EXPECT_EQ(merged[3].gameId, 1);
    EXPECT_EQ(merged[3].championId, 9);
    EXPECT_FALSE(merged[3].practice);
    EXPECT_FALSE(merged[3].bench.has_value());
    EXPECT_FALSE(merged[3].played.has_value());
    // Rows 1, 2, 10, 11 and 12.
    EXPECT_EQ(oneValue(db, "SELECT count(*) FROM games"), db::Value(5));
    EXPECT_EQ(oneValue(db, "SELECT account FROM games WHERE game_id = 1"), db::Value("puuid-me"));
    EXPECT_EQ(oneValue(db, "SELECT played FROM games WHERE game_id = 12"), db::Value(1.8e9));
    // Adoption fills in the account only; an unknown time stays NULL and does not become 0.
    EXPECT_TRUE(oneValue(db, "SELECT played FROM games WHERE game_id = 1").isNull());

    // The stored JSON uses the 2001 reference for dates.
    const auto rows = store.allRows();
    ASSERT_TRUE(rows.has_value());
    // allRows is not tied to an account, so the other player's row is counted as well.
    ASSERT_EQ(rows->size(), 5u);
    EXPECT_EQ(rows->front().gameId, 12);
    EXPECT_EQ(rows->front().account, me);
    EXPECT_EQ(rows->front().played, Date::fromUnix(1.8e9));
    const auto text = oneValue(db, "SELECT json_extract(row, '$.played') FROM games WHERE game_id = 12");
    // The column holds Unix seconds while the JSON counts from 2001: 1800000000 - 978307200 =
    // 821692800. json_extract gives an integer only for a number written without a fraction, so
    // that form is checked too.
    EXPECT_EQ(text, db::Value(std::int64_t{1800000000 - 978307200}));
}

TEST_F(MatchStoreTest, RowsThatDoNotReadAreLeftOutWithOneLineEach) {
    ASSERT_TRUE(test::run(db, "INSERT INTO games VALUES (1, 'puuid-me', 5, 'not json')"));
    // Valid JSON, but without items, which a row must have.
    ASSERT_TRUE(test::run(db, R"(INSERT INTO games VALUES (2, 'puuid-me', 6, '{"gameId":2,"championId":9,"win":true,"kda":"1/1/1","duration":900,"cs":10,"position":"top"}'))"));
    test::LogCapture log;
    const auto merged = store.mergedRecentGames({game(3, 1.7e9)}, me);
    EXPECT_EQ(merged.size(), 1u);
    EXPECT_EQ(log.count("kept games: a row does not read; left as it is"), 2);
    // Both unreadable rows are still in the file beside the new game; being left out of the
    // history does not delete them.
    EXPECT_EQ(oneValue(db, "SELECT count(*) FROM games"), db::Value(3));
}

// Rows outside the plain ASCII form read as before: UTF-8 texts decoded, invalid bytes replaced.
TEST_F(MatchStoreTest, RowsWithOtherThanAsciiReadAsTheirRepairedText) {
    const std::string rows[] = {
        R"({"gameId":1,"championId":9,"win":true,"kda":"1/1/1","duration":900,"cs":10,"items":[],"position":"caf\u00e9"})",
        "{\"gameId\":2,\"championId\":9,\"win\":true,\"kda\":\"1/1/1\",\"duration\":900,\"cs\":10,\"items\":[],"
        "\"position\":\"caf\xc3\xa9\"}",
        "{\"gameId\":3,\"championId\":9,\"win\":true,\"kda\":\"1/\xff/1\",\"duration\":900,\"cs\":10,\"items\":[],"
        "\"position\":\"top\"}",
    };
    // Serves as the row's key and as its time, so the last row inserted is the newest and comes
    // back first.
    double played = 10;
    for (const std::string& row : rows) {
        ASSERT_TRUE(Database::run(db, [&](Database::Connection c) {
            Database::query("INSERT INTO games VALUES (?, ?, ?, ?)",
                            {db::Value(static_cast<std::int64_t>(played)), db::Value(me), db::Value(played),
                             db::Value(db::Value::Text(row))},
                            c);
        }));
        played += 1;
    }
    const auto merged = store.mergedRecentGames({}, me);
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[2].position, QStringLiteral("caf\u00e9"));
    EXPECT_EQ(merged[1].position, QStringLiteral("caf\u00e9"));
    // The lone byte 0xff is not valid UTF-8 and becomes U+FFFD; the rest of the row still reads.
    EXPECT_EQ(merged[0].kda, QStringLiteral("1/\uFFFD/1"));
}

// A history read gives each stored row as the row reading gives it, whatever form the text
// has: as written, keys in another order, blanks, escapes, keys left out or unknown.
TEST_F(MatchStoreTest, HistoryGamesAreTheStoredRowsInEveryForm) {
    const std::string rows[] = {
        R"({"account":"puuid-me","championId":9,"cs":10,"duration":900,"gameId":1,"items":[3071,1001],"kda":"1/2/3","played":5,"position":"top","queueId":420,"win":true})",
        R"({"win":false,"position":"mid","kda":"4/5/6","items":[],"gameId":2,"duration":901,"cs":11,"championId":8})",
        R"({ "championId": 7, "cs": 12, "duration": 902, "gameId": 3, "items": [1], "kda": "7/8/9", "position": "adc", "win": true })",
        R"({"championId":6,"cs":13,"duration":903,"gameId":4,"items":[2,3],"kda":"1\/1\/1","position":"sup","win":true,"played":1.5e2})",
        R"({"championId":5,"cs":14,"duration":904,"gameId":5,"items":[4],"kda":"2/2/2","position":"top","win":true,"extra":[1,{"a":null}]})",
        R"({"championId":4,"cs":15,"duration":905,"gameId":6,"items":[5],"kda":"3/3/3","position":"jungle","queueId":450,"win":false})",
    };
    double played = 100;
    // The key i + 1 equals the gameId in each text; a key that disagrees would bring in the rule
    // for repeated games, which has its own test.
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        ASSERT_TRUE(Database::run(db, [&](Database::Connection c) {
            Database::query("INSERT INTO games VALUES (?, ?, ?, ?)",
                            {db::Value(static_cast<std::int64_t>(i + 1)), db::Value(me), db::Value(played),
                             db::Value(db::Value::Text(rows[i]))},
                            c);
        }));
        played += 1;
    }
    const auto stored = store.allRows();
    ASSERT_TRUE(stored.has_value());
    ASSERT_EQ(stored->size(), std::size(rows));
    const auto merged = store.mergedRecentGames({}, me);
    ASSERT_EQ(merged.size(), std::size(rows));
    // Both reads use the same order, so the two lists can be compared place by place.
    for (std::size_t i = 0; i < merged.size(); ++i) EXPECT_EQ(merged[i], (*stored)[i].recentGame()) << i;
    // Newest first: the last row inserted stands first.
    EXPECT_EQ(merged[0].gameId, 6);
    EXPECT_EQ(merged[0].queueId, 450);
    EXPECT_EQ(merged[2].kda, QStringLiteral("1/1/1"));
    EXPECT_EQ(merged[2].position, QStringLiteral("sup"));
    // Game 4 writes its time as 1.5e2, which the plain reading leaves to the strict decoding.
    EXPECT_EQ(merged[2].played, Date{150});
    EXPECT_EQ(merged[5].items, (client::ItemSlots{3071, 1001}));
    EXPECT_EQ(merged[5].played, Date{5});
}

// A store changed by hand: four rows under other keys name game 40 in their text, and game
// 50's row is stored twice, once under its own key. Each game is shown once; of a game stored
// under its own key that row is the one shown.
TEST_F(MatchStoreTest, RowsWhoseKeyDisagreesWithTheirTextGiveOneGamePerId) {
    // cs marks the row: it equals the key the row is stored under, so the result shows which of
    // several rows was chosen.
    auto row = [](std::int64_t id, int cs) {
        return QStringLiteral(R"({"gameId":%1,"championId":9,"win":true,"kda":"1/1/1","duration":900,"cs":%2,"items":[],"position":"top"})")
            .arg(id)
            .arg(cs)
            .toStdString();
    };
    const struct {
        std::int64_t key;
        std::string text;
        double played;
    } rows[] = {{1, row(40, 1), 10}, {2, row(40, 2), 11}, {3, row(40, 3), 12}, {4, row(40, 4), 13},
                {50, row(50, 50), 20}, {5, row(50, 5), 21}, {60, row(60, 60), 30}};
    for (const auto& r : rows)
        ASSERT_TRUE(Database::run(db, [&](Database::Connection c) {
            Database::query("INSERT INTO games VALUES (?, ?, ?, ?)",
                            {db::Value(r.key), db::Value(me), db::Value(r.played), db::Value(db::Value::Text(r.text))}, c);
        }));
    test::LogCapture log;
    const auto merged = store.mergedRecentGames({}, me);
    std::vector<std::int64_t> ids;
    for (const auto& g : merged) ids.push_back(g.gameId.value_or(0));
    // The chosen rows have the times 30, 20 and 13.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{60, 50, 40}));
    ASSERT_EQ(merged.size(), 3u);
    // Row 5 holds the same game with the later time 21, yet the row stored under key 50 wins.
    EXPECT_EQ(merged[1].cs, 50) << "the row under the game's own key";
    // No row has the key 40, so among keys 1 to 4 the one with the latest time, 13, is taken.
    EXPECT_EQ(merged[2].cs, 4) << "else the newest";
    // Seven rows give three games, so four are repeats: three for game 40 and one for game 50.
    // They share a single line in the log.
    EXPECT_EQ(log.count("kept games: 4 rows repeat a game; each game is shown once"), 1);

    const auto all = store.allRows();
    ASSERT_TRUE(all);
    ids.clear();
    for (const auto& r : *all) ids.push_back(r.gameId);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{60, 50, 40}));
    EXPECT_EQ((*all)[1].cs, 50);
    // Nothing stored is changed.
    EXPECT_EQ(oneValue(db, "SELECT count(*) FROM games"), db::Value(7));

    // A given game of that id stands for it, once.
    const auto given = store.mergedRecentGames({game(40, 100)}, me);
    // Still three games: the given 40 replaces what keys 1 to 4 say about it, and its time of 100
    // puts it ahead of game 60.
    ASSERT_EQ(given.size(), 3u);
    EXPECT_EQ(given[0], game(40, 100));
}

TEST_F(MatchStoreTest, DetailsReviewsOverviewsLpAndOngoingRoundTrip) {
    // Identity 1 is complete, 2 has no player, and 3 has a puuid but no entry under participants.
    const QByteArray gameText = R"({"gameCreation":1700000000000,"participantIdentities":[)"
                                R"({"participantId":1,"player":{"puuid":"a","gameName":"Ann","tagLine":"EUW"}},)"
                                R"({"participantId":2},{"participantId":3,"player":{"puuid":"c"}}],)"
                                R"("participants":[{"participantId":1,"teamId":100,"stats":{"win":true}}]})";
    EXPECT_TRUE(store.saveDetails(7, gameText, QByteArray()));
    // Details are stored as the bytes they are, without a check that they parse; keptGames below
    // then has to leave this one out.
    EXPECT_TRUE(store.saveDetails(8, "not json", "{}"));
    EXPECT_EQ(store.detailTexts(7), (std::pair<QByteArray, QByteArray>{gameText, QByteArray()}));
    EXPECT_EQ(store.storedGame(8), QByteArray("not json"));
    EXPECT_FALSE(store.storedGame(9).has_value());
    EXPECT_EQ(store.detailGameIds(), (std::vector<std::int64_t>{7, 8}));
    const auto kept = store.keptGames();
    ASSERT_TRUE(kept.has_value());
    ASSERT_EQ(kept->size(), 1u);
    // gameCreation is in milliseconds, 1700000000000 / 1000 = 1.7e9 seconds.
    EXPECT_EQ(kept->front().played, Date::fromUnix(1.7e9));
    // Identity 2 is skipped, as there is no player to name.
    ASSERT_EQ(kept->front().people.size(), 2u);
    EXPECT_EQ(kept->front().people[0],
              (Players::KeptGame::Person{QStringLiteral("a"), QStringLiteral("Ann"), QStringLiteral("EUW"), 100, true}));
    // With no matching participant the team and the result stay absent, but the person is kept.
    EXPECT_EQ(kept->front().people[1], (Players::KeptGame::Person{QStringLiteral("c"), {}, {}, std::nullopt, std::nullopt}));

    const test::ReviewRecord review{QStringLiteral("solid"), 1200};
    EXPECT_TRUE(store.saveReview(7, review));
    EXPECT_EQ(store.review<test::ReviewRecord>(7), review);
    EXPECT_FALSE(store.review<test::ReviewRecord>(8).has_value());

    const QString mid = QStringLiteral("mid");
    // The extra 1.9 milliseconds show how the time is cut for the made column, checked below.
    const test::OverviewRecord older{Date::fromUnix(1.7e9 + 0.0019), me, mid, 10};
    const test::OverviewRecord newer{Date::fromUnix(1.8e9), me, mid, 20};
    EXPECT_TRUE(store.saveOverview(older));
    EXPECT_TRUE(store.saveOverview(newer));
    EXPECT_TRUE(store.saveOverview(test::OverviewRecord{Date::fromUnix(1.9e9), me, QStringLiteral("top"), 1}));
    ASSERT_TRUE(test::run(db, "INSERT INTO overviews VALUES ('puuid-me', 'mid', 1, '{\"broken\":1}')"));
    // Newest first; the overview for top and the planted row that does not decode are both left
    // out.
    EXPECT_EQ(store.overviews<test::OverviewRecord>(me, mid), (std::vector<test::OverviewRecord>{newer, older}));
    // 1.9 milliseconds are cut to 1, where rounding would give 2. The condition made > 1 passes
    // over the planted broken row.
    EXPECT_EQ(oneValue(db, "SELECT min(made) FROM overviews WHERE made > 1"), db::Value(std::int64_t{1700000000001}));

    // The lp table keeps tier, division and points only, so the last two values must be 0 for a
    // rank to come back equal.
    const client::Profile::Rank gold{QStringLiteral("GOLD"), QStringLiteral("II"), 45, 0, 0};
    EXPECT_TRUE(store.saveLP(MatchStore::LP{21, 420, std::nullopt, gold}, me));
    // Saved after 21 but expected before it: the history follows the game id, not the order of
    // saving.
    EXPECT_TRUE(store.saveLP(MatchStore::LP{20, 440, gold, gold}, me));
    ASSERT_TRUE(test::run(db, "INSERT INTO lp VALUES (22, 'puuid-me', 420, 'SILVER', NULL, 10, NULL, NULL, NULL)"));
    const auto history = store.lpHistory(me);
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0], (MatchStore::LP{20, 440, gold, gold}));
    EXPECT_EQ(history[1], (MatchStore::LP{21, 420, std::nullopt, gold}));
    // A tier alone is enough for a rank, and its NULL division reads as an empty text; with all
    // three columns NULL, as on the after side, there is no rank.
    EXPECT_EQ(history[2].before, (client::Profile::Rank{QStringLiteral("SILVER"), QString(), 10, 0, 0}));
    EXPECT_FALSE(history[2].after.has_value());
    EXPECT_TRUE(oneValue(db, "SELECT before_tier FROM lp WHERE game_id = 21").isNull());
    EXPECT_TRUE(store.lpHistory(QStringLiteral("other")).empty());

    MatchStore::Ongoing ongoing{7, 103, mid, QStringLiteral("opgg"), 238, gamedata::RunePage(8100, 8300, {1, 2, 3})};
    EXPECT_TRUE(store.saveOngoing(ongoing));
    EXPECT_EQ(store.ongoing(7), ongoing);
    // The stored picks are handed out only for the game they belong to.
    EXPECT_FALSE(store.ongoing(8).has_value());
    // Saving nothing does not remove the row but overwrites its picks with the JSON null, which
    // then reads as absent.
    EXPECT_TRUE(store.saveOngoing(std::nullopt));
    EXPECT_EQ(oneValue(db, "SELECT picks FROM ongoing"), db::Value("null"));
    EXPECT_FALSE(store.ongoing(7).has_value());
}

TEST_F(MatchStoreTest, BusyFileMakesWritesFailAfterTheTimeout) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(db.path()).constData(), &raw), SQLITE_OK);
    const db::ConnectionHandle holder(raw);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would take none before its first
    // write, and the store's writes would go through.
    ASSERT_EQ(sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    test::LogCapture log;
    EXPECT_FALSE(store.saveReview(1, test::ReviewRecord{QStringLiteral("lost?"), std::nullopt}));
    EXPECT_FALSE(store.saveLP(MatchStore::LP{1, 420, std::nullopt, std::nullopt}, me));
    // Starts as true, so the false checked below can only come from the call.
    bool saved = true;
    const std::vector<client::RecentGame> given = {game(4, 1.7e9)};
    // The write fails, but the given games are still returned; saved is the only sign for the
    // caller that they are not in the file.
    EXPECT_EQ(store.mergedRecentGames(given, me, &saved), given);
    EXPECT_FALSE(saved);
    // One line for each failed call: the review, the LP and the merge.
    EXPECT_EQ(log.count("database: database is locked"), 3);
    // Reads still work under a write lock (WAL).
    EXPECT_TRUE(store.allRows().has_value());

    ASSERT_EQ(sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    // The same store writes again once the lock is gone, so a failed write does not leave it
    // unusable.
    EXPECT_TRUE(store.saveReview(1, test::ReviewRecord{QStringLiteral("kept"), std::nullopt}));
}

TEST_F(MatchStoreTest, HistoryReadTakesNoWriteLockOnceNoRowLacksAnAccount) {
    // Two rows without an account: the first read, with nothing given, adopts them as a write.
    ASSERT_TRUE(test::run(db, R"(INSERT INTO games VALUES (1, NULL, 100, '{"gameId":1,"championId":9,"win":true,"kda":"1/1/1","duration":900,"cs":10,"items":[],"position":"top"}'))"));
    ASSERT_TRUE(test::run(db, R"(INSERT INTO games VALUES (2, NULL, 200, '{"gameId":2,"championId":9,"win":false,"kda":"1/2/1","duration":900,"cs":10,"items":[],"position":"top"}'))"));
    bool saved = false;
    const auto adopted = store.mergedRecentGames({}, me, &saved);
    // Nothing was given, yet there was something to write: the account of both rows.
    EXPECT_TRUE(saved);
    ASSERT_EQ(adopted.size(), 2u);
    EXPECT_EQ(adopted[0].gameId, 2);
    EXPECT_EQ(oneValue(db, "SELECT count(*) FROM games WHERE account = 'puuid-me'"), db::Value(2));
    // Another account finds nothing left to adopt.
    EXPECT_TRUE(store.mergedRecentGames({}, QStringLiteral("puuid-other")).empty());
    // The rows keep their first owner; a later read for another account does not take them over.
    EXPECT_EQ(oneValue(db, "SELECT count(*) FROM games WHERE account = 'puuid-me'"), db::Value(2));

    // While another connection holds the write lock, the plain read answers at once.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(db.path()).constData(), &raw), SQLITE_OK);
    const db::ConnectionHandle holder(raw);
    ASSERT_EQ(sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    test::LogCapture log;
    // Reset, so that the true below has to be set by this call.
    saved = false;
    EXPECT_EQ(store.mergedRecentGames({}, me, &saved), adopted);
    // With nothing given and nothing to adopt there is no write to fail, so saved is true even
    // under the lock.
    EXPECT_TRUE(saved);
    EXPECT_EQ(log.count("database: database is locked"), 0);
    ASSERT_EQ(sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
}

// Room is made for as many games as the last read gave; another account's many games are
// neither read nor kept as spare room, and a score many games share reads the same in each.
TEST_F(MatchStoreTest, AFewGamesAmongManyOfAnotherAccountAreReadWithoutTheirRoom) {
    std::vector<client::RecentGame> others;
    for (std::int64_t id = 100; id < 400; ++id) others.push_back(game(id, 1.6e9 + static_cast<double>(id)));
    // This read returns 300 games, which makes 300 the room the next read would start from.
    ASSERT_EQ(store.mergedRecentGames(others, QStringLiteral("puuid-other")).size(), others.size());
    const auto merged = store.mergedRecentGames({game(1, 1.7e9), game(2, 1.8e9), game(3, 1.9e9)}, me);
    ASSERT_EQ(merged.size(), 3u);
    // Three games in fewer than six places: the room for 300 must be given back, not carried along
    // in the result.
    EXPECT_LT(merged.capacity(), 6u);

    const auto mine = store.mergedRecentGames({}, me);
    ASSERT_EQ(mine.size(), 3u);
    // Here the last read gave three games, so the room fits from the start.
    EXPECT_LT(mine.capacity(), 6u);
    for (std::size_t i = 0; i < mine.size(); ++i) {
        // The times rise with the id, so newest first means 3, 2, 1.
        EXPECT_EQ(mine[i].gameId, 3 - static_cast<std::int64_t>(i));
        EXPECT_EQ(mine[i].kda, QStringLiteral("3/1/4"));
    }
}

TEST_F(MatchStoreTest, EraseAllLeavesTheSchemaAndASmallFile) {
    const QByteArray big(20000, 'x');
    // 200 games with two texts of 20000 bytes each make 8,000,000 bytes, well over the bound
    // checked below.
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(store.saveDetails(i, big, big));
    (void)store.mergedRecentGames({game(1, 1.7e9), game(2, 1.7e9)}, me);
    ASSERT_TRUE(store.saveOngoing(MatchStore::Ongoing{1, 2, QStringLiteral("mid"), QStringLiteral("role"), {}, {}}));
    const auto before = store.fileBytes();
    ASSERT_TRUE(before.has_value());
    // The first value counts the rows of games, not the 200 stored details.
    EXPECT_EQ(before->first, 2);
    EXPECT_GT(before->second, 4'000'000);

    EXPECT_TRUE(store.eraseAll());
    const auto after = store.fileBytes();
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->first, 0);
    // Deleting rows only puts their pages on SQLite's free list and leaves the file as long as it
    // was, so this bound holds only if the erase also gives the pages back.
    EXPECT_LT(after->second, 100'000);
    // In WAL mode changed pages go to this side file first, and it keeps its length after an
    // ordinary checkpoint; it has to be cut to nothing or old content would remain on disk.
    EXPECT_EQ(QFileInfo(db.path() + QStringLiteral("-wal")).size(), 0);
    // The version must survive the erase, because the tables do: at 0 the next open would take the
    // file for a new one.
    EXPECT_EQ(oneValue(db, "PRAGMA user_version"), db::Value(3));
    for (const char* table : {"games", "details", "reviews", "ongoing", "lp", "overviews"})
        EXPECT_EQ(oneValue(db, std::string("SELECT count(*) FROM ") + table), db::Value(0)) << table;
    EXPECT_TRUE(store.saveDetails(1, "{}", "{}"));
}

TEST_F(MatchStoreTest, EraseQuotesTableNamesFromTheFile) {
    // A table outside the schema whose name contains a double quote; inside a quoted SQL name the
    // quote is written twice.
    ASSERT_TRUE(test::run(db, R"(CREATE TABLE "odd""name" (x); INSERT INTO "odd""name" VALUES (1);)"));
    EXPECT_TRUE(store.eraseAll());
    // The erase goes by the tables found in the file, not by a fixed list, and empties them
    // without dropping them. With the name left unquoted the DELETE would not parse.
    EXPECT_EQ(oneValue(db, R"(SELECT count(*) FROM "odd""name")"), db::Value(0));
}

}  // namespace
}  // namespace tovlin::records
