/*
 * Builds small recording folders on disk and checks what a scan makes of them: which videos, clips
 * and JSON sidecars form one recording, in what order recordings come, and which files are
 * ignored. The fixture writes files into a folder named rec inside a temporary directory, a test
 * hands that folder to savedRecordings, and entries are then checked by position or looked up by
 * video path. The scan also reads the default folder, so the exact counts hold only while that
 * folder has nothing but what a test puts there. The last test filters a hand-made list and needs
 * no disk.
 */
#include "recording/saved_recordings.h"

#include "recording/recording_folder.h"
#include "recording_test_folders.h"
#include "support/qt_print.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <future>

namespace tovlin::recording {
namespace {

using Kind = Marker::Kind;
using State = Saved::SidecarState;

// Encodes a sidecar with one kill marker and leaves the first and third fields unset. Tests mostly
// vary the start, because the scan sorts by it: a start of 300 comes before one of 100.
QByteArray sidecarText(double start, std::optional<double> duration = 1800) {
    Sidecar s{std::nullopt, Date{start}, std::nullopt, duration, {{Kind::kill, 75, 60, std::nullopt}}};
    return encodeSidecar(s);
}

// GoogleTest builds a new fixture object for each test, so each one starts with its own guard and
// temporary directory.
class SavedRecordingsTest : public ::testing::Test {
protected:
    // The default bytes are plain text, yet such files are listed with hasVideo true: a scan goes
    // by name and kind of file and does not need playable content.
    QString put(const QString& name, const QByteArray& bytes = "video") { return dir.write(QStringLiteral("rec/") + name, bytes); }
    QString at(const QString& name) const { return dir.file(QStringLiteral("rec/") + name); }
    [[nodiscard]] QString chosen() const { return dir.file(QStringLiteral("rec")); }
    // Compares full paths under rec, so a recording in the default folder is not found by its bare
    // name. The pointer leads into the caller's vector: it is null when nothing matches, and it is
    // valid only while that vector lives unchanged, so the scan result has to be kept in a
    // variable.
    const Saved* find(const std::vector<Saved>& list, const QString& name) const {
        auto it = std::find_if(list.begin(), list.end(), [&](const Saved& s) { return s.video == at(name); });
        return it == list.end() ? nullptr : &*it;
    }

