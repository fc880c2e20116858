#include "app/app_delegate.h"
#include "app/command_line.h"
#include "app/diagnostic_tools.h"
#include "app/events_tool.h"
#include "app/preview_scene.h"
#include "app/probe_tool.h"
#include "app/serve_mode.h"
#include "app/tool_coach_check.h"
#include "app/tool_build_printout.h"
#include "app/tool_one_trick.h"
#include "app/preview_fixtures.h"
#include "app/tool_player_lookup.h"
#include "app/window_mode.h"
#include "coach/claude_runner.h"
#include "foundation/log.h"
#include "foundation/process.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

namespace tovlin::app {
namespace {

// Runs the mode the command line asked for; its value is the process exit status.
int run(const QStringList& arguments) {
    return std::visit(
        [&](const auto& mode) -> int {
            using M = std::decay_t<decltype(mode)>;
            if constexpr (std::is_same_v<M, TestMode>) {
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
                return runTool([seconds] { return runEvents(seconds); });
            } else if constexpr (std::is_same_v<M, ShellChildMode>) {
                return runShellChild(arguments);
            } else if constexpr (std::is_same_v<M, ServeMode>) {
                return runServe(arguments.mid(1));
            } else if constexpr (std::is_same_v<M, UsageError>) {
                printError(usageText());
                return usageStatus;
            } else {
                static_assert(std::is_same_v<M, PreviewMode> || std::is_same_v<M, WindowedMode>);
                return runWindowed(arguments);
            }
        },
        modeFor(arguments));
}

}  // namespace
}  // namespace tovlin::app

int main(int argc, char** argv) {
    // The windowed modes need a widget application (the window and the menu-bar item); the
    // others stay without a display.
    QStringList early;
    for (int i = 0; i < argc; ++i) early.push_back(QString::fromLocal8Bit(argv[i]));
    std::unique_ptr<QCoreApplication> app;
    if (tovlin::app::windowedArguments(early)) {
        // A refused preview is answered before any display is needed.
        std::optional<QString> usage;
        {
            QCoreApplication probe(argc, argv);
            usage = tovlin::app::preview::check(early, tovlin::app::preview::fixturesFolder());
        }
        if (usage) {
            tovlin::app::printError(*usage);
            return tovlin::app::usageStatus;
        }
        // The ability clips and the recording player play through the FFmpeg media backend
        // unless another one is asked for.
        if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("Tovlin"));
    tovlin::ignoreSigpipe();
    const QStringList arguments = QCoreApplication::arguments();
    tovlin::logging::setFileLogging(
        tovlin::logging::fileLoggingWanted(arguments, tovlin::app::preview::scene(arguments).has_value()));
    const int status = tovlin::app::run(arguments);
    // Whatever the mode, no child process outlives the program.
    tovlin::coach::endAllProcesses();
    return status;
}
