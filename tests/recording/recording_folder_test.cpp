/*
 * Exercises choosing, measuring and recognising recording folders against real folders on disk.
 * The fixture pairs a temporary folder with a guard that empties the default recordings folder
 * around each test, so a fallback to the default starts from nothing. Chosen folders are built
 * inside the temporary folder, then passed to the functions under test, with an empty string
 * standing for the default folder. One test locks a folder for a while and has to unlock it before
 * the fixture cleans up.
 */
#include "recording/recording_folder.h"

#include "recording_test_folders.h"
#include "support/coro_test.h"
#include "support/qt_print.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovlin::recording {
namespace {

using test::TempDir;

// Makes a folder unwritable for this process while it lives: its mode for an ordinary user,
// the immutable flag for root (who writes through any mode).
class Unwritable {
public:
    // A failed chmod or ioctl is only remembered as a false flag, never reported here, so callers
    // must ask holds() before relying on the lock.
    explicit Unwritable(const QString& folder) : m_path(QFile::encodeName(folder)) {
        if (::geteuid() != 0) {
            m_chmod = ::chmod(m_path.constData(), 0555) == 0;
            return;
        }
        // The descriptor stays open for the object's lifetime because the destructor clears the
        // flag through it.
        m_fd = ::open(m_path.constData(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (m_fd >= 0 && ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            // The flags are read first and one bit is added, so other attributes of the folder
            // survive the write back.
            flags |= FS_IMMUTABLE_FL;
            m_immutable = ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    // Undoes only what the constructor managed to do. An immutable folder can't be deleted, so
    // this has to run before the temporary folder is removed; a local in the test body does, since
    // fixture members outlive it.
    ~Unwritable() {
        if (m_chmod) ::chmod(m_path.constData(), 0755);
        int flags = 0;
        if (m_immutable && ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags);
        }
        if (m_fd >= 0) ::close(m_fd);
    }
    // A copy would restore the folder early and close the same descriptor twice.
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;

    // The folder now refuses writes from this process.
    [[nodiscard]] bool holds() const { return (m_chmod || m_immutable) && ::access(m_path.constData(), W_OK) != 0; }

private:
    QByteArray m_path;
    int m_fd = -1;
    bool m_chmod = false;
    bool m_immutable = false;
};

class RecordingFolderTest : public ::testing::Test {
protected:
    // Declared before dir, so it is built first and destroyed last: the default folder is emptied
    // on both sides of the test body.
    test::DefaultFolderGuard guard;
    TempDir dir;
};

TEST_F(RecordingFolderTest, TheDefaultFolderIsTovlinInTheVideosFolder) {
    EXPECT_EQ(defaultFolder(), QDir::homePath() + QStringLiteral("/Videos/Tovlin"));
    EXPECT_EQ(folderURL(QString()), defaultFolder());
    EXPECT_EQ(folderURL(QStringLiteral("/some/where")), QStringLiteral("/some/where"));
    EXPECT_EQ(folderURL(QStringLiteral("~/x")), QStringLiteral("~/x"));  // taken as written
}

TEST_F(RecordingFolderTest, UnusableChosenFoldersFallBackToTheDefault) {
    const QString chosen = dir.file(QStringLiteral("chosen"));
    QDir().mkpath(chosen);
    const QString plain = dir.write(QStringLiteral("plain"), "x");
    struct Case {
        QString path;
        UsableFolder expected;
    };
    // The flag in each expected value tells a fallback from a plain choice. An empty path yields
    // the default with false, because nothing chosen was rejected; a missing folder and a regular
    // file yield it with true.
    const Case cases[] = {
        {QString(), {defaultFolder(), false}},  // the default folder need not exist
        {chosen, {chosen, false}},
        {dir.file(QStringLiteral("missing")), {defaultFolder(), true}},
        {plain, {defaultFolder(), true}},
    };
    for (const Case& c : cases) EXPECT_EQ(usableFolder(c.path), c.expected) << c.path.toStdString();
    // Asking for a usable folder must not create one, even after three answers naming the default.
    EXPECT_FALSE(QFileInfo::exists(defaultFolder()));
}

TEST_F(RecordingFolderTest, AReadOnlyFolderFallsBack) {
    const QString locked = dir.file(QStringLiteral("locked"));
    QDir().mkpath(locked);
    // Accepting the folder first shows that the later fallback comes from the lock alone.
    EXPECT_EQ(usableFolder(locked), (UsableFolder{locked, false})) << "writable before";
    const Unwritable unwritable(locked);
    if (!unwritable.holds()) GTEST_SKIP() << "this file system cannot make a folder unwritable for root";
    EXPECT_EQ(usableFolder(locked), (UsableFolder{defaultFolder(), true}));
}

TEST_F(RecordingFolderTest, StatusCreatesTheUsableFolderNotAMissingChosenOne) {
    const QString missing = dir.file(QStringLiteral("gone/deeper"));
    const auto status = test::runTask(folderStatus(missing, true));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->folder, defaultFolder());
    EXPECT_TRUE(status->fellBack);
    EXPECT_TRUE(status->freeBytes);
    EXPECT_TRUE(QFileInfo(defaultFolder()).isDir());
    // Only the folder settled on is created. Making the missing path as well would hide that the
    // chosen place is gone, for example a drive that isn't mounted.
    EXPECT_FALSE(QFileInfo::exists(missing));

    const QString chosen = dir.file(QStringLiteral("chosen"));
    QDir().mkpath(chosen);
    const auto kept = test::runTask(folderStatus(chosen, false));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->folder, chosen);
    EXPECT_FALSE(kept->fellBack);
}

TEST_F(RecordingFolderTest, FreeSpaceOfAMissingFolderIsItsParentsVolume) {
    const auto here = freeSpace(dir.path());
    ASSERT_TRUE(here);
    EXPECT_GT(*here, 0);
    const auto missing = freeSpace(dir.file(QStringLiteral("not-yet")));
    ASSERT_TRUE(missing);
    // Other processes may write between the two readings, so they are compared within 256 MB
    // instead of exactly.
    EXPECT_NEAR(static_cast<double>(*missing), static_cast<double>(*here), 256e6);  // the same volume, give or take
    // Here the direct parent is missing too, and the result is empty rather than the figure of
    // some higher folder.
    EXPECT_FALSE(freeSpace(dir.file(QStringLiteral("no/parent/either"))));
}

TEST(FreeSpaceChoice, ImportantUsageFirstUnlessEmpty) {
    // The first value wins when it is above zero. A zero counts as no answer, so {0, 9} gives 9,
    // and {0, nothing} gives nothing instead of 0.
    EXPECT_EQ(chooseFreeSpace({5, 9}), 5);
    EXPECT_EQ(chooseFreeSpace({0, 9}), 9);
    EXPECT_EQ(chooseFreeSpace({std::nullopt, 9}), 9);
    EXPECT_EQ(chooseFreeSpace({0, std::nullopt}), std::nullopt);
    EXPECT_EQ(chooseFreeSpace({}), std::nullopt);
}

TEST_F(RecordingFolderTest, SizeCountsTheAllocatedSizeOfDirectFilesOnly) {
    const QString small = dir.write(QStringLiteral("rec/small.mp4"), QByteArray(10, 'a'));
    const QString large = dir.write(QStringLiteral("rec/sub/large.mp4"), QByteArray(1 << 20, 'b'));
    // The link sits directly in rec but points to the 1 MiB file in sub. Following the link or
    // descending into sub would add that megabyte to the total.
    QFile::link(large, dir.file(QStringLiteral("rec/link.mp4")));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(small).constData(), &st), 0);
    // st_blocks counts units of 512 bytes whatever the file system's block size: a 10-byte file in
    // one 4096-byte block reports 8, giving 4096. Some file systems report 0 for tiny files, and
    // then the length of 10 is expected.
    const std::int64_t allocated = st.st_blocks > 0 ? st.st_blocks * 512 : 10;
    EXPECT_EQ(folderSize(dir.file(QStringLiteral("rec"))), allocated);
    EXPECT_GE(allocated, 10);
    EXPECT_EQ(folderSize(dir.file(QStringLiteral("nowhere"))), 0);
}

