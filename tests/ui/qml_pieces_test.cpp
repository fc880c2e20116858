// The shared QML pieces, run by the Qt Quick test runner offscreen against a stand-in theme.
#include "support/fixtures.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace tovlin::ui {
namespace {

TEST(QmlPieces, PassTheirQuickTests) {
    QString runner = QStringLiteral("/usr/lib/qt6/bin/qmltestrunner");
    if (!QFile::exists(runner)) runner = QStandardPaths::findExecutable(QStringLiteral("qmltestrunner"));
    if (runner.isEmpty()) GTEST_SKIP() << "qmltestrunner is not installed (Debian package qt6-declarative-dev-tools)";
    const QString folder = tovlin::test::fixturePath(QStringLiteral("../ui/qml"));
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(runner, {QStringLiteral("-input"), folder + QStringLiteral("/tst_pieces.qml"), QStringLiteral("-import"), folder});
    ASSERT_TRUE(run.waitForFinished(120'000));
    const QString output = QString::fromUtf8(run.readAll());
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("QWARN"))) << output.toStdString();
}

}  // namespace
}  // namespace tovlin::ui
