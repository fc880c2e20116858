// The player on a real MP4 through Qt Multimedia's FFmpeg backend: it opens paused at its
// start, a highlight jump lands exactly there and plays, and the clip around the playhead is
// cut without re-encoding to the expected length.
#include "ui/recording_player.h"

#include "recording/clips.h"
#include "recording/media_probe.h"
#include "support/coro_test.h"
#include "support/temp_dir.h"

#include "recording/test_video.h"

#include <QElapsedTimer>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace tovlin::ui {
namespace {

// Waiting through qWait keeps the event loop running, without which the player's signals would not
// arrive. The condition runs many times, so it must change nothing; the last call counts a
// condition that came true during the final wait.
bool waitFor(const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QTest::qWait(20);
    return done();
}

TEST(RecordingPlayerMedia, PlaysSeeksExactlyAndCutsTheClipAroundThePlayhead) {
    // Qt Multimedia picks its backend when it is first used, so this comes before the player is
    // made. A choice already in the environment stands.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    test::TempDir dir;
    const QString video = dir.file(QStringLiteral("Tovlin 2026-12-28 20-00.mp4"));
    ASSERT_TRUE(test::writeTestVideo(video, test::TestVideo{.seconds = 20, .width = 320, .height = 180}));

    RecordingPlayback player;
    QVideoSink sink;
    int frames = 0;
    // Empty frames are not counted, so a count above 0 means that a picture was shown although the
    // player is paused.
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, &sink, [&frames](const QVideoFrame& f) {
        if (f.isValid()) ++frames;
    });
    player.setVideoSink(&sink);
    player.setResolver([video](const QString&) { return QUrl::fromLocalFile(video); });
    player.setStart(5.0);
    player.setVideo(QStringLiteral("m1"));
    // The length is known only once the file has loaded, which happens in the event loop.
    ASSERT_TRUE(waitFor([&] { return player.duration() > 19; })) << player.error().toStdString();
    EXPECT_NEAR(player.duration(), 20, 0.2);
    ASSERT_TRUE(waitFor([&] { return frames > 0; }));
    EXPECT_FALSE(player.playing());
    EXPECT_NEAR(player.position(), 5, 0.05);

    player.jump(12.5);
    ASSERT_TRUE(waitFor([&] { return player.playing() && player.position() >= 12.5; }));
    // Read once, as the video is still playing: the bounds and the clip below must all start from
    // the same moment. The second of room above 12.5 is for playback between two polls.
    const double t = player.position();
    EXPECT_LT(t, 13.5);
    player.pause();

    // With t at 12.5 the start is held at 0, as 12.5 − 15 is negative, and the end is 17.5, so a
    // clip of about 17.5 seconds is expected.
    const double start = std::max(0.0, t - 15);
    const double end = std::min(t + 5, player.duration());
    const auto clip = test::runTask(recording::saveClip(video, start, end, t));
    ASSERT_TRUE(clip);
    const auto info = recording::probeMedia(*clip);
    ASSERT_TRUE(info);
    EXPECT_NEAR(info->duration, end - start, 1.1);
    EXPECT_EQ(info->width, 320);
}

}  // namespace
}  // namespace tovlin::ui
