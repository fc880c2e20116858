// The delegate in this process: its recorder follows the model on a scripted capture
// service, the recording access and the display come from the X server, and the quit path
// finishes a running recording first.
#include "app/app_delegate.h"

#include "model/champ_select_seam.h"
#include "model/gameflow_seam.h"
#include "model/recordings.h"
#include "model/tovlin_model.h"
#include "shell/builders/recording_settings.h"
#include "settings/settings_factory.h"
#include "support/coro_test.h"
#include "support/fake_clock.h"
#include "support/free_space.h"
#include "support/log_capture.h"
#include "support/scripted_capture.h"
#include "support/temp_dir.h"
#include "support/virtual_display.h"

#include <QDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace tovlin::app {
namespace {

using namespace std::chrono_literals;

// Builds the delegate from scripted services and an Io, and keeps what the tests steer: the
// capture, the clock and the read end of the pipe. The constructor launches nothing, so a test
// calls launch() first, then gameStarts() and quit() as it needs them. The quitDone handler
// captures `this`, so a rig must stay where it was built.
struct DelegateRig {
    tovlin::test::TempDir dir;
    tovlin::test::FakeClock clock;
    tovlin::test::ScriptedCapture* capture = nullptr;  // owned by the delegate
    int pipeFds[2] = {-1, -1};
    // The delegate gets this as a raw pointer through Io, so the writer has to outlive it.
    std::unique_ptr<shell::LineWriter> writer;
    std::shared_ptr<shell::LineQueue> lines = std::make_shared<shell::LineQueue>();
    std::unique_ptr<AppDelegate> delegate;
    bool quitDone = false;

    // Serving, with a display that always answers unless `live` asks for the X server's.
    explicit DelegateRig(bool live = false, bool serving = true) {
        // With O_NONBLOCK a test can read the pipe when nothing was written: read() returns -1 at
        // once instead of waiting for bytes.
        EXPECT_EQ(::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK), 0);
        writer = std::make_unique<shell::LineWriter>(pipeFds[1]);
        Services services;
        services.settings = settings::makeSettings(settings::SettingsMode::memoryOnly);
        services.opgg = std::make_unique<opgg::OPGGClient>(QUrl(QStringLiteral("http://127.0.0.1:1/mcp")));
        services.model = std::make_unique<model::TovlinModel>(
            *services.settings, *services.opgg, gamedata::DataDragon(DiskCache(dir.file(QStringLiteral("ddragon")))),
            [] { return std::optional<client::LCUClient>(); }, records::LiveClient::atPort(1), std::nullopt);
        // The model keeps a pointer to the rig's own clock, which is how quit() can move the
        // program's time.
        services.model->clock = &clock;
        services.model->functions.now = [] { return Date{1000}; };
        AppDelegate::Io io;
        io.serving = serving;
        io.lines = lines;
        io.writer = writer.get();
        auto scripted = std::make_unique<tovlin::test::ScriptedCapture>();
        // The pointer is taken before the move below hands ownership to the delegate; it is valid
        // until the delegate is reset.
        capture = scripted.get();
        io.capture = std::move(scripted);
        io.freeSpace = tovlin::test::ampleFreeSpace;
        // A live rig leaves screenCapture unset, so the delegate uses its own access to the
        // display. Otherwise permission is granted at once and the screen is 1920 by 1080.
        if (!live)
            io.screenCapture = recording::ScreenCapture{[] { return true; }, [] {},
                                                        [] { return std::optional(recording::PixelSize{1920, 1080}); }};
        delegate = std::make_unique<AppDelegate>(std::move(services), std::move(io));
        QObject::connect(delegate.get(), &AppDelegate::quitDone, [this] { quitDone = true; });
    }
    ~DelegateRig() {
        // The order matters: the delegate goes first because it was given the writer's address,
        // then the writer, and only then the descriptors it writes to. Events still queued are
        // drained last.
        delegate.reset();
        writer.reset();
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        tovlin::test::drainEvents();
    }
    model::TovlinModel& model() { return delegate->model(); }
    // The phase is set last, so the folder, the recording switch and the game id are already in
    // place when the model enters the game. The ASSERT here leaves only this helper; the calling
    // test goes on.
    void gameStarts() {
        const QString folder = dir.path() + QStringLiteral("/recordings");
        ASSERT_TRUE(QDir().mkpath(folder));
        model().settings().setRecordFolder(folder);
        model().settings().setRecordGames(true);
        model::test::editMatch(model()).gameId.set(7);
        model::test::editMatch(model()).unsupported.set(false);
        model::test::phaseOf(model()).set(QStringLiteral("InProgress"));
    }
    // Quits, moving the clock along the quit path's waits.
    bool quit() {
        delegate->requestQuit();
        // At most 150 steps of 100 ms, so 15 s on the fake clock, while each step spins for only
        // up to 10 ms of real time. The clock stands still once quitDone is set.
        for (int step = 0; step < 150 && !quitDone; ++step) {
            tovlin::test::spinUntil([&] { return quitDone; }, 10ms);
            if (!quitDone) clock.advance(100ms);
        }
        // False means the steps ran out before the delegate reported the end, so callers assert on
        // it.
        return quitDone;
    }
};

