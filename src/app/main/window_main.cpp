// `tovlin-window`: the program with its window; the other modes run as in `tovlin`.
#include "app/program_main.h"
#include "app/main/window_mode.h"

#include <QApplication>

namespace {

std::unique_ptr<QCoreApplication> makeWidgetApplication(int& argc, char** argv) {
    // The ability clips and the recording player play through the FFmpeg media backend
    // unless another one is asked for.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    return std::make_unique<QApplication>(argc, argv);
}

}  // namespace

int main(int argc, char** argv) {
    static const tovlin::app::WindowedProgram windowed{&makeWidgetApplication, &tovlin::app::runWindowed};
    return tovlin::app::programMain(argc, argv, &windowed);
}
