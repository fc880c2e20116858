// Drives a steady champion select against a client and measures it, for scripts/measure_serve.sh.
//
//   tovlin_serve_harness TOVLIN BARE_CLIENT [EVENTS [GAP_MS]]
//
// Starts the League client stand-in (TLS on loopback, the captured champion-select session on
// its REST paths) and a static-data stand-in, then runs each subject in turn against them:
// BARE_CLIENT (the baseline: a bare WebSocket client that writes a line per frame read) and
// `TOVLIN --serve` (a snapshot line per change). Once the subject is subscribed and settled it
// pushes EVENTS frames (default 200), one at a time, each waiting for the subject's next
// output line and then for GAP_MS (default 100) without a line, and takes from the subject's
// output, the stand-in's request log and /proc:
//   the time from a push to the next line (p50, p99, max, in microseconds),
//   the REST requests while the events were pushed, per event and per path,
//   the output lines per event, and VmRSS and VmHWM at the end of the select.
// One tab-separated table goes to standard output; progress goes to standard error.
#include "champ_select_frames.h"
#include "../proc_figures.h"

#include "support/fake_league_client.h"
#include "support/fake_static_data.h"
#include "support/fixtures.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tovlin::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int warmUpEvents = 10;

// Every wait, longer by 20 with TOVLIN_HARNESS_SLOW set (a subject under a profiler).
int waitMs(int ms) { return qEnvironmentVariableIsSet("TOVLIN_HARNESS_SLOW") ? 20 * ms : ms; }

void note(const QString& text) { std::fprintf(stderr, "harness: %s\n", qPrintable(text)); }

// Turns the event loop until `done` holds or `timeoutMs` pass; checks after every batch of events.
bool waitFor(const std::function<bool()>& done, int timeoutMs) {
    if (done()) return true;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    const auto check = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                                        &loop, [&] {
                                            if (done()) loop.quit();
                                        });
    deadline.start(timeoutMs);
    loop.exec();
    QObject::disconnect(check);
    return done();
}

// A subject run with private folders, its output lines stamped as they arrive.
struct Subject {
    QString name;
    QTemporaryDir home;
    QProcess process;
    QByteArray pending;
    QByteArray lastLine;
    std::vector<Clock::time_point> lineTimes;

    Subject(QString label, const QString& program, const QStringList& arguments, const QProcessEnvironment& peers)
        : name(std::move(label)) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        for (const char* xdg : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME"})
            env.insert(QString::fromLatin1(xdg), home.path() + QLatin1Char('/') + QString::fromLatin1(xdg).toLower());
        for (const QString& key : peers.keys()) env.insert(key, peers.value(key));
        process.setProcessEnvironment(env);
        process.setStandardErrorFile(home.filePath(QStringLiteral("stderr.txt")));
        QObject::connect(&process, &QProcess::readyReadStandardOutput, &process, [this] { take(); });
        process.start(program, arguments);
    }
    ~Subject() {
        if (process.state() == QProcess::NotRunning) return;
        process.closeWriteChannel();
        if (!process.waitForFinished(waitMs(10'000))) {
            process.kill();
            process.waitForFinished(2000);
        }
    }

    void take() {
        const QByteArray bytes = process.readAllStandardOutput();
        const Clock::time_point now = Clock::now();
        pending += bytes;
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            lastLine = pending.left(end);
            pending.remove(0, end + 1);
            lineTimes.push_back(now);
        }
    }
    [[nodiscard]] std::size_t lines() const { return lineTimes.size(); }
    // Waits until no line has come for `quietMs`, at most `timeoutMs`.
    bool settle(int quietMs, int timeoutMs) {
        QElapsedTimer total;
        total.start();
        while (total.elapsed() < timeoutMs) {
            const std::size_t before = lines();
            (void)waitFor([&] { return lines() != before || process.state() == QProcess::NotRunning; }, quietMs);
            if (lines() == before) return true;
        }
        return false;
    }
    // What the subject wrote to its standard error so far.
    [[nodiscard]] QByteArray errors() const {
        QFile file(home.filePath(QStringLiteral("stderr.txt")));
        return file.open(QIODevice::ReadOnly) ? file.readAll().right(2000) : QByteArray();
    }
    // With TOVLIN_HARNESS_MAPS set to a folder, the subject's /proc smaps go there as <name>.smaps.
    void keepMaps(const QString& label) const {
        const QString folder = qEnvironmentVariable("TOVLIN_HARNESS_MAPS");
        if (folder.isEmpty()) return;
        QFile in(QStringLiteral("/proc/%1/smaps").arg(process.processId()));
        QFile out(folder + QLatin1Char('/') + QString(label).replace(QLatin1Char(' '), QLatin1Char('_')) +
                  QStringLiteral(".smaps"));
        if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly)) out.write(in.readAll());
    }
    [[nodiscard]] qint64 status(const char* field) const { return procStatus(process.processId(), field); }
};

