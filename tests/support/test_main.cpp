// Main of every test executable: a Qt application, and the tests run in private folders. The TLS
// library's state is kept to the end, as the program keeps it: a test that used TLS would
// otherwise end its process in the race the program avoids.
#include "support/test_run.h"

#include "foundation/tls_library_exit.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    tovlin::keepTlsLibraryToExit();
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return tovlin::test::runAllTestsInPrivateFolders();
}