TEST_F(RecordingFolderTest, TheRecordingsSizeCoversTheFoldersTheListReads) {
    const QString chosen = dir.file(QStringLiteral("chosen"));
    dir.write(QStringLiteral("chosen/a.mp4"), QByteArray(4096, 'a'));
    ASSERT_TRUE(QDir().mkpath(defaultFolder()));
    QFile file(defaultFolder() + QStringLiteral("/b.mp4"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(8192, 'b'));
    // Closing flushes Qt's write buffer, so the size measured below includes these bytes.
    file.close();
    const std::int64_t inChosen = folderSize(chosen);
    const std::int64_t inDefault = folderSize(defaultFolder());
    ASSERT_GT(inChosen, 0);
    ASSERT_GT(inDefault, 0);
    EXPECT_EQ(recordingsSize(chosen), inChosen + inDefault);
    EXPECT_EQ(recordingsSize(QString()), inDefault) << "the default folder counted once";
    // The trailing slash spells the same folder differently; comparing raw strings would count it
    // twice.
    EXPECT_EQ(recordingsSize(defaultFolder() + QLatin1Char('/')), inDefault);
    // A missing chosen folder adds 0, leaving the default folder's share.
    EXPECT_EQ(recordingsSize(dir.file(QStringLiteral("gone"))), inDefault);
}

TEST_F(RecordingFolderTest, RecordingFolderTestFollowsDetoursAndLinks) {
    const QString chosen = dir.file(QStringLiteral("rec"));
    QDir().mkpath(chosen);
    QDir().mkpath(dir.file(QStringLiteral("sibling")));
    QFile::link(chosen, dir.file(QStringLiteral("alias")));
    // The true cases reach rec or the default folder through extra slashes, dots, a link or a path
    // below them. "alias/backup/not/there" doesn't exist yet, so the link must be resolved in the
    // part that does. "recordings" merely begins with the letters of "rec", which a plain prefix
    // test would accept, and parents of a recording folder don't count.
    const struct {
        QString candidate;
        bool expected;
    } cases[] = {
        {chosen, true},
        {chosen + QStringLiteral("/"), true},
        {chosen + QStringLiteral("/."), true},
        {dir.file(QStringLiteral("sibling/../rec")), true},
        {dir.file(QStringLiteral("alias")), true},
        {dir.file(QStringLiteral("alias/backup/not/there")), true},
        {chosen + QStringLiteral("/inside"), true},
        {dir.file(QStringLiteral("recordings")), false},
        {dir.file(QStringLiteral("sibling")), false},
        {dir.path(), false},
        {QStringLiteral("/"), false},
        {defaultFolder(), true},
        {defaultFolder() + QStringLiteral("/backup"), true},
        {QDir::homePath() + QStringLiteral("/Videos"), false},
    };
    for (const auto& c : cases) EXPECT_EQ(isRecordingFolder(c.candidate, chosen), c.expected) << c.candidate.toStdString();
    // With the default folder chosen, other folders are no recording folders.
    EXPECT_FALSE(isRecordingFolder(chosen, QString()));
    EXPECT_TRUE(isRecordingFolder(defaultFolder(), QString()));
}

}  // namespace
}  // namespace tovlin::recording
