/*
 * Checks the loading of the static data from the version list to the filled tables, with a local
 * server and a cache folder belonging to each StaticDataEnv. A load asks for the version list,
 * then reads the files of the newest version from the cache or the server, and may fall back to
 * the version saved in versions.json. The tests steer it by changing files or statuses, stopping
 * the server or writing to the cache beforehand. They then look at the result, the order of
 * requests and the bytes on disk.
 */
#include "support/static_data_env.h"

#include "support/coro_test.h"
#include "support/log_capture.h"

#include "gamedata/game_data.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

namespace tovlin::gamedata {

namespace {

// A file that cannot be opened reads as empty, so a missing file shows up as a mismatch with the
// expected bytes.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Paths are relative and sorted, because the directory iterator promises no order and two listings
// are to be compared.
QStringList filesBelow(const QString& folder) {
    QStringList out;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) out << QDir(folder).relativeFilePath(it.next());
    out.sort();
    return out;
}

// Outcome of a load: the data or the failure kind.
struct Loaded {
    // A finished load sets either data or error. Both stay empty if the task did not finish or
    // ended in some other way.
    std::optional<GameData> data;
    std::optional<StaticDataError::Kind> error;
    QString message;
};

Loaded load(const DataDragon& dragon, const QString& locale) {
    Loaded out;
    // The coroutine takes the dragon and the locale as parameters by value, so copies live in its
    // frame. Captures would live in the lambda object, which is gone at the end of this statement,
    // before runTask resumes the coroutine. The reference to out holds because load does not
    // return until runTask has.
    auto task = [](DataDragon d, QString l, Loaded& o) -> QCoro::Task<> {
        try {
            o.data = co_await d.load(l);
        } catch (const StaticDataError& e) {
            o.error = e.kind();
            o.message = e.description();
        }
    }(dragon, locale, out);
    EXPECT_TRUE(test::runTask(std::move(task)));
    return out;
}

const QString kEn = QStringLiteral("en_US");
const QString kHu = QStringLiteral("hu_HU");

}  // namespace

TEST(DataDragonLoad, OnlineBuildFillsTablesAndCachesServedBytes) {
    test::StaticDataEnv env;
    const Loaded r = load(env.dragon, kEn);
    ASSERT_TRUE(r.data) << r.message.toStdString();
    const GameData& g = *r.data;
    EXPECT_EQ(g.version, QStringLiteral("15.24.1"));
    EXPECT_TRUE(g.online);
    EXPECT_EQ(g.previous, QStringLiteral("15.23.1"));
    EXPECT_EQ(g.item(3031).name, QStringLiteral("Infinity Edge"));
    EXPECT_EQ(g.item(3031).price, 3450);
    EXPECT_EQ(g.item(3031).icon, env.server.root().resolved(QUrl(QStringLiteral("cdn/15.24.1/img/item/3031.png"))));
    EXPECT_EQ(g.spell(4).name, QStringLiteral("Flash"));
    // One unusable entry costs just that entry, not the whole file.
    EXPECT_EQ(g.spells.size(), 3u);  // the spell whose key is not a number is left out
    EXPECT_FALSE(g.spell(14).icon);  // a spell without image
    EXPECT_EQ(g.styleName(8100), QStringLiteral("Domination"));
    EXPECT_TRUE(g.trees.at(8300).empty());  // a tree without slots
    EXPECT_EQ(g.trees.at(8100).size(), 4u);
    // An alias becomes part of file paths and URLs, so one containing path steps is not let into
    // the table.
    EXPECT_EQ(g.champions.size(), 6u);  // neither the key "none" nor the alias "../../evil"
    EXPECT_EQ(g.champion(20)->name, QStringLiteral("Nunu & Willump"));
    EXPECT_EQ(g.itemStats.at(3075).armor, 75);
    EXPECT_EQ(g.itemStats.at(3142).lethality, 18);

    // Requests one after another: versions, then the four files of the locale.
    EXPECT_EQ(env.server.requests(),
              (QStringList{QStringLiteral("api/versions.json"), QStringLiteral("cdn/15.24.1/data/en_US/item.json"),
                           QStringLiteral("cdn/15.24.1/data/en_US/runesReforged.json"),
                           QStringLiteral("cdn/15.24.1/data/en_US/summoner.json"),
                           QStringLiteral("cdn/15.24.1/data/en_US/champion.json")}));
    // The saved list is not a copy of the served one: it holds the single version that was loaded.
    // The data files below are kept byte for byte.
    EXPECT_EQ(readFile(env.cached(QStringLiteral("versions.json"))), QByteArray(R"(["15.24.1"])"));
    for (const char* name : {"item", "runesReforged", "summoner", "champion"}) {
        const QString served = QStringLiteral("cdn/15.24.1/data/en_US/%1.json").arg(QLatin1String(name));
        const QString cached = QStringLiteral("15.24.1/en_US/%1.json").arg(QLatin1String(name));
        EXPECT_FALSE(env.server.file(served).isEmpty());
        EXPECT_EQ(readFile(env.cached(cached)), env.server.file(served)) << name;
    }

    // A second load asks only for the version list.
    env.server.resetRequests();
    const Loaded again = load(env.dragon, kEn);
    ASSERT_TRUE(again.data);
    // The version list is asked for on every online load, while the files of a version come from
    // the cache once they are there.
    EXPECT_EQ(env.server.requests(), QStringList{QStringLiteral("api/versions.json")});
}

