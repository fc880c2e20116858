/*
 * Runs the model without a window, with a ServeLoop between standard input and the line writer.
 * Arguments are checked first, then the services are assembled and the event loop runs until the
 * serve loop reports that it has finished. Teardown has a fixed order: the loop, the model, the
 * coach processes, then the tasks still running.
 */
#include "app/serve_mode.h"

#include "app/command_line.h"
#include "app/preview_fixtures.h"
#include "app/preview_scene.h"
#include "app/preview_scenes.h"
#include "app/service_assembly.h"
#include "coach/claude_runner.h"
#include "foundation/task_wind_down.h"
#include "model/tovlin_model.h"
#include "shell/commands/command_dispatch.h"
#include "shell/protocol/line_writer.h"
#include "shell/builders/snapshot_assembly.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace tovlin::app {

shell::ServeLoop::Parts serveParts() {
    shell::ServeLoop::Parts parts;
    parts.build = [](model::TovlinModel& model) { return shell::viewState(model); };
    parts.dispatch = [](const shell::Command& command, model::TovlinModel& model) {
        return shell::Dispatch::execute(command, model);
    };
    parts.roundDuties.page = true;
    parts.roundDuties.media = true;
    return parts;
}

int runServe(const QStringList& arguments) {
    if (const auto usage = preview::check(arguments, preview::fixturesFolder())) {
        printError(*usage);
        return usageStatus;
    }
    // Decided before any service is assembled, so a preview scene or a refusal leaves nothing to
    // tear down.
    if (const auto scene = preview::scene(arguments)) return preview::serveScene(*scene);
    Services services = assembleServices(AssemblyMode::serve);
    services.model->setNativeParts(false);  // no overlay, recorder, Discord or login item here
    int status = 0;
    {
        // The loop is given a reference to the model, so this block ends its life before the model
        // is reset.
        shell::ServeLoop loop(*services.model, shell::startReading(STDIN_FILENO), shell::LineWriter::standard(),
                              serveParts());
        QObject::connect(&loop, &shell::ServeLoop::finished, QCoreApplication::instance(), [] {
            coach::terminateAllProcesses();
            QCoreApplication::exit(0);
        });
        // The zero timer delays start() until exec() is running; an exit() called before that
        // would have no effect, and the program would not end.
        QTimer::singleShot(0, &loop, [&loop] { loop.start(); });
        status = QCoreApplication::exec();
    }
    services.model.reset();
    // A coach tool that ignores the terminate request must not outlive the program, nor leave
    // its run suspended.
    coach::endAllProcesses();
    letTasksEnd(exitWindDown);
    return status;
}

}  // namespace tovlin::app
