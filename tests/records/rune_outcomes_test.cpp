/*
 * Follows rune descriptions from the download to the finished rows of a game. RuneOutcomes::load
 * fetches perks.json from the test server, keeps it in a disk cache and parses it into a map from
 * rune id to description lines; rows then fills those lines with the player's perk stats and adds
 * a median over earlier games. The loading tests each make their own StaticDataEnv, so cache and
 * request count start fresh, but inside a test the order of loads matters, since one load leaves a
 * file for the next. The row tests build their maps and games by hand and need no server.
 */
#include "support/static_data_env.h"

#include "support/coro_test.h"

#include "gamedata/game_data.h"
#include "foundation/disk_cache.h"
#include "records/rune_outcomes.h"

#include <QFile>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace tovlin::records {

namespace {

// The server path carries the two-part version 15.24, while the cache folders checked below use
// the full 15.24.1.
const QString kPerksPath = QStringLiteral("cdragon/15.24/plugins/rcp-be-lol-game-data/global/default/v1/perks.json");

// Version and locale are set directly, so a test can also pass an empty or malformed version.
gamedata::GameData gameOf(const test::StaticDataEnv& env, const char* version, const char* locale = "en_US") {
    gamedata::GameData g(env.dragon);
    g.version = QLatin1String(version);
    g.locale = QLatin1String(locale);
    return g;
}

// value() is taken without a check, so the tests with a bad answer count on load giving a map,
// cached or empty, and not an error.
RuneOutcomes::Descriptions loadPerks(const gamedata::GameData& g, bool force) {
    return test::runTask(RuneOutcomes::load(g, force)).value();
}

QString cdragonFile(const test::StaticDataEnv& env, const QString& name) {
    return env.dir.file(QStringLiteral("caches/cdragon/") + name);
}

}  // namespace

TEST(RuneOutcomes, LoadCachesUnderTheFullVersion) {
    test::StaticDataEnv env;
    const auto perks = loadPerks(gameOf(env, "15.24.1"), false);
    EXPECT_EQ(perks.at(8005), (QStringList{QStringLiteral("Total Damage: @eogvar1@"), QStringLiteral("Bonus Damage: @eogvar2@")}));
    EXPECT_TRUE(perks.at(5008).isEmpty());  // no lines in the record
    // Exactly one request, and for the path with the shortened version.
    EXPECT_EQ(env.server.requests(), QStringList{kPerksPath});
    QFile cached(cdragonFile(env, QStringLiteral("15.24.1/default/perks.json")));
    ASSERT_TRUE(cached.open(QIODevice::ReadOnly));
    // The cache holds the answer byte for byte, not a rewritten form of the parsed map.
    EXPECT_EQ(cached.readAll(), env.server.file(kPerksPath));

    // Cached: nothing downloaded; forced with a 404: the cached map, the file stays.
    EXPECT_EQ(loadPerks(gameOf(env, "15.24.1"), false), perks);
    env.server.setStatus(kPerksPath, 404);
    EXPECT_EQ(loadPerks(gameOf(env, "15.24.1"), true), perks);
    // The count runs over the whole test: the first load and the forced one make 2, and the load
    // from the cache adds none.
    EXPECT_EQ(env.server.requestCount(), 2);
    EXPECT_TRUE(QFile::exists(cdragonFile(env, QStringLiteral("15.24.1/default/perks.json"))));
}

TEST(RuneOutcomes, TheCacheLiesBesideTheDataDragonCache) {
    // Trailing and doubled slashes must all lead to the same sibling folder, since the result is
    // compared as plain text.
    for (const char* root : {"/c/caches/ddragon", "/c/caches/ddragon/", "/c/caches//ddragon//"})
        EXPECT_EQ(RuneOutcomes::cacheBeside(DiskCache(QString::fromLatin1(root))).root(), QStringLiteral("/c/caches/cdragon")) << root;
}

