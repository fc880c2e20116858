/*
 * Checks how recordings are put in the trash, put back and moved between folders, using real files
 * in temporary directories. TrashTest redirects the home trash into its own folder, and a
 * replaceable mount point function lets a plain folder act as another volume. Failures are
 * provoked by handing trashAll, moveAll or moveFile a function that throws or returns an error at
 * a chosen call; the tests then compare folder listings and contents with those from before. Tests
 * that need a real second file system use /dev/shm and skip when it will not do.
 */
#include "recording/trash_and_move.h"

#include "recording/file_error.h"
#include "recording/file_moves.h"
#include "recording/trash.h"
#include "recording_test_folders.h"
#include "support/caught.h"
#include "support/log_capture.h"
#include "support/qt_print.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <vector>

namespace tovlin::recording {
namespace {

using test::TempDir;

// An unreadable file gives a marker instead of empty bytes, so a missing file cannot pass for an
// empty one.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Gives 0 when stat fails, so two paths that both fail compare as equal.
dev_t deviceOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_dev : 0;
}

// Hidden files are included so that a leftover temporary shows up, and the order by name lets two
// listings be compared directly. A folder that does not exist lists as empty.
QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A recording "base" with video, sidecar and two clips in `folder`.
Saved makeRecording(const QString& folder, const QString& base = QStringLiteral("2025-01-01_10-00-00_1")) {
    QDir().mkpath(folder);
    auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(folder + QLatin1Char('/') + name);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    };
    write(base + QStringLiteral(".mp4"), "video bytes");
    // The same sidecar values go to disk and into the returned Saved, so the two describe the same
    // recording.
    write(base + QStringLiteral(".json"), encodeSidecar(Sidecar{1, Date{5}, std::nullopt, 60.0, {}}));
    write(base + QStringLiteral("-0100.mp4"), "clip one");
    write(base + QStringLiteral("-0200.mp4"), "clip two");
    Saved saved;
    saved.video = folder + QLatin1Char('/') + base + QStringLiteral(".mp4");
    saved.sidecar = Sidecar{1, Date{5}, std::nullopt, 60.0, {}};
    saved.hasVideo = true;
    // The order counts: one test compares this list with what savedRecordings finds, another
    // checks the order in which the clips are moved.
    saved.clips = {folder + QLatin1Char('/') + base + QStringLiteral("-0100.mp4"), folder + QLatin1Char('/') + base + QStringLiteral("-0200.mp4")};
    return saved;
}

// A second file system for the tests that cross one: /dev/shm when it is one.
std::optional<QString> otherFileSystem(const QString& from) {
    // The writable check also covers a /dev/shm that does not exist. Callers skip on nullopt, as a
    // rename within one device would not test a crossing.
    if (!QFileInfo(QStringLiteral("/dev/shm")).isWritable() || deviceOf(QStringLiteral("/dev/shm")) == deviceOf(from)) return std::nullopt;
    return QStringLiteral("/dev/shm");
}

TEST(RecordingFiles, WhichFilesAnActionCovers) {
    Saved saved;
    saved.video = QStringLiteral("/r/B.mp4");
    saved.hasVideo = true;
    saved.clips = {QStringLiteral("/r/B-0100.mp4"), QStringLiteral("/r/B-0200.mp4")};
    // The flag chooses between the video alone (false) and the whole recording (true).
    EXPECT_EQ(files(saved, false), QStringList{QStringLiteral("/r/B.mp4")});
    EXPECT_EQ(files(saved, true), (QStringList{QStringLiteral("/r/B.mp4"), QStringLiteral("/r/B.json"), QStringLiteral("/r/B-0100.mp4"),
                                               QStringLiteral("/r/B-0200.mp4")}));
    // With no video left, asking for the video alone covers the sidecar and the clips instead, so
    // the action still has something to work on.
    saved.hasVideo = false;
    EXPECT_EQ(files(saved, false), (QStringList{QStringLiteral("/r/B.json"), QStringLiteral("/r/B-0100.mp4"), QStringLiteral("/r/B-0200.mp4")}));
    // A sidecar known to be missing is left out of the list, so no action is tried on a file that
    // is not there.
    saved.sidecarState = Saved::SidecarState::missing;
    EXPECT_EQ(files(saved, true), (QStringList{QStringLiteral("/r/B-0100.mp4"), QStringLiteral("/r/B-0200.mp4")}));
}

