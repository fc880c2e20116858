// The ability video stage's states over a stand-in player: loading, swapping in, failing,
// reduced motion, the window hidden and shown, looping, seeking to a frame, the time-out.
#include "ui/ability_video.h"

#include "support/coro_test.h"
#include "support/temp_dir.h"

#include "../recording/test_video.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tovlin::ui {
namespace {

struct Log {
    std::vector<std::string> events;
};

class StandInPlayer final : public ClipPlayer {
public:
    StandInPlayer(QUrl clip, Log& log) : clip(std::move(clip)), log(log) {}
    ~StandInPlayer() override { log.events.push_back("gone " + clip.toString().toStdString()); }

    [[nodiscard]] Status status() const override { return now; }
    [[nodiscard]] double duration() const override { return length; }
    [[nodiscard]] double position() const override { return at; }
    void play() override { playing = true; }
    void pause() override { playing = false; }
    void seek(double seconds) override {
        at = seconds;
        seeks.push_back(seconds);
        Q_EMIT seeked();
    }
    void show(QObject* s) override { sink = s; }

    void become(Status status, double seconds = 0) {
        length = seconds;
        now = status;
        Q_EMIT statusChanged();
    }
    void end() { Q_EMIT ended(); }

    QUrl clip;
    Log& log;
    Status now = Status::loading;
    double length = 0;
    double at = 0;
    bool playing = false;
    QObject* sink = nullptr;
    std::vector<double> seeks;
};

class StandInStills final : public StillMaker {
public:
    void make(const QUrl&, const std::vector<double>& seconds) override {
        times = seconds;
        asked = true;
    }
    void finish(int frames) {
        QList<QImage> images;
        for (int i = 0; i < frames; ++i) {
            QImage image(320, 180, QImage::Format_RGB32);
            image.fill(Qt::darkBlue);
            images.push_back(image);
        }
        Q_EMIT made(images);
    }
    std::vector<double> times;
    bool asked = false;
};

struct Stage {
    Stage() {
        ClipBackend backend;
        backend.player = [this](const QUrl& clip) -> std::unique_ptr<ClipPlayer> {
            auto player = std::make_unique<StandInPlayer>(clip, log);
            players.push_back(player.get());
            return player;
        };
        backend.stills = [this]() -> std::unique_ptr<StillMaker> {
            auto maker = std::make_unique<StandInStills>();
            stills = maker.get();
            return maker;
        };
        stage = std::make_unique<AbilityStage>(std::move(backend));
    }
    StandInPlayer* last() const { return players.empty() ? nullptr : players.back(); }

