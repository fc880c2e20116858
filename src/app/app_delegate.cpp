/*
 * Builds the long-lived parts around one model, starts them in launch() and winds them down
 * through requestQuit(). launch() fills the model's function hooks before it starts the model,
 * then adds the recorder, the Discord driver and, when serving, the nap guard, the notices and the
 * shell loop. The end of the loop and SIGTERM both lead to requestQuit(), which ends child
 * processes, waits for a busy recorder and emits quitDone(). runShellChild() ties that signal to
 * the exit of the event loop, so a QCoreApplication has to exist before it is called.
 */
#include "app/app_delegate.h"

#include "app/serve_mode.h"
#include "app/shell_child_admission.h"
#include "app/sigterm_watch.h"
#include "app/single_instance_lock.h"
#include "coach/claude_runner.h"
#include "foundation/log.h"
#include "foundation/task_wind_down.h"
#include "model/client_connection.h"
#include "model/discord_feed.h"
#include "model/gameflow.h"
#include "model/recordings.h"
#include "recording/clips.h"
#include "recording/media_module.h"
#include "recording/x11_capture.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace tovlin::app {

std::unique_ptr<discord::Link> discordLink() {
    // The link gets the opener, not an opened socket, so the link decides when to connect and can
    // call it again.
    return std::make_unique<discord::Link>([] { return discord::openAnySocket(); }, std::chrono::seconds(2));
}

