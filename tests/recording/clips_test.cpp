/*
 * Checks how a part of a recorded video is exported as a clip of its own, how that clip is named,
 * and how its name is read back. Each ClipsTest works on a fresh copy of the test video in a
 * temporary folder, so the folder's listing shows exactly what an export left behind. saveClip
 * takes the start and end in the video and a separate label time for the name. Some tests also
 * pass their own cutting function, to fail or interfere in the middle of an export. The remaining
 * tests cover the pure functions for range, name and label.
 */
#include "recording/clips.h"

#include "recording/file_error.h"
#include "recording/media_probe.h"
#include "recording/stream_copy.h"
#include "support/caught.h"
#include "support/coro_test.h"
#include "support/log_capture.h"
#include "support/qt_print.h"
#include "support/temp_dir.h"
#include "test_video.h"

#include <QDir>
#include <QFile>

extern "C" {
#include <libavutil/error.h>
}

#include <gtest/gtest.h>

#include <utility>

namespace tovlin::recording {
namespace {

using test::TempDir;

const QString base = QStringLiteral("2025-03-14_21-05-09_42");

QStringList folderEntries(const QString& folder) {
    // Hidden files are listed too, so a temporary file left by an export would be noticed.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Runs a clip export that is expected to fail and returns its error.
std::optional<FileError> failure(QCoro::Task<QString> task) { return test::thrownBy<FileError>(std::move(task)); }

class ClipsTest : public ::testing::Test {
protected:
    void SetUp() override {
        video = dir.file(base + QStringLiteral(".mp4"));
        // Only a fatal assertion in SetUp keeps the test body from running without its video.
        ASSERT_TRUE(test::copyTestVideo(video));
    }
    TempDir dir;
    QString video;
};

TEST_F(ClipsTest, CutsAPlayableClipNamedByTheGameClock) {
    test::LogCapture log;
    const auto clip = test::runTask(saveClip(video, 5, 10, 5));
    ASSERT_TRUE(clip);
    EXPECT_EQ(*clip, dir.file(base + QStringLiteral("-0005.mp4")));
    EXPECT_TRUE(isPlayable(*clip));
    const auto info = probeMedia(*clip);
    ASSERT_TRUE(info);
    // The bounds are loose because a stream copy does not re-encode and so cannot cut at an
    // arbitrary frame.
    EXPECT_GE(info->duration, 4.9);
    EXPECT_LE(info->duration, 6.1);
    EXPECT_EQ(info->width, 160);
    EXPECT_TRUE(info->hasAudio);
    EXPECT_TRUE(log.contains("clip saved, 5 s"));
    EXPECT_EQ(folderEntries(dir.path()), (QStringList{base + QStringLiteral("-0005.mp4"), base + QStringLiteral(".mp4")}));
    EXPECT_TRUE(clipsBeingWritten().isEmpty());
}

TEST_F(ClipsTest, AClipFromTheStartAndOneToTheEnd) {
    const auto first = test::runTask(saveClip(video, 0, 3.5, 0));
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->endsWith(QStringLiteral("-0000.mp4")));
    const auto info = probeMedia(*first);
    ASSERT_TRUE(info);
    EXPECT_NEAR(info->duration, 3.5, 0.6);

    // The label does not depend on the cut: 754.9 s is 12 minutes and 34 whole seconds, whatever
    // part of the video is taken.
    const auto last = test::runTask(saveClip(video, 17, 25, 754.9));
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->endsWith(QStringLiteral("-1234.mp4")));
    EXPECT_TRUE(isPlayable(*last));
}

TEST_F(ClipsTest, ConcurrentExportsOfOneMomentGetDistinctNames) {
    std::pair<QString, QString> names;
    // The names are written through a reference that outlives the task, as runTask returns only
    // after waiting for it.
    ASSERT_TRUE(test::runTask([](QString v, std::pair<QString, QString>& out) -> QCoro::Task<> {
        // A QCoro task starts running when it is called, so both exports are under way before the
        // first is awaited. The second has to notice a name that the first has claimed but may not
        // have finished writing.
        auto a = saveClip(v, 5, 10, 5);
        auto b = saveClip(v, 5, 10, 5);
        out.first = co_await std::move(a);
        out.second = co_await std::move(b);
    }(video, names)));
    const QSet<QString> got{names.first, names.second};
    EXPECT_EQ(got, (QSet<QString>{dir.file(base + QStringLiteral("-0005.mp4")), dir.file(base + QStringLiteral("-0005-2.mp4"))}));
    EXPECT_TRUE(isPlayable(names.first));
    EXPECT_TRUE(isPlayable(names.second));

    // A third of the same moment, after both, takes the next number.
    const auto third = test::runTask(saveClip(video, 5, 10, 5));
    ASSERT_TRUE(third);
    EXPECT_EQ(*third, dir.file(base + QStringLiteral("-0005-3.mp4")));
}

TEST_F(ClipsTest, AFailedExportLeavesNoFile) {
    // Stands in for the cutter: it leaves 4096 bytes at the target and then fails, as a disk error
    // halfway through would.
    const auto error = failure(saveClip(video, 5, 10, 5, [](const QString&, const QString& target, double, double) {
        QFile part(target);
        ASSERT_TRUE(part.open(QIODevice::WriteOnly));
        part.write(QByteArray(4096, 'x'));
        part.close();
        throw FileError(QStringLiteral("ffmpeg"), AVERROR(EIO), QStringLiteral("writing: I/O error"));
    }));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->domain(), QStringLiteral("ffmpeg"));
    // Neither the partial file nor a file under the clip's name may remain.
    EXPECT_EQ(folderEntries(dir.path()), QStringList{base + QStringLiteral(".mp4")});
    EXPECT_TRUE(clipsBeingWritten().isEmpty());
}

