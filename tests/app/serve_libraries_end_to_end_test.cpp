// "--serve" running in the lobby maps none of FFmpeg's libraries: the media module is opened
// only when something is recorded, cut or probed.
#include "peer_environment.h"
#include "serve_process.h"

#include "support/fake_league_client.h"
#include "support/fake_mcp_server.h"
#include "support/fake_static_data.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace tovlin::app {
namespace {

// The shared objects a process has mapped: one path per distinct file.
QStringList mappedLibraries(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
    QStringList libraries;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash < 0) continue;
        const QString path = QString::fromLocal8Bit(line.mid(slash));
        if (path.contains(QLatin1String(".so")) && !libraries.contains(path)) libraries.push_back(path);
    }
    return libraries;
}

TEST(ServeLibraries, TheLobbyRunsWithoutFfmpegMapped) {
    const QString module = QFileInfo(tovlin::test::programPath()).absolutePath() +
                           QStringLiteral("/tovlin_recorder_ffmpeg.so");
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
    ASSERT_TRUE(serve.nextLineStarting("{\"snapshot\":"));
    const QStringList libraries = mappedLibraries(serve.pid());
    EXPECT_FALSE(libraries.isEmpty());
    for (const QString& library : libraries) {
        const QString name = QFileInfo(library).fileName();
        for (const char* ffmpeg : {"libavdevice", "libavformat", "libavcodec", "libavutil", "libavfilter", "libswscale",
                                   "libswresample", "libpostproc", "tovlin_recorder_ffmpeg"})
            EXPECT_FALSE(name.startsWith(QLatin1String(ffmpeg))) << library.toStdString();
    }
    serve.closeInput();
    EXPECT_EQ(serve.waitForExit(), 0);
}

}  // namespace
}  // namespace tovlin::app
