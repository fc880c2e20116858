/*
 * Checks how the coach picks games out of the recent list and reads them back from the match
 * store. The plain tests feed hand-made rows to the two filters and compare the ids that come out.
 * The store tests save one stored game and timeline under chosen ids in a database in a temporary
 * directory, then run the reading task with rows, an account and a limit. Since the saved text is
 * the same for each good id, it is the row carried along with a game that tells which one came
 * back.
 */
#include "model/coach_games.h"

#include "support/coro_test.h"
#include "support/fixtures.h"
#include "support/qt_print.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

client::RecentGame row(std::optional<std::int64_t> gameId, std::optional<std::int64_t> queue, const char* position,
                       bool practice = false, std::int64_t championId = 103) {
    client::RecentGame g;
    g.gameId = gameId;
    g.queueId = queue;
    g.position = QString::fromLatin1(position);
    g.practice = practice;
    g.championId = championId;
    return g;
}

// A row without a game id shows as -1, so it can't vanish unnoticed from a comparison.
std::vector<std::int64_t> ids(const std::vector<client::RecentGame>& rows) {
    std::vector<std::int64_t> out;
    for (const auto& r : rows) out.push_back(r.gameId.value_or(-1));
    return out;
}

// Row 2 falls out as practice, 3 for its queue and 4 for having none. Row 5 stays although its
// position is "mid": position plays no part in this filter.
TEST(CoachRows, AramGamesAreQueue450WithoutPractice) {
    const std::vector<client::RecentGame> rows = {row(1, 450, "all"), row(2, 450, "all", true), row(3, 420, "mid"),
                                                  row(4, std::nullopt, "all"), row(5, 450, "mid")};
    EXPECT_EQ(ids(aramRecentGames(rows)), (std::vector<std::int64_t>{1, 5}));
}

