// The windowed program run as a process on a private X display: it starts the parts the
// shell child starts, and SIGTERM ends it through the same quit path with status 0, a running
// recording finished first.
#include "peer_environment.h"
#include "serve_process.h"

#include "foundation/app_identifier.h"
#include "recording/media_probe.h"
#include "settings/app_settings.h"
#include "settings/defaults_store.h"
#include "support/coro_test.h"
#include "support/fake_league_client.h"
#include "support/fake_static_data.h"
#include "support/fixtures.h"
#include "support/free_space.h"
#include "support/private_bus.h"
#include "support/virtual_display.h"
#include "recording/test_window.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

namespace tovlin::app {
namespace {

using namespace std::chrono_literals;
using tovlin::test::FakeLeagueClient;
using tovlin::test::HttpAnswer;
using tovlin::test::ServeProcess;

QByteArray fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The display, offscreen, and the private folders under `home`.
void onDisplayWithHome(QProcessEnvironment& env, const tovlin::test::VirtualDisplay& display, const QString& home) {
    env.insert(QStringLiteral("DISPLAY"), display.name());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home);
    for (const char* xdg : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME"})
        env.insert(QString::fromLatin1(xdg), home + QLatin1Char('/') + QString::fromLatin1(xdg).toLower());
}

// The windowed program's environment: the client stand-in, no other peer, the display, and
// the private folders under `home`.
QProcessEnvironment windowEnvironment(const FakeLeagueClient& client, const tovlin::test::VirtualDisplay& display,
                                      const QString& home) {
    QProcessEnvironment env;
    tovlin::test::pointAtClient(env, client);
    env.insert(QStringLiteral("TOVLIN_DDRAGON_ROOT"), QStringLiteral("http://127.0.0.1:1/"));
    env.insert(QStringLiteral("TOVLIN_CDRAGON_ROOT"), QStringLiteral("http://127.0.0.1:1/"));
    env.insert(QStringLiteral("TOVLIN_OPGG_URL"), QStringLiteral("http://127.0.0.1:1/mcp"));
    env.insert(QStringLiteral("TOVLIN_LIVE_PORT"), QStringLiteral("1"));
    onDisplayWithHome(env, display, home);
    return env;
}

// A windowed preview's environment: the static data stand-in, no other peer.
QProcessEnvironment previewEnvironment(const tovlin::test::FakeStaticData& staticData,
                                       const tovlin::test::VirtualDisplay& display, const QString& home) {
    QProcessEnvironment env;
    env.insert(QStringLiteral("TOVLIN_DDRAGON_ROOT"), staticData.root().toString());
    env.insert(QStringLiteral("TOVLIN_CDRAGON_ROOT"), staticData.root().toString() + QStringLiteral("cdragon/"));
    env.insert(QStringLiteral("TOVLIN_OPGG_URL"), QStringLiteral("http://127.0.0.1:1/mcp"));
    onDisplayWithHome(env, display, home);
    return env;
}

QString logPath(const QString& home) { return home + QStringLiteral("/xdg_state_home/Tovlin/tovlin.log"); }

TEST(WindowMode, StartsTheDelegatesPartsAndSigtermEndsItWithStatusZero) {
    tovlin::test::VirtualDisplay display(QStringLiteral("1600x900x24"));
    TOVLIN_NEED_VIRTUAL_DISPLAY(display);
    FakeLeagueClient fake;
    ASSERT_TRUE(fake.start());
    fake.route("GET", "/lol-gameflow/v1/gameflow-phase", HttpAnswer::json("\"Lobby\""));

    QTemporaryDir home;
    ServeProcess program({}, windowEnvironment(fake, display, home.path()));
    ASSERT_TRUE(program.started());

    // The model follows the client once the delegate has launched (SIGTERM is caught by then).
    const QString log = logPath(home.path());
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return fileText(log).contains("phase  -> Lobby"); }, 60s))
        << fileText(log).toStdString() << program.errors().toStdString();

    ASSERT_EQ(::kill(static_cast<pid_t>(program.pid()), SIGTERM), 0);
    EXPECT_EQ(program.waitForExit(120s), 0) << "ended by SIGTERM through the quit path, not by the signal";
}

