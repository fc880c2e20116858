/*
 * Drives the recorder from changes in the model, with a scripted capture in place of a real one,
 * and checks when a recording starts, stops or is refused. FeedRig joins the parts: the model's
 * phase, match and settings reach the recorder through the feed, and the path of the file being
 * written comes back to the model's recordings. Much of this happens asynchronously, so the tests
 * change a value and then run the event loop until the effect shows. The match has to be filled in
 * before the phase turns to InProgress, and the recorder has to be gone before the feed and the
 * rig.
 */
#include "model/gameflow_seam.h"
#include "model/live_game.h"
#include "model/champ_select_seam.h"
#include "model/recorder_feed.h"
#include "model/recordings.h"
#include "model_rig.h"
#include "recording/recorder.h"
#include "recording/recording_names.h"
#include "recording/sidecar.h"
#include "support/coro_test.h"
#include "support/fake_live_client.h"
#include "support/fixtures.h"
#include "support/live_game_capture.h"
#include "support/log_capture.h"
#include "support/scripted_capture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

namespace tovlin::model {
namespace {

using namespace std::chrono_literals;
using Json = json::Json;
using tovlin::test::capturedLiveGame;
using tovlin::test::jsonText;

client::MyPick recorderFeedPickOf(std::int64_t championId) {
    client::MyPick pick;
    pick.championId = championId;
    return pick;
}

// The model on the client and live-game stand-ins, with the recorder following it through
// its feed on a scripted capture service.
struct FeedRig {
    tovlin::test::FakeLiveClient game;
    std::unique_ptr<test::ModelRig> rig;
    // Points into rig and is valid only as long as rig is.
    TovlinModel* model = nullptr;
    tovlin::test::ScriptedCapture capture;
    std::unique_ptr<RecorderFeed> feed;
    std::unique_ptr<recording::Recorder> recorder;
    QString folder;
    bool allowed = true;
    int asked = 0;
    std::atomic<std::int64_t> free{50'000'000'000};  // measured off the main thread

    FeedRig() {
        EXPECT_TRUE(game.start());
        test::ModelRigOptions options;
        options.livePort = game.port();
        rig = std::make_unique<test::ModelRig>(options);
        model = &rig->model();
        folder = rig->dir.path() + QStringLiteral("/recordings");
        EXPECT_TRUE(QDir().mkpath(folder));
        model->settings().setRecordFolder(folder);
        model->settings().setRecordGames(true);
        // Stands in for the system's question about screen recording: it counts how often it is
        // asked and answers with allowed as it stands then. It is set before the recorder starts,
        // since asking begins with the phase before the game.
        model->functions.screenCapture = ScreenCapture{[this] {
                                                           ++asked;
                                                           return allowed;
                                                       },
                                                       {},
                                                       {},
                                                       {}};
        game.setActive(jsonText(capturedLiveGame()["activePlayer"]));
        game.setPlayers(jsonText(capturedLiveGame()["allPlayers"]));
        game.setGameMode(QStringLiteral("PRACTICETOOL"));
        game.setGameTime(5);
        game.addEvent(R"({"EventName":"GameStart","EventTime":0})");

        feed = std::make_unique<RecorderFeed>(*model);
        recording::Recorder::Parts parts;
        parts.backend = &capture;
        parts.clock = &rig->clock;
        // Reads the value again at each measurement, so a test can change the free space in the
        // middle of a game.
        parts.freeSpace = [this](const QString&) -> std::optional<std::int64_t> { return free.load(); };
        parts.host = feed->host();
        recorder = std::make_unique<recording::Recorder>(std::move(parts));
        feed->follow(*recorder);
        recorder->start();
    }
    ~FeedRig() {
        // The recorder uses the feed's host, the capture and the rig's clock, so it is destroyed
        // first, and the feed before the model it follows. Draining the events last lets what is
        // still queued run while the rig exists.
        recorder.reset();
        feed.reset();
        tovlin::test::drainEvents();
    }

    // The phase comes last because it triggers the start, which needs the support flag and takes
    // the game id into the file name.
    void gameStarts() {
        test::editMatch(*model).gameId.set(42);
        test::editMatch(*model).pick.set(recorderFeedPickOf(268));
        test::editMatch(*model).unsupported.set(false);
        test::phaseOf(*model).set(QStringLiteral("InProgress"));
    }
    void poll() { EXPECT_TRUE(tovlin::test::runTask(model->liveGame().poll())); }
    // Runs the event loop until the recorder reports a recording; false means that the wait ran
    // out.
    bool recording() {
        return tovlin::test::spinUntil([&] { return recorder->isRecording(); });
    }
    // Belongs to the latest start, so at least one recording must have begun: back() on an empty
    // list is undefined.
    QString sidecarPath() const { return recording::sidecarPathOf(capture.starts.back().output); }
};

TEST(RecorderFeed, RecordsAGameOfTheModelFromItsStartToItsEnd) {
    FeedRig r;
    tovlin::test::LogCapture logs;
    r.gameStarts();
    ASSERT_TRUE(r.recording());
    const QString video = r.capture.starts.back().output;
    EXPECT_TRUE(video.startsWith(r.folder + QLatin1Char('/')));
    EXPECT_TRUE(video.endsWith(QStringLiteral("_42.mp4")));
    // The file being written reaches the model.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return r.model->recordings().recordingFile() == video; }));
    // The file can be known to the model while the start is still being completed, so the settings
    // are looked at only after that has ended.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !r.recorder->starter().starting; }));
    EXPECT_FALSE(r.model->settings().recordFellBack());

    // The live game: the game clock gives the offset, the player's kill its marker.
    r.poll();
    // The poll before this read the game clock at 5 s, which fixes where the video begins in the
    // game; the poll after it picks up the kill.
    r.game.addEvent(R"({"EventName":"ChampionKill","EventTime":30,"KillerName":"Holmes#LOCK","VictimName":"Foe#1"})");
    r.game.setGameTime(35);
    r.poll();
    // The sidecar is written again a minute on, with what the evaluations gathered.
    r.rig->advance(61s);
    // The game clock moves by the same 61 s as the rig's clock, from 35 to 96, so the offset
    // between video and game stays the same.
    r.game.setGameTime(96);
    r.poll();
    std::optional<recording::Sidecar> sidecar;
    // The sidecar written at the start may hold no marker yet, so the file is read again and again
    // until one appears, and the last reading is kept for the checks.
    ASSERT_TRUE(tovlin::test::spinUntil(
        [&] {
            sidecar = recording::readSidecar(r.sidecarPath());
            return sidecar && !sidecar->markers.empty();
        }));
    EXPECT_EQ(sidecar->gameId, 42);
    EXPECT_EQ(sidecar->championId, 268);
    ASSERT_EQ(sidecar->markers.size(), 1u);
    EXPECT_EQ(sidecar->markers[0].kind, recording::Marker::Kind::kill);
    EXPECT_EQ(sidecar->markers[0].gameTime, 30);
    // 30 s on the game clock less the 5 s at the start of the video gives 25 s into the video.
    EXPECT_EQ(sidecar->markers[0].time, 25);  // the game clock read 5 s as the video began

    // The game ends: the recording stops and its file is done.
    r.capture.last().duration = 95.4;
    test::phaseOf(*r.model).set(QStringLiteral("EndOfGame"));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !r.model->recordings().recordingFile(); }));
    EXPECT_TRUE(r.capture.last().stopped);
    EXPECT_TRUE(logs.contains("recording stopped (game over or switched off): 95 s"));
    EXPECT_TRUE(logs.contains("recording file finished"));
    // Waits for the length itself, since the sidecar from the earlier write is readable but has
    // none.
    ASSERT_TRUE(tovlin::test::spinUntil(
        [&] {
            sidecar = recording::readSidecar(r.sidecarPath());
            return sidecar && sidecar->duration;
        }));
    EXPECT_DOUBLE_EQ(*sidecar->duration, 95.4);
}

TEST(RecorderFeed, SwitchingRecordingOffInTheGameStopsAndOnAgainStartsANewFile) {
    FeedRig r;
    tovlin::test::LogCapture logs;
    r.gameStarts();
    ASSERT_TRUE(r.recording());
    r.model->settings().setRecordGames(false);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !r.recorder->isRecording(); }));
    // Neither the clock was advanced nor a length scripted, so the recording ends at 0 s.
    EXPECT_TRUE(logs.contains("recording stopped (game over or switched off): 0 s"));
    r.model->settings().setRecordGames(true);
    ASSERT_TRUE(r.recording());
    ASSERT_EQ(r.capture.starts.size(), 2u);
    // Both recordings belong to game 42, so the names must differ by more than the game id, or the
    // second would overwrite the first.
    EXPECT_NE(r.capture.starts[0].output, r.capture.starts[1].output);
}

