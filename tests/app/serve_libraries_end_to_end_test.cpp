// "--serve" running in the lobby maps none of FFmpeg's libraries (the media module is opened
// only when something is recorded, cut or probed) and none of the window's (those are the
// window program's); a windowed mode without the window program beside `tovlin` says so.
#include "peer_environment.h"
#include "serve_process.h"

#include "support/fake_league_client.h"
#include "support/fake_mcp_server.h"
#include "support/fake_static_data.h"

#include "support/temp_dir.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace tovlin::app {
namespace {

// The shared objects a process has mapped: one path per distinct file.
QStringList mappedLibraries(qint64 pid) {
    // On Linux this file lists one mapping per line, so a library loaded at run time shows up as
    // well as those linked at start.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
    QStringList libraries;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        // The fields before the path hold no slash, so the first one starts the path: a line
        // ending in "/usr/lib/libz.so.1" yields exactly that. Lines without a slash are anonymous
        // or special mappings such as the heap.
        const qsizetype slash = line.indexOf('/');
        if (slash < 0) continue;
        const QString path = QString::fromLocal8Bit(line.mid(slash));
        // Versioned names carry digits after ".so", hence a search within the path and not at its
        // end. One library usually has several mappings, which the second condition folds into one
        // entry.
        if (path.contains(QLatin1String(".so")) && !libraries.contains(path)) libraries.push_back(path);
    }
    return libraries;
}

TEST(ServeLibraries, TheLobbyRunsWithoutFfmpegOrTheWindowsLibrariesMapped) {
    const QString module = QFileInfo(tovlin::test::programPath()).absolutePath() +
                           QStringLiteral("/tovlin_recorder_ffmpeg.so");
    // Without the module on disk, its absence from the mappings would prove nothing.
    ASSERT_TRUE(QFileInfo::exists(module)) << "the media module is built beside the program";

    test::FakeLeagueClient client;
    test::FakeStaticData staticData;
    test::FakeMcpServer mcp;
    staticData.serveFixtures();
    ASSERT_TRUE(client.start());
    client.route("GET", "/lol-gameflow/v1/gameflow-phase", test::HttpAnswer::json("\"Lobby\""));
    QProcessEnvironment env;
    test::pointAtClient(env, client);
    test::pointAtStaticData(env, staticData);
    test::pointAtOpgg(env, mcp.url());

    test::ServeProcess serve({QStringLiteral("--serve")}, env);
    ASSERT_TRUE(serve.started());
    // The mappings are read after a snapshot has arrived, so they show the program at work and not
    // one still loading.
    ASSERT_TRUE(serve.nextLineStarting("{\"snapshot\":"));
    const QStringList libraries = mappedLibraries(serve.pid());
    // An empty list would let the loop below pass without checking a single name.
    EXPECT_FALSE(libraries.isEmpty());
    for (const QString& library : libraries) {
        const QString name = QFileInfo(library).fileName();
        // These are prefixes, so "libavcodec" matches "libavcodec.so.60" whatever the version, and
        // "libGL" also catches "libGLX.so.0".
        for (const char* ffmpeg : {"libavdevice", "libavformat", "libavcodec", "libavutil", "libavfilter", "libswscale",
                                   "libswresample", "libpostproc", "tovlin_recorder_ffmpeg", "libQt6Gui",
                                   "libQt6Quick", "libQt6Qml", "libQt6Widgets", "libQt6Multimedia", "libGL", "libEGL",
                                   "libX11"})
            EXPECT_FALSE(name.startsWith(QLatin1String(ffmpeg))) << library.toStdString();
    }
    serve.closeInput();
    EXPECT_EQ(serve.waitForExit(), 0);
}

TEST(ServeLibraries, AWindowedModeWithoutTheWindowProgramFailsClearly) {
    tovlin::test::TempDir folder;
    // The copy is the only file in a fresh folder, so no window program can be found beside it.
    // The copy keeps the permissions of the source and can be started.
    const QString alone = folder.path() + QStringLiteral("/tovlin");
    ASSERT_TRUE(QFile::copy(tovlin::test::programPath(), alone));
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), folder.path());
    program.setProcessEnvironment(env);
    program.start(alone, {QStringLiteral("--preview"), QStringLiteral("lobby")});
    // On a timeout this returns false and the test stops here, as the exit code means something
    // only once the process has ended.
    ASSERT_TRUE(program.waitForFinished(20'000));
    EXPECT_EQ(program.exitCode(), 69);
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_TRUE(error.contains(QStringLiteral("tovlin-window does not start: No such file or directory")))
        << error.toStdString();
    // The failure is reported on standard error alone.
    EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
}

}  // namespace
}  // namespace tovlin::app
