// Main of the screenshot tests. Run plainly, it starts a private Xvfb on a free display number
// and runs itself again on that display; the second run is a Qt Quick application on the X
// display, drawn by the software renderer, or with TOVLIN_SCREENS_RENDERER=opengl by OpenGL
// (Mesa's software rasteriser), which video frames need. Without Xvfb the tests run offscreen
// and skip.
#include "resolver_guard.h"

#include "foundation/tls_library_exit.h"

#include "support/qt_warnings.h"
#include "support/quick_wind_down.h"
#include "support/test_run.h"
#include "support/virtual_display.h"

#include <QGuiApplication>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

const char* const onDisplay = "TOVLIN_SCREENS_ON_DISPLAY";

// Runs this program again on `display` with the same arguments; its exit status.
int runOn(const QString& display) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QString::fromLatin1(onDisplay), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    if (!child.waitForStarted(10000) || !child.waitForFinished(-1)) return 1;
    if (child.exitStatus() == QProcess::NormalExit) return child.exitCode();
    fprintf(stderr, "the tests on %s crashed\n", qPrintable(display));
    return 1;
}

// The run fails when any test looked up an outside name.
class NoOutsideLookups : public testing::Environment {
public:
    void TearDown() override {
        for (const std::string& name : tovlin::app::outsideLookups()) ADD_FAILURE() << "looked up an outside name: " << name;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // The TLS library's state kept to the end, as the program keeps it.
    tovlin::keepTlsLibraryToExit();
    if (qEnvironmentVariableIsEmpty(onDisplay) && tovlin::test::VirtualDisplay::installed()) {
        QCoreApplication app(argc, argv);
        tovlin::test::VirtualDisplay display(QStringLiteral("1280x800x24"));
        if (!display.running()) {
            fprintf(stderr, "Xvfb did not start: %s\n", qPrintable(display.problem()));
            return 1;
        }
        return runOn(display.name());
    }
    testing::InitGoogleTest(&argc, argv);
    tovlin::app::putRootsOnLoopback();
    testing::AddGlobalTestEnvironment(new NoOutsideLookups);
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty(onDisplay) ? "offscreen" : "xcb");
    if (qEnvironmentVariable("TOVLIN_SCREENS_RENDERER") == QStringLiteral("opengl")) {
        qunsetenv("QT_QUICK_BACKEND");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    } else {
        qputenv("QT_QUICK_BACKEND", "software");
    }
    // The ability clips and the recording player play through the FFmpeg media backend, as in
    // the program.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication app(argc, argv);
    tovlin::test::failTestsOnQtWarnings();
    const int status = tovlin::test::runAllTestsInPrivateFolders();
    tovlin::test::letQuickTexturesGo();
    return status;
}