TEST(RuneOutcomes, LanguageAndBadAnswers) {
    test::StaticDataEnv env;
    const auto hu = loadPerks(gameOf(env, "15.24.1", "hu_HU"), false);
    EXPECT_EQ(hu.at(8005).front(), QStringLiteral("Teljes sebzés: @eogvar1@"));
    // The locale is lower-cased for the folder name, hu_HU to hu_hu, so each language has its own
    // file beside default.
    EXPECT_TRUE(QFile::exists(cdragonFile(env, QStringLiteral("15.24.1/hu_hu/perks.json"))));

    env.server.setFile(kPerksPath, "[]");
    EXPECT_TRUE(loadPerks(gameOf(env, "15.24.1"), false).empty());
    // An answer without usable records is not written to the cache, so it cannot be served to a
    // later load.
    EXPECT_FALSE(QFile::exists(cdragonFile(env, QStringLiteral("15.24.1/default/perks.json"))));
    // The loads above made requests of their own; without the reset the zero below could not hold.
    env.server.resetRequests();
    EXPECT_TRUE(loadPerks(gameOf(env, ""), true).empty());
    // The version becomes a folder name, and ../15 would lead out of its place. Both loads are
    // forced, so the zero requests come from the refused version and not from a cached file.
    EXPECT_TRUE(loadPerks(gameOf(env, "../15"), true).empty());
    EXPECT_EQ(env.server.requestCount(), 0);
}

TEST(RuneOutcomes, ParseKeepsTheFirstRecord) {
    // Id 1 occurs twice and keeps "a". Id 2 has no descriptions but still gets an entry, with an
    // empty list.
    const auto perks = RuneOutcomes::parsePerks(R"([{"id":1,"endOfGameStatDescs":["a"]},{"id":1,"endOfGameStatDescs":["b"]},{"id":2}])");
    ASSERT_TRUE(perks);
    EXPECT_EQ(perks->at(1), QStringList{QStringLiteral("a")});
    EXPECT_TRUE(perks->at(2).isEmpty());
    // One record without an id makes the whole parse fail; it is not skipped.
    EXPECT_FALSE(RuneOutcomes::parsePerks(R"([{"endOfGameStatDescs":["a"]}])"));
    EXPECT_FALSE(RuneOutcomes::parsePerks("{}"));
}

namespace {

MatchDetail::Line playerLine(int id, bool me, std::map<QString, double> stats) {
    MatchDetail::Line l;
    l.id = id;
    l.team = 100;
    l.championId = id;
    l.level = 18;
    l.me = me;
    l.stats = std::move(stats);
    return l;
}

// The player is the second line, so rows has to find him by the me flag and not by position. With
// me false the game has no line of the player at all.
MatchDetail runeOutcomesGame(std::map<QString, double> stats, bool me = true) {
    MatchDetail d;
    d.lines.push_back(playerLine(1, false, {}));
    d.lines.push_back(playerLine(2, me, std::move(stats)));
    return d;
}

// Stands in for the number format of a language: 1234.4 becomes "1234", and halves round away from
// zero.
QString whole(double v) { return QString::number(std::llround(v)); }

}  // namespace

TEST(RuneOutcomes, Rows) {
    const RuneOutcomes::Descriptions perks{
        {8005, {QStringLiteral("Total: @eogvar1@ and @eogvar1@"), QStringLiteral("Bonus: @eogvar2@ of @eogvar1@")}},
        {8008, {QStringLiteral("Time: @eogvar1@s")}},
        {8009, {QStringLiteral("No numbers")}},
    };
    // Six slots: 2 holds id 0 and 5 holds NaN, so neither names a rune and four rows remain. Slot
    // 1 has a rune but no value, and 7777 has no description.
    const auto detail = runeOutcomesGame({{QStringLiteral("perk0"), 8005}, {QStringLiteral("perk0Var1"), 1234.4},
                              {QStringLiteral("perk0Var2"), 56}, {QStringLiteral("perk1"), 8008},
                              {QStringLiteral("perk2"), 0}, {QStringLiteral("perk3"), 8009},
                              {QStringLiteral("perk4"), 7777}, {QStringLiteral("perk5"), std::numeric_limits<double>::quiet_NaN()}});
    const auto rows = RuneOutcomes::rows(detail, {}, perks, whole);
    ASSERT_EQ(rows.size(), 4u);
    // Line n of a description takes value n: @eogvar1@ is replaced twice in the first line but
    // stays as it is in the second, which gets 56 for @eogvar2@. The row keeps the unrounded
    // 1234.4.
    EXPECT_EQ(rows[0], (RuneOutcomes::Row{8005, QStringLiteral("Total: 1234 and 1234 · Bonus: 56 of @eogvar1@"), 1234.4, {}}));
    // A missing value reads as 0 in the text, while the row's own value stays empty, so the two
    // cases can be told apart.
    EXPECT_EQ(rows[1], (RuneOutcomes::Row{8008, QStringLiteral("Time: 0s"), std::nullopt, std::nullopt}));
    EXPECT_EQ(rows[2], (RuneOutcomes::Row{8009, QStringLiteral("No numbers"), std::nullopt, std::nullopt}));
    // An unknown rune still gets its row, with an empty text, so the other rows keep their order.
    EXPECT_EQ(rows[3], (RuneOutcomes::Row{7777, QString(), std::nullopt, std::nullopt}));
    EXPECT_TRUE(RuneOutcomes::rows(runeOutcomesGame({{QStringLiteral("perk0"), 8005}}, false), {}, perks, whole).empty());
}

