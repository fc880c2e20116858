/*
 * Turns the command line into a mode, creates the application object that mode needs, runs it and
 * ends child processes before returning the status. The mode is first worked out from the raw
 * arguments, because the kind of application object depends on it; a headless run works it out
 * again from Qt's own argument list. A windowed mode goes to the functions in WindowedProgram, or
 * replaces the process when none are given.
 */
#include "app/program_main.h"

#include "app/app_delegate.h"
#include "app/command_line.h"
#include "app/diagnostic_tools.h"
#include "app/events_tool.h"
#include "app/preview_fixtures.h"
#include "app/preview_scene.h"
#include "app/probe_tool.h"
#include "app/program_identity.h"
#include "app/serve_mode.h"
#include "app/tool_build_printout.h"
#include "app/tool_coach_check.h"
#include "app/tool_one_trick.h"
#include "app/tool_player_lookup.h"
#include "foundation/tls_library_exit.h"
#include "coach/claude_runner.h"
#include "foundation/log.h"
#include "foundation/process.h"
#include "recording/media_module.h"

#include <QFile>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <type_traits>
#include <variant>

namespace tovlin::app {
namespace {

// Runs a mode without a window; its value is the process exit status.
int runHeadless(const Mode& chosen, const QStringList& arguments) {
    // Each branch is compiled only for its own mode type. The static_assert in the last one makes
    // a newly added mode a compile error until it gets a branch here.
    return std::visit(
        [&](const auto& mode) -> int {
            using M = std::decay_t<decltype(mode)>;
            if constexpr (std::is_same_v<M, TestMode>) {
                // The lambda captures a copy, so it holds no reference into the variant.
                const auto a = mode.arguments;
                return runTool([a] { return buildPrintout(a, ToolServices::standard(), &printLine); });
            } else if constexpr (std::is_same_v<M, PlayerMode>) {
                const auto a = mode.arguments;
                return runTool([a] { return playerLookup(a, ToolServices::standard(), &printLine); });
            } else if constexpr (std::is_same_v<M, OtpMode>) {
                const auto a = mode.arguments;
                return runTool([a] { return oneTrickBuild(a, ToolServices::standard(), &printLine); });
            } else if constexpr (std::is_same_v<M, CoachCheckMode>) {
                return runTool([] { return coachCheck(CoachCheckSources::standard(), &printLine); });
            } else if constexpr (std::is_same_v<M, ProbeMode>) {
                return runTool([] { return runProbe(); });
            } else if constexpr (std::is_same_v<M, EventsMode>) {
                const auto seconds = mode.seconds;
                return runToolWithStatus([seconds] { return runEvents(seconds); });
            } else if constexpr (std::is_same_v<M, ShellChildMode>) {
                return runShellChild(arguments);
            } else if constexpr (std::is_same_v<M, ServeMode>) {
                // Drops the program name, since runServe expects the list to begin at "--serve".
                return runServe(arguments.mid(1));
            } else if constexpr (std::is_same_v<M, UsageError>) {
                printError(usageText());
                return usageStatus;
            } else {
                // The windowed modes never come here: programMain hands them on.
                static_assert(std::is_same_v<M, PreviewMode> || std::is_same_v<M, WindowedMode>);
                return usageStatus;
            }
        },
        chosen);
}

bool windowedMode(const Mode& mode) {
    return std::holds_alternative<WindowedMode>(mode) || std::holds_alternative<PreviewMode>(mode);
}

// Replaces this process with the window program beside it, with the same arguments; returns
// only when that fails.
int startWindowProgram(char** argv) {
    const QString folder = recording::programFolder();
    const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(windowProgramName));
    // On success execv does not return: the process keeps its id and goes on as the other program,
    // so nothing below runs.
    if (!folder.isEmpty()) ::execv(path.constData(), argv);
    // errno is saved before the message is built, since calls made for that could change it. With
    // no folder execv was not tried, so ENOENT stands in for its error.
    const int error = folder.isEmpty() ? ENOENT : errno;
    printError(QStringLiteral("the window program %1 does not start: %2")
                   .arg(QString::fromLocal8Bit(path), QString::fromLocal8Bit(std::strerror(error))));
    return 69;  // EX_UNAVAILABLE
}

}  // namespace

int programMain(int argc, char** argv, const WindowedProgram* windowed) {
    keepTlsLibraryToExit();
    QStringList early;
    for (int i = 0; i < argc; ++i) early.push_back(QString::fromLocal8Bit(argv[i]));
    const bool windowMode = windowedMode(modeFor(early));
    std::unique_ptr<QCoreApplication> app;
    if (windowMode) {
        // A refused preview is answered before any display is needed.
        std::optional<QString> usage;
        {
            // Qt allows one application object at a time, so this temporary one has to be gone, at
            // the end of the block, before the real one is made.
            QCoreApplication probe(argc, argv);
            usage = preview::check(early, preview::fixturesFolder());
        }
        if (usage) {
            printError(*usage);
            return usageStatus;
        }
        if (!windowed) return startWindowProgram(argv);
        // Qt keeps using argc and argv for as long as the application object lives; as parameters
        // of this function they outlast it.
        app = windowed->makeApplication(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    declareProgram();
    ignoreSigpipe();
    // Taken from Qt because constructing the application may have removed options that Qt handles
    // itself.
    const QStringList arguments = QCoreApplication::arguments();
    logging::setFileLogging(logging::fileLoggingWanted(arguments, preview::scene(arguments).has_value()));
    // A windowed mode without `windowed` has already returned above, so the pointer is not null
    // where it is used here.
    const int status = windowMode ? windowed->run(arguments) : runHeadless(modeFor(arguments), arguments);
    // Whatever the mode, no child process outlives the program.
    coach::endAllProcesses();
    return status;
}

}  // namespace tovlin::app