TEST(CoachRows, SimilarGamesAfterTheReference) {
    // The ids equal the places in the list. After row 1, the ranked case drops 2, 6, 8 and 10 as
    // ARAM, 3 as practice, 4 without a queue, 7 for its position and 11 for queue 1700, which
    // leaves 5 and 9.
    const std::vector<client::RecentGame> rows = {
        row(1, 420, "mid"),          row(2, 450, "all", true), row(3, 420, "mid", true),
        row(4, std::nullopt, "mid"), row(5, 440, "mid"),       row(6, 450, "mid"),
        row(7, 420, "top"),          row(8, 450, "all"),       row(9, 400, "mid"),
        row(10, 450, "all", true),   row(11, 1700, "mid"),
    };
    struct Case {
        const char* what;
        client::RecentGame reference;
        std::vector<std::int64_t> expected;
    };
    const Case cases[] = {
        // counted queues of the same position, no practice, no ARAM, no missing queue
        {"ranked", row(1, 420, "mid"), {5, 9}},
        // later ARAM rows of the position, practice or not
        {"aram", row(2, 450, "all"), {8, 10}},
        // the reference's own fields decide, not the row found
        {"aram of another position", row(5, 450, "mid"), {6}},
        {"not in the list", row(99, 420, "mid"), {}},
        {"the last row", row(11, 420, "mid"), {}},
        {"no game id", row(std::nullopt, 420, "mid"), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ids(similarGamesAfter(c.reference, rows)), c.expected) << c.what;
}

class CoachGamesStore : public ::testing::Test {
protected:
    void SetUp() override {
        store = records::MatchStore::open(dir.path());
        ASSERT_TRUE(store.hasDatabase());
    }
    void saveGood(std::int64_t gameId) const {
        ASSERT_TRUE(store.saveDetails(gameId, game, timeline));
    }
    // A task that gives no result reads as an empty list here.
    std::vector<coach::Game> read(const std::vector<client::RecentGame>& rows, const QString& account, int limit) const {
        return tovlin::test::runTask(readCoachGames(store, rows, account, limit)).value_or(std::vector<coach::Game>{});
    }
    static std::vector<std::int64_t> gameIds(const std::vector<coach::Game>& games) {
        std::vector<std::int64_t> out;
        for (const auto& g : games) out.push_back(g.row.gameId.value_or(-1));
        return out;
    }

    // Declared before the store, so it is destroyed after it and the directory outlives the open
    // database.
    tovlin::test::TempDir dir;
    records::MatchStore store;
    const QByteArray game = tovlin::test::fixture(QStringLiteral("records/game.json"));
    const QByteArray timeline = tovlin::test::fixture(QStringLiteral("records/timeline.json"));
    const QString me = QStringLiteral("me-puuid");
};

TEST_F(CoachGamesStore, StopsAtTheLimitInRowOrder) {
    std::vector<client::RecentGame> rows;
    for (std::int64_t id = 1; id <= 5; ++id) {
        saveGood(id);
        rows.push_back(row(id, 420, "mid"));
    }
    const auto games = read(rows, me, 3);
    EXPECT_EQ(gameIds(games), (std::vector<std::int64_t>{1, 2, 3}));
    for (const auto& g : games) {
        ASSERT_NE(g.detail.myLine(), nullptr);
        // In the fixture, participant 3 is the one whose account is "me-puuid".
        EXPECT_EQ(g.detail.myLine()->id, 3);
        EXPECT_FALSE(g.detail.gold.empty());  // analysed with its timeline
    }
    EXPECT_EQ(gameIds(read(rows, me, 10)).size(), 5u);
    // A limit of zero or less asks for nothing, even with five usable rows.
    EXPECT_TRUE(read(rows, me, 0).empty());
    EXPECT_TRUE(read(rows, me, -1).empty());
}

// With a limit of 3, row 2 is the first usable one and 8 and 9 fill the rest, so 10 is left out.
// Had the skipped rows counted, the reading would have ended at row 3 with a single game.
TEST_F(CoachGamesStore, UnusableRowsAreSkippedAndDoNotCount) {
    ASSERT_TRUE(store.saveDetails(1, QByteArray("{\"participants\": ["), timeline));  // game damaged
    ASSERT_TRUE(store.saveDetails(2, game, QByteArray("not json")));                  // timeline damaged
    // 3: no details row
    ASSERT_TRUE(store.saveDetails(5, QByteArray(R"({"participants":[]})"), timeline));  // no analysis
    ASSERT_TRUE(store.saveDetails(6, QByteArray(R"({"participants":"x"})"), timeline));  // wrong type
    // Written by hand because saveDetails takes bytes, while binding strings makes the columns
    // text. The content is the good fixture, so only the column type can make the row unusable.
    const bool asText = Database::run(*store.database(), [&](Database::Connection c) {
        Database::query("INSERT INTO details VALUES (7, ?, ?)",
                        {db::Value(QString::fromUtf8(game)), db::Value(QString::fromUtf8(timeline))}, c);
    });
    ASSERT_TRUE(asText);  // 7: the columns are text, not blobs
    saveGood(8);
    saveGood(9);
    saveGood(10);

    const std::vector<client::RecentGame> rows = {row(1, 420, "mid"), row(2, 420, "mid"),  row(3, 420, "mid"),
                                                  row(std::nullopt, 420, "mid"), row(5, 420, "mid"),
                                                  row(6, 420, "mid"), row(7, 420, "mid"),  row(8, 420, "mid"),
                                                  row(9, 420, "mid"), row(10, 420, "mid")};
    const auto games = read(rows, me, 3);
    EXPECT_EQ(gameIds(games), (std::vector<std::int64_t>{2, 8, 9}));
    ASSERT_FALSE(games.empty());
    ASSERT_NE(games[0].detail.myLine(), nullptr);
    EXPECT_TRUE(games[0].detail.gold.empty());  // analysed without its timeline
    EXPECT_FALSE(games[1].detail.gold.empty());
}

// Without an account the row's champion picks the line: 238 leads to participant 8, where the
// account of the other tests leads to 3.
TEST_F(CoachGamesStore, AnEmptyAccountTakesTheLineOfTheRowsChampion) {
    saveGood(1);
    const auto games = read({row(1, 420, "mid", false, 238)}, QString(), 5);
    ASSERT_EQ(games.size(), 1u);
    ASSERT_NE(games[0].detail.myLine(), nullptr);
    EXPECT_EQ(games[0].detail.myLine()->id, 8);
    EXPECT_EQ(games[0].row.championId, 238);
}

TEST(CoachGames, NoDatabaseGivesNothing) {
    const auto games =
        tovlin::test::runTask(readCoachGames(records::MatchStore(), {row(1, 420, "mid")}, QStringLiteral("me"), 3));
    // Tells a task that finished with an empty list from one that gave no result, which the
    // fixture's read() would blur.
    ASSERT_TRUE(games.has_value());
    EXPECT_TRUE(games->empty());
}

}  // namespace
}  // namespace tovlin::model
