// Main of every test executable: a Qt application, and the tests run in private folders.
#include "support/test_run.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return tovlin::test::runAllTestsInPrivateFolders();
}