    // No test calls this object; its work is done by its constructor and destructor. Being
    // declared before dir, it is built first and destroyed last.
    test::DefaultFolderGuard guard;
    test::TempDir dir;
};

// Three sidecars with starts 100, 300 and 200 give two entries. The one with start 200 has neither
// video nor clip and drops out; of the others, 300 comes before 100.
TEST_F(SavedRecordingsTest, ListsRecordingsWithVideoOrClipsNewestFirst) {
    put(QStringLiteral("2025-01-01_10-00-00_1.json"), sidecarText(100));
    put(QStringLiteral("2025-01-01_10-00-00_1.mp4"));
    put(QStringLiteral("2025-01-01_10-00-00_1-0510.mp4"));
    put(QStringLiteral("2025-01-01_10-00-00_1-0510-2.mp4"));
    put(QStringLiteral("2025-01-01_11-00-00_2.json"), sidecarText(300));  // the video is gone, one clip stays
    put(QStringLiteral("2025-01-01_11-00-00_2-0100.mp4"));
    put(QStringLiteral("2025-01-01_12-00-00_3.json"), sidecarText(200));  // a sidecar alone
    put(QStringLiteral("other.txt"), "x");

    const auto list = savedRecordings(chosen());
    ASSERT_EQ(list.size(), 2u);
    // The video path is filled in although no such file exists. It is the name the recording's
    // video would have, so hasVideo has to be checked before the path is used.
    EXPECT_EQ(list[0].video, at(QStringLiteral("2025-01-01_11-00-00_2.mp4")));
    EXPECT_FALSE(list[0].hasVideo);
    EXPECT_EQ(list[0].clips, QStringList{at(QStringLiteral("2025-01-01_11-00-00_2-0100.mp4"))});
    EXPECT_EQ(list[1].video, at(QStringLiteral("2025-01-01_10-00-00_1.mp4")));
    EXPECT_TRUE(list[1].hasVideo);
    EXPECT_EQ(list[1].sidecarState, State::read);
    EXPECT_EQ(list[1].sidecar.markers.size(), 1u);
    // "-" sorts before the "." of the extension: the numbered clip first.
    EXPECT_EQ(list[1].clips, (QStringList{at(QStringLiteral("2025-01-01_10-00-00_1-0510-2.mp4")),
                                          at(QStringLiteral("2025-01-01_10-00-00_1-0510.mp4"))}));
}

// The name without an id is a prefix of the name with one, so a plain prefix test would hand the
// clip to both. After 2025-01-01_12-00-00 the clip's name goes on with _7 and not with a hyphen,
// so it belongs to the second recording alone. Both starts are 10, which is why the entries are
// looked up by name and not by position.
TEST_F(SavedRecordingsTest, ClipsOfARecordingWithoutGameIdStayApart) {
    put(QStringLiteral("2025-01-01_12-00-00.json"), sidecarText(10));
    put(QStringLiteral("2025-01-01_12-00-00.mp4"));
    put(QStringLiteral("2025-01-01_12-00-00_7.json"), sidecarText(10));
    put(QStringLiteral("2025-01-01_12-00-00_7.mp4"));
    put(QStringLiteral("2025-01-01_12-00-00_7-0100.mp4"));
    const auto list = savedRecordings(chosen());
    ASSERT_EQ(list.size(), 2u);
    const Saved* plain = find(list, QStringLiteral("2025-01-01_12-00-00.mp4"));
    const Saved* withId = find(list, QStringLiteral("2025-01-01_12-00-00_7.mp4"));
    ASSERT_TRUE(plain && withId);
    EXPECT_TRUE(plain->clips.isEmpty());
    EXPECT_EQ(withId->clips.size(), 1);
}

// Extensions are matched by case. A has no lower-case file at all. B has a usable sidecar, but its
// clip ends in .MP4 and does not count, which leaves a sidecar alone and so no entry.
TEST_F(SavedRecordingsTest, CapitalExtensionsAreNoRecordingFiles) {
    put(QStringLiteral("A.JSON"), sidecarText(10));
    put(QStringLiteral("A.MP4"));
    put(QStringLiteral("B.json"), sidecarText(10));
    put(QStringLiteral("B-0100.MP4"));
    EXPECT_TRUE(savedRecordings(chosen()).empty());
}

// A missing or refused sidecar costs a recording its markers, not its place in the list. The two
// cases are told apart by sidecarState.
TEST_F(SavedRecordingsTest, RecordingsWithoutAReadableSidecarStayListed) {
    // Bad kind: hidden as a recording with markers, still listed to be deleted or moved.
    put(QStringLiteral("2025-02-01_09-30-00_5.json"), R"({"start":1,"markers":[{"kind":"pentakill","time":1,"gameTime":1}]})");
    put(QStringLiteral("2025-02-01_09-30-00_5.mp4"));
    put(QStringLiteral("2025-02-01_09-30-00_5-0001.mp4"));
    // No sidecar at all: a video and its clip.
    put(QStringLiteral("2025-02-02_08-00-00.mp4"));
    put(QStringLiteral("2025-02-02_08-00-00-0001.mp4"));
    // Temporary files of a clip being written are not listed.
    put(QStringLiteral(".2025-02-02_08-00-00-0002.mp4.a1b2c3.part"));
    // A directory can carry a video's name too; it must not become a third entry.
    QDir().mkpath(at(QStringLiteral("folder.mp4")));

    const auto list = savedRecordings(chosen());
    ASSERT_EQ(list.size(), 2u);
    const Saved& missing = list[0];
    EXPECT_EQ(missing.video, at(QStringLiteral("2025-02-02_08-00-00.mp4")));
    EXPECT_EQ(missing.sidecarState, State::missing);
    EXPECT_EQ(missing.clips, QStringList{at(QStringLiteral("2025-02-02_08-00-00-0001.mp4"))});
    // With no sidecar the start comes from the file name: 2025-02-02_08-00-00 becomes 8:00 on 2
    // February 2025, in local time as QDateTime takes it here.
    EXPECT_EQ(missing.sidecar.start, Date::fromDateTime(QDateTime(QDate(2025, 2, 2), QTime(8, 0))));
    EXPECT_TRUE(missing.sidecar.markers.empty());
    EXPECT_FALSE(missing.sidecar.duration);

    const Saved& bad = list[1];
    EXPECT_EQ(bad.video, at(QStringLiteral("2025-02-01_09-30-00_5.mp4")));
    // The text is valid JSON with a good start, but one unknown marker kind makes the whole
    // sidecar unreadable. Its markers stay empty rather than partly filled.
    EXPECT_EQ(bad.sidecarState, State::unreadable);
    EXPECT_TRUE(bad.hasVideo);
    EXPECT_EQ(bad.clips.size(), 1);
    EXPECT_TRUE(bad.sidecar.markers.empty());
}

// ally has three states: true, false and unknown. An explicit null must land in the third and must
// not make the sidecar unreadable.
TEST_F(SavedRecordingsTest, ANullAllyReadsAsUnknown) {
    put(QStringLiteral("r.json"), R"({"start":5,"markers":[{"kind":"dragon","time":3,"gameTime":2,"ally":null}]})");
    put(QStringLiteral("r.mp4"));
    const auto list = savedRecordings(chosen());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].sidecarState, State::read);
    EXPECT_EQ(list[0].sidecar.markers.at(0).ally, std::nullopt);
}