TEST(AppDelegateRecorder, TheRecorderFollowsTheModelAndQuitFinishesTheRecordingFirst) {
    DelegateRig r;
    tovlin::test::LogCapture logs;
    r.delegate->launch();
    ASSERT_TRUE(r.delegate->recorder());
    EXPECT_TRUE(r.model().functions.clipExport) << "clips are cut in this mode";
    r.gameStarts();
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return r.delegate->recorder()->isRecording(); }));
    EXPECT_TRUE(r.model().recordings().recordingFile());
    // The scripted length comes back in the stop line of the log: 12 here gives "recording stopped
    // (quit): 12 s" below.
    r.capture->last().duration = 12;

    ASSERT_TRUE(r.quit());
    EXPECT_TRUE(r.capture->last().stopped);
    EXPECT_FALSE(r.model().recordings().recordingFile());
    // Other log lines are filtered out, so this checks the order of these four and that each
    // appears exactly once; a repeated line would make `seen` longer than `expected`.
    const std::vector<std::string> expected{"quit: finishing the recording first", "recording stopped (quit): 12 s",
                                            "recording file finished", "quit: recording finished, quitting"};
    std::vector<std::string> seen;
    for (const std::string& line : logs.messages())
        if (std::find(expected.begin(), expected.end(), line) != expected.end()) seen.push_back(line);
    EXPECT_EQ(seen, expected);
}

TEST(AppDelegateRecorder, TheWindowedDelegateRecordsAndQuitsTheSameWayWithoutTheShell) {
    // The first argument keeps the fixed display, the second turns serving off.
    DelegateRig r(false, false);
    tovlin::test::LogCapture logs;
    r.delegate->launch();
    ASSERT_TRUE(r.delegate->recorder()) << "the windowed program records too";
    r.gameStarts();
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return r.delegate->recorder()->isRecording(); }));
    r.capture->last().duration = 5;
    ASSERT_TRUE(r.quit());
    EXPECT_TRUE(r.capture->last().stopped);
    EXPECT_TRUE(logs.contains("quit: finishing the recording first"));
    EXPECT_TRUE(logs.contains("recording stopped (quit): 5 s"));
    EXPECT_TRUE(logs.contains("quit: recording finished, quitting"));
    // The write end is still open here, so an empty pipe gives -1 and not 0 for end of file; a
    // single written byte would give 1.
    char byte = 0;
    EXPECT_EQ(::read(r.pipeFds[0], &byte, 1), -1) << "no shell loop writes snapshots here";
}

TEST(AppDelegateRecorder, QuitWithNothingRecordedEndsAtOnce) {
    DelegateRig r;
    tovlin::test::LogCapture logs;
    r.delegate->launch();
    r.delegate->requestQuit();
    // Checked without spinning or moving the clock: with no recording running, quitDone has to be
    // emitted within requestQuit() itself.
    EXPECT_TRUE(r.quitDone);
    EXPECT_FALSE(logs.contains("quit: finishing the recording first"));
}

