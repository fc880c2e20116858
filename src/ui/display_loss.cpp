#include "ui/display_loss.h"

#include "foundation/log.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

#include <cstdio>

#include <unistd.h>

namespace tovlin::ui {
namespace {

int displayLost(Display*) {
    log("the X display connection is lost: ending");
    logging::flush();
    std::fputs("tovlin: the X display connection is lost\n", stderr);
    std::fflush(nullptr);
    ::_exit(1);
}

}  // namespace

void endAtOnceWhenTheDisplayGoes() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    // Replaces the platform plugin's handler, which prints and then exits on the calling thread.
    (void)XSetIOErrorHandler(&displayLost);
}

}  // namespace tovlin::ui