// Gives each test a home trash of its own. The free function trash finds it through XDG_DATA_HOME,
// so the variable must be set before the first call, and the user's real trash is left alone.
class TrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_oldData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dir.file(QStringLiteral("data")).toUtf8());
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", m_oldData); }
    [[nodiscard]] QString homeTrash() const { return dir.file(QStringLiteral("data/Trash")); }

    TempDir dir;

private:
    QByteArray m_oldData;
};

TEST_F(TrashTest, TrashedFilesGoToTheHomeTrashWithTheirInfo) {
    // The space and the # need escaping in the info file, while the trashed file keeps its plain
    // name.
    const QString file = dir.write(QStringLiteral("rec/my clip #1.mp4"), "clip");
    const auto where = trash(file);
    ASSERT_TRUE(where);
    EXPECT_EQ(*where, homeTrash() + QStringLiteral("/files/my clip #1.mp4"));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(contents(*where), QByteArray("clip"));
    const QByteArray info = contents(homeTrash() + QStringLiteral("/info/my clip #1.mp4.trashinfo"));
    // The slash is exempt from the encoding, so the path keeps its separators and only the names
    // are escaped.
    const QString encoded = QString::fromUtf8(QUrl::toPercentEncoding(QFileInfo(file).absoluteFilePath(), "/"));
    EXPECT_TRUE(info.startsWith("[Trash Info]\nPath=" + encoded.toUtf8() + "\nDeletionDate=")) << info.toStdString();
    // The space becomes %20 and the # becomes %23, so the name ends in %20%231.mp4.
    EXPECT_TRUE(info.contains("%20%231.mp4"));
    // The date has seconds but no zone, and the line break after it must be the last thing in the
    // file.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("DeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n$")).match(QString::fromUtf8(info)).hasMatch());

    // The same name again gets a name of its own in the trash.
    const QString again = dir.write(QStringLiteral("rec/my clip #1.mp4"), "second");
    const auto second = trash(again);
    ASSERT_TRUE(second);
    // The number goes before the extension, so the file keeps its type. The info file takes the
    // same new name, which is what ties the two together.
    EXPECT_EQ(*second, homeTrash() + QStringLiteral("/files/my clip #1.2.mp4"));
    EXPECT_TRUE(QFileInfo::exists(homeTrash() + QStringLiteral("/info/my clip #1.2.mp4.trashinfo")));
    EXPECT_EQ(contents(*where), QByteArray("clip"));

    EXPECT_THROW((void)trash(dir.file(QStringLiteral("rec/missing.mp4"))), FileError);
    // Two info files for two trashed files: the failed attempt just above must not leave one
    // behind.
    EXPECT_EQ(namesIn(homeTrash() + QStringLiteral("/info")).size(), 2);
}

// A folder of the test that stands in for a volume's top folder: paths under it are on it,
// every other path on the home trash's volume.
Trash::MountPointOf volumeAt(const QString& top) {
    // Comparing with the slash added keeps a sibling out: with a top of /t/volume, the path
    // /t/volume2/a belongs to the other volume.
    return [top](const QString& path) { return path == top || path.startsWith(top + QLatin1Char('/')) ? top : QStringLiteral("/"); };
}

QString uid() { return QString::number(::getuid()); }

TEST_F(TrashTest, FilesOnAnotherVolumeUseThatVolumesTrash) {
    const QString top = dir.file(QStringLiteral("volume"));
    const QString file = dir.write(QStringLiteral("volume/rec/a b.mp4"), "far away");
    const Trash trashCan(homeTrash(), volumeAt(top));
    const QString where = trashCan.trash(file);
    // The top folder has no shared .Trash, so the user's own folder, named after the uid, is made
    // there.
    EXPECT_EQ(where, top + QStringLiteral("/.Trash-%1/files/a b.mp4").arg(uid()));
    EXPECT_EQ(contents(where), QByteArray("far away"));
    EXPECT_FALSE(QFileInfo::exists(file));
    const QString info = top + QStringLiteral("/.Trash-%1/info/a b.mp4.trashinfo").arg(uid());
    // On a volume's trash the path is relative to the volume's top folder, where the home trash
    // holds an absolute one. The entry thus stays right if the volume is mounted elsewhere.
    EXPECT_TRUE(contents(info).contains("\nPath=rec/a%20b.mp4\n")) << contents(info).toStdString();
    EXPECT_FALSE(QFileInfo::exists(homeTrash())) << "the home trash is not touched";

    // Put back: the file where it was, its info gone.
    putBack(where, file);
    EXPECT_EQ(contents(file), QByteArray("far away"));
    EXPECT_FALSE(QFileInfo::exists(info));
}