// Sets DISPLAY (or removes it, and WAYLAND_DISPLAY with it) while it lives.
class DisplayVariable {
public:
    // The old values are read in the initialisers, before the body changes them. Build this before
    // the DelegateRig, so that the rig launches under the new values and is destroyed before the
    // old ones return.
    explicit DisplayVariable(const QString& display, bool wayland = false)
        : m_display(qgetenv("DISPLAY")), m_wayland(qgetenv("WAYLAND_DISPLAY")) {
        // An empty name removes the variable instead of setting it to an empty string.
        if (display.isEmpty())
            qunsetenv("DISPLAY");
        else
            qputenv("DISPLAY", display.toLocal8Bit());
        if (wayland)
            qputenv("WAYLAND_DISPLAY", "wayland-0");
        else
            qunsetenv("WAYLAND_DISPLAY");
    }
    ~DisplayVariable() {
        restore("DISPLAY", m_display);
        restore("WAYLAND_DISPLAY", m_wayland);
    }

private:
    // qgetenv gives an empty array for an unset variable and for an empty one, so a variable that
    // was set but empty comes back as unset.
    static void restore(const char* name, const QByteArray& value) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QByteArray m_display, m_wayland;
};

// The result points into `rows` and is valid only while that vector lives unchanged; null means
// that no row has the key. The first match wins.
const view::SettingsPage::Row* rowOf(const std::vector<view::SettingsPage::Row>& rows, const std::string& key) {
    for (const auto& row : rows)
        if (row.key == key) return &row;
    return nullptr;
}

TEST(AppDelegateRecorder, TheResolutionsAreThoseOfTheXServersScreen) {
    tovlin::test::VirtualDisplay display(QStringLiteral("1600x900x24"));
    TOVLIN_NEED_VIRTUAL_DISPLAY(display);
    const DisplayVariable variable(display.name());
    DelegateRig r(true);
    r.delegate->launch();
    EXPECT_EQ(r.model().recordings().recordPermitted(), std::optional<bool>(true));
    ASSERT_TRUE(r.model().recordings().recordDisplay());
    EXPECT_EQ(r.model().recordings().recordDisplay()->width, 1600);
    EXPECT_EQ(r.model().recordings().recordDisplay()->height, 900);

    const auto rows = shell::recordingSettingsRows(r.model());
    const auto* scale = rowOf(rows, "recordScale");
    ASSERT_TRUE(scale && scale->options);
    ASSERT_FALSE(scale->options->empty());
    // The first option carries the full screen size in its title, so the 1600x900 of the virtual
    // screen has to reach the settings row.
    EXPECT_NE(scale->options->front().title.find("1600 × 900"), std::string::npos) << scale->options->front().title;
    // The permission row is there only to explain a refusal, so it must be absent once recording
    // is permitted.
    EXPECT_FALSE(rowOf(rows, "recordPermission"));
}

TEST(AppDelegateRecorder, WithoutAnXServerRecordingSaysWhatItNeeds) {
    const DisplayVariable variable({}, true);  // a Wayland session without XWayland
    tovlin::test::LogCapture logs;
    DelegateRig r(true);
    r.delegate->launch();
    r.gameStarts();
    // Lets the recorder react to the started game before the checks below; without it, "not
    // recording" could just mean "not yet".
    tovlin::test::drainEvents();
    EXPECT_EQ(r.model().recordings().recordPermitted(), std::optional<bool>(false));
    EXPECT_FALSE(r.delegate->recorder()->isRecording());
    EXPECT_TRUE(r.capture->starts.empty()) << "nothing is tried that must fail";
    // Launching and then starting a game must together leave one such line, not one for each.
    EXPECT_EQ(logs.count("recording: needs an X11 or XWayland display, none answers"), 1);

    const auto rows = shell::recordingSettingsRows(r.model());
    const auto* permission = rowOf(rows, "recordPermission");
    ASSERT_TRUE(permission && permission->hint);
    EXPECT_NE(permission->hint->find("X11 or XWayland display"), std::string::npos) << *permission->hint;
}

}  // namespace
}  // namespace tovlin::app