TEST_F(SavedRecordingsTest, TheDefaultFolderIsAlwaysReadAndNeverTwice) {
    QDir().mkpath(defaultFolder());
    auto inDefault = [](const QString& name, const QByteArray& bytes) {
        QFile f(defaultFolder() + QLatin1Char('/') + name);
        // On failure ASSERT_TRUE returns from the function it stands in, so the lambda has to
        // return void, and a failure ends the lambda but not the test. The file is closed when f
        // goes out of scope, so its bytes are written before the scan starts.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    inDefault(QStringLiteral("d.json"), sidecarText(50));
    inDefault(QStringLiteral("d.mp4"), "video");
    put(QStringLiteral("c.json"), sidecarText(60));
    put(QStringLiteral("c.mp4"));

    const auto both = savedRecordings(chosen());
    ASSERT_EQ(both.size(), 2u);
    // Sorting runs across both folders: start 60 from the chosen folder comes before start 50 from
    // the default one.
    EXPECT_EQ(both[0].video, at(QStringLiteral("c.mp4")));
    EXPECT_EQ(both[1].video, defaultFolder() + QStringLiteral("/d.mp4"));

    // An empty path leaves just the default folder, with its one recording.
    EXPECT_EQ(savedRecordings(QString()).size(), 1u);
    // A trailing slash, or the /. below, spells the same folder differently. Comparing the strings
    // as given would read it twice and count 2.
    EXPECT_EQ(savedRecordings(defaultFolder() + QStringLiteral("/")).size(), 1u);
    EXPECT_EQ(savedRecordings(defaultFolder() + QStringLiteral("/.")).size(), 1u);
    // A chosen folder that does not exist is no error and does not keep the default folder from
    // being read.
    EXPECT_EQ(savedRecordings(dir.file(QStringLiteral("nowhere"))).size(), 1u);
}

// readSaved takes clips from the paths it is handed and does not list the folder itself. A caller
// that leaves a clip out of that list loses it from the result, even if the file is on disk.
TEST_F(SavedRecordingsTest, ReadSavedUsesTheEntriesInHand) {
    const QString sidecar = put(QStringLiteral("x.json"), sidecarText(5));
    put(QStringLiteral("x.mp4"));
    put(QStringLiteral("x-0001.mp4"));
    const auto alone = readSaved(sidecar, {sidecar});
    ASSERT_TRUE(alone);
    EXPECT_TRUE(alone->hasVideo);  // the existence test looks at the disk
    EXPECT_TRUE(alone->clips.isEmpty());
    // Two clips are offered, but x-0002.mp4 has its path in the parent of rec, so only the one
    // beside the sidecar is taken.
    const auto withClip = readSaved(sidecar, {sidecar, at(QStringLiteral("x-0001.mp4")), dir.file(QStringLiteral("x-0002.mp4"))});
    ASSERT_TRUE(withClip);
    EXPECT_EQ(withClip->clips, QStringList{at(QStringLiteral("x-0001.mp4"))});
}

// A link is judged by where it leads. Two recordings remain: one kept by its real clip, and one
// whose video links to a file inside the folder.
TEST_F(SavedRecordingsTest, OnlyRegularFilesInsideTheFolderAreVideosOrClips) {
    const QString outside = dir.write(QStringLiteral("elsewhere/secret.mp4"), "outside");
    // This file sits in a subfolder and is not listed itself, since the scan stays on the top
    // level. It serves as a link target that lies inside the folder.
    const QString inside = put(QStringLiteral("kept/inner.mp4"));
    // A recording whose video is a link out of the folder: only its real clip counts.
    put(QStringLiteral("2025-03-01_10-00-00_1.json"), sidecarText(100));
    ASSERT_TRUE(QFile::link(outside, at(QStringLiteral("2025-03-01_10-00-00_1.mp4"))));
    put(QStringLiteral("2025-03-01_10-00-00_1-0100.mp4"));
    ASSERT_TRUE(QFile::link(outside, at(QStringLiteral("2025-03-01_10-00-00_1-0200.mp4"))));
    // A folder named like a video, with a sidecar beside it; another named like a clip.
    put(QStringLiteral("dir.json"), sidecarText(200));
    // With a directory in place of its video and no clip, the sidecar is left alone and gives no
    // entry.
    ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("dir.mp4"))));
    ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("2025-03-01_10-00-00_1-0300.mp4"))));
    // Without a sidecar: a link out of the folder is no recording, a link within it is one.
    ASSERT_TRUE(QFile::link(outside, at(QStringLiteral("stray.mp4"))));
    ASSERT_TRUE(QFile::link(inside, at(QStringLiteral("2025-03-02_09-00-00.mp4"))));
    ASSERT_TRUE(QFile::link(at(QStringLiteral("elsewhere")), at(QStringLiteral("folder-link.mp4"))));

    const auto list = savedRecordings(chosen());
    ASSERT_EQ(list.size(), 2u);
    const Saved* linkedOut = find(list, QStringLiteral("2025-03-01_10-00-00_1.mp4"));
    ASSERT_TRUE(linkedOut);
    // Something with the video's name does exist here, so a bare existence check would say true.
    // The target outside the folder makes it false.
    EXPECT_FALSE(linkedOut->hasVideo);
    EXPECT_EQ(linkedOut->clips, QStringList{at(QStringLiteral("2025-03-01_10-00-00_1-0100.mp4"))});
    const Saved* linkedIn = find(list, QStringLiteral("2025-03-02_09-00-00.mp4"));
    ASSERT_TRUE(linkedIn);
    EXPECT_TRUE(linkedIn->hasVideo);
    EXPECT_EQ(linkedIn->sidecarState, State::missing);

    EXPECT_FALSE(isMediaFile(at(QStringLiteral("stray.mp4")), chosen()));
    EXPECT_FALSE(isMediaFile(at(QStringLiteral("dir.mp4")), chosen()));
    EXPECT_TRUE(isMediaFile(at(QStringLiteral("2025-03-02_09-00-00.mp4")), chosen()));
    // The folder itself may be a link: its files are its own.
    const QString linkedFolder = dir.file(QStringLiteral("rec-link"));
    ASSERT_TRUE(QFile::link(chosen(), linkedFolder));
    // Link targets have to be compared with the resolved folder. The inner link leads to a path
    // under rec, which does not lie under rec-link as spelled, so comparing with the path as given
    // would lose that entry.
    EXPECT_EQ(savedRecordings(linkedFolder).size(), 2u);
}

