// The overlay's cost while a game runs, for scripts/measure_overlay.sh.
//
//   tovlin_overlay_harness TOVLIN [SECONDS [SETTLE_SECONDS]]
//
// On a private Xvfb display with a stand-in game window ("League Of Legends", active), the
// League client stand-in in the phase InProgress, OP.GG's stand-in with the captured analysis
// and the Live Client stand-in answering the captured game with its clock ticking once a second, runs the windowed TOVLIN twice: with the
// in-game mode "off" (no overlay) and "always" (the overlay over the game window). After
// SETTLE_SECONDS (default 15) it takes the CPU time the program uses over SECONDS (default 60)
// from /proc, then VmRSS and VmHWM. One tab-separated table goes to standard output, with the
// overlay's share of a core and its memory above the run without it; progress to standard
// error; with TOVLIN_HARNESS_LOG set, each run's log too. Everything runs in temporary folders
// and on loopback.
#include "../proc_figures.h"

#include "foundation/app_identifier.h"
#include "foundation/json_node.h"
#include "settings/app_settings.h"
#include "settings/defaults_store.h"
#include "support/fake_league_client.h"
#include "support/fake_live_client.h"
#include "support/fake_mcp_server.h"
#include "support/fake_static_data.h"
#include "support/fixtures.h"
#include "support/virtual_display.h"
#include "recording/test_window.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace tovlin::bench {
namespace {

void note(const QString& text) { std::fprintf(stderr, "harness: %s\n", qPrintable(text)); }

// Waits by running the event loop, not by sleeping: the game clock's timer fires in this thread
// and would stand still otherwise.
void turn(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Mapped top-level windows of the process `pid` (by _NET_WM_PID).
int mappedWindows(const QString& display, qint64 pid) {
    // Uses a connection of its own for each count and gives -1 when the display cannot be reached,
    // which keeps that case apart from a program without windows.
    xcb_connection_t* c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (!c || xcb_connection_has_error(c)) return -1;
    static const char name[] = "_NET_WM_PID";
    // The length leaves out the terminating null, as X11 atom names are counted, not terminated.
    // The 0 lets the server create the atom if no program has used it yet.
    auto* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof(name) - 1, name), nullptr);
    int count = 0;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // Only direct children of the root are looked at, so a window nested inside another is not
    // counted.
    if (auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr); tree && atom) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            auto* attributes = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr);
            const bool mapped = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(attributes);
            if (!mapped) continue;
            // Asks for one 32-bit unit at most. A window without the property, or with one of
            // another type, gives an empty value, which the length test of 4 bytes below turns
            // away before the value is read.
            auto* property = xcb_get_property_reply(
                c, xcb_get_property(c, 0, children[i], atom->atom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
            if (property && xcb_get_property_value_length(property) == 4 &&
                *static_cast<const std::uint32_t*>(xcb_get_property_value(property)) == std::uint32_t(pid))
                ++count;
            std::free(property);
        }
        // `children` points into this reply, so it can be freed only after the loop.
        std::free(tree);
    }
    std::free(atom);
    xcb_disconnect(c);
    return count;
}

// What one run measured. The share is a fraction, turned into a percentage only when printed;
// `windows` is -1 when the display could not be asked.
struct Figures {
    double coreShare = 0;  // of one core
    long long rssKb = 0;
    long long hwmKb = 0;
    int windows = 0;  // mapped top-level windows of the program
};

QString label(settings::InGameMode mode) {
    return mode == settings::InGameMode::off ? QStringLiteral("off") : QStringLiteral("always");
}