TEST_F(TrashTest, AVolumeWithoutATrashRefusesAndChangesNothing) {
    const QString top = dir.file(QStringLiteral("volume"));
    const Saved saved = makeRecording(top + QStringLiteral("/rec"));
    const QStringList before = namesIn(top + QStringLiteral("/rec"));
    // No shared trash, and the user's own trash name is taken by a file.
    dir.write(QStringLiteral("volume/.Trash-") + uid(), "not a folder");
    const Trash trashCan(homeTrash(), volumeAt(top));
    // placeFor reports the lack of a trash as an empty result, while trash reports it by throwing.
    EXPECT_FALSE(trashCan.placeFor(saved.video));

    const auto error = test::thrownBy<FileError>([&] { (void)trashCan.trash(saved.video); });
    ASSERT_TRUE(error) << "the trash succeeded";
    EXPECT_TRUE(error->isNoTrash());
    EXPECT_EQ(error->description(), QStringLiteral("This drive has no Trash: 2025-01-01_10-00-00_1.mp4"));

    // The whole recording: refused at its first file, nothing moved and nothing copied home.
    const auto all = test::thrownBy<FileError>([&] {
        // Trash::trash returns a plain QString here, so the lambda has to spell out the optional
        // that the free function's callers work with.
        trashAll(saved, true, [&](const QString& f) -> std::optional<QString> { return trashCan.trash(f); });
    });
    ASSERT_TRUE(all);
    EXPECT_TRUE(all->isNoTrash());
    EXPECT_EQ(namesIn(top + QStringLiteral("/rec")), before);
    EXPECT_EQ(contents(saved.video), QByteArray("video bytes"));
    EXPECT_FALSE(QFileInfo::exists(homeTrash()));
    // The file that blocks the name belongs to someone, so it must not be removed to make room for
    // a trash.
    EXPECT_EQ(contents(top + QStringLiteral("/.Trash-") + uid()), QByteArray("not a folder"));

    // A file on the home trash's volume still goes to the home trash.
    const QString home = dir.write(QStringLiteral("rec/home.mp4"), "home");
    EXPECT_EQ(trashCan.trash(home), homeTrash() + QStringLiteral("/files/home.mp4"));
}