TEST_F(ClipsTest, AnEmptyOrLateRangeFailsWithoutAFile) {
    // The first range starts after the end of the video and the second has no length; both must
    // fail and not produce an empty clip.
    EXPECT_TRUE(failure(saveClip(video, 40, 45, 40)));
    EXPECT_TRUE(failure(saveClip(video, 8, 8, 8)));
    EXPECT_EQ(folderEntries(dir.path()), QStringList{base + QStringLiteral(".mp4")});
}

TEST_F(ClipsTest, AVideoThatCannotBeCutIsRefusedBeforeANameIsChosen) {
    const QString broken = dir.write(QStringLiteral("broken.mp4"), QByteArray("not a video at all"));
    const auto error = failure(saveClip(broken, 0, 5, 0));
    ASSERT_TRUE(error);
    // A file that is not a video and one that does not exist give the same code, so a caller
    // cannot tell them apart by it.
    EXPECT_EQ(error->code(), AVERROR(ENOTSUP));
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("broken-0000.mp4"))));

    const auto missing = failure(saveClip(dir.file(QStringLiteral("gone.mp4")), 0, 5, 0));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->code(), AVERROR(ENOTSUP));
}

TEST_F(ClipsTest, AFileThatAppearsDuringTheExportIsNotReplaced) {
    const QString taken = dir.file(base + QStringLiteral("-0005.mp4"));
    // Creates a file under the clip's expected name once the export is running, then cuts as
    // usual. The name was free when the export began, so it has to be checked again when the
    // finished clip is put in place.
    const auto clip = test::runTask(saveClip(video, 5, 10, 5, [taken](const QString& source, const QString& target, double s, double e) {
        QFile other(taken);
        other.open(QIODevice::WriteOnly);
        other.write("someone else's file");
        other.close();
        streamCopy(source, target, s, e);
    }));
    ASSERT_TRUE(clip);
    EXPECT_EQ(*clip, dir.file(base + QStringLiteral("-0005-2.mp4")));
    QFile other(taken);
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), QByteArray("someone else's file"));
}

TEST(ClipRange, AroundAMoment) {
    // A clip runs from 15 s before the moment to 5 s after it, kept within the video: 12 - 15
    // becomes 0, and 97 + 5 becomes 100 when the duration is known.
    EXPECT_EQ(clipRange(12, std::nullopt, {}), (ClipRange{0, 17, 12}));
    EXPECT_EQ(clipRange(97, 100.0, {}), (ClipRange{82, 100, 97}));
    // The marker lies at 75 s in the video and at 60 s on the game clock, so the clock runs 15 s
    // behind. The moment 675 gets the label 660, which is 11:00. That the start is 660 too comes
    // from the 15 s lead.
    const std::vector<Marker> markers{{Marker::Kind::kill, 75, 60, std::nullopt}};
    const ClipRange range = clipRange(675, std::nullopt, markers);
    EXPECT_EQ(range, (ClipRange{660, 680, 660}));
    EXPECT_EQ(clipNamePart(range.labelTime), QStringLiteral("-1100"));
    // 5 - 15 would be negative, so the label stops at 0.
    EXPECT_EQ(clipRange(5, std::nullopt, markers).labelTime, 0);
}

TEST(ClipRange, NamePartFromTheLabelTime) {
    EXPECT_EQ(clipNamePart(754.9), QStringLiteral("-1234"));
    EXPECT_EQ(clipNamePart(0), QStringLiteral("-0000"));
    // Part seconds are dropped and not rounded, otherwise this would read as one minute.
    EXPECT_EQ(clipNamePart(59.99), QStringLiteral("-0059"));
    // 6005 s is 100 minutes and 5 seconds; the minutes take three digits, which makes the part
    // five digits long.
    EXPECT_EQ(clipNamePart(6005), QStringLiteral("-10005"));
}

TEST(ClipLabel, ReadsTheLabelAndItsMarker) {
    Saved saved;
    saved.video = QStringLiteral("/r/B.mp4");
    const Marker kill{Marker::Kind::kill, 320, 310, std::nullopt};
    const Marker dragon{Marker::Kind::dragon, 600, 590, true};
    const Marker late{Marker::Kind::death, 6015, 6005, std::nullopt};
    saved.sidecar.markers = {kill, dragon, late};

    // A marker matches by its game clock and not by its place in the video: 310 s is 5:10, while
    // 320 is the video time.
    EXPECT_EQ(clipLabel(QStringLiteral("/r/B-0510.mp4"), saved), (ClipLabel{QStringLiteral("0510"), kill}));
    // The number added to tell clips of the same moment apart is not part of the label.
    EXPECT_EQ(clipLabel(QStringLiteral("/r/B-0950-2.mp4"), saved), (ClipLabel{QStringLiteral("0950"), dragon}));
    // Picked by hand: no marker, the label still read.
    EXPECT_EQ(clipLabel(QStringLiteral("/r/B-1234.mp4"), saved), (ClipLabel{QStringLiteral("1234"), std::nullopt}));
    // 100 minutes and 5 seconds: the first four digits, matching no marker.
    EXPECT_EQ(clipLabel(QStringLiteral("/r/B-10005.mp4"), saved), (ClipLabel{QStringLiteral("1000"), std::nullopt}));
}

}  // namespace
}  // namespace tovlin::recording