class Harness {
public:
    bool start() {
        if (!display_.running()) {
            note(QStringLiteral("Xvfb does not run"));
            return false;
        }
        // The real Data Dragon files, which know the captured game's champion.
        staticData_.serveFixtures();
        // Lists first the version whose four files the loop below puts in place.
        staticData_.setFile(QStringLiteral("api/versions.json"), R"(["16.16.1", "16.15.1"])");
        for (const char* name : {"champion", "item", "runesReforged", "summoner"})
            staticData_.setFile(QStringLiteral("cdn/16.16.1/data/en_US/%1.json").arg(QLatin1String(name)),
                                test::sharedData(QStringLiteral("captures/ddragon/ddragon_16.16.1_en_US_%1.json").arg(QLatin1String(name))));
        if (!client_.start() || !live_.start()) return false;
        client_.route("GET", "/lol-gameflow/v1/gameflow-phase", test::HttpAnswer::json("\"InProgress\""));
        client_.route("GET", "/lol-gameflow/v1/session",
                      test::HttpAnswer::json(test::sharedData(
                          QStringLiteral("captures/lcu-other/lcu_gameflow_session_aram450_inprogress_cn_2024-01.json"))));
        // OP.GG answers every champion with the captured analysis, so the game has a build.
        const QByteArray meta = test::sharedData(QStringLiteral("captures/opgg/opgg_mcp_lol_list_lane_meta_champions_all_roles_2026-11.txt"));
        const QByteArray analysis = test::sharedData(QStringLiteral("captures/opgg/opgg_mcp_lol_get_champion_analysis_ahri_mid_full_2026-07.txt"));
        // The captures are taken by value because the handler is still called long after `start()`
        // has returned and its locals are gone. Each answer carries the id of the request it
        // belongs to.
        mcp_.onTool([meta, analysis](const json::Json& message) {
            const std::int64_t id = message["id"].get<std::int64_t>();
            const std::string tool = message["params"]["name"].get<std::string>();
            if (tool == "lol_list_lane_meta_champions") return test::FakeMcpServer::toolText(id, meta.toStdString());
            if (tool == "lol_get_champion_analysis") return test::FakeMcpServer::toolText(id, analysis.toStdString());
            return test::FakeMcpServer::toolText(id, "unknown tool", true);
        });
        const json::Json game = json::Json::parse(
            test::sharedData(QStringLiteral("captures/liveclient/liveclient_allgamedata_practicetool_riotid_era.json"))
                .toStdString());
        live_.setActive(QByteArray::fromStdString(game["activePlayer"].dump()));
        live_.setPlayers(QByteArray::fromStdString(game["allPlayers"].dump()));
        // The event times lie before the game time of 600 s set below, so all three events are
        // already past at the program's first read.
        live_.addEvent(R"({"EventName":"GameStart","EventTime":0.0})");
        live_.addEvent(R"({"EventName":"DragonKill","EventTime":400.0,"KillerName":"x","DragonType":"Fire"})");
        live_.addEvent(R"({"EventName":"HeraldKill","EventTime":500.0,"KillerName":"x"})");
        live_.setGameTime(time_);
        // The clock is not reset between runs. With the default 15 s and 60 s the second run
        // begins at a game time of about 675 s, not at 600 s.
        QObject::connect(&clock_, &QTimer::timeout, [this] { live_.setGameTime(++time_); });
        clock_.start(1000);
        if (!window_.activate()) {
            note(QStringLiteral("the stand-in game window is not shown"));
            return false;
        }
        return true;
    }

