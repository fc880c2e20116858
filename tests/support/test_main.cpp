// Main of every test executable: a Qt application, and private folders in place of the
// user's, so no test reads or writes the real ones.
#include "foundation/paths.h"
#include "foundation/process.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    tovlin::ignoreSigpipe();
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tovlin-home-XXXXXX"));
    tovlin::paths::setRootOverride(home.path());
    qputenv("HOME", home.path().toUtf8());
    return RUN_ALL_TESTS();
}
