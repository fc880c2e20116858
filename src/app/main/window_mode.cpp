#include "app/main/window_mode.h"

#include "app/app_delegate.h"
#include "app/command_line.h"
#include "app/exit_in_loop.h"
#include "app/preview_fixtures.h"
#include "app/preview_model.h"
#include "app/preview_scene.h"
#include "app/preview_staging.h"
#include "app/program_identity.h"
#include "app/serve_mode.h"
#include "app/service_assembly.h"
#include "app/sigterm_watch.h"
#include "app/single_instance_lock.h"
#include "coach/claude_runner.h"
#include "foundation/log.h"
#include "foundation/task.h"
#include "foundation/task_wind_down.h"
#include "model/recordings.h"
#include "model/tovlin_model.h"
#include "ui/autostart.h"
#include "ui/champion_art.h"
#include "ui/death_frames.h"
#include "ui/display_loss.h"
#include "model/desktop_notifier.h"
#include "ui/host_feed.h"
#include "ui/native_pieces.h"
#include "ui/overlay_host.h"
#include "ui/qml_setup.h"
#include "ui/snapshot_host.h"
#include "ui/system_alerts.h"
#include "ui/tray_menu.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace tovlin::app {

namespace {

QCoro::Task<> stageThenStart(model::TovlinModel* model, preview::Scene scene, std::function<void()> started,
                             CancelToken stop) {
    preview::StageWaits waits;
    waits.stop = std::move(stop);
    co_await preview::stage(*model, scene, waits);
    if (waits.stop.isCancelled()) co_return;
    model->start();
    started();
}

// The primary screen's size in pixels; none without a screen.
std::optional<std::pair<int, int>> mainDisplaySize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return std::nullopt;
    const QSize size = screen->geometry().size() * screen->devicePixelRatio();
    if (size.isEmpty()) return std::nullopt;
    return std::pair{size.width(), size.height()};
}

// Brings the main window to the front.
void bringForward(QQuickWindow* window) {
    if (!window) return;
    window->show();
    window->raise();
    window->requestActivate();
}

// Shows `model` in the main window until the program quits; the model is started by `start`, which
// calls its argument once it has.
// Outside a preview the desktop notices are on. The alerts send the notices of the raise
// moments, so the shell's raise notices do not run here. `quit` is the quit path of the menu
// item and of closing the window without one; it ends the event loop when done.
int showModel(model::TovlinModel& model, bool preview, const std::function<void(std::function<void()> started)>& start,
              const std::function<void()>& quit) {
    model.settings().setChangeHub(&model.changeHub());
    if (!preview) model.setShellNotices(true);
    if (const QString notices = findNoticesFile(QCoreApplication::applicationDirPath()); !notices.isEmpty())
        model.setNotices(notices);
    // Declared before the engine, so the engine goes first.
    ui::NativePieces pieces(model, ui::ChampionArt::standard(), std::make_shared<model::FreedesktopNotifier>());
    ui::SnapshotHost host(&model);
    // In a preview too: no review runs there, and the coach panel tells what a review would send.
    model.functions.deathFrames = [](recording::Saved saved) { return ui::deathFrames(std::move(saved)); };
    if (model.functions.screenCapture) model.functions.screenCapture->display = [] { return mainDisplaySize(); };
    if (preview) model.recordings().refreshRecordingAccess();
    // The desktop's double-click interval decides when a second click on a champion locks it in.
    model.functions.doubleClickInterval = [] { return QGuiApplication::styleHints()->mouseDoubleClickInterval() / 1000.0; };
    if (!preview && model.nativeParts()) {
        // Launch at login is an autostart entry of the desktop.
        const ui::Autostart autostart = ui::Autostart::standard();
        model.setLoginState(autostart.state());
        host.setLoginItem([autostart](bool on) {
            const std::optional<QString> failure = autostart.set(on);
            return std::pair{autostart.state(), failure};
        });
    }
    ui::HostFeed feed(model, host);
    ui::LoadedWindow loaded = ui::loadMainWindow(host, pieces);
    if (!loaded.window) {
        printError(QStringLiteral("tovlin: the main window did not load"));
        return 1;
    }
    QQuickWindow* const shown = loaded.window;
    const QPointer<QQuickWindow> window = shown;
    pieces.alerts().setWindowInFront([window] { return window && window->isVisible() && window->isActive(); });
    QObject::connect(&pieces.alerts(), &ui::SystemAlerts::raiseRequested, shown, [window] { bringForward(window); });
    QObject::connect(&pieces.alerts(), &ui::SystemAlerts::openWindowRequested, shown, [window] { bringForward(window); });
    // The clocks stand still while the window is hidden.
    QObject::connect(shown, &QWindow::visibleChanged, &pieces.clock(), &ui::CountdownClock::setShown);

    // With a menu-bar item, closing the window only hides it; without one, closing quits. The
    // quit connections end with this function: the window hides again as it goes, and a quit
    // queued then must not reach a caller that is gone.
    // The item goes up after the window's first frame: asking the bus for a tray host is not part
    // of the start. Until it is up, closing quits.
    QObject quitScope;
    std::unique_ptr<ui::TrayMenu> tray;
    const auto putUpTray = [&tray, &host, &quitScope, shown, window, quit] {
        if (!ui::TrayMenu::available()) return;
        tray = std::make_unique<ui::TrayMenu>(host);
        QObject::connect(tray.get(), &ui::TrayMenu::openWindowRequested, shown, [window] { bringForward(window); });
        QObject::connect(tray.get(), &ui::TrayMenu::quitRequested, &quitScope, quit, Qt::QueuedConnection);
        tray->show();
    };
    QObject::connect(shown, &QQuickWindow::frameSwapped, &quitScope, putUpTray,
                     static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(
        shown, &QWindow::visibleChanged, &quitScope, [quit, &tray](bool visible) { if (!visible && !tray) quit(); },
        Qt::QueuedConnection);
    // The cards over the game: the windowed program only. Their window is made by the engine,
    // so it goes before the engine does.
    auto overlay = std::make_unique<ui::OverlayHost>(
        model, host, *loaded.engine, Clock::system(),
        std::make_unique<ui::X11GameWindow>(ui::X11GameWindow::programConnection()));
    // Shown with the first interface state taken in once the model has started (a preview's
    // scene staged), so that its first frame holds the page; at the latest after a second.
    auto shownOnce = std::make_shared<bool>(false);
    const auto showOnce = [window, shownOnce] {
        if (*shownOnce || !window) return;
        *shownOnce = true;
        window->show();
    };
    QTimer::singleShot(0, &host, [&feed, &pieces, &host, start, showOnce] {
        start([&host, showOnce] {
            QObject::connect(&host, &ui::SnapshotHost::applied, &host, showOnce, Qt::SingleShotConnection);
        });
        feed.start();
        pieces.alerts().start();
        QTimer::singleShot(1000, &host, showOnce);
    });
    ui::endAtOnceWhenTheDisplayGoes();
    int status = 0;
    {
        // A lost X connection ends the process from inside the loop: at once, not by tearing
        // the static objects down under the render thread.
        const ExitInLoopGuard exitInLoop;
        status = QGuiApplication::exec();
    }
    feed.stop();
    coach::terminateAllProcesses();
    overlay.reset();
    tray.reset();
    loaded.engine.reset();
    return status;
}

}  // namespace