    Log log;
    std::vector<StandInPlayer*> players;
    StandInStills* stills = nullptr;
    std::unique_ptr<AbilityStage> stage;
};

const QUrl q(QStringLiteral("https://clips.test/q.mp4"));
const QUrl w(QStringLiteral("https://clips.test/w.mp4"));

TEST(AbilityStage, NoVideoLoadsNothing) {
    Stage s;
    s.stage->setVideo({});
    EXPECT_EQ(s.stage->state(), QStringLiteral("none"));
    EXPECT_TRUE(s.players.empty());
    EXPECT_FALSE(s.stage->showsClip());
}

TEST(AbilityStage, AReadyClipPlaysWithItsFramesAndLoops) {
    Stage s;
    QObject sink;
    s.stage->setVideoSink(&sink);
    s.stage->setVideo(q);
    ASSERT_EQ(s.players.size(), 1u);
    EXPECT_EQ(s.stage->state(), QStringLiteral("loading"));
    EXPECT_TRUE(s.stage->loading());
    s.last()->become(ClipPlayer::Status::ready, 4.0);
    EXPECT_EQ(s.stage->state(), QStringLiteral("playing"));
    EXPECT_TRUE(s.last()->playing);
    EXPECT_EQ(s.last()->sink, &sink);
    EXPECT_EQ(s.stage->length(), 4.0);
    ASSERT_TRUE(s.stills);
    ASSERT_EQ(s.stills->times.size(), 8u);
    EXPECT_DOUBLE_EQ(s.stills->times[0], 0.25);
    EXPECT_DOUBLE_EQ(s.stills->times[7], 3.75);
    s.stills->finish(8);
    ASSERT_EQ(s.stage->frames().size(), 8);
    EXPECT_TRUE(s.stage->frames().front().startsWith(QStringLiteral("data:image/png;base64,")));

    // With eight frames over 4 s the third frame starts at 1 s.
    s.stage->seekToFrame(2);
    s.stage->seekToFrame(8);  // no such frame
    EXPECT_EQ(s.last()->seeks, std::vector<double>{1.0});

    s.last()->playing = false;
    s.last()->end();
    EXPECT_EQ(s.last()->at, 0.0);
    EXPECT_TRUE(s.last()->playing);
}

TEST(AbilityStage, HidingTheWindowPausesAndShowingResumesUnlessPaused) {
    Stage s;
    s.stage->setVideo(q);
    s.last()->become(ClipPlayer::Status::ready, 3.0);
    s.stage->setWindowShown(false);
    EXPECT_FALSE(s.last()->playing);
    s.last()->end();  // at the end while hidden: back to the start, not played
    EXPECT_FALSE(s.last()->playing);
    s.stage->setWindowShown(true);
    EXPECT_TRUE(s.last()->playing);

    s.stage->togglePlay();
    EXPECT_TRUE(s.stage->paused());
    EXPECT_FALSE(s.last()->playing);
    s.stage->setWindowShown(false);
    s.stage->setWindowShown(true);
    EXPECT_FALSE(s.last()->playing);
    s.stage->togglePlay();
    EXPECT_TRUE(s.last()->playing);
}

// Off screen nothing is made, Play included; the first time on screen the clip loads and plays;
// taken off again the players go (the one on screen and the one being prepared), and back on
// screen the clip loads anew.
TEST(AbilityStage, OnlyAStageOnScreenHoldsPlayers) {
    Stage s;
    s.stage->setInSight(false);
    s.stage->setVideo(q);
    s.stage->load();
    s.stage->togglePlay();
    EXPECT_TRUE(s.players.empty());
    EXPECT_EQ(s.stage->state(), QStringLiteral("waiting"));

    s.stage->setInSight(true);
    ASSERT_EQ(s.players.size(), 1u);
    s.last()->become(ClipPlayer::Status::ready, 2.0);
    EXPECT_EQ(s.stage->state(), QStringLiteral("playing"));
    s.stage->setVideo(w);  // a new pick still loading
    ASSERT_EQ(s.players.size(), 2u);

    s.stage->setInSight(false);
    EXPECT_EQ(s.stage->player(), nullptr);
    EXPECT_EQ(s.stage->preparing(), nullptr);
    EXPECT_EQ(s.log.events, (std::vector<std::string>{"gone https://clips.test/w.mp4", "gone https://clips.test/q.mp4"}));
    EXPECT_FALSE(s.stage->showsClip());

    s.stage->setInSight(true);
    ASSERT_EQ(s.players.size(), 3u);
    EXPECT_EQ(s.last()->clip, w);
}

TEST(AbilityStage, ANewPickKeepsTheOldClipUntilItIsReady) {
    Stage s;
    s.stage->setVideo(q);
    StandInPlayer* first = s.last();
    first->become(ClipPlayer::Status::ready, 3.0);
    s.stills->finish(8);
    s.stage->setVideo(w);
    EXPECT_EQ(s.stage->player(), first);
    EXPECT_TRUE(s.stage->loading());
    EXPECT_EQ(s.stage->frames().size(), 8);
    StandInPlayer* second = s.last();
    second->become(ClipPlayer::Status::ready, 2.0);
    EXPECT_EQ(s.stage->player(), second);
    EXPECT_TRUE(s.stage->frames().isEmpty());
    EXPECT_FALSE(s.stage->paused());
}

// A second pick before the first is ready: only the second is ever shown.
TEST(AbilityStage, ASupersededClipIsNeverShown) {
    Stage s;
    s.stage->setVideo(q);
    s.stage->setVideo(w);
    ASSERT_EQ(s.players.size(), 2u);
    EXPECT_EQ(s.log.events, std::vector<std::string>{"gone https://clips.test/q.mp4"});
    s.last()->become(ClipPlayer::Status::ready, 2.0);
    ASSERT_TRUE(s.stage->player());
    EXPECT_EQ(s.stage->player()->objectName(), QString());
    EXPECT_EQ(static_cast<StandInPlayer*>(s.stage->player())->clip, w);
}

TEST(AbilityStage, AFailedClipOffersRetry) {
    Stage s;
    s.stage->setVideo(q);
    s.last()->become(ClipPlayer::Status::failed);
    EXPECT_EQ(s.stage->state(), QStringLiteral("failed"));
    EXPECT_FALSE(s.stage->showsClip());
    EXPECT_FALSE(s.stills);
    s.stage->load();
    EXPECT_EQ(s.stage->state(), QStringLiteral("loading"));
    EXPECT_FALSE(s.stage->player());
    s.last()->become(ClipPlayer::Status::ready, 1.0);
    EXPECT_EQ(s.stage->state(), QStringLiteral("playing"));
}

TEST(AbilityStage, ReducedMotionWaitsForPlay) {
    Stage s;
    s.stage->setReduced(true);
    s.stage->setVideo(q);
    EXPECT_EQ(s.stage->state(), QStringLiteral("waiting"));
    EXPECT_TRUE(s.players.empty());
    s.stage->togglePlay();  // Play without a player loads
    ASSERT_EQ(s.players.size(), 1u);
    s.last()->become(ClipPlayer::Status::ready, 1.0);
    EXPECT_TRUE(s.last()->playing);
}

// Frames belong to the clip on screen: the first clip's arrive while the next one loads, and
// go when the next one is swapped in.
TEST(AbilityStage, FramesBelongToTheClipOnScreen) {
    Stage s;
    s.stage->setVideo(q);
    s.last()->become(ClipPlayer::Status::ready, 3.0);
    s.stage->setVideo(w);
    s.stills->finish(8);
    EXPECT_EQ(s.stage->frames().size(), 8);
    s.last()->become(ClipPlayer::Status::ready, 2.0);
    EXPECT_TRUE(s.stage->frames().isEmpty());
    s.stills->finish(3);
    EXPECT_EQ(s.stage->frames().size(), 3);
}

// A clip that never becomes ready fails after the time limit instead of loading for ever.
TEST(AbilityStage, AStalledClipFailsInTime) {
    Stage s;
    s.stage->setReadyWithin(50);
    s.stage->setVideo(q);
    QSignalSpy changed(s.stage.get(), &AbilityStage::changed);
    EXPECT_TRUE(changed.wait(2000));
    EXPECT_EQ(s.stage->state(), QStringLiteral("failed"));
}

TEST(AbilityStage, FrameTimesAndSeekTargetsGuardTheirInputs) {
    EXPECT_TRUE(ability_video::frameTimes(0).empty());
    EXPECT_TRUE(ability_video::frameTimes(std::numeric_limits<double>::quiet_NaN()).empty());
    EXPECT_EQ(ability_video::seekTarget(4, 2, 8), 1.0);
    EXPECT_EQ(ability_video::seekTarget(4, 0, 0), std::nullopt);
    EXPECT_EQ(ability_video::seekTarget(0, 1, 8), std::nullopt);
}

// A real clip through Qt Multimedia: it plays, its length is read and its eight stills are
// taken, each at most 160 × 90.
TEST(AbilityStage, PlaysARealClipWithItsStills) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("q.mp4"));
    test::TestVideo clip;
    clip.seconds = 2;
    clip.width = 320;
    clip.height = 180;
    clip.audio = false;
    ASSERT_TRUE(test::writeTestVideo(path, clip));

    AbilityStage stage(mediaBackend());
    stage.setVideo(QUrl::fromLocalFile(path));
    QTRY_VERIFY_WITH_TIMEOUT(stage.state() == QStringLiteral("playing") && stage.length() > 0, 10000);
    EXPECT_NEAR(stage.length(), 2.0, 0.2);
    QTRY_VERIFY_WITH_TIMEOUT(stage.frames().size() == ability_video::frameCount, 15000);
    EXPECT_LE(stage.frameImages(), ability_video::frameCount);
    stage.setWindowShown(false);
    EXPECT_EQ(stage.state(), QStringLiteral("playing"));  // hidden, not paused by the viewer
}

}  // namespace
}  // namespace tovlin::ui