TEST_F(TrashTest, WhichFolderIsAVolumesTrash) {
    struct Case {
        const char* name;
        std::function<void(const QString& top)> prepare;
        const char* expected;  // relative to the top folder, "%1" the uid; empty: none
    };
    // mkpath alone would leave the mode to the umask, so chmod sets it exactly, sticky bit
    // included. The ASSERT macros return only from the lambda: a failed preparation fails the
    // test, but the case still runs.
    const auto folder = [](const QString& path, mode_t mode) {
        ASSERT_TRUE(QDir().mkpath(path));
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    };
    const auto file = [](const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    const auto link = [](const QString& target, const QString& path) { ASSERT_TRUE(QFile::link(target, path)); };
    const QString elsewhere = dir.file(QStringLiteral("elsewhere"));
    // This link target has the sticky bit, as a proper shared trash would. When a case refuses it,
    // the link itself is the reason and not the mode.
    folder(elsewhere, 01777);
    const std::vector<Case> cases{
        {"nothing there: the user's own trash is made", [](const QString&) {}, ".Trash-%1"},
        {"a shared trash with the sticky bit", [&](const QString& t) { folder(t + QStringLiteral("/.Trash"), 01777); }, ".Trash/%1"},
        {"a shared trash with the user's folder already in it",
         [&](const QString& t) {
             folder(t + QStringLiteral("/.Trash"), 01777);
             // The user's folder already has its files folder but no info folder, so the missing
             // half must be added; the checks at the end of the loop look for both.
             folder(t + QStringLiteral("/.Trash/") + uid() + QStringLiteral("/files"), 0700);
         },
         ".Trash/%1"},
        {"a shared trash without the sticky bit is not used", [&](const QString& t) { folder(t + QStringLiteral("/.Trash"), 0777); }, ".Trash-%1"},
        {"a shared trash that is a link is not used", [&](const QString& t) { link(elsewhere, t + QStringLiteral("/.Trash")); }, ".Trash-%1"},
        {"a shared trash that is a file is not used", [&](const QString& t) { file(t + QStringLiteral("/.Trash")); }, ".Trash-%1"},
        {"the user's folder in the shared trash is a link",
         [&](const QString& t) {
             folder(t + QStringLiteral("/.Trash"), 01777);
             // The shared trash itself is acceptable here and only the user's entry in it is not,
             // so the choice falls through to the user's own trash.
             link(elsewhere, t + QStringLiteral("/.Trash/") + uid());
         },
         ".Trash-%1"},
        {"the user's trash is a file", [&](const QString& t) { file(t + QStringLiteral("/.Trash-") + uid()); }, ""},
        {"the user's trash is a link to a folder", [&](const QString& t) { link(elsewhere, t + QStringLiteral("/.Trash-") + uid()); }, ""},
        {"the user's trash has a file for its files folder",
         [&](const QString& t) {
             folder(t + QStringLiteral("/.Trash-") + uid(), 0700);
             // The trash folder exists and is a real one, but trashed files could not be put in
             // it, so it must not be offered.
             file(t + QStringLiteral("/.Trash-") + uid() + QStringLiteral("/files"));
         },
         ""},
        {"a shared trash without the user's folder and no room for one of the user's own",
         [&](const QString& t) {
             folder(t + QStringLiteral("/.Trash"), 01777);
             // Blocks both candidates, first the user's name inside the shared trash and then the
             // user's own trash, so no fallback is left.
             file(t + QStringLiteral("/.Trash/") + uid());
             file(t + QStringLiteral("/.Trash-") + uid());
         },
         ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new top folder for each case, so that nothing made for one case can decide the next.
        const QString top = dir.file(QStringLiteral("volume%1").arg(++n));
        ASSERT_TRUE(QDir().mkpath(top));
        c.prepare(top);
        test::LogCapture log;
        const std::optional<TrashPlace> place = Trash::volumeTrash(top);
        if (!*c.expected) {
            // The message reads place only when the check fails, which is just when it holds a
            // value.
            EXPECT_FALSE(place) << place->trash.toStdString();
            continue;
        }
        ASSERT_TRUE(place);
        // For uid 1000 the pattern .Trash/%1 becomes .Trash/1000 under the top folder.
        EXPECT_EQ(place->trash, top + QLatin1Char('/') + QString::fromLatin1(c.expected).arg(uid()));
        EXPECT_EQ(place->topdir, top);
        // volumeTrash must have made these folders by the time it returns, even where the case
        // prepared nothing.
        EXPECT_TRUE(QFileInfo(place->trash + QStringLiteral("/files")).isDir());
        EXPECT_TRUE(QFileInfo(place->trash + QStringLiteral("/info")).isDir());
    }
    // Several cases link to this folder. If a link had been followed, files or folders would have
    // appeared in it.
    EXPECT_TRUE(namesIn(elsewhere).isEmpty()) << "nothing made through a link";
    EXPECT_TRUE(QDir(elsewhere).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(TrashTest, AVolumeThatCannotTakeAFolderHasNoTrash) {
    // Root may write to a folder whatever its mode, so the refusal could not be provoked.
    if (::getuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
    const QString top = dir.file(QStringLiteral("volume"));
    const QString file = dir.write(QStringLiteral("volume/a.mp4"), "a");
    // Without write permission no trash folder can be made at the top. The mode is put back before
    // the test ends, so that the temporary directory can be cleaned up.
    ASSERT_EQ(::chmod(QFile::encodeName(top).constData(), 0555), 0);
    const Trash trashCan(homeTrash(), volumeAt(top));
    EXPECT_THROW((void)trashCan.trash(file), FileError);
    ::chmod(QFile::encodeName(top).constData(), 0755);
    EXPECT_EQ(contents(file), QByteArray("a"));
}

TEST_F(TrashTest, TheStandardMountPointIsWhereTheDeviceChanges) {
    const QString top = Trash::standardMountPoint(dir.path());
    // The root already ends in a slash; adding another would give //, which no path starts with.
    EXPECT_TRUE(dir.path() == top || dir.path().startsWith(top == QStringLiteral("/") ? top : top + QLatin1Char('/'))) << top.toStdString();
    EXPECT_EQ(deviceOf(top), deviceOf(dir.path()));
    // One step above a mount point must be another device. The root has nothing above it, so it is
    // left out.
    if (top != QStringLiteral("/")) {
        EXPECT_NE(deviceOf(QFileInfo(top).path()), deviceOf(top));
    }
    // A path that does not exist yet is on the volume of the folder that holds it.
    EXPECT_EQ(Trash::standardMountPoint(dir.file(QStringLiteral("not/yet/there"))), top);

    const auto other = otherFileSystem(dir.path());
    // Only the rest of the test is skipped; the checks above have already run.
    if (!other) GTEST_SKIP() << "no second file system (/dev/shm) here";
    QTemporaryDir volume(*other + QStringLiteral("/tovlin-test-XXXXXX"));
    ASSERT_TRUE(volume.isValid());
    // Guards against an answer that is the same for every path: a folder on the other device must
    // give another mount point.
    EXPECT_NE(Trash::standardMountPoint(volume.path()), top);
    EXPECT_EQ(deviceOf(Trash::standardMountPoint(volume.path())), deviceOf(volume.path()));
}

TEST_F(TrashTest, AFileOnAnotherFileSystemStaysWhenThatFileSystemHasNoTrash) {
    const auto other = otherFileSystem(dir.path());
    if (!other) GTEST_SKIP() << "no second file system (/dev/shm) here";
    QTemporaryDir volume(*other + QStringLiteral("/tovlin-test-XXXXXX"));
    ASSERT_TRUE(volume.isValid());
    const QString file = volume.filePath(QStringLiteral("rec/a.mp4"));
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("far away");
    // Closing writes out what QFile still buffers, so the file is complete on disk before it is
    // trashed.
    f.close();

    // The volume's folder of the test stands in for its mount point; the home trash's
    // volume is found as usual.
    const QString top = volume.path();
    const Trash::MountPointOf mounts = [top](const QString& path) {
        return path.startsWith(top + QLatin1Char('/')) ? top : Trash::standardMountPoint(path);
    };
    const Trash trashCan(homeTrash(), mounts);
    const QString where = trashCan.trash(file);
    EXPECT_EQ(where, top + QStringLiteral("/.Trash-%1/files/a.mp4").arg(uid()));
    // The trashed file must still be on the device it came from, not copied to the one with the
    // home trash.
    EXPECT_EQ(deviceOf(where), deviceOf(top));
    EXPECT_TRUE(contents(top + QStringLiteral("/.Trash-%1/info/a.mp4.trashinfo").arg(uid())).contains("\nPath=rec/a.mp4\n"));
    putBack(where, file);

    // With no trash there, nothing is copied into the home trash: the file stays.
    ASSERT_TRUE(QDir(top + QStringLiteral("/.Trash-") + uid()).removeRecursively());
    // A plain file under the trash's name keeps the folder from being made again, which leaves
    // this volume without a trash.
    QFile blocker(top + QStringLiteral("/.Trash-") + uid());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto error = test::thrownBy<FileError>([&] { (void)trashCan.trash(file); });
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->isNoTrash());
    EXPECT_EQ(contents(file), QByteArray("far away"));
    // Holds both when the home trash is empty and when it was never made, since a missing folder
    // lists as empty.
    EXPECT_TRUE(namesIn(homeTrash() + QStringLiteral("/files")).isEmpty());
}

TEST_F(TrashTest, TrashingVideoOnlyKeepsTheRecordingListed) {
    test::DefaultFolderGuard guard;
    const QString folder = dir.file(QStringLiteral("rec"));
    const Saved saved = makeRecording(folder);
    trashAll(saved, false, [](const QString& f) { return trash(f); });
    EXPECT_FALSE(QFileInfo::exists(saved.video));
    EXPECT_TRUE(QFileInfo::exists(homeTrash() + QStringLiteral("/files/2025-01-01_10-00-00_1.mp4")));
    const auto list = savedRecordings(folder);
    // The sidecar and clips are still in the folder, so the recording stays in the list, now
    // marked as having no video.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FALSE(list[0].hasVideo);
    EXPECT_EQ(list[0].clips, saved.clips);

    // Video only for a recording without its video: the sidecar and clips go as well.
    trashAll(list[0], false, [](const QString& f) { return trash(f); });
    EXPECT_TRUE(namesIn(folder).isEmpty());
    EXPECT_TRUE(savedRecordings(folder).empty());
}

TEST_F(TrashTest, AFailureInTheMiddleOfATrashPutsTheFirstFilesBack) {
    const QString folder = dir.file(QStringLiteral("rec"));
    const Saved saved = makeRecording(folder);
    const QStringList before = namesIn(folder);
    int calls = 0;
    const auto error = test::thrownBy<FileError>([&] {
        trashAll(saved, true, [&](const QString& f) -> std::optional<QString> {
            // The files go in the order video, sidecar, clips, so the first two are already in the
            // trash when the first clip fails.
            if (++calls == 3) throw FileError::posix(EACCES, f);
            return trash(f);
        });
    });
    ASSERT_TRUE(error) << "the trash succeeded";
    EXPECT_EQ(error->code(), EACCES);
    // No further file is tried after the failure, and putting files back does not go through this
    // function.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(namesIn(folder), before);
    EXPECT_EQ(contents(saved.video), QByteArray("video bytes"));
    EXPECT_TRUE(namesIn(homeTrash() + QStringLiteral("/files")).isEmpty());
    // Putting a file back also has to remove its info, or the trash would list something it no
    // longer holds.
    EXPECT_TRUE(namesIn(homeTrash() + QStringLiteral("/info")).isEmpty());
}

TEST_F(TrashTest, ATrashThatCannotBePutBackIsLogged) {
    const QString folder = dir.file(QStringLiteral("rec"));
    const Saved saved = makeRecording(folder);
    test::LogCapture log;
    int calls = 0;
    EXPECT_THROW(trashAll(saved, true,
                          [&](const QString& f) -> std::optional<QString> {
                              if (++calls == 2) {
                                  // Takes the trashed video away behind trashAll's back and then
                                  // fails the second file. The rollback now has a file to put back
                                  // that is gone.
                                  QFile::remove(homeTrash() + QStringLiteral("/files/2025-01-01_10-00-00_1.mp4"));
                                  throw FileError::posix(EIO, f);
                              }
                              return trash(f);
                          }),
                 FileError);
    // Logged once, for the video only, as the second file never reached the trash. The caller
    // still gets the FileError.
    EXPECT_EQ(log.startingWith("recording: could not put back 2025-01-01_10-00-00_1.mp4").size(), 1u);
}

class MoveTest : public ::testing::Test {
protected:
    TempDir dir;
};

TEST_F(MoveTest, MovesTheWholeRecordingSidecarFirst) {
    const Saved saved = makeRecording(dir.file(QStringLiteral("rec")));
    const QString target = dir.file(QStringLiteral("backup"));
    QDir().mkpath(target);
    QStringList order;
    // The function passed in notes each name and then does the real move, so both the order and
    // the result can be checked.
    moveAll(saved, target, true, [&](const QString& from, const QString& to) {
        order.push_back(QFileInfo(from).fileName());
        moveFile(from, to);
    });
    // Differs from the order of files(), which starts with the video.
    EXPECT_EQ(order, (QStringList{QStringLiteral("2025-01-01_10-00-00_1.json"), QStringLiteral("2025-01-01_10-00-00_1.mp4"),
                                  QStringLiteral("2025-01-01_10-00-00_1-0100.mp4"), QStringLiteral("2025-01-01_10-00-00_1-0200.mp4")}));
    EXPECT_TRUE(namesIn(dir.file(QStringLiteral("rec"))).isEmpty());
    EXPECT_EQ(contents(target + QStringLiteral("/2025-01-01_10-00-00_1-0200.mp4")), QByteArray("clip two"));
}

TEST_F(MoveTest, AnExistingFileAtTheDestinationMovesNothing) {
    const QString folder = dir.file(QStringLiteral("rec"));
    const Saved saved = makeRecording(folder);
    const QString target = dir.file(QStringLiteral("backup"));
    // The occupied name is the sidecar's, the first file to be moved, so the clash must be met
    // while the recording is still whole.
    const QString taken = dir.write(QStringLiteral("backup/2025-01-01_10-00-00_1.json"), "someone's");
    const auto error = test::thrownBy<FileError>([&] {
        moveAll(saved, target, true);
    });
    ASSERT_TRUE(error) << "the move succeeded";
    EXPECT_EQ(error->code(), EEXIST);
    // The video, the sidecar and both clips are still there.
    EXPECT_EQ(namesIn(folder).size(), 4);
    EXPECT_EQ(namesIn(target), QStringList{QStringLiteral("2025-01-01_10-00-00_1.json")});
    EXPECT_EQ(contents(taken), QByteArray("someone's"));
}

TEST_F(MoveTest, AFailedThirdMovePutsTheFirstTwoBack) {
    const QString folder = dir.file(QStringLiteral("rec"));
    const Saved saved = makeRecording(folder);
    const QStringList before = namesIn(folder);
    const QString target = dir.file(QStringLiteral("backup"));
    QDir().mkpath(target);
    int calls = 0;
    const auto error = test::thrownBy<FileError>([&] {
        moveAll(saved, target, true, [&](const QString& from, const QString& to) {
            // By the third call the sidecar and the video have been moved, so the rollback has two
            // files to return.
            if (++calls == 3) throw FileError::posix(ENOSPC, from);
            moveFile(from, to);
        });
    });
    ASSERT_TRUE(error) << "the move succeeded";
    // The caller must see the error that stopped the move, not one from the rollback.
    EXPECT_EQ(error->code(), ENOSPC);
    EXPECT_EQ(namesIn(folder), before);
    EXPECT_TRUE(namesIn(target).isEmpty());
}

TEST_F(MoveTest, RenamingNeverReplacesAFile) {
    const QString a = dir.write(QStringLiteral("a"), "A");
    const QString b = dir.write(QStringLiteral("b"), "B");
    // renameNoReplace returns the error number itself, or 0 on success; moveFile turns such a
    // number into a FileError.
    EXPECT_EQ(renameNoReplace(a, b), EEXIST);
    EXPECT_THROW(moveFile(a, b), FileError);
    EXPECT_EQ(contents(a), QByteArray("A"));
    EXPECT_EQ(contents(b), QByteArray("B"));
    // The same source under a free name succeeds, which shows that the refusal came from the
    // occupied name.
    EXPECT_EQ(renameNoReplace(a, dir.file(QStringLiteral("c"))), 0);
    EXPECT_EQ(contents(dir.file(QStringLiteral("c"))), QByteArray("A"));
}

// Every rename across "devices": the copy, verify and remove path on any file system.
int crossDevice(const QString&, const QString&) { return EXDEV; }

TEST_F(MoveTest, ACopyAcrossFileSystemsIsVerifiedBeforeTheOriginalGoes) {
    // At 3 MiB the file is larger than a small copy buffer, so copying in blocks takes more than
    // one round. The pattern wraps within a byte: byte 37 is 259, stored as 3.
    QByteArray big(3 << 20, '\0');
    for (int i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
    const QString from = dir.write(QStringLiteral("rec/v.mp4"), big);
    ::chmod(QFile::encodeName(from).constData(), 0640);
    // An hour in the past, so that a copy left with its own fresh time would be noticed.
    const QDateTime modified = QFileInfo(from).lastModified().addSecs(-3600);
    {
        QFile f(from);
        // ReadWrite keeps the contents, and setFileTime needs an open file. The block closes the
        // file before it is moved.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    const QString to = dir.file(QStringLiteral("backup/v.mp4"));
    QDir().mkpath(dir.file(QStringLiteral("backup")));
    // The rename always reports EXDEV, so the copying path runs even though both folders are on
    // one file system.
    moveFile(from, to, crossDevice);
    EXPECT_FALSE(QFileInfo::exists(from));
    EXPECT_EQ(contents(to), big);
    EXPECT_EQ(QFileInfo(to).lastModified(), modified);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(to).constData(), &st), 0);
    // The mask drops the file type bits and leaves the permissions, which the copy must take over
    // from the original.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(namesIn(dir.file(QStringLiteral("backup"))), QStringList{QStringLiteral("v.mp4")});  // no temporary left

    // A file that appears at the destination is not replaced; the original stays.
    const QString again = dir.write(QStringLiteral("rec/w.mp4"), "w");
    const QString occupied = dir.write(QStringLiteral("backup/w.mp4"), "theirs");
    // The replaced rename reports EXDEV and never EEXIST, so the copying path has to notice the
    // occupied name by itself.
    EXPECT_THROW(moveFile(again, occupied, crossDevice), FileError);
    EXPECT_EQ(contents(again), QByteArray("w"));
    EXPECT_EQ(contents(occupied), QByteArray("theirs"));
    // Just v.mp4 and w.mp4: the refused copy leaves no temporary file behind.
    EXPECT_EQ(namesIn(dir.file(QStringLiteral("backup"))).size(), 2);
}

TEST_F(MoveTest, AFailedMoveAcrossFileSystemsRollsBackTheCopies) {
    const QString folder = dir.file(QStringLiteral("rec"));
    const Saved saved = makeRecording(folder);
    const QStringList before = namesIn(folder);
    const QString target = dir.file(QStringLiteral("backup"));
    QDir().mkpath(target);
    int calls = 0;
    EXPECT_THROW(moveAll(saved, target, true,
                         [&](const QString& from, const QString& to) {
                             // The first two files were copied and their originals removed, so the
                             // rollback has to bring back files that no longer exist in the source
                             // folder.
                             if (++calls == 3) throw FileError::posix(EIO, from);
                             moveFile(from, to, crossDevice);
                         }),
                 FileError);
    EXPECT_EQ(namesIn(folder), before);
    EXPECT_TRUE(namesIn(target).isEmpty());
    // A sidecar starts with a brace, so this tells restored contents from an empty file and from
    // the marker that contents gives for a missing one.
    EXPECT_EQ(contents(saved.sidecarPath()).left(1), QByteArray("{"));
}

TEST_F(MoveTest, MovesToABackupOnAnotherFileSystemAndBack) {
    const auto other = otherFileSystem(dir.path());
    if (!other) GTEST_SKIP() << "no second file system (/dev/shm) here";
    QTemporaryDir backup(*other + QStringLiteral("/tovlin-test-XXXXXX"));
    ASSERT_TRUE(backup.isValid());
    const QString folder = dir.file(QStringLiteral("rec"));
    const Saved saved = makeRecording(folder);
    // No function is passed here, so the default move has to cross between two real devices.
    moveAll(saved, backup.path(), true);
    EXPECT_TRUE(namesIn(folder).isEmpty());
    EXPECT_EQ(namesIn(backup.path()).size(), 4);
    EXPECT_EQ(contents(backup.filePath(QStringLiteral("2025-01-01_10-00-00_1.mp4"))), QByteArray("video bytes"));

    // And a failure in the middle of the way back restores what had moved.
    Saved there = saved;
    // The video and clip paths are pointed at the backup; the sidecar needs no change, as its path
    // follows from the video's.
    there.video = backup.filePath(QStringLiteral("2025-01-01_10-00-00_1.mp4"));
    there.clips = {backup.filePath(QStringLiteral("2025-01-01_10-00-00_1-0100.mp4")), backup.filePath(QStringLiteral("2025-01-01_10-00-00_1-0200.mp4"))};
    int calls = 0;
    EXPECT_THROW(moveAll(there, folder, true,
                         [&](const QString& from, const QString& to) {
                             // Two files have already crossed back by now, so undoing this means
                             // crossing the devices once more.
                             if (++calls == 3) throw FileError::posix(EIO, from);
                             moveFile(from, to);
                         }),
                 FileError);
    // All four files are in the backup again, and the check below makes sure that no partial copy
    // stayed in the original folder.
    EXPECT_EQ(namesIn(backup.path()).size(), 4);
    EXPECT_TRUE(namesIn(folder).isEmpty());
}

}  // namespace
}  // namespace tovlin::recording
