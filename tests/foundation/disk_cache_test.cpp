/*
 * Checks a cache that maps slash-separated names to files under a root folder, by working through
 * the cache and then looking at the real file system with Qt and POSIX calls. Apart from the case
 * on default locations, the tests build their caches under a TempDir of their own. Reads, times
 * and paths come back as optionals and writes as a bool, so a refusal shows as an empty or false
 * result. Several cases put a link, a pipe or a plain file where the cache expects an entry or
 * folder of its own.
 */
#include "foundation/disk_cache.h"

#include "foundation/paths.h"

#include "support/temp_dir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QDirIterator>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tovlin {
namespace {

// Folders are listed along with files, and hidden entries too, so a leftover dot file would be
// counted. The paths begin with root as it was passed in, which lets callers compare them as plain
// strings with the results of dir.file.
QStringList filesUnder(const QString& root) {
    QStringList found;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) found << it.next();
    return found;
}

TEST(DiskCache, ANameNeverWrittenGivesNothing) {
    test::TempDir dir;
    const DiskCache cache(dir.file(QStringLiteral("cache")));
    EXPECT_FALSE(cache.modified(QStringLiteral("15.12.1/champion.json")).has_value());
    EXPECT_FALSE(cache.read(QStringLiteral("15.12.1/champion.json")).has_value());
}

TEST(DiskCache, AWriteCreatesTheFoldersAndStampsTheFile) {
    test::TempDir dir;
    const DiskCache cache(dir.file(QStringLiteral("cache")));
    // A file system may keep coarser times than the clock gives, so a fresh stamp can read
    // slightly earlier than the moment of the write; the two seconds absorb that.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    ASSERT_TRUE(cache.write("{\"a\":1}", QStringLiteral("15.12.1/en_US/champion.json")));
    EXPECT_TRUE(QFileInfo(dir.file(QStringLiteral("cache/15.12.1/en_US"))).isDir());
    const auto when = cache.modified(QStringLiteral("15.12.1/en_US/champion.json"));
    ASSERT_TRUE(when.has_value());
    EXPECT_GE(*when, before);
    EXPECT_LE(*when, QDateTime::currentDateTime().addSecs(1));
    // Comparing an optional with a value is false when the optional is empty, so this also checks
    // that the entry was found.
    EXPECT_EQ(cache.read(QStringLiteral("15.12.1/en_US/champion.json")), QByteArray("{\"a\":1}"));
    // A folder is not a cached file.
    EXPECT_FALSE(cache.modified(QStringLiteral("15.12.1/en_US")).has_value());
}

TEST(DiskCache, ARewriteReplacesTheWholeFile) {
    test::TempDir dir;
    const DiskCache cache(dir.file(QStringLiteral("cache")));
    const QString name = QStringLiteral("opgg/ahri.txt");
    // The long text goes first: if the second write did not truncate, 995 of the 1000 x's would
    // still follow "short".
    ASSERT_TRUE(cache.write(QByteArray(1000, 'x'), name));
    ASSERT_TRUE(cache.write("short", name));
    EXPECT_EQ(cache.read(name), QByteArray("short"));
    // An empty body is a real entry: the file has size 0, yet modified still gives a time, so
    // empty is not the same as absent.
    ASSERT_TRUE(cache.write(QByteArray(), name));
    EXPECT_EQ(QFileInfo(*cache.path(name)).size(), 0);
    EXPECT_TRUE(cache.modified(name).has_value());
    // No temporary file is left beside it.
    EXPECT_EQ(filesUnder(cache.root()).size(), 2);  // the folder and the file
}

TEST(DiskCache, AFolderThatCannotBeMadeFailsSilently) {
    test::TempDir dir;
    const DiskCache cache(dir.file(QStringLiteral("cache")));
    // A plain file stands where the folder 15.12.1 is needed, so making that folder fails whatever
    // rights the test runs with.
    dir.write(QStringLiteral("cache/15.12.1"), "a plain file");
    const QString name = QStringLiteral("15.12.1/en_US/champion.json");
    EXPECT_FALSE(cache.write("{}", name));
    EXPECT_FALSE(cache.modified(name).has_value());
    // The file in the way is untouched by the failed write, and it reads as an ordinary entry
    // under its own one-part name.
    EXPECT_EQ(cache.read(QStringLiteral("15.12.1")), QByteArray("a plain file"));
}