TEST_F(SavedRecordingsTest, SidecarsThatAreNoRegularFileOrTooLargeLeaveTheirRecordingUnreadable) {
    // A named pipe and a link to an endless device in a sidecar's place.
    put(QStringLiteral("2025-04-01_10-00-00_1.mp4"));
    // A plain open of a pipe for reading waits until someone opens it for writing, and nobody does
    // so here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(at(QStringLiteral("2025-04-01_10-00-00_1.json"))).constData(), 0600), 0);
    put(QStringLiteral("2025-04-01_11-00-00_2.mp4"));
    // Reading /dev/zero never reaches an end of file, so the scan cannot simply read a sidecar
    // until it ends.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), at(QStringLiteral("2025-04-01_11-00-00_2.json"))));
    put(QStringLiteral("2025-04-01_12-00-00_3.json"), sidecarText(10));
    put(QStringLiteral("2025-04-01_12-00-00_3.mp4"));
    // The scan gets a thread of its own so that the wait below can time out.
    auto scan = std::async(std::launch::async, [this] { return savedRecordings(chosen()); });
    const bool ended = scan.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!ended) {  // let a read blocked on the pipe go, so the test ends
        // With O_NONBLOCK this open fails at once when no reader is there, so it cannot block the
        // test in turn. Opening and closing the write end gives a waiting reader its end of file.
        // This has to happen before the assertion, because the future's destructor waits for the
        // thread.
        const int writer = ::open(QFile::encodeName(at(QStringLiteral("2025-04-01_10-00-00_1.json"))).constData(),
                                  O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
    }
    ASSERT_TRUE(ended) << "the scan waited on a sidecar";
    const auto list = scan.get();
    ASSERT_EQ(list.size(), 3u);
    for (const char* name : {"2025-04-01_10-00-00_1.mp4", "2025-04-01_11-00-00_2.mp4"}) {
        const Saved* saved = find(list, QString::fromLatin1(name));
        ASSERT_TRUE(saved) << name;
        EXPECT_EQ(saved->sidecarState, State::unreadable) << name;
        EXPECT_TRUE(saved->hasVideo);
    }
    EXPECT_EQ(find(list, QStringLiteral("2025-04-01_12-00-00_3.mp4"))->sidecarState, State::read);
}

