// A process that timed requests out against the client ends without a Qt warning: the
// shared network manager and its pooled TLS connections go before the application object.
#include "client/lcu_client.h"

#include "support/caught.h"
#include "support/coro_test.h"
#include "support/fake_league_client.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace tovlin::client {
namespace {

TEST(NetworkExit, AfterTimeOutsTheProcessEndsCleanly) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_FATAL_WARNINGS"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=NetworkExit.DISABLED_TimeOutsThenExit"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("invalid nullptr parameter"))) << output.toStdString();
}

// Run only as the child of the test above. The stand-in stays up until the process ends, as
// a running client would, so its connections are still pooled at exit.
TEST(NetworkExit, DISABLED_TimeOutsThenExit) {
    auto* fake = new test::FakeLeagueClient;
    ASSERT_TRUE(fake->start());
    fake->route("GET", "/fast", test::HttpAnswer::json("1"));
    fake->route("GET", "/silent", test::HttpAnswer::silence());
    const LCUClient client{fake->port(), fake->password(), std::chrono::milliseconds(300)};
    EXPECT_TRUE(test::runTask(client.request("GET", QStringLiteral("/fast"))));
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(test::thrownBy<LCUTransportError>(client.request("GET", QStringLiteral("/silent"))));
    }
    EXPECT_TRUE(test::runTask(client.request("GET", QStringLiteral("/fast"))));
}

}  // namespace
}  // namespace tovlin::client
