/*
 * Runs one preview scene as a headless process: the model is built, a task stages the scene inside
 * the event loop, and the serve loop starts once staging is over. When the input ends, the event
 * loop exits and the model is torn down.
 */
#include "app/preview_scenes.h"

#include "app/preview_model.h"
#include "app/preview_staging.h"
#include "app/serve_mode.h"
#include "coach/claude_runner.h"
#include "foundation/task_wind_down.h"
#include "model/tovlin_model.h"
#include "shell/protocol/line_writer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <unistd.h>

namespace tovlin::app::preview {

namespace {

// The serve loop lives on serveModel's stack and may be gone when staging ends, hence the guarded
// pointer; the model is a plain pointer and has to outlive the task.
QCoro::Task<> stageThenStart(QPointer<shell::ServeLoop> loop, model::TovlinModel* model, Scene scene, CancelToken stop) {
    StageWaits waits;
    waits.stop = std::move(stop);
    co_await stage(*model, scene, waits);
    if (loop) loop->start();
}

// Serves `model` until the input ends.
int serveModel(model::TovlinModel& model, Scene scene) {
    model.setNativeParts(false);  // no overlay, recorder, Discord or login item here
    shell::ServeLoop loop(model, shell::startReading(STDIN_FILENO), shell::LineWriter::standard(), serveParts());
    QObject::connect(&loop, &shell::ServeLoop::finished, QCoreApplication::instance(), [] {
        coach::terminateAllProcesses();
        QCoreApplication::exit(0);
    });
    // The zero timer fires only once exec() is running, so staging has an event loop to wait in.
    QTimer::singleShot(0, &loop, [&loop, &model, scene] {
        (void)TaskHandle::start(QStringLiteral("preview-stage"), &model,
                                [loop = QPointer<shell::ServeLoop>(&loop), &model, scene](TaskContext context) {
                                    return stageThenStart(loop, &model, scene, context.token());
                                });
    });
    return QCoreApplication::exec();
}

}  // namespace

int serveScene(Scene scene) {
    PreviewServices run = makeModel(scene, gamedata::DataDragon::standard(), openedOptions());
    const int status = serveModel(*run.services.model, scene);
    // Goes first because it refers to the settings and the OP.GG client that `run` still holds.
    run.services.model.reset();
    letTasksEnd(exitWindDown);
    return status;
}

}  // namespace tovlin::app::preview