AppDelegate::AppDelegate(Services services, Io io, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_io(std::move(io)) {
    model().setShellNotices(true);
}

AppDelegate::~AppDelegate() {
    // Qt itself would drop this connection only in ~QObject, after the members are gone. Dropping
    // it first keeps the nap guard from being evaluated during the teardown.
    QObject::disconnect(m_napConnection);
    m_raiseNotices.reset();
    m_loop.reset();
    m_discord.reset();
    // The recorder uses the host of m_recorderFeed and a raw pointer to m_io.capture, so it has to
    // go before both.
    m_recorder.reset();
    m_recorderFeed.reset();
}

void AppDelegate::launch() {
    if (m_launched) return;
    m_launched = true;
    // Comes first, so that a SIGTERM during the rest of the start is already routed to
    // requestQuit().
    catchSigterm();
    // This hook and the screen capture are set before model().start(), so the model does not start
    // with them empty.
    model().functions.clipExport = [](QString video, double start, double end, double labelTime) {
        return recording::saveClip(std::move(video), start, end, labelTime);
    };
    installScreenCapture();
    model().start();
    startOverlay();
    startRecorder();
    startDiscord();
    model().recordings().refreshRecordingAccess();
    // The windowed program stops here: m_loop and m_raiseNotices stay null. Past this point
    // m_io.writer is dereferenced, so serving needs it set.
    if (!m_io.serving) return;
    followForNapGuard();
    m_raiseNotices = std::make_unique<RaiseNotices>(model(), m_io.notifier);
    m_raiseNotices->start();
    m_loop = std::make_unique<shell::ServeLoop>(model(), m_io.lines, *m_io.writer, m_io.parts);
    QObject::connect(m_loop.get(), &shell::ServeLoop::finished, this, [this] {
        // Ask in the next turn, after the loop has returned.
        QTimer::singleShot(0, this, [this] { requestQuit(); });
    });
    // Started only once finished is connected, so even a loop that ends at once leads to the quit.
    m_loop->start();
}

void AppDelegate::installScreenCapture() {
    const recording::ScreenCapture capture = m_io.screenCapture ? *m_io.screenCapture : recording::ScreenCapture::live();
    model::ScreenCapture forModel;
    // Without an X server (a Wayland-only session) or the media module nothing can be
    // recorded; said once.
    const bool live = !m_io.screenCapture;
    // An empty permitted function counts as a refusal. The flag told lives in the closure, hence
    // mutable, and is set only when the line is logged: with game recording switched off a refusal
    // stays silent, and the first refusal after it is switched on is logged.
    forModel.permitted = [this, permitted = capture.permitted, live, told = false]() mutable {
        const bool ok = permitted && permitted();
        if (!ok && !told && model().settings().recordGames()) {
            const std::optional<QString> unavailable = live ? recording::mediaUnavailable() : std::nullopt;
            log(unavailable ? *unavailable : QStringLiteral("recording: needs an X11 or XWayland display, none answers"));
            told = true;
        }
        return ok;
    };
    forModel.request = capture.request;
    forModel.mediaMissing = [live] { return live && recording::mediaUnavailable().has_value(); };
    // Captures its own copy of the display function, since capture ends with this method. A size
    // of 1920 by 1080 becomes the pair {1920, 1080}; no function or no size gives nothing.
    forModel.display = [display = capture.display]() -> std::optional<std::pair<int, int>> {
        if (!display) return std::nullopt;
        const std::optional<recording::PixelSize> size = display();
        if (!size) return std::nullopt;
        return std::pair{size->width, size->height};
    };
    model().functions.screenCapture = std::move(forModel);
}

void AppDelegate::startDiscord() {
    discord::DiscordDriver::Config config;
    config.clientId = discord::DiscordDriver::defaultClientId();
    // The hooks and the clock come from the model, which outlives the driver because m_services is
    // destroyed after m_discord.
    m_discord = std::make_unique<discord::DiscordDriver>(discordLink(), model::discordHooks(model()), config,
                                                         *model().clock);
    m_discord->start();
}

void AppDelegate::startRecorder() {
    // A capture handed in through Io is kept. One made here is stored in the same place, so m_io
    // owns it either way and the recorder only borrows it.
    if (!m_io.capture) {
        recording::X11Capture::Options options;
        options.clock = model().clock;
        m_io.capture = std::make_unique<recording::X11Capture>(std::move(options));
    }
    // The feed and the recorder need each other: the feed comes first because its host goes into
    // the recorder's parts, and it follows the recorder once that exists, before the recorder
    // starts.
    m_recorderFeed = std::make_unique<model::RecorderFeed>(model());
    recording::Recorder::Parts parts;
    parts.backend = m_io.capture.get();
    parts.clock = model().clock;
    parts.freeSpace = m_io.freeSpace;
    parts.host = m_recorderFeed->host();
    m_recorder = std::make_unique<recording::Recorder>(std::move(parts));
    m_recorderFeed->follow(*m_recorder);
    m_recorder->start();
}

void AppDelegate::followForNapGuard() {
    auto evaluate = [this] { m_napGuard.evaluate(model().connection().running(), model().gameflow().phase()); };
    // The signal tells only of later changes, so the present state is evaluated once by hand.
    evaluate();
    m_napConnection = QObject::connect(&model().changeHub(), &ChangeHub::changed, this, evaluate);
}

void AppDelegate::catchSigterm() {
    // launch() calls this again after an earlier direct call; the watch already in place is kept.
    if (m_sigterm) return;
    m_sigterm = watchSigterm(this, [this] { requestQuit(); });
}

void AppDelegate::endChildProcesses() {
    // Every child process group ends (terminate, a short wait, kill) before the quit goes on.
    coach::endAllProcesses();
}

void AppDelegate::requestQuit() {
    if (m_quitting) return;
    // Never cleared again, so finishQuit() runs at most once, however many of the loop's end,
    // SIGTERM and the window ask.
    m_quitting = true;
    endChildProcesses();
    // There is no recorder when the quit comes before the launch. In this branch quitDone() is
    // emitted before requestQuit() returns, so a caller must be ready for its receivers to run at
    // once.
    if (!m_recorder || !m_recorder->isBusy()) {
        finishQuit();
        return;
    }
    log("quit: finishing the recording first");
    TaskHandle::start(QStringLiteral("quit-recording"), this, [this](TaskContext context) -> QCoro::Task<> {
        auto finishing = m_recorder->finishBeforeQuit();
        co_await std::move(finishing);
        // The wait may outlast the task's owner; a task no longer alive returns without touching
        // the delegate, and no quitDone() follows.
        if (!context.alive()) co_return;
        log("quit: recording finished, quitting");
        finishQuit();
    });
}

void AppDelegate::finishQuit() {
    // Null when the quit comes before the launch. The driver is stopped ahead of the signal
    // because a receiver may end the event loop.
    if (m_discord) m_discord->stop();
    Q_EMIT quitDone();
}

int runShellChild(const QStringList& arguments) {
    // Decided before standard input is read or a service is assembled, so a refused process leaves
    // nothing to undo.
    if (const auto refusal = shellChildAdmission(processFacts(arguments))) {
        const QByteArray line = refusalLine(refusal->reason);
        (void)std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
        std::fflush(stderr);
        return refusal->status;
    }
    AppDelegate::Io io;
    io.lines = shell::startReading(STDIN_FILENO);
    io.writer = &shell::LineWriter::standard();
    io.parts = serveParts();
    io.notifier = std::make_shared<model::FreedesktopNotifier>();
    int status = 0;
    {
        // The inner block destroys the delegate and its parts before letTasksEnd() runs, so the
        // wind-down comes after the owners are gone.
        AppDelegate delegate(assembleServices(AssemblyMode::shellChild), std::move(io));
        QObject::connect(&delegate, &AppDelegate::quitDone, QCoreApplication::instance(),
                         [] { QCoreApplication::exit(0); });
        // Launching waits for the first turn of exec(), because QCoreApplication::exit() has no
        // effect before the loop runs and a quit during the launch would be lost.
        QTimer::singleShot(0, &delegate, [&delegate] { delegate.launch(); });
        status = QCoreApplication::exec();
    }
    letTasksEnd(exitWindDown);
    return status;
}

}  // namespace tovlin::app