struct Figures {
    QString name;
    int events = 0;
    int missed = 0;  // pushes without a line within the time-out
    std::vector<double> latencyUs;
    double linesPerEvent = 0;
    std::map<QByteArray, int> readsByPath;
    int reads = 0;
    qint64 rssKb = -1;
    qint64 hwmKb = -1;
};

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

class Harness {
public:
    // `gapMs`: the quiet after each line, so one event's follow-ups end before the next.
    explicit Harness(int gapMs) : gapMs_(gapMs) {}

    bool start() {
        event_ = capturedChampSelectEvent();
        if (event_.is_null()) {
            note(QStringLiteral("the captured champion-select event is missing"));
            return false;
        }
        staticData_.serveFixtures();
        if (!client_.start()) return false;
        routeChampSelect();
        return true;
    }

    std::optional<Figures> run(const QString& name, const QString& program, const QStringList& arguments,
                               int events, bool waitForChampSelect) {
        // The session of the subject before ends first.
        (void)waitFor([&] { return client_.sessionCount() == 0; }, waitMs(10'000));
        const int subscribed = client_.subscriptionCount();
        Subject subject(name, program, arguments, environment());
        if (!subject.process.waitForStarted(waitMs(10'000))) {
            note(name + QStringLiteral(": did not start"));
            return std::nullopt;
        }
        if (!waitFor([&] { return client_.subscriptionCount() > subscribed; }, waitMs(30'000))) {
            note(name + QStringLiteral(": never subscribed to the events; ") + QString::fromUtf8(subject.errors()));
            return std::nullopt;
        }
        if (waitForChampSelect &&
            !waitFor([&] { return subject.lastLine.contains("\"phase\":\"ChampSelect\""); }, waitMs(30'000))) {
            note(name + QStringLiteral(": never showed the champion select; ") + QString::fromUtf8(subject.errors()));
            return std::nullopt;
        }
        (void)subject.settle(1500, waitMs(30'000));
        note(name + QStringLiteral(": settled in the champion select; warming up"));
        int step = 0;
        for (int i = 0; i < warmUpEvents; ++i) (void)push(subject, step++);

        Figures f;
        f.name = name;
        f.events = events;
        const std::size_t requestsBefore = client_.requests().size();
        const std::size_t linesBefore = subject.lines();
        for (int i = 0; i < events; ++i) {
            const auto latency = push(subject, step++);
            if (latency) {
                f.latencyUs.push_back(*latency);
            } else {
                ++f.missed;
            }
        }
        f.linesPerEvent = static_cast<double>(subject.lines() - linesBefore) / events;
        const auto& requests = client_.requests();
        for (std::size_t i = requestsBefore; i < requests.size(); ++i) {
            if (!requests[i].header("Upgrade").isEmpty()) continue;
            ++f.readsByPath[requests[i].method + ' ' + requests[i].target];
            ++f.reads;
        }
        subject.keepMaps(name);
        f.rssKb = subject.status("VmRSS");
        f.hwmKb = subject.status("VmHWM");
        return f;
    }

private:
    // Pushes step `step` and waits for the subject's next line; the time to it, in microseconds.
    std::optional<double> push(Subject& subject, int step) {
        const QByteArray frame = steadyFrame(event_, step);
        const std::size_t before = subject.lines();
        const Clock::time_point sent = Clock::now();
        client_.sendText(frame);
        const bool answered = waitFor([&] { return subject.lines() > before; }, waitMs(2000));
        std::optional<double> latency;
        if (answered)
            latency = std::chrono::duration<double, std::micro>(subject.lineTimes[before] - sent).count();
        (void)subject.settle(gapMs_, waitMs(5000));
        return latency;
    }

    void routeChampSelect() {
        using test::HttpAnswer;
        client_.route("GET", "/lol-gameflow/v1/gameflow-phase", HttpAnswer::json("\"ChampSelect\""));
        client_.route("GET", "/lol-champ-select/v1/session", HttpAnswer::json(sessionBody(event_)));
        client_.route("GET", "/lol-lobby/v2/lobby",
                      HttpAnswer::json(capture(QStringLiteral("lcu-other/lcu_lobby_v2_lobby_normal430_pre-riotid.json"))));
        // The recorded gameflow session of a normal game, in its champion select.
        QByteArray session = capture(QStringLiteral("lcu-other/lcu_gameflow_session_normal430_endofgame_cn_2024-02.json"));
        if (auto parsed = json::parse(session.toStdString()); parsed && parsed->is_object()) {
            (*parsed)["phase"] = "ChampSelect";
            session = QByteArray::fromStdString(parsed->dump());
        }
        client_.route("GET", "/lol-gameflow/v1/session", HttpAnswer::json(session));
        // No ready check in a champion select: the client's 404, as for any unrouted path.
    }

    static QByteArray capture(const QString& path) {
        QFile file(test::sharedDataPath(QStringLiteral("captures/") + path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    [[nodiscard]] QProcessEnvironment environment() const {
        QProcessEnvironment env;
        env.insert(QStringLiteral("TOVLIN_LOCKFILE"), client_.lockfilePath());
        env.insert(QStringLiteral("TOVLIN_CLIENT_CA"), test::FakeLeagueClient::testRootPath());
        env.insert(QStringLiteral("TOVLIN_DDRAGON_ROOT"), staticData_.root().toString());
        env.insert(QStringLiteral("TOVLIN_CDRAGON_ROOT"), staticData_.root().toString() + QStringLiteral("cdragon/"));
        // Nothing listens there: OP.GG fails at once, on loopback.
        env.insert(QStringLiteral("TOVLIN_OPGG_URL"), QStringLiteral("http://127.0.0.1:9/mcp"));
        env.insert(QStringLiteral("TOVLIN_LIVE_PORT"), QStringLiteral("9"));
        return env;
    }

    int gapMs_;
    json::Json event_;
    test::FakeStaticData staticData_;
    test::FakeLeagueClient client_;
};

void print(const Figures& f) {
    std::printf("%s\t%d\t%d\t%.0f\t%.0f\t%.0f\t%.2f\t%.2f\t%lld\t%lld\n", qPrintable(f.name), f.events, f.missed,
                percentile(f.latencyUs, 0.5), percentile(f.latencyUs, 0.99), percentile(f.latencyUs, 1.0),
                static_cast<double>(f.reads) / f.events, f.linesPerEvent, static_cast<long long>(f.rssKb),
                static_cast<long long>(f.hwmKb));
}

}  // namespace
}  // namespace tovlin::bench

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: tovlin_serve_harness TOVLIN BARE_CLIENT [EVENTS [GAP_MS]]\n");
        return 64;
    }
    const int events = args.size() > 3 ? args[3].toInt() : 200;
    const int gapMs = args.size() > 4 ? args[4].toInt() : 100;
    if (events < 1 || gapMs < 1) {
        std::fprintf(stderr, "EVENTS and GAP_MS must be positive numbers\n");
        return 64;
    }
    tovlin::bench::Harness harness(gapMs);
    if (!harness.start()) return 1;
    const auto bare = harness.run(QStringLiteral("bare client"), args[2], {}, events, false);
    const auto serve = harness.run(QStringLiteral("tovlin --serve"), args[1], {QStringLiteral("--serve")}, events, true);
    if (!bare || !serve) return 1;
    std::printf("subject\tevents\tmissed\tp50 us\tp99 us\tmax us\treads/event\tlines/event\tVmRSS kB\tVmHWM kB\n");
    tovlin::bench::print(*bare);
    tovlin::bench::print(*serve);
    std::printf("\nreads while the events were pushed (tovlin --serve)\n");
    for (const auto& [path, count] : serve->readsByPath) std::printf("%d\t%s\n", count, path.constData());
    std::printf("\nratios\tVmRSS %.2f\tp99 %+.0f us over the floor\n",
                static_cast<double>(serve->rssKb) / static_cast<double>(bare->rssKb),
                tovlin::bench::percentile(serve->latencyUs, 0.99) - tovlin::bench::percentile(bare->latencyUs, 0.99));
    return 0;
}
