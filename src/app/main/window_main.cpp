// `tovlin-window`: the program with its window; the other modes run as in `tovlin`.
#include "app/program_main.h"
#include "app/main/window_mode.h"

#include <QGuiApplication>
#include <QLoggingCategory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

std::unique_ptr<QCoreApplication> makeWindowApplication(int& argc, char** argv) {
    // The ability clips and the recording player play through the FFmpeg media backend
    // unless another one is asked for.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // That backend prints its codec listing and decoder probing as uncategorised debug lines;
    // QT_LOGGING_RULES still turns them back on.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Large blocks (pictures, a page's layer while it fades) go back to the system when freed,
    // rather than raising the threshold and staying in the heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // The worker threads (type loader, network, decoders) share two heaps instead of one each,
    // whose freed room would otherwise stay resident apart from the main heap.
    mallopt(M_ARENA_MAX, 2);
#endif
    static const tovlin::app::WindowedProgram windowed{&makeWindowApplication, &tovlin::app::runWindowed};
    return tovlin::app::programMain(argc, argv, &windowed);
}
