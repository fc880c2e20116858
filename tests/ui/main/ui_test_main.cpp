// Main of the interface tests: a widget application on the offscreen platform (unless the
// environment names another), and private folders in place of the user's.
#include "foundation/paths.h"
#include "foundation/process.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    tovlin::ignoreSigpipe();
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tovlin-home-XXXXXX"));
    tovlin::paths::setRootOverride(home.path());
    qputenv("HOME", home.path().toUtf8());
    const int status = RUN_ALL_TESTS();
    // Tasks cancelled by the objects a test destroyed resume on the event loop: let them end.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return status;
}