TEST(DataDragonLoad, OfflineWithEmptyCacheCannotLoadAndWritesNothing) {
    test::StaticDataEnv env;
    env.server.stop();
    const Loaded r = load(env.dragon, kEn);
    EXPECT_FALSE(r.data);
    // No answer at all is a different kind from an answer with an error status, which gives
    // badServerResponse in the tests below.
    EXPECT_EQ(r.error, StaticDataError::Kind::cannotLoadFromNetwork);
    // Not even the folder may appear after a load that had nothing to save.
    EXPECT_FALSE(QDir(env.dir.file(QStringLiteral("caches"))).exists());
}

TEST(DataDragonLoad, OfflineWithSavedVersionLoadsItWithoutRequests) {
    test::StaticDataEnv env;
    ASSERT_TRUE(load(env.dragon, kEn).data);
    // Listing and bytes are taken before the second load, to show that working offline leaves the
    // cache as it was.
    const QStringList before = filesBelow(env.cached({}));
    const QByteArray saved = readFile(env.cached(QStringLiteral("versions.json")));
    env.server.stop();
    env.server.resetRequests();
    const Loaded r = load(env.dragon, kEn);
    ASSERT_TRUE(r.data) << r.message.toStdString();
    EXPECT_EQ(r.data->version, QStringLiteral("15.24.1"));
    EXPECT_FALSE(r.data->online);
    // The previous version is read from the served list, so without that list it stays empty.
    EXPECT_FALSE(r.data->previous);
    EXPECT_EQ(env.server.requestCount(), 0);
    EXPECT_EQ(filesBelow(env.cached({})), before);
    EXPECT_EQ(readFile(env.cached(QStringLiteral("versions.json"))), saved);
}

TEST(DataDragonLoad, BadVersionListsFallBackToTheSavedVersion) {
    // An empty list, a text that is not JSON, a list with an entry that is not a string, and an
    // entry that is not shaped like a version. The third shows that one bad entry spoils the whole
    // list, even with a good version in front.
    for (const QByteArray& list : {QByteArray("[]"), QByteArray("not json"), QByteArray(R"(["15.24.1", 3])"),
                                   QByteArray(R"(["../../x"])")}) {
        test::StaticDataEnv env;
        // Just the version is saved here, not its files, so the 15.23.1 data still come from the
        // server. The false online flag below therefore tells that the version list was not
        // usable, not that nothing was requested.
        env.dragon.cache().write(R"(["15.23.1"])", QStringLiteral("versions.json"));
        env.server.setFile(QStringLiteral("api/versions.json"), list);
        const Loaded r = load(env.dragon, kEn);
        ASSERT_TRUE(r.data) << list.toStdString();
        EXPECT_EQ(r.data->version, QStringLiteral("15.23.1"));
        EXPECT_FALSE(r.data->online);
        EXPECT_EQ(readFile(env.cached(QStringLiteral("versions.json"))), QByteArray(R"(["15.23.1"])"));
    }
}

TEST(DataDragonLoad, IncompleteNewestFallsBackToTheSavedVersion) {
    test::StaticDataEnv env;
    env.dragon.cache().write(R"(["15.23.1"])", QStringLiteral("versions.json"));
    // The summoner file is the third of the four, so item and rune files of 15.24.1 have arrived
    // by then. The load must still switch to 15.23.1 as a whole instead of mixing versions.
    env.server.setStatus(QStringLiteral("cdn/15.24.1/data/en_US/summoner.json"), 404);
    // Must exist before the load, whose log line it is to catch.
    test::LogCapture logs;
    const Loaded r = load(env.dragon, kEn);
    ASSERT_TRUE(r.data) << r.message.toStdString();
    EXPECT_EQ(r.data->version, QStringLiteral("15.23.1"));
    EXPECT_FALSE(r.data->online);
    // Counted from the version in use, not from the newest: the entry after 15.23.1 in the list.
    EXPECT_EQ(r.data->previous, QStringLiteral("15.22.1"));
    const auto lines = logs.startingWith("Data Dragon 15.24.1 incomplete (");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("404"), std::string::npos);
    EXPECT_TRUE(lines[0].ends_with("): the saved 15.23.1")) << lines[0];
    // The version that failed must not replace the saved one, or the next offline load would look
    // for an incomplete set.
    EXPECT_EQ(readFile(env.cached(QStringLiteral("versions.json"))), QByteArray(R"(["15.23.1"])"));
}

