/*
 * Checks a key-value store that keeps one plist file per domain in a folder, using real files in a
 * temporary directory. The tests write through one store object and then open a second one on the
 * same folder, so a value found there must have come from disk and not from the first object's
 * memory. Both `set` and `removeDomain` return an optional error text, which is why EXPECT_FALSE
 * around them means success. Where a file cannot be read, the log lines and the copy beside it are
 * checked together with the values.
 */
#include "settings/defaults_store.h"

#include "support/log_capture.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tovlin::settings {
namespace {

// A file that is missing or cannot be opened gives an empty array, so comparing the result with
// non-empty bytes also proves that the file exists.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(DefaultsStore, ValuesSurviveANewStoreOnTheSameFile) {
    test::TempDir dir;
    auto store = DefaultsStore::open(QStringLiteral("app.test"), dir.path());
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->set(QStringLiteral("a"), plist::Value(true)));
    EXPECT_FALSE(store->set(QStringLiteral("b"), plist::Value(QStringLiteral("x"))));
    // Setting `std::nullopt` removes the key: the second store below finds no "a", although "a"
    // was written two steps earlier.
    EXPECT_FALSE(store->set(QStringLiteral("a"), std::nullopt));
    EXPECT_EQ(store->filePath(), dir.file(QStringLiteral("app.test.plist")));

    // The first store is still alive here, so its writes must reach the file during `set` and not
    // at destruction.
    auto again = DefaultsStore::open(QStringLiteral("app.test"), dir.path());
    EXPECT_FALSE(again->object(QStringLiteral("a")));
    EXPECT_TRUE(again->object(QStringLiteral("b")) == plist::Value(QStringLiteral("x")));
}

// Both stores are opened before anything is written, so neither can rely on what it read at
// opening.
TEST(DefaultsStore, SeesAnotherWriterAndChangesOnlyItsOwnKey) {
    test::TempDir dir;
    auto one = DefaultsStore::open(QStringLiteral("d"), dir.path());
    auto two = DefaultsStore::open(QStringLiteral("d"), dir.path());
    EXPECT_FALSE(one->set(QStringLiteral("a"), plist::Value(1)));
    EXPECT_TRUE(two->object(QStringLiteral("a")) == plist::Value(1));
    EXPECT_FALSE(two->set(QStringLiteral("b"), plist::Value(2)));
    // `one` has never been told about "b". If it wrote out only what it remembered, "b" would be
    // lost and the count below would be 2 instead of 3.
    EXPECT_FALSE(one->set(QStringLiteral("c"), plist::Value(3)));
    auto fresh = DefaultsStore::open(QStringLiteral("d"), dir.path());
    EXPECT_EQ(fresh->dictionary().size(), 3u);
}

// Each round goes through the same steps: a bad file is read as empty, stays untouched until the
// first `set`, and is then moved aside to the copy path while a fresh file takes its place.
TEST(DefaultsStore, AnUnreadableFileReadsAsEmptyAndIsKeptAsOneCopyAtTheNextWrite) {
    test::TempDir dir;
    const QString copy = dir.file(QStringLiteral("d.plist.unreadable"));
    // Three kinds of unreadable content: XML cut off in the middle, binary bytes, and a
    // well-formed plist whose root is an array and not a dictionary. The second needs its explicit
    // length of 9, because it begins with a zero byte and would otherwise be taken as an empty
    // string.
    for (const QByteArray& bytes : {QByteArray("<plist><dict><key>a</key>"), QByteArray("\x00\x01garbage", 9),
                                    QByteArray("<plist version=\"1.0\"><array><true/></array></plist>")}) {
        SCOPED_TRACE(bytes.toStdString());
        test::LogCapture logs;
        // The rounds share one directory, so from the second round on this overwrites the good
        // file left by the round before, while that round's copy is still lying next to it.
        dir.write(QStringLiteral("d.plist"), bytes);
        auto store = DefaultsStore::open(QStringLiteral("d"), dir.path());
        EXPECT_TRUE(store->dictionary().empty());
        // Only the start of the line is compared, since the reason after "not read: " depends on
        // the kind of damage.
        EXPECT_EQ(logs.startingWith("settings file " + dir.file(QStringLiteral("d.plist")).toStdString() +
                                    " not read: ").size(), 1u);
        EXPECT_EQ(contents(store->filePath()), bytes);  // nothing touched it yet

        EXPECT_FALSE(store->set(QStringLiteral("k"), plist::Value(1)));
        EXPECT_EQ(DefaultsStore::open(QStringLiteral("d"), dir.path())->dictionary().size(), 1u);
        // The latest unreadable file replaces the older copy.
        EXPECT_EQ(contents(copy), bytes);
        // The settings file and its one copy. A numbered second copy or a visible leftover of the
        // write would raise the count to 3.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System).size(), 2);
        EXPECT_EQ(logs.count("settings file " + store->filePath().toStdString() + " kept as " + copy.toStdString()), 1);
        // One "not read" line and one "kept as" line. The store opened for the size check above
        // must add none, as it finds a readable file.
        EXPECT_EQ(logs.messages().size(), 2u);

        // Once replaced, the file is the store's own again: no further copy, no further line.
        EXPECT_FALSE(store->set(QStringLiteral("k"), plist::Value(2)));
        EXPECT_EQ(contents(copy), bytes);
        EXPECT_EQ(logs.messages().size(), 2u);
    }
}

