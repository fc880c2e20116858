// Two windows drawn through OpenGL on the threaded loop, each on its own render thread: on a
// software rasteriser their frame ends never overlap, and both keep drawing after one is hidden
// and shown again and after a grab of an idle one (a lock left held would stop the other).
// The windows need OpenGL on an X display, so that case runs in a run of this program on a
// private X server.
#include "ui/frame_end_lock.h"

#include "support/coro_test.h"
#include "support/opengl_rerun.h"

#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tovlin::ui {
namespace {

using namespace std::chrono_literals;

const char* const underOpenGl = "TOVLIN_FRAME_ENDS_UNDER_OPENGL";

TEST(FrameEndLock, SoftwareRasterisersAreKnownByTheirRendererName) {
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"NVIDIA GeForce GTX 1660/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.renderer);
        EXPECT_EQ(softwareRasteriser(QString::fromLatin1(c.renderer)), c.software);
    }
}

// The part of a frame that holds the lock, as a window's render thread saw it.
struct Span {
    qint64 start = 0;
    qint64 end = 0;
    int window = 0;
};

// One window's frames: its frame end spans, the frames it ended, its render thread and the
// renderer it draws with.
class Watched {
public:
    Watched(QQuickWindow& window, int index, const QElapsedTimer& clock, std::mutex& guard, std::vector<Span>& spans)
        : m_index(index) {
        // Recorded inside the locked part: the end before the lock goes, the start after it is taken.
        QObject::connect(
            &window, &QQuickWindow::afterFrameEnd, &window,
            [this, &clock, &guard, &spans] {
                m_framing = false;
                if (m_start < 0) return;
                const std::lock_guard lock(guard);
                spans.push_back({m_start, clock.nsecsElapsed(), m_index});
                m_start = -1;
                ++m_frames;
            },
            Qt::DirectConnection);
        keepFrameEndsApart(window);
        QObject::connect(&window, &QQuickWindow::beforeFrameBegin, &window, [this] { m_framing = true; },
                         Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::afterRendering, &window,
            [this, &clock] {
                if (!m_framing.exchange(false)) return;
                m_thread = QThread::currentThread();
                if (m_renderer.empty())
                    if (QOpenGLContext* context = QOpenGLContext::currentContext())
                        if (const auto* name = context->functions()->glGetString(GL_RENDERER))
                            m_renderer = reinterpret_cast<const char*>(name);
                m_start = clock.nsecsElapsed();
            },
            Qt::DirectConnection);
    }

    [[nodiscard]] int frames() const { return m_frames; }
    [[nodiscard]] QThread* thread() const { return m_thread; }
    [[nodiscard]] std::string renderer() const { return m_renderer; }

private:
    int m_index;
    std::atomic<bool> m_framing = false;
    std::atomic<qint64> m_start = -1;
    std::atomic<int> m_frames = 0;
    std::atomic<QThread*> m_thread = nullptr;
    std::string m_renderer;  // written once on the render thread before its first counted frame
};

// Two frame end spans of different windows that overlap, as a message; empty when none do.
std::string firstOverlap(std::vector<Span> spans) {
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.start < b.start; });
    for (std::size_t i = 1; i < spans.size(); ++i)
        for (std::size_t j = i; j-- > 0;) {
            if (spans[j].end <= spans[i].start) continue;
            if (spans[j].window == spans[i].window) continue;
            return "window " + std::to_string(spans[j].window) + " ended its frame at " + std::to_string(spans[j].end) +
                   " ns, after window " + std::to_string(spans[i].window) + " began its own at " +
                   std::to_string(spans[i].start) + " ns";
        }
    return {};
}

std::unique_ptr<QQuickWindow> spinningWindow(QQmlEngine& engine, int x, int width, int height) {
    QQmlComponent component(&engine);
    component.setData(QStringLiteral(R"(
        import QtQuick
        Window { color: "white"; visible: false
            property alias spinning: turn.running
            Rectangle { anchors.centerIn: parent; width: parent.width / 2; height: parent.height / 2
                color: "steelblue"; antialiasing: true
                RotationAnimation on rotation { id: turn; from: 0; to: 360; duration: 1500; loops: Animation.Infinite }
            }
        })").toUtf8(),
                      QUrl(QStringLiteral("qrc:/tests/frame_end_lock_test.qml")));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    if (window) window->setGeometry(x, 0, width, height);
    return window;
}

