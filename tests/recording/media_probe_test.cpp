/*
 * Checks isPlayable and probeMedia on a real test video, then on files that are cut short, not a
 * video, or absent.
 */
#include "recording/media_probe.h"

#include "support/temp_dir.h"
#include "test_video.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tovlin::recording {
namespace {

TEST(MediaProbe, TheTestVideoPlaysAndABrokenOneDoesNot) {
    test::TempDir dir;
    const QString video = dir.file(QStringLiteral("v.mp4"));
    ASSERT_TRUE(test::copyTestVideo(video));
    EXPECT_TRUE(isPlayable(video));
    const auto info = probeMedia(video);
    ASSERT_TRUE(info);
    EXPECT_NEAR(info->duration, 20, 0.2);
    EXPECT_EQ(info->width, 160);
    EXPECT_EQ(info->height, 90);
    EXPECT_TRUE(info->hasAudio);

    // Cut off before its index: no longer a video.
    QFile file(video);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Half of the file keeps a valid beginning, so a check of the first bytes alone would still
    // take it for a video.
    const QByteArray head = file.read(file.size() / 2);
    const QString truncated = dir.write(QStringLiteral("truncated.mp4"), head);
    EXPECT_FALSE(isPlayable(truncated));
    EXPECT_FALSE(isPlayable(dir.write(QStringLiteral("text.mp4"), "hello")));
    // Nothing was written under this name, so a missing file must give a plain "no" from both
    // functions.
    EXPECT_FALSE(isPlayable(dir.file(QStringLiteral("missing.mp4"))));
    EXPECT_FALSE(probeMedia(dir.file(QStringLiteral("missing.mp4"))));
}

}  // namespace
}  // namespace tovlin::recording