// Opening a pipe for reading normally blocks until a writer appears, so a store that simply opened
// the path would hang this test instead of failing it.
TEST(DefaultsStore, ANamedPipeInPlaceOfTheFileIsNeitherWaitedOnNorWrittenInto) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("d.plist"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    test::LogCapture logs;
    auto store = DefaultsStore::open(QStringLiteral("d"), dir.path());
    EXPECT_TRUE(store->dictionary().empty());
    EXPECT_TRUE(logs.contains("settings file " + path.toStdString() + " not read: not a regular file; the defaults are used"));

    // The first write has to move the pipe itself to the copy path and create a regular file in
    // its place. Writing to the existing path would send the data into the pipe.
    EXPECT_FALSE(store->set(QStringLiteral("k"), plist::Value(1)));
    struct stat info {};
    // `lstat` looks at the directory entry without opening it, so checking the pipe cannot block
    // either, and a symbolic link would not pass for its target.
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    ASSERT_EQ(::lstat(QFile::encodeName(store->unreadableCopyPath()).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_TRUE(DefaultsStore::open(QStringLiteral("d"), dir.path())->object(QStringLiteral("k")) == plist::Value(1));
}

// Keeping the old content comes before saving the new value: when the copy cannot be made, `set`
// returns an error and leaves the file alone.
TEST(DefaultsStore, AnUnreadableFileThatCannotBeKeptIsNotReplaced) {
    test::TempDir dir;
    dir.write(QStringLiteral("d.plist"), "garbage");
    // A folder with something in it where the copy would go: the rename cannot replace it.
    dir.write(QStringLiteral("d.plist.unreadable/inside"), "x");
    auto store = DefaultsStore::open(QStringLiteral("d"), dir.path());
    const auto failure = store->set(QStringLiteral("k"), plist::Value(1));
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->startsWith(QStringLiteral("cannot keep the unreadable "))) << failure->toStdString();
    EXPECT_EQ(contents(store->filePath()), QByteArray("garbage"));
    // The value still counts for this store object even though it never reached the disk.
    EXPECT_TRUE(store->object(QStringLiteral("k")) == plist::Value(1));
}

TEST(DefaultsStore, AFailedWriteKeepsTheFileAsItWasAndTheValueInMemory) {
    test::TempDir dir;
    const QString folder = dir.file(QStringLiteral("settings"));
    auto store = DefaultsStore::open(QStringLiteral("d"), folder);
    // The test has not made the folder "settings" itself, so success here also shows that the
    // store creates a missing folder.
    ASSERT_FALSE(store->set(QStringLiteral("kept"), plist::Value(1)));
    const QByteArray before = contents(store->filePath());

    // The folder turns into a plain file: nothing can be written into it.
    ASSERT_TRUE(QFile::rename(store->filePath(), dir.file(QStringLiteral("saved.plist"))));
    ASSERT_TRUE(QDir(folder).removeRecursively());
    dir.write(QStringLiteral("settings"), "blocker");
    // Opening succeeds although its folder path is now a plain file; the trouble is reported only
    // when something is written.
    auto blocked = DefaultsStore::open(QStringLiteral("d"), folder);
    const auto failure = blocked->set(QStringLiteral("new"), plist::Value(2));
    ASSERT_TRUE(failure);
    // The message must name the folder, so that a reader can tell which place could not be written
    // to.
    EXPECT_TRUE(failure->contains(folder)) << failure->toStdString();
    EXPECT_TRUE(blocked->object(QStringLiteral("new")) == plist::Value(2));
    EXPECT_EQ(contents(dir.file(QStringLiteral("saved.plist"))), before);
}

TEST(DefaultsStore, RemovingADomainDeletesItsFileOnly) {
    test::TempDir dir;
    auto mine = DefaultsStore::open(QStringLiteral("mine"), dir.path());
    auto other = DefaultsStore::open(QStringLiteral("other"), dir.path());
    ASSERT_FALSE(mine->set(QStringLiteral("a"), plist::Value(1)));
    ASSERT_FALSE(other->set(QStringLiteral("a"), plist::Value(1)));
    // Removal clears the values held in memory as well as deleting the file, and the other domain
    // in the same folder keeps its file.
    EXPECT_FALSE(mine->removeDomain(QStringLiteral("mine")));
    EXPECT_TRUE(mine->dictionary().empty());
    EXPECT_FALSE(QFile::exists(mine->filePath()));
    EXPECT_TRUE(QFile::exists(other->filePath()));
    // A name with a path separator is refused with an error; as a file name it would lead out of
    // the store's folder.
    EXPECT_TRUE(mine->removeDomain(QStringLiteral("../x")));
}

// The domain becomes the file name with ".plist" added, so an empty name, a leading dot and either
// kind of slash are refused at opening, where the result is null. Dots inside the name are fine,
// as in "app.tovlin.Tovlin".
TEST(DefaultsStore, DomainNamesMustBePlainFileNames) {
    for (const char* bad : {"", ".hidden", "a/b", "..", "a\\b"})
        EXPECT_FALSE(DefaultsStore::open(QString::fromLatin1(bad), QStringLiteral("/tmp"))) << bad;
    EXPECT_TRUE(DefaultsStore::validDomain(QStringLiteral("app.tovlin.Tovlin")));
}

// Without a file behind it the store has an empty path, yet `set`, `object` and `removeDomain`
// work as usual. Removing a domain empties it even under a name it was never given.
TEST(DefaultsStore, InMemoryStoreWritesNoFile) {
    auto store = DefaultsStore::inMemory();
    EXPECT_FALSE(store->set(QStringLiteral("a"), plist::Value(1)));
    EXPECT_TRUE(store->object(QStringLiteral("a")) == plist::Value(1));
    EXPECT_TRUE(store->filePath().isEmpty());
    EXPECT_FALSE(store->removeDomain(QStringLiteral("anything")));
    EXPECT_TRUE(store->dictionary().empty());
}

}  // namespace
}  // namespace tovlin::settings