TEST(DataDragonLoad, NewestFailingWithoutAnOlderSavedVersionFails) {
    test::StaticDataEnv env;
    // This load saves 15.24.1 as the last good version and fills the cache. Removing one file then
    // forces a request for it, which meets the 500.
    ASSERT_TRUE(load(env.dragon, kEn).data);
    // The saved version is the one that fails: no fallback, no line.
    QFile::remove(env.cached(QStringLiteral("15.24.1/en_US/champion.json")));
    env.server.setStatus(QStringLiteral("cdn/15.24.1/data/en_US/champion.json"), 500);
    test::LogCapture logs;
    const Loaded r = load(env.dragon, kEn);
    EXPECT_FALSE(r.data);
    EXPECT_EQ(r.error, StaticDataError::Kind::badServerResponse);
    EXPECT_TRUE(logs.startingWith("Data Dragon").empty());

    // A new environment with nothing saved: the first file fails and there is no version to fall
    // back to.
    test::StaticDataEnv fresh;
    fresh.server.setStatus(QStringLiteral("cdn/15.24.1/data/en_US/item.json"), 404);
    const Loaded none = load(fresh.dragon, kEn);
    EXPECT_EQ(none.error, StaticDataError::Kind::badServerResponse);
    // The version is written after its files have loaded, so a failed first load leaves none
    // behind.
    EXPECT_FALSE(QFile::exists(fresh.cached(QStringLiteral("versions.json"))));
}

TEST(DataDragonLoad, HungarianReadsTheEnglishChampionsAndItems) {
    test::StaticDataEnv env;
    const Loaded r = load(env.dragon, kHu);
    ASSERT_TRUE(r.data) << r.message.toStdString();
    const GameData& g = *r.data;
    EXPECT_EQ(g.locale, kHu);
    EXPECT_EQ(g.champion(20)->name, QStringLiteral("Nunu és Willump"));
    EXPECT_EQ(g.champion(20)->english, QStringLiteral("Nunu & Willump"));
    EXPECT_EQ(g.item(3075).name, QStringLiteral("Tüskés páncél"));
    EXPECT_EQ(g.itemStats.at(3075).armor, 75);  // parsed from the English text
    // The first five requests are the version list and the four Hungarian files; the English ones
    // come after them.
    EXPECT_EQ(env.server.requests().mid(5), (QStringList{QStringLiteral("cdn/15.24.1/data/en_US/champion.json"),
                                                         QStringLiteral("cdn/15.24.1/data/en_US/item.json")}));
}

TEST(DataDragonLoad, HungarianWithoutEnglishFiles) {
    {
        // The English item file serves only the parsed stats, so its loss leaves them empty and
        // the load succeeds.
        test::StaticDataEnv env;
        env.server.setStatus(QStringLiteral("cdn/15.24.1/data/en_US/item.json"), 404);
        const Loaded r = load(env.dragon, kHu);
        ASSERT_TRUE(r.data);
        EXPECT_TRUE(r.data->itemStats.empty());
        EXPECT_FALSE(r.data->items.empty());
        EXPECT_FALSE(r.data->champions.empty());
    }
    {
        // The English champion file is required: champions carry an English name that the search
        // uses, and without the file the load fails.
        test::StaticDataEnv env;
        env.server.setStatus(QStringLiteral("cdn/15.24.1/data/en_US/champion.json"), 404);
        EXPECT_EQ(load(env.dragon, kHu).error, StaticDataError::Kind::badServerResponse);
    }
}

TEST(DataDragonLoad, UndecodableCachedFileIsDownloadedAgain) {
    test::StaticDataEnv env;
    // Valid JSON of the wrong shape. A cached file that does not decode is treated like a missing
    // one and overwritten by the download.
    env.dragon.cache().write("{\"data\": 5}", QStringLiteral("15.24.1/en_US/item.json"));
    const Loaded r = load(env.dragon, kEn);
    ASSERT_TRUE(r.data);
    EXPECT_EQ(env.server.requestCount(QStringLiteral("cdn/15.24.1/data/en_US/item.json")), 1);
    EXPECT_EQ(readFile(env.cached(QStringLiteral("15.24.1/en_US/item.json"))),
              env.server.file(QStringLiteral("cdn/15.24.1/data/en_US/item.json")));
}

TEST(DataDragonLoad, UndecodableDownloadFailsAndIsNotCached) {
    test::StaticDataEnv env;
    // The entry has no key at all, which makes the whole file undecodable, whereas an entry whose
    // key is merely not a number is skipped.
    env.server.setFile(QStringLiteral("cdn/15.24.1/data/en_US/summoner.json"), R"({"data": {"X": {"name": "no key"}}})");
    const Loaded r = load(env.dragon, kEn);
    EXPECT_EQ(r.error, StaticDataError::Kind::decoding);
    // A file is decoded before it is cached; otherwise the bad copy would be met again on the next
    // load.
    EXPECT_FALSE(QFile::exists(env.cached(QStringLiteral("15.24.1/en_US/summoner.json"))));
    // The item file came earlier and was good, so it stays cached even though the load as a whole
    // failed.
    EXPECT_TRUE(QFile::exists(env.cached(QStringLiteral("15.24.1/en_US/item.json"))));
}

}  // namespace tovlin::gamedata
