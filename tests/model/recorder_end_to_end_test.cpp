// A scripted game on the live-game stand-in, followed by the model, recorded by the recorder
// through the X11 capture of a window on a virtual display.
#include "model/gameflow_seam.h"
#include "model/live_game.h"
#include "model/champ_select_seam.h"
#include "model/recorder_feed.h"
#include "model/recordings.h"
#include "model_rig.h"
#include "recording/media_probe.h"
#include "recording/recorder.h"
#include "recording/recording_names.h"
#include "recording/sidecar.h"
#include "recording/test_window.h"
#include "recording/x11_capture.h"
#include "support/coro_test.h"
#include "support/fake_live_client.h"
#include "support/fixtures.h"
#include "support/free_space.h"
#include "support/log_capture.h"
#include "support/virtual_display.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>

namespace tovlin::model {
namespace {

using namespace std::chrono_literals;
using Json = json::Json;

// Sets the champion alone; the other fields of the pick keep their defaults.
client::MyPick pickOf(std::int64_t championId) {
    client::MyPick pick;
    pick.championId = championId;
    return pick;
}

QByteArray captured(const char* part) {
    QFile file(tovlin::test::sharedDataPath(
        QStringLiteral("captures/liveclient/liveclient_allgamedata_practicetool_riotid_era.json")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QByteArray::fromStdString(Json::parse(file.readAll().toStdString())[part].dump());
}

TEST(RecorderEndToEnd, AGameOfTheModelBecomesAPlayableVideoWithItsSidecar) {
    tovlin::test::VirtualDisplay display;
    TOVLIN_NEED_VIRTUAL_DISPLAY(display);
    tovlin::test::TestWindow window(display.name(), QStringLiteral("League Of Legends"), QStringLiteral("game"), 60, 40,
                                    641, 360);
    ASSERT_TRUE(window.shown());
    // The window is repainted every 40 ms so that the capture has a changing picture. The timer
    // fires only while the event loop runs, and it is declared after the window, so it is gone
    // before the window its lambda refers to.
    QTimer painter;
    QObject::connect(&painter, &QTimer::timeout, [&] { window.paint(); });
    painter.start(40);

    tovlin::test::FakeLiveClient game;
    ASSERT_TRUE(game.start());
    game.setActive(captured("activePlayer"));
    game.setPlayers(captured("allPlayers"));
    game.setGameMode(QStringLiteral("PRACTICETOOL"));
    game.setGameTime(5);
    game.addEvent(R"({"EventName":"GameStart","EventTime":0})");
    test::ModelRigOptions options;
    // The port is known only after game.start(), so the model's options are filled in after it.
    options.livePort = game.port();
    test::ModelRig rig(options);
    TovlinModel& model = rig.model();
    const QString folder = rig.dir.path() + QStringLiteral("/recordings");
    ASSERT_TRUE(QDir().mkpath(folder));
    model.settings().setRecordFolder(folder);
    model.settings().setRecordGames(true);
    model.settings().setRecordScale(0.5);  // the 1280x720 display at half its size
    tovlin::test::LogCapture logs;

    // This test program stands in for the game's process.
    recording::X11Capture::Options captureOptions;
    // Names the virtual display, so that the capture looks for the window there and not on the
    // display of the desktop.
    captureOptions.display = display.name();
    captureOptions.processName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    recording::X11Capture capture(captureOptions);
    RecorderFeed feed(model);
    recording::Recorder::Parts parts;
    parts.backend = &capture;
    // Keeps the check for free space independent of the machine the test runs on.
    parts.freeSpace = tovlin::test::ampleFreeSpace;
    parts.clock = &rig.clock;
    parts.host = feed.host();
    auto recorder = std::make_unique<recording::Recorder>(std::move(parts));
    feed.follow(*recorder);
    recorder->start();

    // The match is filled in before the phase changes: the change to InProgress is what sets the
    // recording off, and by then the game id, the pick and the support flag have to be in place.
    test::editMatch(model).gameId.set(42);
    test::editMatch(model).pick.set(pickOf(268));
    test::editMatch(model).unsupported.set(false);
    test::phaseOf(model).set(QStringLiteral("InProgress"));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return recorder->isRecording(); }));
    // Real time is measured beside the rig's own clock, since the length of the video depends on
    // how long the capture truly ran.
    QElapsedTimer recorded;
    recorded.start();
    ASSERT_TRUE(model.recordings().recordingFile());
    // A copy of the path, because the model's value becomes empty when the recording ends and the
    // file is examined after that.
    const QString video = *model.recordings().recordingFile();
    // 640x360 is 1280x720 times the scale of 0.5, though the window itself is 641 wide; the
    // finished file must show the same size.
    EXPECT_TRUE(logs.contains("recording started: 640x360, 60 fps"));

    // The game goes on: a kill of the player's, then the other team takes a turret.
    EXPECT_TRUE(tovlin::test::runTask(model.liveGame().poll()));
    game.addEvent(R"({"EventName":"ChampionKill","EventTime":30,"KillerName":"Holmes#LOCK","VictimName":"Foe#1"})");
    game.addEvent(R"({"EventName":"TurretKilled","EventTime":40,"TurretKilled":"Turret_T1_C_05_A","KillerName":"Minion_T200L0S11N0041"})");
    game.setGameTime(45);
    EXPECT_TRUE(tovlin::test::runTask(model.liveGame().poll()));
    // The condition is never true, so this runs the event loop for the full 5.2 seconds: the
    // painter and the capture go on, and the video passes the 5 seconds required below.
    tovlin::test::spinUntil([] { return false; }, 5200ms);

    test::phaseOf(model).set(QStringLiteral("EndOfGame"));
    // Taken before the wait for the file to be finished, so that closing it does not count towards
    // the expected length.
    const double seconds = recorded.elapsed() / 1000.0;
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !model.recordings().recordingFile(); }));
    EXPECT_TRUE(logs.contains("recording file finished"));
    auto quitting = recorder->finishBeforeQuit();  // also waits for the last sidecar write
    ASSERT_TRUE(tovlin::test::runTask(std::move(quitting)));

    const auto info = recording::probeMedia(video);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->width, 640);
    EXPECT_EQ(info->height, 360);
    EXPECT_GE(info->duration, 5.0);
    // The margin covers the gap between the first frame and the moment the test noticed the
    // recording, and the same at the end.
    EXPECT_NEAR(info->duration, seconds, 0.6);
    EXPECT_TRUE(recording::isPlayable(video));

    const auto sidecar = recording::readSidecar(recording::sidecarPathOf(video));
    ASSERT_TRUE(sidecar);
    EXPECT_EQ(sidecar->gameId, 42);
    EXPECT_EQ(sidecar->championId, 268);
    ASSERT_TRUE(sidecar->duration);
    EXPECT_NEAR(*sidecar->duration, info->duration, 0.3);
    // The kill and the turret each leave a marker, in the order of their events; the GameStart
    // event leaves none.
    ASSERT_EQ(sidecar->markers.size(), 2u);
    EXPECT_EQ(sidecar->markers[0].kind, recording::Marker::Kind::kill);
    EXPECT_EQ(sidecar->markers[0].gameTime, 30);
    EXPECT_EQ(sidecar->markers[1].kind, recording::Marker::Kind::turret);
    EXPECT_EQ(sidecar->markers[1].ally, false);

    // The recorder holds pointers to the capture and the rig's clock, and a host from the feed, so
    // it goes first. The events still queued then run while those objects are alive.
    recorder.reset();
    tovlin::test::drainEvents();
}

}  // namespace
}  // namespace tovlin::model
