// Main of the interface tests: a Qt Quick application on the offscreen platform (unless the
// environment names another), and the tests run in private folders. The TLS library's state is
// kept to the end, as the program keeps it.
#include "foundation/tls_library_exit.h"
#include "support/qt_warnings.h"
#include "support/quick_wind_down.h"
#include "support/test_run.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// Qt 6.4's FFmpeg media backend leaves the options dictionary it gives avcodec_open2 (a small
// block per opened stream) when these tests play a clip; its stacks stop inside FFmpeg, so
// only FFmpeg's allocators name it. Here only the test clips' writer calls FFmpeg, through
// its owning handles.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:av_malloc\nleak:av_strdup\nleak:av_dict_set\n";
}
#endif

int main(int argc, char** argv) {
    tovlin::keepTlsLibraryToExit();
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication app(argc, argv);
    tovlin::test::failTestsOnQtWarnings();
    const int status = tovlin::test::runAllTestsInPrivateFolders();
    tovlin::test::letQuickTexturesGo();
    return status;
}