TEST(FrameEndsOfTwoWindows, NeverOverlapAndBothKeepDrawing) {
    if (!qEnvironmentVariableIsSet(underOpenGl)) GTEST_SKIP() << "runs under OpenGL, from the case below";
    QElapsedTimer clock;
    clock.start();
    std::mutex guard;
    std::vector<Span> spans;
    QQmlEngine engine;
    // Watched before their first frame.
    std::unique_ptr<QQuickWindow> windows[2];
    std::unique_ptr<Watched> watched[2];
    for (int i = 0; i < 2; ++i) {
        windows[i] = spinningWindow(engine, i * 700, i == 0 ? 640 : 420, i == 0 ? 480 : 300);
        ASSERT_TRUE(windows[i]);
        watched[i] = std::make_unique<Watched>(*windows[i], i, clock, guard, spans);
        windows[i]->show();
    }
    const auto bothDraw = [&](int more) {
        const int from[2] = {watched[0]->frames(), watched[1]->frames()};
        return test::spinUntil([&] { return watched[0]->frames() >= from[0] + more && watched[1]->frames() >= from[1] + more; },
                               10s);
    };
    ASSERT_TRUE(bothDraw(60)) << watched[0]->frames() << " and " << watched[1]->frames() << " frames";
    ASSERT_EQ(windows[0]->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    if (!softwareRasteriser(QString::fromStdString(watched[0]->renderer())))
        GTEST_SKIP() << "OpenGL is not drawn in software here: " << watched[0]->renderer();
    ASSERT_NE(watched[0]->thread(), watched[1]->thread());
    ASSERT_NE(watched[0]->thread(), QThread::currentThread());

    // One hidden while it draws, then shown again: the other draws meanwhile, then both.
    windows[1]->hide();
    const int alone = watched[0]->frames();
    EXPECT_TRUE(test::spinUntil([&] { return watched[0]->frames() >= alone + 30; }, 10s));
    windows[1]->show();
    EXPECT_TRUE(bothDraw(30)) << watched[0]->frames() << " and " << watched[1]->frames() << " frames";

    // A grab of a window that then stands still: the other's frames do not wait on it.
    windows[0]->setProperty("spinning", false);
    QTest::qWait(200);
    EXPECT_FALSE(windows[0]->grabWindow().isNull());
    const int others = watched[1]->frames();
    EXPECT_TRUE(test::spinUntil([&] { return watched[1]->frames() >= others + 30; }, 10s))
        << watched[1]->frames() - others << " frames after the grab";

    windows[0]->setProperty("spinning", true);
    EXPECT_TRUE(bothDraw(30)) << watched[0]->frames() << " and " << watched[1]->frames() << " frames";
    for (auto& window : windows) window->hide();
    const std::lock_guard lock(guard);
    EXPECT_EQ(firstOverlap(spans), "") << "in " << spans.size() << " frame ends";
}

// The case above in a run of this program on a private X display, on OpenGL and the threaded loop.
TEST(FrameEndsOfTwoWindows, UnderOpenGlOnTheThreadedLoop) {
    if (qEnvironmentVariableIsSet(underOpenGl)) GTEST_SKIP() << "already the run under OpenGL";
    const test::OpenGlRerun run = test::rerunUnderOpenGl(
        underOpenGl, QStringLiteral("FrameEndsOfTwoWindows.NeverOverlapAndBothKeepDrawing"), QStringLiteral("1280x720x24"),
        {{QStringLiteral("QSG_RENDER_LOOP"), QStringLiteral("threaded")}}, 180000);
    TOVLIN_EXPECT_RERUN_PASSED(run);
}

}  // namespace
}  // namespace tovlin::ui
