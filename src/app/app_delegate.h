// The delegate of the shell child and of the windowed program: owns the model and the
// long-lived parts around it (the recorder, the Discord driver; serving, also the nap guard,
// the raise notices and the shell loop), starts them, and ends things in order when the
// process is asked to quit (the end of the shell's input, the window's quit, or SIGTERM):
// child processes told to terminate first, then a running recording finished, then the
// presence cleared.
#pragma once

#include "model/desktop_notifier.h"
#include "app/nap_guard.h"
#include "app/raise_notices.h"
#include "app/service_assembly.h"
#include "discord/discord_driver.h"
#include "model/recorder_feed.h"
#include "recording/capture_backend.h"
#include "recording/recorder.h"
#include "recording/screen_capture.h"
#include "shell/protocol/line_queue.h"
#include "shell/protocol/line_writer.h"
#include "shell/protocol/serve_loop.h"

#include <QObject>
#include <QSocketNotifier>

#include <memory>

namespace tovlin::app {

class AppDelegate : public QObject {
    Q_OBJECT
public:
    struct Io {
        // Serving the shell on its input and output; else the windowed program, whose window
        // shows the notices.
        bool serving = true;
        std::shared_ptr<shell::LineQueue> lines;  // the shell's input
        shell::LineWriter* writer = nullptr;      // the shell's output
        shell::ServeLoop::Parts parts;
        std::shared_ptr<model::DesktopNotifier> notifier;  // none: no desktop notices
        // The recorder's capture service; none: the X11 capture of $DISPLAY.
        std::unique_ptr<recording::CaptureBackend> capture;
        // The free bytes of a folder's volume; none: the volume's own figure.
        std::function<std::optional<std::int64_t>(const QString&)> freeSpace;
        // The recording access and the game's display; none: the X server of $DISPLAY.
        std::optional<recording::ScreenCapture> screenCapture;
    };

    // Takes the assembled services; the model shows its notices (to the shell, or in the
    // window).
    AppDelegate(Services services, Io io, QObject* parent = nullptr);
    ~AppDelegate() override;

    // Starts the model, the recorder and the Discord driver; serving, also the nap guard, the
    // raise notices and the shell loop. SIGTERM from now on asks to quit.
    void launch();
    // SIGTERM asks to quit from now on (also before the launch).
    void catchSigterm();
    // The quit path; a second request while quitting is ignored.
    void requestQuit();

    [[nodiscard]] model::TovlinModel& model() { return *m_services.model; }
    [[nodiscard]] NapGuard& napGuard() { return m_napGuard; }
    // Made at launch.
    [[nodiscard]] recording::Recorder* recorder() { return m_recorder.get(); }
    [[nodiscard]] bool quitting() const { return m_quitting; }

Q_SIGNALS:
    // Everything is ended; the process may exit.
    void quitDone();

private:
    void followForNapGuard();
    void startRecorder();
    void startDiscord();
    void installScreenCapture();
    // The in-game overlay starts here once it exists, in both modes.
    void startOverlay() {}
    // Tells the child processes to end; the first step of every quit.
    void endChildProcesses();
    void finishQuit();

    Services m_services;
    Io m_io;
    NapGuard m_napGuard;
    std::unique_ptr<model::RecorderFeed> m_recorderFeed;
    std::unique_ptr<recording::Recorder> m_recorder;
    std::unique_ptr<discord::DiscordDriver> m_discord;
    std::unique_ptr<shell::ServeLoop> m_loop;
    std::unique_ptr<RaiseNotices> m_raiseNotices;
    std::unique_ptr<QSocketNotifier> m_sigterm;
    QMetaObject::Connection m_napConnection;
    bool m_launched = false;
    bool m_quitting = false;
};

// The Discord driver's link: the sockets in $TMPDIR (or the system's temporary folder) and
// the other folders Discord may listen in, 2 s connect time-out.
[[nodiscard]] std::unique_ptr<discord::Link> discordLink();

// "--shell-child": the admission (refused: one line on standard error, status 75), then the
// delegate on standard input and output until it quits (status 0).
[[nodiscard]] int runShellChild(const QStringList& arguments);

}  // namespace tovlin::app
