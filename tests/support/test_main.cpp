// Main of every test executable: a Qt application, and private folders in place of the
// user's, so no test reads or writes the real ones.
#include "foundation/paths.h"
#include "foundation/process.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    tovlin::ignoreSigpipe();
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tovlin-home-XXXXXX"));
    tovlin::paths::setRootOverride(home.path());
    qputenv("HOME", home.path().toUtf8());
    const int status = RUN_ALL_TESTS();
    // Tasks cancelled by the objects a test destroyed resume on the event loop: let them end,
    // so that no coroutine is left suspended (and no frame unfreed) when the process exits.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return status;
}
