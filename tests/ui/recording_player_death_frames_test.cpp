// The coach's frames of a recording's deaths, from a real video through the media module.
#include "ui/death_frames.h"

#include "recording/death_frames.h"
#include "support/coro_test.h"
#include "support/temp_dir.h"

#include "recording/test_video.h"

#include <QImage>

#include <gtest/gtest.h>

namespace tovlin::ui {
namespace {

using recording::Marker;

// The first number is the place in the video, the second the game's clock. Wherever a result is
// checked below they lie 30 seconds apart, so a mix-up of the two shows.
Marker marker(Marker::Kind kind, double time, double gameTime) { return Marker{kind, time, gameTime, std::nullopt}; }

TEST(DeathFrames, CapturesTheFirstFourDeathsInListOrder) {
    using K = Marker::Kind;
    // Six deaths among other kinds, at 3, 50, 20, 70, 80 and 90 seconds. The first four are taken
    // and the last two dropped; 20 standing after 50 is what tells list order from time order.
    const std::vector<Marker> markers{marker(K::kill, 1, 31),   marker(K::death, 3, 33),  marker(K::assist, 9, 39),
                                      marker(K::death, 50, 80), marker(K::dragon, 60, 90), marker(K::death, 20, 50),
                                      marker(K::death, 70, 100), marker(K::death, 80, 110), marker(K::death, 90, 120)};
    const auto captures = recording::deathCaptures(markers);
    ASSERT_EQ(captures.size(), 4U);
    EXPECT_EQ(captures[0].times, (std::array<double, 2>{0, 3}));  // 3 − 6 is below 0
    // Six seconds before the death and the death itself: 50 − 6 = 44.
    EXPECT_EQ(captures[1].times, (std::array<double, 2>{44, 50}));
    EXPECT_EQ(captures[2].marker.gameTime, 50);  // not sorted by time
    EXPECT_EQ(captures[3].marker.gameTime, 100);
    EXPECT_TRUE(recording::deathCaptures({marker(K::kill, 1, 2), marker(K::baron, 5, 6)}).empty());
}

TEST(DeathFrames, PicturesOfARealVideoAndNoneOfAMissingOne) {
    test::TempDir dir;
    const QString video = dir.file(QStringLiteral("game.mp4"));
    // Twelve seconds hold both deaths' times: 0 and 3 for the first, 10 − 6 = 4 and 10 for the
    // second.
    ASSERT_TRUE(test::writeTestVideo(video, test::TestVideo{.seconds = 12, .width = 1280, .height = 720, .audio = false}));
    recording::Saved saved;
    saved.video = video;
    saved.hasVideo = true;
    saved.sidecar.markers = {marker(Marker::Kind::death, 3, 33), marker(Marker::Kind::kill, 5, 35),
                             marker(Marker::Kind::death, 10, 40)};
    const auto frames = test::runTask(deathFrames(saved), std::chrono::seconds(30));
    ASSERT_TRUE(frames);
    ASSERT_EQ(frames->size(), 2U);
    // A frame carries the game's clock, 33, not the video's 3. The kill at 35 between the deaths
    // gives no frame, so 40 comes second.
    EXPECT_EQ((*frames)[0].gameTime, 33);
    EXPECT_EQ((*frames)[1].gameTime, 40);
    for (const coach::Frame& f : *frames) {
        ASSERT_EQ(f.jpegs.size(), 2U);
        for (const QByteArray& jpeg : f.jpegs) {
            const QImage picture = QImage::fromData(jpeg, "JPEG");
            ASSERT_FALSE(picture.isNull());
            // Both sides shrink by the same 0.8: 1280 becomes 1024 and 720 becomes 576.
            EXPECT_EQ(picture.size(), QSize(1024, 576));  // fits 1024 × 1024, aspect kept
        }
    }

    // hasVideo stays true, so it is the file itself that is absent. Each death still gives its
    // frame, with no pictures in it, so users of the result must expect empty jpegs.
    saved.video = dir.file(QStringLiteral("gone.mp4"));
    const auto none = test::runTask(deathFrames(saved), std::chrono::seconds(30));
    ASSERT_TRUE(none);
    ASSERT_EQ(none->size(), 2U);
    EXPECT_TRUE((*none)[0].jpegs.empty());
    EXPECT_TRUE((*none)[1].jpegs.empty());

    // No deaths give an empty list, which is a different result from frames without pictures.
    saved.sidecar.markers = {marker(Marker::Kind::kill, 3, 33)};
    const auto nothing = test::runTask(deathFrames(saved));
    ASSERT_TRUE(nothing);
    EXPECT_TRUE(nothing->empty());
}

}  // namespace
}  // namespace tovlin::ui
