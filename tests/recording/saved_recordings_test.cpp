#include "recording/saved_recordings.h"

#include "recording/recording_folder.h"
#include "recording_test_folders.h"
#include "support/qt_print.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

namespace tovlin::recording {
namespace {

using Kind = Marker::Kind;
using State = Saved::SidecarState;

QByteArray sidecarText(double start, std::optional<double> duration = 1800) {
    Sidecar s{std::nullopt, Date{start}, std::nullopt, duration, {{Kind::kill, 75, 60, std::nullopt}}};
    return encodeSidecar(s);
}

class SavedRecordingsTest : public ::testing::Test {
protected:
    QString put(const QString& name, const QByteArray& bytes = "video") { return dir.write(QStringLiteral("rec/") + name, bytes); }
    QString at(const QString& name) const { return dir.file(QStringLiteral("rec/") + name); }
    [[nodiscard]] QString chosen() const { return dir.file(QStringLiteral("rec")); }
    const Saved* find(const std::vector<Saved>& list, const QString& name) const {
        auto it = std::find_if(list.begin(), list.end(), [&](const Saved& s) { return s.video == at(name); });
        return it == list.end() ? nullptr : &*it;
    }

    test::DefaultFolderGuard guard;
    test::TempDir dir;
};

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

TEST_F(SavedRecordingsTest, CapitalExtensionsAreNoRecordingFiles) {
    put(QStringLiteral("A.JSON"), sidecarText(10));
    put(QStringLiteral("A.MP4"));
    put(QStringLiteral("B.json"), sidecarText(10));
    put(QStringLiteral("B-0100.MP4"));
    EXPECT_TRUE(savedRecordings(chosen()).empty());
}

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
    QDir().mkpath(at(QStringLiteral("folder.mp4")));

    const auto list = savedRecordings(chosen());
    ASSERT_EQ(list.size(), 2u);
    const Saved& missing = list[0];
    EXPECT_EQ(missing.video, at(QStringLiteral("2025-02-02_08-00-00.mp4")));
    EXPECT_EQ(missing.sidecarState, State::missing);
    EXPECT_EQ(missing.clips, QStringList{at(QStringLiteral("2025-02-02_08-00-00-0001.mp4"))});
    EXPECT_EQ(missing.sidecar.start, Date::fromDateTime(QDateTime(QDate(2025, 2, 2), QTime(8, 0))));
    EXPECT_TRUE(missing.sidecar.markers.empty());
    EXPECT_FALSE(missing.sidecar.duration);

    const Saved& bad = list[1];
    EXPECT_EQ(bad.video, at(QStringLiteral("2025-02-01_09-30-00_5.mp4")));
    EXPECT_EQ(bad.sidecarState, State::unreadable);
    EXPECT_TRUE(bad.hasVideo);
    EXPECT_EQ(bad.clips.size(), 1);
    EXPECT_TRUE(bad.sidecar.markers.empty());
}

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
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    inDefault(QStringLiteral("d.json"), sidecarText(50));
    inDefault(QStringLiteral("d.mp4"), "video");
    put(QStringLiteral("c.json"), sidecarText(60));
    put(QStringLiteral("c.mp4"));

    const auto both = savedRecordings(chosen());
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].video, at(QStringLiteral("c.mp4")));
    EXPECT_EQ(both[1].video, defaultFolder() + QStringLiteral("/d.mp4"));

    EXPECT_EQ(savedRecordings(QString()).size(), 1u);
    EXPECT_EQ(savedRecordings(defaultFolder() + QStringLiteral("/")).size(), 1u);
    EXPECT_EQ(savedRecordings(defaultFolder() + QStringLiteral("/.")).size(), 1u);
    EXPECT_EQ(savedRecordings(dir.file(QStringLiteral("nowhere"))).size(), 1u);
}

TEST_F(SavedRecordingsTest, ReadSavedUsesTheEntriesInHand) {
    const QString sidecar = put(QStringLiteral("x.json"), sidecarText(5));
    put(QStringLiteral("x.mp4"));
    put(QStringLiteral("x-0001.mp4"));
    const auto alone = readSaved(sidecar, {sidecar});
    ASSERT_TRUE(alone);
    EXPECT_TRUE(alone->hasVideo);  // the existence test looks at the disk
    EXPECT_TRUE(alone->clips.isEmpty());
    const auto withClip = readSaved(sidecar, {sidecar, at(QStringLiteral("x-0001.mp4")), dir.file(QStringLiteral("x-0002.mp4"))});
    ASSERT_TRUE(withClip);
    EXPECT_EQ(withClip->clips, QStringList{at(QStringLiteral("x-0001.mp4"))});
}

TEST(FinishedRecordings, LeaveOutTheFileBeingRecordedAndTheRunningNewest) {
    auto saved = [](const char* video, std::optional<double> duration) {
        Saved s;
        s.video = QString::fromLatin1(video);
        s.hasVideo = true;
        s.sidecar.duration = duration;
        return s;
    };
    const std::vector<Saved> list{saved("/r/new.mp4", std::nullopt), saved("/r/mid.mp4", std::nullopt), saved("/r/old.mp4", 10)};
    auto videos = [](const std::vector<Saved>& l) {
        QStringList v;
        for (const Saved& s : l) v.push_back(s.video);
        return v;
    };
    EXPECT_EQ(videos(finishedRecordings(list, true, std::nullopt)), (QStringList{QStringLiteral("/r/mid.mp4"), QStringLiteral("/r/old.mp4")}));
    EXPECT_EQ(videos(finishedRecordings(list, false, std::nullopt)).size(), 3);
    EXPECT_EQ(videos(finishedRecordings(list, false, QStringLiteral("/r/./x/../mid.mp4"))),
              (QStringList{QStringLiteral("/r/new.mp4"), QStringLiteral("/r/old.mp4")}));
    EXPECT_TRUE(isRecordingFile(QStringLiteral("/r/old.mp4"), QStringLiteral("/r//old.mp4")));
    EXPECT_FALSE(isRecordingFile(QStringLiteral("/r/old.mp4"), std::nullopt));
    EXPECT_FALSE(isRecordingFile(QStringLiteral("/r/old.mp4"), QStringLiteral("/r/new.mp4")));
}

}  // namespace
}  // namespace tovlin::recording
