// Opening the match store: a new file, an older schema, a newer schema, the in-memory store.
#include "store_helpers.h"

#include "support/log_capture.h"

#include <QFile>

#include <set>

namespace tovlin::records {
namespace {

using test::oneValue;
using test::rowsIn;

// Opens the store on files in different states and checks the result through a second handle to
// the same file. The upgrade and newer-version tests prepare the file with that handle before the
// store opens it, since opening is what compares user_version and runs the scripts. The helper
// here lists schema names from sqlite_master; the type goes into the SQL unescaped, so it has to
// be a plain literal.
std::set<std::string> namesOf(const Database& db, const char* type) {
    std::set<std::string> names;
    const std::string sql = std::string("SELECT name FROM sqlite_master WHERE type = '") + type + "'";
    for (const auto& row : rowsIn(db, sql)) names.insert(*row[0].asText());
    return names;
}

TEST(MatchStoreOpen, NewFolderGetsTheWholeSchema) {
    test::TempDir dir;
    const MatchStore store = MatchStore::open(dir.file(QStringLiteral("Tovlin")));
    ASSERT_TRUE(store.hasDatabase());
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("Tovlin/tovlin.sqlite"))));
    const Database db = test::storeFile(dir);
    EXPECT_EQ(oneValue(db, "PRAGMA user_version"), db::Value(3));
    EXPECT_EQ(oneValue(db, "PRAGMA journal_mode"), db::Value("wal"));
    // The set has to match exactly, so a helper table SQLite adds itself, such as sqlite_sequence
    // for AUTOINCREMENT, would fail this too.
    EXPECT_EQ(namesOf(db, "table"), (std::set<std::string>{"games", "details", "reviews", "ongoing", "lp", "overviews"}));
    // Only this one name is looked for, because SQLite can list automatic indexes of its own here.
    EXPECT_TRUE(namesOf(db, "index").contains("games_account"));
    // The stored statements are the scripts' own text.
    EXPECT_EQ(oneValue(db, "SELECT sql FROM sqlite_master WHERE name = 'lp'"),
              db::Value("CREATE TABLE lp (\n"
                        "    game_id INTEGER PRIMARY KEY, account TEXT NOT NULL, queue_id INTEGER NOT NULL,\n"
                        "    before_tier TEXT, before_division TEXT, before_lp INTEGER, after_tier TEXT, "
                        "after_division TEXT, after_lp INTEGER)"));
}

TEST(MatchStoreOpen, VersionOneFileIsUpgradedAndKeepsItsRows) {
    test::TempDir dir;
    const Database db = test::storeFile(dir);
    ASSERT_TRUE(Database::run(db, [](Database::Connection c) {
        // Only the first script runs and the version is set to 1 by hand, so the open below finds
        // an older file and has to bring it to 3.
        Database::execute(MatchStore::schemaScripts()[0], c);
        Database::execute("PRAGMA user_version = 1", c);
        Database::query("INSERT INTO games VALUES (?, NULL, ?, ?)",
                        {db::Value(11), db::Value(1.7e9),
                         db::Value(R"({"gameId":11,"championId":7,"win":true,"kda":"1/2/3","duration":1500,)"
                                   R"("cs":150,"items":[1001],"position":"mid"})")},
                        c);
        Database::query("INSERT INTO reviews VALUES (11, '{\"verdict\":\"ok\"}')", {}, c);
    }));

    const MatchStore store = MatchStore::open(dir.file(QStringLiteral("Tovlin")));
    ASSERT_TRUE(store.hasDatabase());
    EXPECT_EQ(oneValue(db, "PRAGMA user_version"), db::Value(3));
    EXPECT_TRUE(namesOf(db, "table").contains("lp"));
    EXPECT_TRUE(namesOf(db, "table").contains("overviews"));
    const auto rows = store.allRows();
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(rows->front().championId, 7);
    // The upgrade gives the old row no owner; a row without an account is adopted later, by
    // mergedRecentGames.
    EXPECT_FALSE(rows->front().account.has_value());
    EXPECT_EQ(store.review<test::ReviewRecord>(11), (test::ReviewRecord{QStringLiteral("ok"), std::nullopt}));
    // A write to lp shows that the upgraded table can be used, not just that its name exists.
    EXPECT_TRUE(store.saveLP(MatchStore::LP{11, 420, std::nullopt, std::nullopt}, QStringLiteral("me")));
}

TEST(MatchStoreOpen, NewerFileGivesAStoreWithoutDatabase) {
    test::TempDir dir;
    const Database db = test::storeFile(dir);
    // One above the 3 that a current file carries.
    ASSERT_TRUE(test::run(db, "PRAGMA user_version = 4"));
    test::LogCapture log;
    const MatchStore store = MatchStore::open(dir.file(QStringLiteral("Tovlin")));
    EXPECT_FALSE(store.hasDatabase());
    EXPECT_TRUE(log.contains("database: version 4 is a newer Tovlin's"));
    EXPECT_EQ(oneValue(db, "PRAGMA user_version"), db::Value(4));
    // The refused file stays as it was: no table is created in it and its version is not lowered.
    EXPECT_EQ(oneValue(db, "SELECT count(*) FROM sqlite_master"), db::Value(0));

    // Clears the line logged by the open, so that the last check proves the calls below add none
    // of their own.
    log.clear();
    client::RecentGame game;
    game.gameId = 5;
    // Without a database the given games come back as they are, so a caller still has something to
    // show.
    EXPECT_EQ(store.mergedRecentGames({game}, QStringLiteral("me")), std::vector<client::RecentGame>{game});
    EXPECT_FALSE(store.allRows().has_value());
    EXPECT_FALSE(store.saveDetails(5, "{}", "{}"));
    EXPECT_FALSE(store.detailTexts(5).has_value());
    EXPECT_FALSE(store.keptGames().has_value());
    EXPECT_FALSE(store.saveReview(5, test::ReviewRecord{}));
    EXPECT_TRUE(store.overviews<test::OverviewRecord>(QStringLiteral("me"), QStringLiteral("mid")).empty());
    EXPECT_TRUE(store.lpHistory(QStringLiteral("me")).empty());
    EXPECT_FALSE(store.ongoing(5).has_value());
    EXPECT_FALSE(store.fileBytes().has_value());
    EXPECT_FALSE(store.eraseAll());
    EXPECT_TRUE(log.messages().empty());
}

TEST(MatchStoreOpen, InMemoryStoreBehavesTheSame) {
    const MatchStore store = MatchStore::open(Database::inMemory());
    ASSERT_TRUE(store.hasDatabase());
    EXPECT_TRUE(store.saveDetails(3, "{\"mapId\":11}", ""));
    const auto texts = store.detailTexts(3);
    ASSERT_TRUE(texts.has_value());
    EXPECT_EQ(texts->first, QByteArray("{\"mapId\":11}"));
    // An empty timeline text is stored and read back as empty, which differs from a game that has
    // no details at all.
    EXPECT_TRUE(texts->second.isEmpty());
    EXPECT_EQ(store.detailGameIds(), std::vector<std::int64_t>{3});
}

}  // namespace
}  // namespace tovlin::records
