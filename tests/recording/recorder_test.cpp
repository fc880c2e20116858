/*
 * Drives a Recorder through whole games with a scripted capture backend, a clock that moves only
 * when told, and a settable amount of free space. The tests push in settings, match, phase and
 * live data as the program would, and read the results from the backend's list of starts, the log,
 * the sidecar files and the host callbacks collected by the fixture. Much of the recorder's work
 * runs as coroutines, so a test has to turn the event loop, or move the clock, before a result can
 * be seen. A failed attempt is latched in starter().failed until the phase changes, and many tests
 * check whether that latch is set.
 */
#include "recording/file_error.h"
#include "recording/recorder.h"
#include "recording/recording_names.h"
#include "recording/sidecar.h"
#include "recording_test_folders.h"
#include "support/coro_test.h"
#include "support/fake_clock.h"
#include "support/free_space.h"
#include "support/log_capture.h"
#include "support/scripted_capture.h"
#include "support/temp_dir.h"
#include "test_video.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

namespace tovlin::recording {
namespace {

using namespace std::chrono_literals;

// Stands for a free space that could not be measured; the fixture turns it into nullopt. It is
// negative, so it cannot be mistaken for a real amount.
constexpr std::int64_t unmeasured = -1;

// Only the game name and the team are set. The names must agree with those in kill(), or no marker
// is made for the player.
GamePlayer named(const char* name) {
    GamePlayer p;
    p.riotIdGameName = QString::fromUtf8(name);
    p.team = QStringLiteral("ORDER");
    return p;
}

GameEvent kill(double time) {
    GameEvent e;
    e.name = QStringLiteral("ChampionKill");
    e.time = time;
    e.killer = QStringLiteral("Me");
    e.victim = QStringLiteral("Foe");
    return e;
}

// Owns the fakes and one Recorder wired to them. Each host callback is added to a list or counted,
// so tests can check the order and the number of reports and not only the last state.
class RecorderTest : public ::testing::Test {
protected:
    RecorderTest() {
        Recorder::Parts parts;
        parts.backend = &capture;
        parts.clock = &clock;
        // Asked anew at each check, so a test can change the amount in the middle of a recording
        // by setting `free`.
        parts.freeSpace = [this](const QString&) -> std::optional<std::int64_t> {
            const std::int64_t bytes = free.load();
            if (bytes == unmeasured) return std::nullopt;
            return bytes;
        };
        parts.host.recordingFileChanged = [this](const std::optional<QString>& video) { files.push_back(video); };
        parts.host.storeFellBack = [this](bool fellBack) { fellBacks.push_back(fellBack); };
        parts.host.refreshAccess = [this] { ++refreshes; };
        parts.host.troubleChanged = [this](std::optional<RecordingTrouble> trouble) { troubles.push_back(trouble); };
        recorder = std::make_unique<Recorder>(std::move(parts));
    }

    // The recorder's waiting tasks end once it is gone and the event loop has turned.
    ~RecorderTest() override {
        recorder.reset();
        test::drainEvents();
    }

    // Recording on, a supported game in progress; the recorder follows from here.
    void gameOn(std::optional<std::int64_t> gameId = 42) {
        // The state is set before start(), so the recorder finds a complete picture when it begins
        // to follow. Loops call this again for the next game after they have set the phase to
        // "EndOfGame".
        recorder->setSettings({true, dir.path(), 0});
        recorder->setMatch({gameId, false, 103});
        recorder->setPhase(QStringLiteral("InProgress"));
        recorder->start();
    }

    // A recording begins only after several steps on the event loop, so this waits for it instead
    // of asking once.
    bool recording() {
        return test::spinUntil([&] { return recorder->isRecording(); });
    }
    // The attempt ends a little after the recording begins. The storeFellBack report belongs to
    // its end, so tests wait for this before they look at fellBacks.
    bool attemptEnded() {
        return test::spinUntil([&] { return !recorder->starter().starting; });
    }
    // Moves the clock a second at a time until `done`.
    bool advanceUntil(const std::function<bool()>& done, int seconds = 30) {
        // Each second is followed by up to 20 ms of real time, in which the tasks woken by the
        // clock can run and set their next wait. One big jump would wake only the waits that
        // already exist.
        for (int i = 0; i < seconds && !done(); ++i) {
            clock.advance(1s);
            test::spinUntil(done, 20ms);
        }
        return done();
    }
    std::optional<Sidecar> sidecarOnDisk() {
        std::optional<Sidecar> read;
        // The sidecar is written in the background, so it is read again until it parses. It
        // belongs to the latest start, so at least one recording must have been started.
        test::spinUntil([&] { return (read = readSidecar(sidecarPathOf(capture.starts.back().output))).has_value(); });
        return read;
    }
    // Quits, moving the clock along the quit path's waits; true when it returned.
    bool quit() {
        bool done = false;
        // The lambda captures nothing and takes the task and the flag as parameters. Parameters
        // live in the coroutine's frame, while captures would live in the lambda object, which is
        // gone after this statement although the coroutine still runs.
        auto run = [](QCoro::Task<> quitting, bool& flag) -> QCoro::Task<> {
            co_await std::move(quitting);
            flag = true;
        }(recorder->finishBeforeQuit(), done);
        // 120 steps of 100 ms make 12 s on the fake clock, a little more than the 11 s after which
        // the recorder gives up on a file that does not end.
        for (int step = 0; step < 120 && !done; ++step) {
            test::spinUntil([&] { return done; }, 10ms);
            if (!done) clock.advance(100ms);
        }
        return done;
    }