TEST(DiskCache, EqualRootsSeeEachOthersFiles) {
    test::TempDir dir;
    const DiskCache a(dir.file(QStringLiteral("cache")));
    const DiskCache b(dir.file(QStringLiteral("cache")));
    EXPECT_EQ(a, b);
    ASSERT_TRUE(a.write("shared", QStringLiteral("x/y.json")));
    // The two objects are built separately and have just an equal root in common, so b can find
    // the entry through the disk alone.
    EXPECT_EQ(b.read(QStringLiteral("x/y.json")), QByteArray("shared"));
    EXPECT_EQ(b.modified(QStringLiteral("x/y.json")), a.modified(QStringLiteral("x/y.json")));
    EXPECT_FALSE(DiskCache(dir.file(QStringLiteral("other"))) == a);
}

TEST(DiskCache, NamedCachesLieUnderTheProgramsCachesFolder) {
    // Both lines compare paths and write nothing through a cache, so this case needs no TempDir.
    EXPECT_EQ(DiskCache::defaultRoot(), paths::caches());
    EXPECT_EQ(DiskCache::named(QStringLiteral("ddragon")).root(), paths::caches() + QStringLiteral("/ddragon"));
}

// Names that could reach outside the folder write nothing anywhere and read nothing.
TEST(DiskCache, RefusesNamesThatLeaveTheFolder) {
    test::TempDir dir;
    const DiskCache cache(dir.file(QStringLiteral("root/cache")));
    // The cache lies one level below root, so "../outside.txt" and "a/../../outside.txt" would
    // both lead to this file if they were joined to the cache folder unchecked.
    dir.write(QStringLiteral("root/outside.txt"), "keep");
    // The rule looks at the parts of a name, not at where the path ends up: "a/.." and "./a" stay
    // inside the folder and are refused all the same. The last name holds a NUL, at which a C path
    // function would stop, so that "a" would be opened instead.
    const QStringList refused{
        QStringLiteral(""),
        QStringLiteral(".."),
        QStringLiteral("../outside.txt"),
        QStringLiteral("a/../../outside.txt"),
        QStringLiteral("a/.."),
        QStringLiteral("./a"),
        QStringLiteral("/tmp/x.json"),
        QStringLiteral("a\\..\\x.json"),
        QStringLiteral("a//b.json"),
        QStringLiteral("a/"),
        QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("b"),
    };
    for (const QString& name : refused) {
        // The static check and the four operations have to give the same verdict, because a caller
        // may use an operation without asking validName first.
        EXPECT_FALSE(DiskCache::validName(name)) << name.toStdString();
        EXPECT_FALSE(cache.path(name).has_value()) << name.toStdString();
        EXPECT_FALSE(cache.write("bad", name)) << name.toStdString();
        EXPECT_FALSE(cache.modified(name).has_value()) << name.toStdString();
        EXPECT_FALSE(cache.read(name).has_value()) << name.toStdString();
    }
    // The exact list also shows that the refused writes did not even create the cache folder.
    EXPECT_EQ(filesUnder(dir.file(QStringLiteral("root"))), QStringList{dir.file(QStringLiteral("root/outside.txt"))});

    // Dots inside a part are ordinary names.
    EXPECT_TRUE(DiskCache::validName(QStringLiteral("15.12.1/..json")));
    EXPECT_TRUE(DiskCache::validName(QStringLiteral("a/...")));
}