int runWindowed(const QStringList& arguments) {
    if (const auto scene = preview::scene(arguments)) {
        preview::PreviewServices run = preview::makeModel(*scene, gamedata::DataDragon::standard(), preview::openedOptions());
        model::TovlinModel& model = *run.services.model;
        model.setNativeParts(false);  // no overlay, recorder, Discord or login item here
        // SIGTERM quits as the window's quit does, with status 0.
        const auto sigterm = watchSigterm(qApp, [] { QCoreApplication::quit(); });
        const preview::Scene shown = *scene;
        const int status = showModel(
            model, true,
            [&model, shown](std::function<void()> started) {
                (void)TaskHandle::start(QStringLiteral("preview-stage"), &model,
                                        [&model, shown, started](TaskContext context) {
                                            return stageThenStart(&model, shown, started, context.token());
                                        });
            },
            [] { QCoreApplication::quit(); });
        // The model's going cancels the staging's waits; they end here, before the process does.
        run.services.model.reset();
        QCoreApplication::sendPostedEvents();
        return status;
    }
    QString unusable;
    switch (holdLockForProcess(lockPath(), std::chrono::milliseconds{0}, &unusable)) {
    case LockHold::held: break;
    case LockHold::elsewhere: printError(QStringLiteral("tovlin: another Tovlin is running")); return lockHeldStatus;
    case LockHold::unusable:
        log(QStringLiteral("not started: lock file unusable: ") + unusable);
        printError(QStringLiteral("tovlin: lock file unusable: ") + unusable);
        return lockUnusableStatus;
    }
    // The same delegate as the shell child's, without the shell: the recorder, the Discord
    // driver and the quit path (the menu item, closing the window without one, SIGTERM).
    AppDelegate::Io io;
    io.serving = false;
    int status = 0;
    {
        AppDelegate delegate(assembleServices(AssemblyMode::shellChild), std::move(io));
        delegate.catchSigterm();
        QObject::connect(&delegate, &AppDelegate::quitDone, qApp, [] { QCoreApplication::exit(0); });
        status = showModel(
            delegate.model(), false,
            [&delegate](const std::function<void()>& started) {
                delegate.launch();
                started();
            },
            [&delegate] { delegate.requestQuit(); });
    }
    letTasksEnd(exitWindDown);
    return status;
}

}  // namespace tovlin::app