    test::DefaultFolderGuard defaultFolder;
    test::TempDir dir;
    test::FakeClock clock;
    test::ScriptedCapture capture;
    test::LogCapture logs;
    // Atomic, so that the free space check may read it on another thread while a test changes it.
    std::atomic<std::int64_t> free{unmeasured};
    // Every report of the file being written, in order; nullopt means that no file is being
    // written any more.
    std::vector<std::optional<QString>> files;
    // One entry per reported attempt: true when the default folder was used in place of the chosen
    // one.
    std::vector<bool> fellBacks;
    std::vector<std::optional<RecordingTrouble>> troubles;
    int refreshes = 0;
    // Holds pointers to capture and clock, and its callbacks write into this fixture, so it must
    // go before them. The destructor resets it by hand, and being declared last keeps the same
    // order in any case.
    std::unique_ptr<Recorder> recorder;
};

// Follows one plain start to its end: the configuration handed to the backend, the file's name and
// folder, the host reports, and the first sidecar, which has neither duration nor markers yet.
TEST_F(RecorderTest, StartsWithTheGameAndWritesTheFirstSidecar) {
    gameOn();
    ASSERT_TRUE(recording());
    ASSERT_EQ(capture.starts.size(), 1u);
    const CaptureConfig& config = capture.starts[0];
    EXPECT_EQ(config.window, 7u);
    EXPECT_EQ(config.source, (ScreenRect{0, 0, 1920, 1080}));
    EXPECT_EQ(config.width, 1920);
    EXPECT_EQ(config.fps, 60);
    EXPECT_TRUE(config.audio && config.cursor);
    EXPECT_EQ(QFileInfo(config.output).path(), dir.path());
    EXPECT_TRUE(config.output.endsWith(QStringLiteral("_42.mp4")));
    EXPECT_EQ(recorder->recordingFile(), config.output);
    EXPECT_EQ(files, (std::vector<std::optional<QString>>{config.output}));
    EXPECT_TRUE(logs.contains("recording started: 1920x1080, 60 fps"));
    // The folder report comes with the end of the attempt, so checking fellBacks right after
    // recording() could be too early.
    ASSERT_TRUE(attemptEnded());
    // The report is sent for the chosen folder too, with false; it is not kept for fallbacks.
    EXPECT_EQ(fellBacks, std::vector<bool>{false});
    const auto sidecar = sidecarOnDisk();
    ASSERT_TRUE(sidecar);
    EXPECT_EQ(sidecar->gameId, 42);
    EXPECT_FALSE(sidecar->duration);
    EXPECT_TRUE(sidecar->markers.empty());
    EXPECT_TRUE(recorder->isBusy());
}

// Holds back one condition at a time: the game process, the knowledge that the game is supported,
// and the permission. The count of asks stays 0 until all are met, so the backend is not even
// asked for its windows before.
TEST_F(RecorderTest, NothingStartsUntilTheGateOpensAndTheGameRuns) {
    EXPECT_FALSE(recorder->isBusy());
    capture.running = false;
    gameOn();
    test::drainEvents();
    EXPECT_FALSE(recorder->starter().starting);
    EXPECT_EQ(capture.asks, 0);
    capture.running = true;
    recorder->setMatch({42, std::nullopt, 103});  // unsupported not known yet
    recorder->setMatch({42, true, 103});
    // Taken away before the match is reported as supported, so that the permission is the last
    // thing missing.
    capture.allowed = false;
    recorder->setMatch({42, false, 103});
    test::drainEvents();
    EXPECT_EQ(capture.asks, 0);
    capture.allowed = true;
    // Changing the fake's flag tells the recorder nothing by itself; this call makes it look
    // again.
    recorder->setPermitted(true);
    EXPECT_TRUE(recording());
}

// Exactly 5,000,000,000 bytes is enough and one byte less is not. An amount that cannot be
// measured does not hold a recording back.
TEST_F(RecorderTest, FreeSpaceAtTheStart) {
    const struct {
        std::int64_t free;
        bool starts;
    } cases[] = {{unmeasured, true}, {5'000'000'000, true}, {4'999'999'999, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.free);
        free = c.free;
        logs.clear();
        gameOn();
        ASSERT_TRUE(attemptEnded());
        EXPECT_EQ(recorder->isRecording(), c.starts);
        EXPECT_EQ(logs.contains("recording skipped: less than 5 GB free"), !c.starts);
        EXPECT_EQ(recorder->starter().failed, !c.starts);
        if (!c.starts) {
            const int asks = capture.asks;
            // New live data makes the recorder check again whether to start, so it shows that the
            // latch holds and the backend is not asked once more.
            recorder->setLive({});
            test::drainEvents();
            EXPECT_FALSE(recorder->starter().starting);  // latched for this game
            EXPECT_EQ(capture.asks, asks);
        }
        // Leaving the phase clears the latch; without this the next case would start with the
        // state of the last.
        recorder->setPhase(QStringLiteral("EndOfGame"));
        EXPECT_FALSE(recorder->starter().failed);
    }
    // Three attempts but two reports, because the one refused for space ended before a folder was
    // settled.
    EXPECT_EQ(fellBacks, (std::vector<bool>{false, false}));  // a low-space attempt stores nothing
}

TEST_F(RecorderTest, WaitsForTheGameToBeListed) {
    // The game is missing from the first three answers. The backend is asked once at the start and
    // again after each second of waiting, so the fourth ask, after 3 s, finds it.
    capture.listedAfter = 3;
    gameOn();
    EXPECT_TRUE(advanceUntil([&] { return recorder->isRecording(); }));
    EXPECT_TRUE(logs.contains("recording: game listed after 3 s"));
    EXPECT_EQ(capture.asks, 4);
}

TEST_F(RecorderTest, AGameNeverListedFailsAfterTwentyWaitsAndIsNotTriedAgainInThisGame) {
    // A negative value means that the game is not listed at all. The limit is 20 waits of one
    // second, which makes 21 asks with the first one.
    capture.listedAfter = -1;
    gameOn();
    EXPECT_TRUE(advanceUntil([&] { return !recorder->starter().starting; }));
    EXPECT_EQ(capture.asks, 21);
    EXPECT_TRUE(logs.contains("recording failed to start: game not listed after 20 s"));
    EXPECT_EQ(fellBacks, std::vector<bool>{false});
    // New live data must not begin another round of waiting, so the count stays at 21.
    recorder->setLive({});
    test::drainEvents();
    EXPECT_EQ(capture.asks, 21);
    recorder->setPhase(QStringLiteral("EndOfGame"));
    // Set between the two phases, so the new game finds the window at once and shows that the
    // latch was cleared by the phase change.
    capture.listedAfter = 0;
    recorder->setPhase(QStringLiteral("InProgress"));
    EXPECT_TRUE(recording());
}

// The window only chooses the display: the source is that display's whole frame, not the window's.
// The window and its frame are still handed on in the configuration.
TEST_F(RecorderTest, CapturesTheDisplayOfTheLargestWindowAtTheDisplaysScale) {
    const CaptureDisplay left{QStringLiteral("left"), {0, 0, 2560, 1440}};
    const CaptureDisplay right{QStringLiteral("right"), {2560, 0, 5120, 2880}};
    // In the first case windows 2 and 3 both cover 8,000,000 pixels, so the first listed wins. Its
    // centre is at 4660, 1100, which lies on the right display although neither display holds the
    // window fully. In the third case the centre is on no display, and the first listed one is
    // taken, which there is the right one.
    const struct {
        const char* what;
        CaptureContent content;
        std::uint32_t window;
        ScreenRect windowFrame;
        ScreenRect source;
        int width;
        int height;
    } cases[] = {
        {"the largest window, centred on the second display",
         {{{1, {10, 10, 800, 600}}, {2, {2660, 100, 4000, 2000}}, {3, {2660, 100, 2000, 4000}}}, {left, right}},
         2, {2660, 100, 4000, 2000}, {2560, 0, 5120, 2880}, 2560, 1440},
        {"no window: the first display",
         {{}, {left, right}}, 0, {}, {0, 0, 2560, 1440}, 2560, 1440},
        {"a window on no display: the first display",
         {{{4, {9000, 9000, 3001, 1001}}}, {right, left}}, 4, {9000, 9000, 3001, 1001}, {2560, 0, 5120, 2880}, 2560, 1440},
        // The size follows the display, as the settings' resolution choices do, whatever the
        // window's own size.
        {"a small window on the wide display",
         {{{5, {2700, 0, 1920, 1080}}}, {left, right}}, 5, {2700, 0, 1920, 1080}, {2560, 0, 5120, 2880}, 2560, 1440},
        {"a window on the native display",
         {{{6, {100, 100, 1280, 720}}}, {left, right}}, 6, {100, 100, 1280, 720}, {0, 0, 2560, 1440}, 2560, 1440},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        capture.content = c.content;
        gameOn();
        ASSERT_TRUE(recording());
        const CaptureConfig& config = capture.starts.back();
        EXPECT_EQ(config.window, c.window);
        EXPECT_EQ(config.windowFrame, c.windowFrame);
        EXPECT_EQ(config.source, c.source);
        EXPECT_EQ(config.width, c.width);
        EXPECT_EQ(config.height, c.height);
        // Ends the game so that the next gameOn() is a new game with a new start, and
        // capture.starts.back() belongs to the case at hand.
        recorder->setPhase(QStringLiteral("EndOfGame"));
        ASSERT_TRUE(attemptEnded());
    }
}

// The fault lies with the display and not with the folder, so another folder could not help. The
// recorder must fail at once, without the note about the default folder and without starting the
// capture.
TEST_F(RecorderTest, NoDisplayFailsWithoutTryingTheDefaultFolder) {
    const struct {
        const char* what;
        CaptureContent content;
        std::optional<PixelSize> mode;
    } cases[] = {
        {"no display", {{{1, {0, 0, 100, 100}}}, {}}, PixelSize{100, 100}},
        {"a display without mode", {{{1, {0, 0, 100, 100}}}, {{QStringLiteral("gone"), {0, 0, 100, 100}}}}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        logs.clear();
        capture.content = c.content;
        // Sets the mode for the display "gone" only. The first case has no display at all, so its
        // mode has no effect there.
        capture.modes[QStringLiteral("gone")] = c.mode;
        gameOn();
        ASSERT_TRUE(attemptEnded());
        EXPECT_TRUE(logs.contains("recording failed to start: no display for the game"));
        EXPECT_FALSE(logs.contains("recording: chosen folder unavailable, using default"));
        EXPECT_TRUE(capture.starts.empty());
        EXPECT_TRUE(recorder->starter().failed);
        recorder->setPhase(QStringLiteral("EndOfGame"));
    }
}

// The missing folder is noticed before the set-up, so the first and only start already goes into
// the default folder. The note is logged once and the host is told true.
TEST_F(RecorderTest, AMissingChosenFolderRecordsIntoTheDefaultFolder) {
    recorder->setSettings({true, dir.file(QStringLiteral("gone")), 0});
    recorder->setMatch({42, false, 103});
    recorder->setPhase(QStringLiteral("InProgress"));
    recorder->start();
    ASSERT_TRUE(recording());
    EXPECT_EQ(QFileInfo(capture.starts[0].output).path(), recording::defaultFolder());
    EXPECT_EQ(logs.count("recording: chosen folder unavailable, using default"), 1);
    ASSERT_TRUE(attemptEnded());
    EXPECT_EQ(fellBacks, std::vector<bool>{true});
}

TEST_F(RecorderTest, AFolderThatFailsAtTheSetUpIsTriedOnceInTheDefaultFolder) {
    const QString chosen = dir.file(QStringLiteral("chosen"));
    QDir().mkpath(chosen);
    recorder->setSettings({true, chosen, 0});
    recorder->setMatch({42, false, 103});
    recorder->setPhase(QStringLiteral("InProgress"));
    // The folder turns into a plain file between the folder check and the set-up.
    capture.onAsk = [&] {
        QDir(chosen).removeRecursively();
        QFile file(chosen);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    recorder->start();
    ASSERT_TRUE(recording());
    // The set-up in the chosen folder failed before the capture was started, so the backend sees
    // the second try alone.
    ASSERT_EQ(capture.starts.size(), 1u);
    EXPECT_EQ(QFileInfo(capture.starts[0].output).path(), recording::defaultFolder());
    EXPECT_TRUE(logs.contains("recording: chosen folder unavailable, using default"));
    ASSERT_TRUE(attemptEnded());
    EXPECT_EQ(fellBacks, std::vector<bool>{true});
}

// The error comes from the capture itself, so it does not count as a trouble with the folder: one
// start, no second try in the default folder. The log gives the error's domain and code, "ffmpeg
// -5", and leaves out its message.
TEST_F(RecorderTest, ACaptureErrorIsAFailedRecordingWithoutTheFolderNote) {
    capture.onStart = [](const CaptureConfig&) { throw FileError(QStringLiteral("ffmpeg"), -5, QStringLiteral("no screen")); };
    gameOn();
    ASSERT_TRUE(attemptEnded());
    EXPECT_FALSE(recorder->isRecording());
    EXPECT_EQ(capture.starts.size(), 1u);
    EXPECT_TRUE(logs.contains("recording failed to start: ffmpeg -5"));
    EXPECT_FALSE(logs.contains("recording: chosen folder unavailable, using default"));
    EXPECT_EQ(fellBacks, std::vector<bool>{false});
    EXPECT_TRUE(QDir(dir.path()).isEmpty());  // the reserved file is gone again
    EXPECT_TRUE(recorder->starter().failed);
    // The host is told of a file only once the recording runs, so a failed start must not announce
    // one.
    EXPECT_TRUE(files.empty());
}

// holdStart keeps the backend inside its start until `release` is set. Waiting for `waiting` first
// makes sure that the phase changes in the middle of the set-up and not before it.
TEST_F(RecorderTest, AGameThatEndsDuringTheSetUpEndsTheNewRecordingAtOnce) {
    capture.holdStart = true;
    gameOn();
    ASSERT_TRUE(test::spinUntil([&] { return capture.waiting; }));
    recorder->setPhase(QStringLiteral("EndOfGame"));
    capture.release.set();
    ASSERT_TRUE(attemptEnded());
    EXPECT_FALSE(recorder->isRecording());
    EXPECT_TRUE(capture.last().stopped);
    EXPECT_TRUE(logs.contains("recording stopped (game over or switched off): 0 s"));
    EXPECT_EQ(fellBacks, std::vector<bool>{false});  // the outcome is still "started"
    EXPECT_FALSE(recorder->starter().failed);
}

TEST_F(RecorderTest, TheSidecarFollowsTheGame) {
    // Begins without a game id, so the id seen in the sidecar at the end can only have come from a
    // later setMatch.
    gameOn(std::nullopt);
    ASSERT_TRUE(recording());
    // Game and champion are filled in once, and never replaced.
    recorder->setMatch({42, false, 103});
    recorder->setMatch({43, false, 104});
    // The offset is taken at the first game time: 30 s into the video at game time 100.
    clock.advance(30s);
    RecorderLive live;
    live.players = {named("Me"), named("Foe")};
    live.me = live.players[0];
    live.meChampionId = 0;  // not known: the pick stands
    // The recorder is 30 s into the video at game time 100, so the offset is 30 − 100 = −70. It is
    // kept from then on: the later game time of 200 at the same clock time does not change it.
    live.gameTime = 100;
    live.events = {kill(100)};
    recorder->setLive(live);
    // Comes too late: the champion was already filled in from the pick, so the sidecar still shows
    // 103.
    live.meChampionId = 55;
    live.gameTime = 200;
    live.events = {kill(150)};  // the same counts: the markers stay
    recorder->setLive(live);
    live.events = {kill(150), kill(160)};
    recorder->setLive(live);
    // The sidecar is not rewritten at every change. 30 s and 31 s make 61 s since the first write,
    // enough for the next setLive to write it with the markers.
    clock.advance(31s);
    recorder->setLive(live);  // 61 s since the first write
    std::optional<Sidecar> sidecar;
    ASSERT_TRUE(test::spinUntil(
        [&] { return (sidecar = readSidecar(sidecarPathOf(capture.starts[0].output))) && !sidecar->markers.empty(); }));
    EXPECT_EQ(sidecar->gameId, 42);
    EXPECT_EQ(sidecar->championId, 103);
    ASSERT_EQ(sidecar->markers.size(), 2u);
    EXPECT_DOUBLE_EQ(sidecar->markers[0].time, 80);  // 150 − 70
    EXPECT_DOUBLE_EQ(sidecar->markers[1].gameTime, 160);
}

// The kill names "Me" and the player list holds that name, but live.me is not set, so the recorder
// cannot know whose kills to mark.
TEST_F(RecorderTest, NoMarkersWithoutThePlayer) {
    gameOn();
    ASSERT_TRUE(recording());
    RecorderLive live;
    live.players = {named("Me")};
    live.gameTime = 10;
    live.events = {kill(5)};
    recorder->setLive(live);
    capture.last().duration = 1;
    // Quitting writes the sidecar a last time, so an empty marker list afterwards is final and not
    // just early.
    ASSERT_TRUE(quit());
    const auto sidecar = sidecarOnDisk();
    ASSERT_TRUE(sidecar);
    EXPECT_TRUE(sidecar->markers.empty());
}

// The recording stops at once, but its file ends later: isRecording() is false right after the
// call, while isBusy() stays true until the file is finished. The log cuts 12.7 s to 12, and the
// sidecar keeps the full value.
TEST_F(RecorderTest, SwitchingOffStopsAndOnAgainStartsANewFile) {
    gameOn();
    ASSERT_TRUE(recording());
    const QString first = capture.starts[0].output;
    capture.last().duration = 12.7;
    recorder->setSettings({false, dir.path(), 0});
    EXPECT_FALSE(recorder->isRecording());
    EXPECT_TRUE(logs.contains("recording stopped (game over or switched off): 12 s"));
    ASSERT_TRUE(test::spinUntil([&] { return !recorder->isBusy(); }));
    EXPECT_TRUE(logs.contains("recording file finished"));
    // The second report, nullopt, comes with the finished file and not with the stop.
    EXPECT_EQ(files, (std::vector<std::optional<QString>>{first, std::nullopt}));
    ASSERT_TRUE(test::spinUntil([&] { return readSidecar(sidecarPathOf(first)).value_or(Sidecar{}).duration.has_value(); }));
    EXPECT_DOUBLE_EQ(*readSidecar(sidecarPathOf(first))->duration, 12.7);
    // Switching off is the user's choice and no failure, so the latch stays open and switching on
    // again can record the same game.
    EXPECT_FALSE(recorder->starter().failed);

    recorder->setSettings({true, dir.path(), 0});
    ASSERT_TRUE(recording());
    ASSERT_EQ(capture.starts.size(), 2u);
    // The game and its id are the same, so the name must differ in something else or the first
    // file would be overwritten.
    EXPECT_NE(capture.starts[1].output, first);
    EXPECT_TRUE(QFileInfo::exists(first));
}

// While recording the limit is 2 GB, lower than the 5 GB needed to start. The space is looked at
// again when 60 s have passed and new live data arrives. Exactly 2,000,000,000 bytes still goes
// on; one byte less stops it.
TEST_F(RecorderTest, LowSpaceWhileRecordingStopsForTheRestOfTheGame) {
    gameOn();
    ASSERT_TRUE(recording());
    free = 2'000'000'000;
    clock.advance(60s);
    recorder->setLive({});
    // The condition is never met, so this turns the event loop for the full 100 ms. A wrong stop
    // would have time to show before the next line.
    test::spinUntil([] { return false; }, 100ms);
    EXPECT_TRUE(recorder->isRecording());
    free = 1'999'999'999;
    clock.advance(60s);
    recorder->setLive({});
    ASSERT_TRUE(test::spinUntil([&] { return !recorder->isRecording(); }));
    EXPECT_TRUE(logs.contains("recording stopped (error less than 2 GB free): 0 s"));
    // Stopping for space counts as a failure for this game, so the live data below must not begin
    // a second file.
    EXPECT_TRUE(recorder->starter().failed);
    recorder->setLive({});
    test::drainEvents();
    EXPECT_EQ(capture.starts.size(), 1u);
}

// Why a game is not recorded reaches the model, not only the log; a recording that starts, or
// recording switched off, clears it.
TEST_F(RecorderTest, AGameNotRecordedForSpaceOrAFolderTellsWhy) {
    using Troubles = std::vector<std::optional<RecordingTrouble>>;
    // Less than 5 GB at the start.
    free = 4'999'999'999;
    // One byte below the 5 GB limit, so the attempt is refused and reported as lowSpace.
    gameOn();
    ASSERT_TRUE(attemptEnded());
    EXPECT_EQ(troubles, (Troubles{RecordingTrouble::lowSpace}));
    recorder->setPhase(QStringLiteral("EndOfGame"));

    // Room again: the next game records, and the notice goes.
    free = unmeasured;
    recorder->setPhase(QStringLiteral("InProgress"));
    ASSERT_TRUE(recording());
    // The whole list is compared, so it also shows that starting clears the notice exactly once.
    EXPECT_EQ(troubles, (Troubles{RecordingTrouble::lowSpace, std::nullopt}));

    // Less than 2 GB while recording.
    free = 1'999'999'999;
    clock.advance(60s);
    recorder->setLive({});
    ASSERT_TRUE(test::spinUntil([&] { return !recorder->isRecording(); }));
    // Running out in the middle of a recording has a value of its own, since part of the game was
    // recorded, unlike with lowSpace.
    EXPECT_EQ(troubles.back(), std::optional<RecordingTrouble>(RecordingTrouble::stoppedLowSpace));

    // Switched off: nothing to tell any more.
    recorder->setSettings({false, dir.path(), 0});
    test::drainEvents();
    EXPECT_EQ(troubles.back(), std::nullopt);
}

TEST_F(RecorderTest, AFolderThatCannotBeWrittenNorItsDefaultTellsWhy) {
    const QString chosen = dir.file(QStringLiteral("chosen"));
    QDir().mkpath(chosen);
    const QString fallback = recording::defaultFolder();
    // Makes only the parent of the default folder for certain, so that a plain file can be put in
    // the folder's place later.
    QDir().mkpath(QFileInfo(fallback).path());
    recorder->setSettings({true, chosen, 0});
    recorder->setMatch({42, false, 103});
    recorder->setPhase(QStringLiteral("InProgress"));
    // Both folders turn into plain files between the folder check and the set-up.
    capture.onAsk = [&] {
        // The folders have to be removed before files of the same names can be created.
        QDir(chosen).removeRecursively();
        QDir(fallback).removeRecursively();
        for (const QString& path : {chosen, fallback}) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    };
    recorder->start();
    ASSERT_TRUE(attemptEnded());
    EXPECT_FALSE(recorder->isRecording());
    // Two folders failed but one trouble is reported: the first failure leads to the second try,
    // and only the outcome of that reaches the host.
    EXPECT_EQ(troubles, (std::vector<std::optional<RecordingTrouble>>{RecordingTrouble::folderUnwritable}));
    // The plain file stands where the default folder belongs; left there, it would keep the folder
    // from being made.
    QFile::remove(fallback);
}

TEST_F(RecorderTest, ReportsOfTheSessions) {
    gameOn();
    ASSERT_TRUE(recording());
    auto older = capture.sessions.back();
    // The stopped session will not report its end by itself, so the test can send its reports
    // after the next recording has begun.
    older->finishOnStop = false;
    // Off and on again gives two sessions at once: the older one still finishing, the newer one
    // recording.
    recorder->setSettings({false, dir.path(), 0});
    recorder->setSettings({true, dir.path(), 0});
    ASSERT_TRUE(recording());
    auto current = capture.sessions.back();

    // A stream error of the stopped recording changes nothing; its late end clears nothing.
    older->events.streamStopped(QStringLiteral("ffmpeg -5"));
    older->events.finished();
    test::drainEvents();
    EXPECT_TRUE(recorder->isRecording());
    EXPECT_EQ(recorder->recordingFile(), capture.starts[1].output);
    EXPECT_FALSE(logs.contains("recording file finished"));

    // A failing output: its file is done, then the recording stops for this game.
    current->finishOnStop = false;
    current->events.failed(QStringLiteral("posix 28"));
    ASSERT_TRUE(test::spinUntil([&] { return !recorder->isRecording(); }));
    const auto lines = logs.startingWith("recording ");
    // The second search begins at the line found by the first, so it checks the order of the two
    // lines as well as their presence.
    const auto failedAt = std::find(lines.begin(), lines.end(), "recording file failed: posix 28");
    ASSERT_NE(failedAt, lines.end());
    EXPECT_NE(std::find(failedAt, lines.end(), "recording stopped (error posix 28): 0 s"), lines.end());
    // The failure report alone ends the file: finished() is not sent for this session, yet no file
    // is left as being written.
    EXPECT_FALSE(recorder->recordingFile());
    EXPECT_TRUE(recorder->starter().failed);
}

// The capture breaks at a duration of 0 s, which counts as a failed start, so the game is not
// tried again.
TEST_F(RecorderTest, AStreamErrorStopsTheRecordingForThisGame) {
    gameOn();
    ASSERT_TRUE(recording());
    capture.last().events.streamStopped(QStringLiteral("ffmpeg -5"));
    ASSERT_TRUE(test::spinUntil([&] { return !recorder->isRecording(); }));
    EXPECT_TRUE(logs.contains("recording stopped (error ffmpeg -5): 0 s"));
    EXPECT_TRUE(recorder->starter().failed);
}

// A capture that breaks after it has recorded a while is no failure to start: the game goes
// on in a new file of its own, named as the game's recordings are.
TEST_F(RecorderTest, ACaptureThatBreaksAfterAWhileGoesOnInANewFileOfTheGame) {
    gameOn();
    ASSERT_TRUE(recording());
    // The length recorded so far decides: a break after 95 s leaves the latch open, while the one
    // after 3 s further down sets it. Without that difference a capture that breaks at once would
    // start file after file.
    capture.last().duration = 95;
    capture.last().events.streamStopped(QStringLiteral("ffmpeg -5"));
    ASSERT_TRUE(test::spinUntil([&] { return !recorder->isRecording(); }));
    EXPECT_TRUE(logs.contains("recording stopped (error ffmpeg -5): 95 s"));
    EXPECT_FALSE(recorder->starter().failed);
    recorder->setLive({});  // the next change the recorder follows
    ASSERT_TRUE(test::spinUntil([&] { return recorder->isRecording() && capture.starts.size() == 2; }));
    const QString first = QFileInfo(capture.starts[0].output).completeBaseName();
    const QString second = QFileInfo(capture.starts[1].output).completeBaseName();
    EXPECT_NE(first, second);
    EXPECT_TRUE(second.contains(QStringLiteral("_42"))) << second.toStdString();
    // One that breaks soon after its start would only break again: none follows it.
    capture.last().duration = 3;
    capture.last().events.streamStopped(QStringLiteral("ffmpeg -5"));
    ASSERT_TRUE(test::spinUntil([&] { return !recorder->isRecording(); }));
    EXPECT_TRUE(recorder->starter().failed);
    recorder->setLive({});
    test::drainEvents();
    EXPECT_EQ(capture.starts.size(), 2u);
}

// A stopped file has 10 s to report its end. After that it is released if it plays, and otherwise
// goes on counting as being written. The case that does not play comes first and is ended by hand,
// so that the second round begins with a free recorder.
TEST_F(RecorderTest, AFileWithoutAnEndIsReleasedOnlyWhenItPlays) {
    for (const bool plays : {false, true}) {
        SCOPED_TRACE(plays);
        logs.clear();
        gameOn();
        ASSERT_TRUE(recording());
        const QString video = capture.starts.back().output;
        capture.last().finishOnStop = false;
        if (plays) {
            // The real video is copied to the very path of the recording, so the recorder's own
            // check finds a file that plays.
            ASSERT_TRUE(test::copyTestVideo(video));
        }
        recorder->setPhase(QStringLiteral("EndOfGame"));
        EXPECT_TRUE(recorder->isBusy());
        // 9 s is still inside the wait, so the file must not be released yet; the next second
        // completes the 10 and starts the check.
        clock.advance(9s);
        EXPECT_TRUE(recorder->recordingFile());
        clock.advance(1s);
        if (plays) {
            ASSERT_TRUE(test::spinUntil([&] { return !recorder->isBusy(); }));
            EXPECT_TRUE(logs.contains("recording file released: no finish callback, the file plays"));
        } else {
            ASSERT_TRUE(test::spinUntil(
                [&] { return logs.contains("recording file: no finish callback, does not play yet; kept as being written"); }));
            EXPECT_EQ(recorder->recordingFile(), video);
            capture.last().events.finished();  // a late end still ends it
            ASSERT_TRUE(test::spinUntil([&] { return !recorder->isBusy(); }));
        }
    }
}

// Quitting must not return before the file and the sidecar are done, because the program ends
// afterwards. The sidecar is therefore read directly below, without waiting for it.
TEST_F(RecorderTest, QuitFinishesTheFileAndTheLastSidecarWrite) {
    gameOn();
    ASSERT_TRUE(recording());
    capture.last().duration = 3.5;
    ASSERT_TRUE(quit());
    EXPECT_TRUE(logs.contains("recording stopped (quit): 3 s"));
    EXPECT_FALSE(recorder->isBusy());
    const auto sidecar = readSidecar(sidecarPathOf(capture.starts[0].output));  // written before the return
    ASSERT_TRUE(sidecar);
    // The sidecar keeps the fraction that the log line above cuts off.
    EXPECT_EQ(sidecar->duration, 3.5);
    // The game still runs, but nothing starts again once quitting began.
    recorder->setPhase(QStringLiteral("InProgress"));
    test::drainEvents();
    EXPECT_EQ(capture.starts.size(), 1u);
    EXPECT_FALSE(recorder->isBusy());
}

// A file that does not end must not hold up the quit for good. recordingFile() stays set, which
// tells this outcome from a finished file.
TEST_F(RecorderTest, QuitGivesUpOnAFileThatNeverEnds) {
    gameOn();
    ASSERT_TRUE(recording());
    capture.last().finishOnStop = false;
    EXPECT_TRUE(quit());
    EXPECT_TRUE(recorder->recordingFile());  // given up after 11 s, not finished
}

TEST_F(RecorderTest, ThePermissionIsRefreshedOncePerPhase) {
    // With no game process nothing starts, so every further change leads to the same check again.
    // Of these repeated checks one per phase may ask for a refresh.
    capture.running = false;
    gameOn();
    recorder->setLive({});
    recorder->setLive({});
    EXPECT_EQ(refreshes, 1);
    recorder->setPhase(QStringLiteral("EndOfGame"));
    recorder->setLive({});
    EXPECT_EQ(refreshes, 2);
    capture.running = true;
    recorder->setPhase(QStringLiteral("InProgress"));
    ASSERT_TRUE(recording());
    // The backend still allows recording, so the stop shows that the value set here is the one
    // that counts. Losing the permission does not set the latch.
    recorder->setPermitted(false);  // the model's answer wins over the service's
    EXPECT_FALSE(recorder->isRecording());
    EXPECT_TRUE(logs.contains("recording stopped (game over or switched off): 0 s"));
    EXPECT_FALSE(recorder->starter().failed);
}

// Tasks that wait on the clock and callbacks held by the backend can outlive the recorder. Both
// are woken here after it is gone, and must then leave it alone.
TEST_F(RecorderTest, TheRecorderMayGoAwayWhileItWaitsOrFinishes) {
    capture.listedAfter = -1;
    gameOn();
    clock.advance(3s);
    recorder.reset();  // while the attempt waits for the game
    // Far past the waits of the attempt, so a task still waiting for the game would wake now and
    // find its recorder gone.
    clock.advance(30s);
    test::drainEvents();

    capture.listedAfter = 0;
    // The fixture's first recorder is gone, so a second one is built on the same backend and
    // clock. Its host callbacks are left unset, so the recorder also has to work without them.
    Recorder::Parts parts;
    parts.backend = &capture;
    parts.clock = &clock;
    parts.freeSpace = test::ampleFreeSpace;
    recorder = std::make_unique<Recorder>(std::move(parts));
    gameOn();
    ASSERT_TRUE(recording());
    capture.last().finishOnStop = false;
    recorder->setPhase(QStringLiteral("EndOfGame"));
    recorder.reset();  // while the stopped file waits for its end
    // The session lives on in the backend and reports its end to a recorder that no longer exists.
    capture.last().events.finished();
    clock.advance(11s);
    test::drainEvents();
    // There is no value to compare; the test passes by getting here without a crash.
    SUCCEED();
}

}  // namespace
}  // namespace tovlin::recording