// 10,000 files: 2,500 recordings with their sidecars, 2,500 videos without one, each with a
// clip.
TEST_F(SavedRecordingsTest, TenThousandFilesAreListedInOnePass) {
    constexpr int each = 2500;
    for (int i = 0; i < each; ++i) {
        const QString base = QStringLiteral("2025-05-01_10-00-00_%1").arg(i);
        put(base + QStringLiteral(".json"), sidecarText(1000 + i));
        put(base + QStringLiteral(".mp4"));
        const QString stray = QStringLiteral("2025-05-02_10-00-00_%1").arg(i);
        put(stray + QStringLiteral(".mp4"));
        put(stray + QStringLiteral("-0100.mp4"));
    }
    // Checks the setup first: two files per round with a sidecar and two without, 4 * 2500 =
    // 10,000. A clash of names would show here and not as a puzzling count later.
    ASSERT_EQ(QDir(chosen()).entryList(QDir::Files).size(), 4 * each);
    // A bound some 25 times what one pass over the folder takes, and a third of what matching
    // every file against every other took.
    auto scan = std::async(std::launch::async, [this] { return savedRecordings(chosen()); });
    // When the time runs out the test fails, but it returns only after the scan has ended, since
    // the future's destructor waits for it.
    ASSERT_EQ(scan.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    const auto list = scan.get();
    ASSERT_EQ(list.size(), std::size_t(2 * each));
    int read = 0;
    int strays = 0;
    for (const Saved& saved : list) {
        EXPECT_TRUE(saved.hasVideo);
        // The sidecar state tells the two groups apart: entries with a sidecar were given no clip,
        // the others exactly one.
        if (saved.sidecarState == State::read) {
            ++read;
            EXPECT_TRUE(saved.clips.isEmpty()) << saved.video.toStdString();
        } else {
            ++strays;
            EXPECT_EQ(saved.clips.size(), 1) << saved.video.toStdString();
        }
    }
    EXPECT_EQ(read, each);
    EXPECT_EQ(strays, each);
    // The clip of "…_1" is not one of "…_10": the character after the name must be "-".
    const Saved* one = find(list, QStringLiteral("2025-05-02_10-00-00_1.mp4"));
    ASSERT_TRUE(one);
    EXPECT_EQ(one->clips, QStringList{at(QStringLiteral("2025-05-02_10-00-00_1-0100.mp4"))});
}

TEST_F(SavedRecordingsTest, ACancelledScanGivesNothing) {
    put(QStringLiteral("a.json"), sidecarText(10));
    put(QStringLiteral("a.mp4"));
    CancelToken cancel;
    EXPECT_EQ(savedRecordings(chosen(), cancel).size(), 1u);
    cancel.cancel();
    // A cancelled scan gives an empty list, which looks the same as a folder without recordings,
    // so the caller has to ask the token which it was.
    EXPECT_TRUE(savedRecordings(chosen(), cancel).empty());
}

TEST(FinishedRecordings, LeaveOutTheFileBeingRecordedAndTheRunningNewest) {
    auto saved = [](const char* video, std::optional<double> duration) {
        Saved s;
        s.video = QString::fromLatin1(video);
        s.hasVideo = true;
        s.sidecar.duration = duration;
        return s;
    };
    // The order matters: finishedRecordings gets its list newest first, as a scan returns it.
    const std::vector<Saved> list{saved("/r/new.mp4", std::nullopt), saved("/r/mid.mp4", std::nullopt), saved("/r/old.mp4", 10)};
    auto videos = [](const std::vector<Saved>& l) {
        QStringList v;
        for (const Saved& s : l) v.push_back(s.video);
        return v;
    };
    // new and mid both lack a duration, yet only new goes, because at most the newest entry can be
    // the one still running.
    EXPECT_EQ(videos(finishedRecordings(list, true, std::nullopt)), (QStringList{QStringLiteral("/r/mid.mp4"), QStringLiteral("/r/old.mp4")}));
    // With the flag off and no file named, a missing duration alone removes nothing.
    EXPECT_EQ(videos(finishedRecordings(list, false, std::nullopt)).size(), 3);
    // /r/./x/../mid.mp4 cleans up to /r/mid.mp4, so paths are compared in normal form. The named
    // file is removed wherever it stands in the list, and the newest stays because the flag is
    // off.
    EXPECT_EQ(videos(finishedRecordings(list, false, QStringLiteral("/r/./x/../mid.mp4"))),
              (QStringList{QStringLiteral("/r/new.mp4"), QStringLiteral("/r/old.mp4")}));
    EXPECT_TRUE(isRecordingFile(QStringLiteral("/r/old.mp4"), QStringLiteral("/r//old.mp4")));
    EXPECT_FALSE(isRecordingFile(QStringLiteral("/r/old.mp4"), std::nullopt));
    EXPECT_FALSE(isRecordingFile(QStringLiteral("/r/old.mp4"), QStringLiteral("/r/new.mp4")));
}

}  // namespace
}  // namespace tovlin::recording
