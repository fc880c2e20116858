#include "ui/frame_end_lock.h"

#include "foundation/log.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QString>

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

namespace tovlin::ui {
namespace {

using namespace std::chrono_literals;

std::timed_mutex& frameEnds() {
    static std::timed_mutex lock;
    return lock;
}

// On the thread that draws: inside a frame (its begin signal seen, its end not yet), and
// whether that frame holds the lock. A render thread draws one window; the basic loop draws
// them one after the other on the main thread.
thread_local bool inFrame = false;
thread_local bool held = false;

enum class Gate { unknown, open, turns };

// From the context current on the drawing thread; unknown without one.
Gate gateFor(QQuickWindow& window) {
    const QSGRendererInterface* renderer = window.rendererInterface();
    if (!renderer || renderer->graphicsApi() != QSGRendererInterface::OpenGL) return Gate::open;
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context) return Gate::unknown;
    const auto* name = reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER));
    if (!name) return Gate::unknown;
    return softwareRasteriser(QString::fromLatin1(name)) ? Gate::turns : Gate::open;
}

void take() {
    // A frame end lasts milliseconds; a lock never let go must not stop the window for good.
    if (frameEnds().try_lock_for(2s)) {
        held = true;
        return;
    }
    static std::atomic<bool> told = false;
    if (!told.exchange(true)) tovlin::log("ui: a frame end waited 2 s for another window's; drawn without waiting");
}

void giveBack() {
    inFrame = false;
    if (!held) return;
    held = false;
    frameEnds().unlock();
}

}  // namespace

bool softwareRasteriser(QStringView renderer) {
    static const std::array<QString, 3> names{QStringLiteral("llvmpipe"), QStringLiteral("softpipe"),
                                              QStringLiteral("software rasterizer")};
    for (const QString& name : names)
        if (renderer.contains(name, Qt::CaseInsensitive)) return true;
    return false;
}

void keepFrameEndsApart(QQuickWindow& window) {
    auto gate = std::make_shared<std::atomic<Gate>>(Gate::unknown);
    QQuickWindow* const drawn = &window;
    // Qt emits the frame's end after every begin, also when beginning or ending it failed.
    QObject::connect(drawn, &QQuickWindow::beforeFrameBegin, drawn, [] { inFrame = true; }, Qt::DirectConnection);
    QObject::connect(
        drawn, &QQuickWindow::afterRendering, drawn,
        [gate, drawn] {
            if (!inFrame || held) return;
            Gate now = gate->load();
            if (now == Gate::unknown) {
                now = gateFor(*drawn);
                gate->store(now);
            }
            if (now == Gate::turns) take();
        },
        Qt::DirectConnection);
    QObject::connect(drawn, &QQuickWindow::afterFrameEnd, drawn, giveBack, Qt::DirectConnection);
}

}  // namespace tovlin::ui