TEST(RuneOutcomes, MedianNeedsFiveEarlierGames) {
    const RuneOutcomes::Descriptions perks{{8005, {QStringLiteral("Total: @eogvar1@")}}};
    const auto detail = runeOutcomesGame({{QStringLiteral("perk0"), 8005}, {QStringLiteral("perk0Var1"), 10}});
    std::vector<MatchDetail> earlier;
    for (double v : {5.0, 1.0, 9.0, 7.0})  // the rune in slot 3 in those games
        earlier.push_back(runeOutcomesGame({{QStringLiteral("perk3"), 8005}, {QStringLiteral("perk3Var1"), v}}));
    earlier.push_back(runeOutcomesGame({{QStringLiteral("perk0"), 8005}, {QStringLiteral("perk0Var1"), 100}}, false));  // not mine
    earlier.push_back(runeOutcomesGame({{QStringLiteral("perk0"), 8008}, {QStringLiteral("perk0Var1"), 100}}));  // other rune
    // Six earlier games, but just four of them have this rune on the player's own line: 5, 1, 9
    // and 7. The limit counts those, whichever slot the rune was in.
    EXPECT_FALSE(RuneOutcomes::rows(detail, earlier, perks, whole)[0].median);
    earlier.push_back(runeOutcomesGame({{QStringLiteral("perk1"), 8005}, {QStringLiteral("perk1Var1"), 3}}));
    // The fifth value, 3, gives 1, 3, 5, 7, 9 with 5 in the middle.
    EXPECT_EQ(RuneOutcomes::rows(detail, earlier, perks, whole)[0].median, 5.0);
    earlier.push_back(runeOutcomesGame({{QStringLiteral("perk1"), 8005}, {QStringLiteral("perk1Var1"), 8}}));
    // With an even number the two middle values are averaged: 1, 3, 5, 7, 8, 9 gives (5 + 7) / 2 =
    // 6.
    EXPECT_EQ(RuneOutcomes::rows(detail, earlier, perks, whole)[0].median, 6.0);
}

TEST(RuneOutcomes, SnapshotRowsRoundInTheLanguage) {
    const RuneOutcomes::Descriptions perks{{8005, {QStringLiteral("Total: @eogvar1@")}}};
    const auto detail = runeOutcomesGame({{QStringLiteral("perk0"), 8005}, {QStringLiteral("perk0Var1"), 12345.6}});
    EXPECT_EQ(RuneOutcomes::rowsForSnapshot(detail, {}, perks, Lang::en)[0].text, QStringLiteral("Total: 12,346"));
    // Hungarian groups thousands with a no-break space, U+00A0. An ordinary space would look the
    // same in a failure message but not compare equal.
    EXPECT_EQ(RuneOutcomes::rowsForSnapshot(detail, {}, perks, Lang::hu)[0].text,
              QStringLiteral("Total: 12") + QChar(0xA0) + QStringLiteral("346"));
}

}  // namespace tovlin::records