TEST(RecorderFeed, ARefusedPermissionIsAskedOncePerPhaseAndNothingStarts) {
    FeedRig r;
    r.allowed = false;
    // The later counts are taken relative to this one, so they hold however often the question was
    // asked during the setup.
    const int before = r.asked;  // the phase before the game asked already
    r.gameStarts();
    // An optional without a value does not equal false, so this waits until the refusal has
    // arrived and does not pass while the answer is still unknown.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return r.model->recordings().recordPermitted() == false; }));
    r.poll();  // more changes in the same phase
    tovlin::test::drainEvents();
    EXPECT_EQ(r.asked, before + 1);
    EXPECT_TRUE(r.capture.starts.empty());
    EXPECT_FALSE(r.model->recordings().recordingFile());

    // Allowed now: the next phase asks again, and the game after it is recorded.
    r.allowed = true;
    test::phaseOf(*r.model).set(QStringLiteral("EndOfGame"));
    // The change to EndOfGame asks once more, and the InProgress after it a third time, which
    // gives before + 3 at the end.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return r.asked == before + 2; }));
    test::phaseOf(*r.model).set(QStringLiteral("InProgress"));
    ASSERT_TRUE(r.recording());
    EXPECT_EQ(r.asked, before + 3);
}

TEST(RecorderFeed, LowFreeSpaceSkipsTheGame) {
    // The two values lie on either side of the limit: one byte under 5,000,000,000 skips the game,
    // and exactly that amount is enough to record it.
    for (const std::int64_t free : {std::int64_t{4'999'999'999}, std::int64_t{5'000'000'000}}) {
        FeedRig r;
        tovlin::test::LogCapture logs;
        r.free = free;
        r.gameStarts();
        // Waits for either outcome, so the same line serves the skipped and the recorded case.
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return r.recorder->starter().failed || r.recorder->isRecording(); }));
        const bool skipped = free < 5'000'000'000;
        EXPECT_EQ(logs.contains("recording skipped: less than 5 GB free"), skipped) << free;
        EXPECT_EQ(r.recorder->isRecording(), !skipped) << free;
        if (!skipped) continue;
        // No new attempt in this game, whatever changes.
        r.free = 50'000'000'000;
        // There is plenty of space again and the poll brings changes, yet the failed attempt
        // stands for the rest of the game.
        r.poll();
        tovlin::test::drainEvents();
        EXPECT_TRUE(r.capture.starts.empty());
    }
}

TEST(RecorderFeed, OnlyAMatchKnownToBeSupportedIsRecorded) {
    // True and unknown are treated alike: a recording needs the flag to be known as false.
    for (const std::optional<bool> unsupported : {std::optional<bool>(true), std::optional<bool>()}) {
        FeedRig r;
        test::editMatch(*r.model).unsupported.set(unsupported);
        test::phaseOf(*r.model).set(QStringLiteral("InProgress"));
        // Nothing should happen here, so there is no effect to wait for; the event loop gets 100
        // ms in which a wrong start would show up.
        tovlin::test::spinUntil([] { return false; }, 100ms);
        EXPECT_TRUE(r.capture.starts.empty());
        // Known as supported later in the same game: it starts.
        test::editMatch(*r.model).unsupported.set(false);
        // Neither a game id nor a pick was set in this test, so the support flag and the phase are
        // enough to start, and the flag may arrive after the phase.
        EXPECT_TRUE(r.recording());
    }
}

}  // namespace
}  // namespace tovlin::model