// An entry replaced by a link to a file outside: the outside file is never read or replaced.
TEST(DiskCache, AnEntryThatIsALinkIsNeitherReadNorWrittenThrough) {
    test::TempDir dir;
    const DiskCache cache(dir.file(QStringLiteral("cache")));
    const QString outside = dir.write(QStringLiteral("outside/secret.txt"), "keep");
    const QString name = QStringLiteral("15.12.1/versions.json");
    ASSERT_TRUE(cache.write("cached", name));
    // The write above made the folder 15.12.1, which the link needs to exist, and the file has to
    // go because QFile::link does not replace an existing one.
    ASSERT_TRUE(QFile::remove(*cache.path(name)));
    ASSERT_TRUE(QFile::link(outside, *cache.path(name)));

    EXPECT_FALSE(cache.read(name).has_value());
    EXPECT_FALSE(cache.modified(name).has_value());
    // The write succeeds by putting a regular file in the link's place. Opening the link for
    // writing would have changed the outside file, whose content is checked next.
    ASSERT_TRUE(cache.write("fresh", name));
    EXPECT_EQ(dir.file(QStringLiteral("outside/secret.txt")), outside);
    QFile kept(outside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep"));
    const QFileInfo entry(*cache.path(name));
    EXPECT_FALSE(entry.isSymLink());
    EXPECT_TRUE(entry.isFile());
    EXPECT_EQ(cache.read(name), QByteArray("fresh"));
}

// A folder inside the cache that is a link leads out of it: nothing is read or written there.
TEST(DiskCache, AFolderThatIsALinkIsRefused) {
    test::TempDir dir;
    const DiskCache cache(dir.file(QStringLiteral("cache")));
    dir.write(QStringLiteral("elsewhere/en_US/champion.json"), "theirs");
    // No write has created the root yet, and QFile::link fails if the parent folder is absent.
    ASSERT_TRUE(QDir().mkpath(cache.root()));
    ASSERT_TRUE(QFile::link(dir.file(QStringLiteral("elsewhere")), cache.root() + QStringLiteral("/15.12.1")));
    // The first name exists behind the link and the second does not, so the refused writes cover
    // both replacing and creating a file.
    for (const QString& name : {QStringLiteral("15.12.1/en_US/champion.json"), QStringLiteral("15.12.1/en_US/item.json")}) {
        EXPECT_FALSE(cache.read(name).has_value()) << name.toStdString();
        EXPECT_FALSE(cache.modified(name).has_value()) << name.toStdString();
        EXPECT_FALSE(cache.write("ours", name)) << name.toStdString();
    }
    EXPECT_EQ(filesUnder(dir.file(QStringLiteral("elsewhere"))),
              (QStringList{dir.file(QStringLiteral("elsewhere/en_US")), dir.file(QStringLiteral("elsewhere/en_US/champion.json"))}));
    // The root itself may be a link (a caches folder moved elsewhere).
    ASSERT_TRUE(QFile::link(dir.file(QStringLiteral("elsewhere")), dir.file(QStringLiteral("moved"))));
    // The link check starts below the root: the folder refused above as a part of a name is
    // accepted here as the root itself.
    const DiskCache linked(dir.file(QStringLiteral("moved")));
    EXPECT_EQ(linked.read(QStringLiteral("en_US/champion.json")), QByteArray("theirs"));
}

TEST(DiskCache, ANamedPipeEntryReadsAsNothingWithoutWaiting) {
    test::TempDir dir;
    const DiskCache cache(dir.file(QStringLiteral("cache")));
    ASSERT_TRUE(cache.write("x", QStringLiteral("a/pipe")));
    ASSERT_TRUE(QFile::remove(*cache.path(QStringLiteral("a/pipe"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(*cache.path(QStringLiteral("a/pipe"))).constData(), 0600), 0);
    // Opening a pipe for plain reading blocks until a writer appears, and there is none here, so a
    // read that opened the entry in that way would hang the test.
    EXPECT_FALSE(cache.read(QStringLiteral("a/pipe")).has_value());
    EXPECT_FALSE(cache.modified(QStringLiteral("a/pipe")).has_value());
}

TEST(DiskCache, TheRootIsKeptInCleanForm) {
    test::TempDir dir;
    // The doubled and trailing slashes must go when the cache is built. Otherwise equal folders
    // would compare as different caches, and path would hand out a name with the extra slashes in
    // it.
    const DiskCache cache(dir.path() + QStringLiteral("/caches//ddragon/"));
    EXPECT_EQ(cache.root(), dir.path() + QStringLiteral("/caches/ddragon"));
    EXPECT_EQ(cache, DiskCache(dir.path() + QStringLiteral("/caches/ddragon")));
    EXPECT_EQ(cache.path(QStringLiteral("v.json")), dir.path() + QStringLiteral("/caches/ddragon/v.json"));
}

}  // namespace
}  // namespace tovlin
