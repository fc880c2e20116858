/*
 * Runs the application with its main window, either on a staged preview scene or on the full
 * services. Both paths end in showModel, which ties the model to the window, runs the event loop
 * and takes things down in a fixed order. They differ in how the model is started: a preview
 * stages its scene first in a task, the other path starts the model directly. Preview arguments
 * are checked before either path begins.
 */
#include "app/window_mode.h"

#include "app/command_line.h"
#include "app/preview_fixtures.h"
#include "app/preview_model.h"
#include "app/preview_scene.h"
#include "app/preview_staging.h"
#include "app/service_assembly.h"
#include "app/single_instance_lock.h"
#include "coach/claude_runner.h"
#include "foundation/log.h"
#include "foundation/task.h"
#include "model/tovlin_model.h"
#include "ui/host_feed.h"
#include "ui/qml_setup.h"
#include "ui/snapshot_host.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <variant>

namespace tovlin::app {

namespace {

QCoro::Task<> stageThenStart(model::TovlinModel* model, preview::Scene scene, CancelToken stop) {
    preview::StageWaits waits;
    waits.stop = std::move(stop);
    co_await preview::stage(*model, scene, waits);
    // A cancelled token means the model is going away, so it is not started after the staging has
    // been cut short.
    if (!waits.stop.isCancelled()) model->start();
}

// Shows `model` in the main window until the window closes; the model is started by `start`.
int showModel(model::TovlinModel& model, const std::function<void()>& start) {
    // The host, the feed and the loaded window are locals in this order, so they are destroyed in
    // reverse and the window's side goes before what it was loaded with.
    model.settings().setChangeHub(&model.changeHub());
    ui::SnapshotHost host(&model);
    ui::HostFeed feed(model, host);
    ui::LoadedWindow loaded = ui::loadMainWindow(host);
    if (!loaded.window) {
        printError(QStringLiteral("tovlin: the main window did not load"));
        return 1;
    }
    QApplication::setQuitOnLastWindowClosed(true);
    loaded.window->show();
    // The zero timer waits for the event loop, so the model starts once exec() is running, and the
    // feed after the model. `feed` can be captured by reference because exec() returns within this
    // function.
    QTimer::singleShot(0, &host, [&feed, start] {
        start();
        feed.start();
    });
    const int status = QApplication::exec();
    // The feed stops first, then the coach's processes are ended, and the engine is destroyed
    // while the host and feed still exist.
    feed.stop();
    coach::terminateAllProcesses();
    loaded.engine.reset();
    return status;
}

}  // namespace

bool windowedArguments(const QStringList& arguments) {
    const Mode mode = modeFor(arguments);
    return std::holds_alternative<WindowedMode>(mode) || std::holds_alternative<PreviewMode>(mode);
}

int runWindowed(const QStringList& arguments) {
    if (const auto usage = preview::check(arguments, preview::fixturesFolder())) {
        printError(*usage);
        return usageStatus;
    }
    if (const auto scene = preview::scene(arguments)) {
        preview::PreviewServices run = preview::makeModel(*scene, gamedata::DataDragon::standard());
        model::TovlinModel& model = *run.services.model;
        model.nativeParts.set(false);  // no overlay, recorder, Discord or login item here
        // Copied so that the lambdas hold the scene by value; the task may still be staging after
        // the start callback has returned.
        const preview::Scene shown = *scene;
        const int status = showModel(model, [&model, shown] {
            (void)TaskHandle::start(QStringLiteral("preview-stage"), &model, [&model, shown](TaskContext context) {
                return stageThenStart(&model, shown, context.token());
            });
        });
        // The model's going cancels the staging's waits; they end here, before the process does.
        run.services.model.reset();
        // The event loop has ended by now, so queued events would not be delivered without this
        // call.
        QCoreApplication::sendPostedEvents();
        return status;
    }
    if (!holdLockForProcess(lockPath(), std::chrono::milliseconds{0})) {
        printError(QStringLiteral("tovlin: another Tovlin is running"));
        return lockHeldStatus;
    }
    Services services = assembleServices(AssemblyMode::shellChild);
    // This has to precede showModel, whose timer starts the model.
    services.model->nativeParts.set(false);  // the overlay, recorder and Discord are not started here
    model::TovlinModel& model = *services.model;
    return showModel(model, [&model] { model.start(); });
}

}  // namespace tovlin::app