    // Runs the program once with `mode` stored in a fresh home folder and measures it from outside
    // by its process id. Gives nothing when the settings cannot be opened, the program does not
    // start or its CPU time cannot be read.
    std::optional<Figures> run(const QString& program, settings::InGameMode mode, int seconds, int settle) {
        QTemporaryDir home;
        {
            // The folder must match the XDG_CONFIG_HOME set below, or the program would start
            // without the stored mode. The block ends the settings objects before the program
            // opens the same store.
            auto store = settings::DefaultsStore::open(applicationIdentifier(), home.path() + QStringLiteral("/xdg_config_home/Tovlin"));
            if (!store) return std::nullopt;
            settings::AppSettings stored(store, applicationIdentifier(), std::nullopt);
            stored.setInGameMode(mode);
        }
        // Starts empty, so the program sees only the variables inserted here and nothing else of
        // the caller's session, such as its display or its own settings folders.
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        env.insert(QStringLiteral("HOME"), home.path());
        // The folder is the variable's name in lower case: XDG_STATE_HOME becomes `xdg_state_home`
        // under the home folder, where the log is looked for after the measurement.
        for (const char* xdg : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME"})
            env.insert(QString::fromLatin1(xdg), home.path() + QLatin1Char('/') + QString::fromLatin1(xdg).toLower());
        env.insert(QStringLiteral("DISPLAY"), display_.name());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // Qt Quick then draws on the CPU, so the cost of painting the overlay is part of the
        // process time that is measured.
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        env.insert(QStringLiteral("TOVLIN_LOCKFILE"), client_.lockfilePath());
        env.insert(QStringLiteral("TOVLIN_CLIENT_CA"), test::FakeLeagueClient::testRootPath());
        env.insert(QStringLiteral("TOVLIN_DDRAGON_ROOT"), staticData_.root().toString());
        env.insert(QStringLiteral("TOVLIN_CDRAGON_ROOT"), staticData_.root().toString() + QStringLiteral("cdragon/"));
        env.insert(QStringLiteral("TOVLIN_OPGG_URL"), mcp_.url().toString());
        env.insert(QStringLiteral("TOVLIN_LIVE_PORT"), QString::number(live_.port()));
        QProcess process;
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Standard output carries the result table, so the program's own output is dropped there
        // and only its errors are passed on.
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(program, {});
        if (!process.waitForStarted(10000)) return std::nullopt;
        const qint64 pid = process.processId();
        note(QStringLiteral("%1: settling for %2 s").arg(label(mode)).arg(settle));
        // Start-up, loading and the first requests are meant to fall in this wait, before the
        // first CPU reading, so that the difference shows the steady cost.
        turn(settle * 1000);
        const std::optional<double> before = processCpuSeconds(pid);
        note(QStringLiteral("%1: measuring for %2 s").arg(label(mode)).arg(seconds));
        turn(seconds * 1000);
        const std::optional<double> after = processCpuSeconds(pid);
        Figures f;
        // Memory and windows are read while the program still runs, since its /proc entry and its
        // windows go away with it.
        f.rssKb = procStatus(pid, "VmRSS");
        f.hwmKb = procStatus(pid, "VmHWM");
        f.windows = mappedWindows(display_.name(), pid);
        note(QStringLiteral("%1: %2 Live Client reads, %3 OP.GG calls")
                 .arg(label(mode)).arg(live_.requests().size()).arg(mcp_.toolCalls().size()));
        // Has to happen before the return, which removes the temporary home and the log in it. The
        // program has not been told to stop yet, so lines it writes while closing are not shown.
        if (qEnvironmentVariableIsSet("TOVLIN_HARNESS_LOG")) {
            QFile log(home.path() + QStringLiteral("/xdg_state_home/Tovlin/tovlin.log"));
            if (log.open(QIODevice::ReadOnly)) std::fprintf(stderr, "%s\n", log.readAll().constData());
        }
        ::kill(static_cast<pid_t>(pid), SIGTERM);
        // Gives the program 30 s to close by itself before it is killed.
        if (!process.waitForFinished(30000)) process.kill();
        // Checked only now, so that a failed reading still lets the program be stopped first.
        if (!before || !after) return std::nullopt;
        // CPU seconds per second of measuring: 3 s used over 60 s give 0.05, or 5 % of a core. It
        // can pass 1 when several threads are busy. `seconds` is at least 1, as the caller clamps
        // it.
        f.coreShare = (*after - *before) / seconds;
        return f;
    }

private:
    // Must stay declared before `window_`, whose initializer asks it for the display's name.
    // Members are destroyed in reverse, so the window also goes before its display.
    test::VirtualDisplay display_{QStringLiteral("1920x1080x24")};
    test::TestWindow window_{display_.name(), QStringLiteral("League Of Legends"), QStringLiteral("game"), 0, 0, 1600, 900};
    test::FakeStaticData staticData_;
    test::FakeLeagueClient client_;
    test::FakeLiveClient live_;
    test::FakeMcpServer mcp_;
    QTimer clock_;
    // Game time in seconds, raised by one on each tick of `clock_`.
    double time_ = 600;
};

// Ends with 64 on missing arguments, 69 when the surroundings do not start, 70 when a run gives no
// figures, and 1 when the figures are printed but the window counts do not differ by one.
int run(int argc, char** argv) {
    // Comes before the harness, whose timer needs the application's event handling.
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tovlin_overlay_harness TOVLIN [SECONDS [SETTLE_SECONDS]]\n");
        return 64;
    }
    const QString program = QString::fromLocal8Bit(argv[1]);
    // Text that is no number reads as 0 and is raised to 1, so "abc" measures for one second and
    // the share is never divided by zero.
    const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 60;
    const int settle = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
    Harness harness;
    if (!harness.start()) return 69;
    // The run without the overlay is the baseline. The runs follow one another, so neither takes
    // CPU time from the other.
    const auto off = harness.run(program, settings::InGameMode::off, seconds, settle);
    const auto always = harness.run(program, settings::InGameMode::always, seconds, settle);
    if (!off || !always) {
        note(QStringLiteral("a run failed"));
        return 70;
    }
    std::printf("in-game mode\twindows\tcore share %%\tVmRSS kB\tVmHWM kB\n");
    for (const auto& [name, f] : {std::pair{"off", *off}, std::pair{"always", *always}})
        std::printf("%s\t%d\t%.3f\t%lld\t%lld\n", name, f.windows, f.coreShare * 100, f.rssKb, f.hwmKb);
    // Differences against the baseline, with their sign: shares of 0.012 and 0.020 print as
    // +0.800%. A negative figure means that the run with the overlay used less.
    std::printf("\noverlay\t%+.3f%% of a core\t%+lld kB resident\n", (always->coreShare - off->coreShare) * 100,
                always->rssKb - off->rssKb);
    // The overlay is the one window more.
    return always->windows == off->windows + 1 ? 0 : 1;
}

}  // namespace
}  // namespace tovlin::bench

int main(int argc, char** argv) { return tovlin::bench::run(argc, argv); }