// A desktop's tray watcher with a host: records the items that register with it.
class TrayWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
public:
    QStringList registered;
    [[nodiscard]] bool hostRegistered() const { return true; }

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString& service) { registered << service; }
};

// On a desktop with a tray host the menu-bar item still goes up once the window has shown, and
// SIGTERM then ends the program as before.
TEST(WindowMode, APreviewPutsUpItsMenuBarItemOnceShown) {
    tovlin::test::PrivateBus bus;
    if (!bus.running()) GTEST_SKIP() << "no dbus-daemon";
    QDBusConnection watcherBus = bus.connect(QStringLiteral("watcher"));
    TrayWatcher watcher;
    ASSERT_TRUE(watcherBus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher,
                                          QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
    ASSERT_TRUE(watcherBus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
    tovlin::test::VirtualDisplay display(QStringLiteral("1600x900x24"));
    TOVLIN_NEED_VIRTUAL_DISPLAY(display);
    tovlin::test::FakeStaticData staticData;
    staticData.serveFixtures();
    QTemporaryDir home;
    QProcessEnvironment env = previewEnvironment(staticData, display, home.path());
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    ServeProcess program({QStringLiteral("--preview"), QStringLiteral("lobby")}, env);
    ASSERT_TRUE(program.started());

    EXPECT_TRUE(tovlin::test::spinUntil([&] { return !watcher.registered.isEmpty(); }, 60s))
        << program.errors().toStdString();
    ASSERT_EQ(::kill(static_cast<pid_t>(program.pid()), SIGTERM), 0);
    EXPECT_EQ(program.waitForExit(60s), 0) << program.errors().toStdString();
}

// The windowed preview quits on SIGTERM as the windowed program does, with status 0.
TEST(WindowMode, APreviewEndsOnSigtermWithStatusZero) {
    tovlin::test::VirtualDisplay display(QStringLiteral("1600x900x24"));
    TOVLIN_NEED_VIRTUAL_DISPLAY(display);
    tovlin::test::FakeStaticData staticData;
    staticData.serveFixtures();
    QTemporaryDir home;
    ServeProcess program({QStringLiteral("--preview"), QStringLiteral("lobby")},
                         previewEnvironment(staticData, display, home.path()));
    ASSERT_TRUE(program.started());

    // The staged model asks for the static data; SIGTERM is caught before the window shows.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return staticData.requestCount() > 0; }, 60s)) << program.errors().toStdString();
    ASSERT_EQ(::kill(static_cast<pid_t>(program.pid()), SIGTERM), 0);
    EXPECT_EQ(program.waitForExit(60s), 0) << "quit through the event loop, not ended by the signal";
}

// The X server going away under a shown preview ends the window at once with status 1, from
// whichever thread noticed it: no static object is torn down under another thread, so no
// warning about timers or objects of another thread is printed.
TEST(WindowMode, ALostDisplayEndsThePreviewAtOnce) {
    tovlin::test::VirtualDisplay display(QStringLiteral("1600x900x24"));
    TOVLIN_NEED_VIRTUAL_DISPLAY(display);
    tovlin::test::FakeStaticData staticData;
    staticData.serveFixtures();
    QTemporaryDir home;
    QProcessEnvironment env = previewEnvironment(staticData, display, home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    ServeProcess program({QStringLiteral("--preview"), QStringLiteral("draft-mine")}, env);
    ASSERT_TRUE(program.started());
    // Drawn with its pictures asked for, the pulse of the turn running.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return staticData.requestCount() > 3; }, 60s)) << program.errors().toStdString();
    ASSERT_EQ(::kill(static_cast<pid_t>(display.processId()), SIGKILL), 0);
    EXPECT_EQ(program.waitForExit(60s), 1);
    const QString errors = QString::fromUtf8(program.errors());
    EXPECT_FALSE(errors.contains(QStringLiteral("QObject"))) << errors.toStdString();
    EXPECT_FALSE(errors.contains(QStringLiteral("another thread"))) << errors.toStdString();
}

// The game's process: a program that waits, under the game's process name.
class StandInGame {
public:
    explicit StandInGame(const QString& folder) {
        const QString path = folder + QStringLiteral("/League of Legends.exe");
        if (!QFile::link(QStringLiteral("/bin/sleep"), path)) return;
        m_process.start(path, {QStringLiteral("600")});
        m_process.waitForStarted();
    }
    ~StandInGame() {
        m_process.kill();
        m_process.waitForFinished();
    }
    [[nodiscard]] bool running() const { return m_process.state() == QProcess::Running; }

private:
    QProcess m_process;
};

TEST(WindowMode, SigtermDuringARecordingFinishesTheRecordingFirst) {
    tovlin::test::VirtualDisplay display(QStringLiteral("1600x900x24"));
    TOVLIN_NEED_VIRTUAL_DISPLAY(display);
    QTemporaryDir home;
    // The program skips a game under 5 GB free: the recordings go where there is room.
    const QString roomy = tovlin::test::roomyTemporaryBase(6'000'000'000);
    if (roomy.isEmpty()) GTEST_SKIP() << "no temporary volume with 6 GB free, so nothing is recorded";
    QTemporaryDir recordings(roomy + QStringLiteral("/tovlin-recordings-XXXXXX"));
    ASSERT_TRUE(recordings.isValid());
    const QString folder = recordings.path();
    {
        // Recording on, into the private folder, as the program reads its settings.
        auto store = settings::DefaultsStore::open(applicationIdentifier(),
                                                   home.path() + QStringLiteral("/xdg_config_home/Tovlin"));
        ASSERT_TRUE(store);
        settings::AppSettings stored(store, applicationIdentifier(), std::nullopt);
        stored.setRecordGames(true);
        stored.setRecordFolder(folder);
        stored.setRecordScale(0.5);
    }
    StandInGame game(home.path());
    ASSERT_TRUE(game.running());
    tovlin::test::TestWindow window(display.name(), QStringLiteral("League Of Legends"), QStringLiteral("game"), 100,
                                    80, 640, 360);
    ASSERT_TRUE(window.shown());
    QTimer painter;
    QObject::connect(&painter, &QTimer::timeout, [&] { window.paint(); });
    painter.start(40);

    FakeLeagueClient fake;
    ASSERT_TRUE(fake.start());
    fake.route("GET", "/lol-gameflow/v1/gameflow-phase", HttpAnswer::json("\"InProgress\""));
    fake.route("GET", "/lol-gameflow/v1/session",
               HttpAnswer::json(fileText(tovlin::test::sharedDataPath(
                   QStringLiteral("captures/lcu-other/lcu_gameflow_session_aram450_inprogress_cn_2024-01.json")))));

    ServeProcess program({}, windowEnvironment(fake, display, home.path()));
    ASSERT_TRUE(program.started());
    const QString log = logPath(home.path());
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return fileText(log).contains("recording started"); }, 60s))
        << fileText(log).toStdString() << program.errors().toStdString();
    const QStringList videos = QDir(folder).entryList({QStringLiteral("*.mp4")}, QDir::Files);
    ASSERT_EQ(videos.size(), 1) << videos.join(u' ').toStdString();
    const QString video = folder + QLatin1Char('/') + videos.front();
    // Some frames are written before the quit.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return QFileInfo(video).size() > 20'000; }, 30s));

    ASSERT_EQ(::kill(static_cast<pid_t>(program.pid()), SIGTERM), 0);
    // The encoder drains its queued frames first; under the sanitizers on a loaded machine that
    // takes a while.
    EXPECT_EQ(program.waitForExit(120s), 0) << "ended by SIGTERM through the quit path, not by the signal\n"
                                            << program.errors().toStdString();
    const QByteArray written = fileText(log);
    EXPECT_TRUE(written.contains("quit: finishing the recording first")) << written.toStdString();
    EXPECT_TRUE(written.contains("recording file finished")) << written.toStdString();
    EXPECT_TRUE(written.contains("quit: recording finished, quitting")) << written.toStdString();
    EXPECT_TRUE(recording::isPlayable(video));
    const std::optional<recording::MediaInfo> info = recording::probeMedia(video);
    ASSERT_TRUE(info);
    // The display's size at the chosen scale, the window drawn at its place in it.
    EXPECT_EQ(info->width, 800);
    EXPECT_EQ(info->height, 450);
    EXPECT_GT(info->duration, 0.0);
}

}  // namespace
}  // namespace tovlin::app

#include "window_mode_end_to_end_test.moc"
