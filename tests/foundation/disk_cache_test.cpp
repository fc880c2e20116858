#include "foundation/disk_cache.h"

#include "foundation/paths.h"

#include "support/temp_dir.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace tovlin {
namespace {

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
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    ASSERT_TRUE(cache.write("{\"a\":1}", QStringLiteral("15.12.1/en_US/champion.json")));
    EXPECT_TRUE(QFileInfo(dir.file(QStringLiteral("cache/15.12.1/en_US"))).isDir());
    const auto when = cache.modified(QStringLiteral("15.12.1/en_US/champion.json"));
    ASSERT_TRUE(when.has_value());
    EXPECT_GE(*when, before);
    EXPECT_LE(*when, QDateTime::currentDateTime().addSecs(1));
    EXPECT_EQ(cache.read(QStringLiteral("15.12.1/en_US/champion.json")), QByteArray("{\"a\":1}"));
    // A folder is not a cached file.
    EXPECT_FALSE(cache.modified(QStringLiteral("15.12.1/en_US")).has_value());
}

TEST(DiskCache, ARewriteReplacesTheWholeFile) {
    test::TempDir dir;
    const DiskCache cache(dir.file(QStringLiteral("cache")));
    const QString name = QStringLiteral("opgg/ahri.txt");
    ASSERT_TRUE(cache.write(QByteArray(1000, 'x'), name));
    ASSERT_TRUE(cache.write("short", name));
    EXPECT_EQ(cache.read(name), QByteArray("short"));
    ASSERT_TRUE(cache.write(QByteArray(), name));
    EXPECT_EQ(QFileInfo(*cache.path(name)).size(), 0);
    EXPECT_TRUE(cache.modified(name).has_value());
    // No temporary file is left beside it.
    EXPECT_EQ(filesUnder(cache.root()).size(), 2);  // the folder and the file
}

TEST(DiskCache, AFolderThatCannotBeMadeFailsSilently) {
    test::TempDir dir;
    const DiskCache cache(dir.file(QStringLiteral("cache")));
    dir.write(QStringLiteral("cache/15.12.1"), "a plain file");
    const QString name = QStringLiteral("15.12.1/en_US/champion.json");
    EXPECT_FALSE(cache.write("{}", name));
    EXPECT_FALSE(cache.modified(name).has_value());
    EXPECT_EQ(cache.read(QStringLiteral("15.12.1")), QByteArray("a plain file"));
}

TEST(DiskCache, EqualRootsSeeEachOthersFiles) {
    test::TempDir dir;
    const DiskCache a(dir.file(QStringLiteral("cache")));
    const DiskCache b(dir.file(QStringLiteral("cache")));
    EXPECT_EQ(a, b);
    ASSERT_TRUE(a.write("shared", QStringLiteral("x/y.json")));
    EXPECT_EQ(b.read(QStringLiteral("x/y.json")), QByteArray("shared"));
    EXPECT_EQ(b.modified(QStringLiteral("x/y.json")), a.modified(QStringLiteral("x/y.json")));
    EXPECT_FALSE(DiskCache(dir.file(QStringLiteral("other"))) == a);
}

TEST(DiskCache, NamedCachesLieUnderTheProgramsCachesFolder) {
    EXPECT_EQ(DiskCache::defaultRoot(), paths::caches());
    EXPECT_EQ(DiskCache::named(QStringLiteral("ddragon")).root(), paths::caches() + QStringLiteral("/ddragon"));
}

// Names that could reach outside the folder write nothing anywhere and read nothing.
TEST(DiskCache, RefusesNamesThatLeaveTheFolder) {
    test::TempDir dir;
    const DiskCache cache(dir.file(QStringLiteral("root/cache")));
    dir.write(QStringLiteral("root/outside.txt"), "keep");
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
        EXPECT_FALSE(DiskCache::validName(name)) << name.toStdString();
        EXPECT_FALSE(cache.path(name).has_value()) << name.toStdString();
        EXPECT_FALSE(cache.write("bad", name)) << name.toStdString();
        EXPECT_FALSE(cache.modified(name).has_value()) << name.toStdString();
        EXPECT_FALSE(cache.read(name).has_value()) << name.toStdString();
    }
    EXPECT_EQ(filesUnder(dir.file(QStringLiteral("root"))), QStringList{dir.file(QStringLiteral("root/outside.txt"))});

    // Dots inside a part are ordinary names.
    EXPECT_TRUE(DiskCache::validName(QStringLiteral("15.12.1/..json")));
    EXPECT_TRUE(DiskCache::validName(QStringLiteral("a/...")));
}

}  // namespace
}  // namespace tovlin
