// The windowed program run as a process on a private X display: it starts the parts the
// shell child starts, and SIGTERM ends it through the same quit path with status 0.
#include "peer_environment.h"
#include "serve_process.h"

#include "support/coro_test.h"
#include "support/fake_league_client.h"
#include "support/virtual_display.h"

#include <QFile>
#include <QTemporaryDir>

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

TEST(WindowMode, StartsTheDelegatesPartsAndSigtermEndsItWithStatusZero) {
    tovlin::test::VirtualDisplay display(QStringLiteral("1600x900x24"));
    TOVLIN_NEED_VIRTUAL_DISPLAY(display);
    FakeLeagueClient fake;
    ASSERT_TRUE(fake.start());
    fake.route("GET", "/lol-gameflow/v1/gameflow-phase", HttpAnswer::json("\"Lobby\""));

    QTemporaryDir home;
    QProcessEnvironment env;
    tovlin::test::pointAtClient(env, fake);
    env.insert(QStringLiteral("TOVLIN_DDRAGON_ROOT"), QStringLiteral("http://127.0.0.1:1/"));
    env.insert(QStringLiteral("TOVLIN_CDRAGON_ROOT"), QStringLiteral("http://127.0.0.1:1/"));
    env.insert(QStringLiteral("TOVLIN_OPGG_URL"), QStringLiteral("http://127.0.0.1:1/mcp"));
    env.insert(QStringLiteral("TOVLIN_LIVE_PORT"), QStringLiteral("1"));
    env.insert(QStringLiteral("DISPLAY"), display.name());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home.path());
    for (const char* xdg : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME"})
        env.insert(QString::fromLatin1(xdg), home.path() + QLatin1Char('/') + QString::fromLatin1(xdg).toLower());
    ServeProcess program({}, env);
    ASSERT_TRUE(program.started());

    // The model follows the client once the delegate has launched (SIGTERM is caught by then).
    const QString log = home.path() + QStringLiteral("/xdg_state_home/Tovlin/tovlin.log");
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return fileText(log).contains("phase  -> Lobby"); }, 60s))
        << fileText(log).toStdString() << program.errors().toStdString();

    ASSERT_EQ(::kill(static_cast<pid_t>(program.pid()), SIGTERM), 0);
    EXPECT_EQ(program.waitForExit(30s), 0) << "ended by SIGTERM through the quit path, not by the signal";
}

}  // namespace
}  // namespace tovlin::app
