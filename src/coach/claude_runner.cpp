/*
 * Runs the Claude Code command line tool as a child process and collects what it prints. The
 * helpers build its arguments and its one JSON message; runClaude starts it in a process group of
 * its own, writes the message and awaits the end. The coroutine, its timers and a locked registry
 * share one Control for each run, and the registry's tags let other code count or stop runs. On
 * quit, endAllProcesses has to turn the event loop itself, because a run leaves the registry only
 * when its coroutine resumes.
 */
#include "coach/claude_runner.h"

#include "coach/coach_failure.h"

#include "foundation/characters.h"
#include "foundation/log.h"
#include "foundation/paths.h"
#include "foundation/private_files.h"
#include "foundation/task.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

namespace tovlin::coach {

QStringList claudeCandidates() {
    return {QDir::homePath() + QStringLiteral("/.local/bin/claude"), QStringLiteral("/opt/homebrew/bin/claude"),
            QStringLiteral("/usr/local/bin/claude")};
}

// The order of the list is the order of preference. QFileInfo follows links, so a link to an
// executable file counts.
std::optional<QString> claudeExecutable(const QStringList& candidates) {
    for (const QString& path : candidates) {
        const QFileInfo info(path);
        if (info.isFile() && info.isExecutable()) return path;
    }
    return std::nullopt;
}

// Without a system prompt from the caller the review's is used, and lang serves only to choose its
// language.
QStringList claudeArguments(Lang lang, const json::Json& schema, const std::optional<QString>& systemPrompt) {
    QString schemaText;
    try {
        schemaText = QString::fromStdString(json::dump(schema));
    } catch (const std::exception&) {
        // The flag keeps a value in its place even when the schema cannot be written out; without
        // one, the next flag would be taken for the schema.
        schemaText.clear();
    }
    // The list goes straight to the child with no shell between, so nothing needs quoting, but
    // each value must stay right after its flag.
    return {QStringLiteral("-p"),
            QStringLiteral("--input-format"),
            QStringLiteral("stream-json"),
            QStringLiteral("--output-format"),
            QStringLiteral("stream-json"),
            QStringLiteral("--verbose"),
            QStringLiteral("--json-schema"),
            schemaText,
            QStringLiteral("--model"),
            QStringLiteral("opus"),
            QStringLiteral("--tools"),
            QString(),
            QStringLiteral("--no-session-persistence"),
            QStringLiteral("--strict-mcp-config"),
            QStringLiteral("--setting-sources"),
            QString(),
            QStringLiteral("--system-prompt"),
            systemPrompt.value_or(reviewSystemPrompt(lang))};
}

namespace {

// Drops the fraction and pads only the seconds: 754.9 gives 12:34.
QString clockText(double seconds) {
    const auto whole = static_cast<long long>(seconds);
    return QString::asprintf("%lld:%02lld", whole / 60, whole % 60);
}

json::Json textPart(const QString& text) {
    json::Json part = json::Json::object();
    part["type"] = "text";
    part["text"] = text.toStdString();
    return part;
}

json::Json imagePart(const QByteArray& jpeg) {
    json::Json source = json::Json::object();
    source["type"] = "base64";
    source["media_type"] = "image/jpeg";
    source["data"] = jpeg.toBase64().toStdString();
    json::Json part = json::Json::object();
    part["type"] = "image";
    part["source"] = std::move(source);
    return part;
}

}  // namespace

// Without frames the content is a bare string. With frames it is a list: the text, then for each
// frame a caption followed by its images, so the model can tell which death they belong to. A
// frame without images loses its caption too.
json::Json messageContent(const QString& text, const std::vector<Frame>& frames) {
    if (frames.empty()) return text.toStdString();
    json::Json parts = json::Json::array();
    parts.push_back(textPart(text));
    for (const Frame& frame : frames) {
        if (frame.jpegs.empty()) continue;
        parts.push_back(textPart(QStringLiteral("Frames of the player's screen before the death at ") +
                                 clockText(frame.gameTime) + QStringLiteral(" (6 s before, at it):")));
        for (const QByteArray& jpeg : frame.jpegs) parts.push_back(imagePart(jpeg));
    }
    return parts;
}

QByteArray userMessage(const QString& text, const std::vector<Frame>& frames) {
    try {
        json::Json message = json::Json::object();
        message["role"] = "user";
        message["content"] = messageContent(text, frames);
        json::Json line = json::Json::object();
        line["type"] = "user";
        line["message"] = std::move(message);
        // Input in stream-json is read line by line, so the newline is what ends the message.
        return QByteArray::fromStdString(json::dump(line)) + '\n';
    } catch (const std::exception&) {
        return QByteArray("\n");
    }
}

// These variables can point the tool at another key, endpoint, provider or settings folder, so one
// left in the app's own environment would change how the child runs. For example,
// ANTHROPIC_API_KEY is dropped and PATH is kept.
bool keepsEnvironmentVariable(const QString& name) {
    return !name.startsWith(QLatin1String("ANTHROPIC_")) && !name.startsWith(QLatin1String("CLAUDE_CODE_USE_")) &&
           name != QLatin1String("CLAUDE_CONFIG_DIR");
}

// Empty lines are skipped before the first is taken, so a text that starts with newlines still
// gives its first words; the result is cut to 200 characters.
QString firstLine(const QString& text) {
    const QStringList pieces = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (pieces.isEmpty()) return {};
    return firstCharacters(pieces.first(), 200);
}

QString coachFolder() { return paths::caches() + QStringLiteral("/coach"); }

namespace {

// Creates the folder private to this user, or refuses one that is a link or someone else's.
void ensurePrivateFolder(const QString& path) {
    const QFileInfo info(path);
    if (!files::makePrivateFolder(info.absolutePath())) throw std::runtime_error("cannot create " + info.absolutePath().toStdString());
    const QByteArray native = QFile::encodeName(path);
    // The folder stays between runs, so finding it there is no error; the checks below then decide
    // whether it can be used.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        throw std::runtime_error("cannot create " + path.toStdString() + ": " + std::strerror(errno));
    struct stat st {};
    // lstat describes a link itself and does not follow it, so a link to a folder fails the
    // S_ISDIR test below.
    if (::lstat(native.constData(), &st) != 0)
        throw std::runtime_error("cannot read " + path.toStdString() + ": " + std::strerror(errno));
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        throw std::runtime_error(path.toStdString() + " is not a folder of this user");
    // An existing folder can have any mode, so it is set back to 0700. The mask takes in the
    // special bits, which makes a leftover setgid bit count as a difference too.
    if ((st.st_mode & 07777) != 0700 && ::chmod(native.constData(), 0700) != 0)
        throw std::runtime_error("cannot protect " + path.toStdString() + ": " + std::strerror(errno));
}

QProcessEnvironment childEnvironment() {
    const QProcessEnvironment own = QProcessEnvironment::systemEnvironment();
    QProcessEnvironment env;
    for (const QString& key : own.keys())
        if (keepsEnvironmentVariable(key)) env.insert(key, own.value(key));
    return env;
}

// One running child: its process group and the stop that ends it.
struct Control {
    qint64 pid = 0;
    std::chrono::milliseconds grace{};
    Clock* clock = nullptr;
    std::atomic<bool> stopping{false};
    // Set when SIGKILL goes out or the run is over, so a late grace timer does nothing.
    std::atomic<bool> killed{false};

    void signalGroup(int sig) const {
        // A negative id addresses the whole group, so processes started by the child get the
        // signal too. With pid still 0 the call would hit the app's own group, hence the test.
        if (pid > 0) ::kill(static_cast<pid_t>(-pid), sig);
    }
    void kill() {
        if (!killed.exchange(true)) signalGroup(SIGKILL);
    }
    // SIGTERM to the group now, SIGKILL after the grace period; safe from any thread.
    void stop(const std::shared_ptr<Control>& self) {
        if (stopping.exchange(true)) return;
        signalGroup(SIGTERM);
        // The timer is set on the main thread, whichever thread asked for the stop. Capturing self
        // keeps the Control alive until the timer fires, even when the run has ended by then.
        postToMain([self] { self->clock->schedule(self->grace, [self] { self->kill(); }); });
    }
};

struct Entry {
    QString tag;
    std::shared_ptr<Control> control;
};

// Hold this lock for every use of registry(). Both are function-local statics, made at first use,
// so they do not depend on the order in which globals are built.
std::mutex& registryLock() {
    static std::mutex lock;
    return lock;
}
std::vector<Entry>& registry() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

void terminateProcesses(const QString& tag) {
    // stop is called with the lock held, so it must never take registryLock itself: a std::mutex
    // cannot be locked twice by one thread.
    const std::lock_guard guard(registryLock());
    for (const Entry& e : registry())
        if (e.tag == tag) e.control->stop(e.control);
}

void terminateAllProcesses() {
    const std::lock_guard guard(registryLock());
    for (const Entry& e : registry()) e.control->stop(e.control);
}

namespace {

// Whether a process other than a zombie is in the group (Linux: the fifth field of its stat).
bool groupHasLiveProcess(pid_t group) {
    QDir proc(QStringLiteral("/proc"));
    for (const QString& name : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        (void)name.toLong(&number);
        if (!number) continue;
        QFile stat(QStringLiteral("/proc/") + name + QStringLiteral("/stat"));
        // A process can end between the listing and this open; it is then simply skipped.
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray text = stat.readAll();
        // The second field is the program's name in parentheses and can itself hold spaces or a
        // parenthesis, so splitting starts after the last one. "42 (a b) S 1 40" gives state S,
        // parent 1, group 40.
        const qsizetype close = text.lastIndexOf(')');
        if (close < 0) continue;
        const QList<QByteArray> fields = text.mid(close + 2).split(' ');
        // state, parent, group
        if (fields.size() < 3 || fields[0] == "Z" || fields[0] == "X") continue;
        if (fields[2].toLong() == group) return true;
    }
    return false;
}

// Turns the event loop until `done` holds or the deadline passes.
template <typename Done>
bool turnUntil(Done done, const QDeadlineTimer& deadline) {
    for (;;) {
        // Tested before the deadline, so a condition met during the last turn still counts.
        if (done()) return true;
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents();
        // Keeps the wait from spinning at full speed when there are no events.
        QThread::msleep(5);
    }
}

}  // namespace

void endAllProcesses(std::chrono::milliseconds grace) {
    // The pointers are copied so that the lock is free during the wait; the ending runs need it to
    // remove their entries.
    std::vector<std::shared_ptr<Control>> running;
    {
        const std::lock_guard guard(registryLock());
        for (const Entry& e : registry()) running.push_back(e.control);
    }
    if (running.empty()) return;
    for (const auto& control : running) {
        // A run that ends from now on kills what is left of its group.
        control->stopping = true;
        // Sent directly and not through stop, because this function waits out the grace period
        // itself and needs no timer for it.
        control->signalGroup(SIGTERM);
    }
    const auto registered = [](const std::shared_ptr<Control>& control) {
        const std::lock_guard guard(registryLock());
        return std::any_of(registry().begin(), registry().end(), [&](const Entry& e) { return e.control == control; });
    };
    const auto allGone = [&] {
        // Gone means two things: the coroutine has removed its entry, and the group has no live
        // process, since a group can outlast the child that led it.
        return std::none_of(running.begin(), running.end(), [&](const auto& control) {
            return registered(control) || groupHasLiveProcess(static_cast<pid_t>(control->pid));
        });
    };
    if (turnUntil(allGone, QDeadlineTimer(grace))) return;
    int left = 0;
    for (const auto& control : running) {
        if (!registered(control) && !groupHasLiveProcess(static_cast<pid_t>(control->pid))) continue;
        ++left;
        control->killed = false;  // the group's own end may have tried already; this is the last word
        control->kill();
    }
    log(QStringLiteral("quit: %1 Claude Code runs did not end on SIGTERM; killed").arg(left));
    // The killed runs still need the event loop to finish their coroutines; the two seconds keep
    // quitting from hanging on them.
    if (!turnUntil(allGone, QDeadlineTimer(std::chrono::seconds(2))))
        log(QStringLiteral("quit: Claude Code runs still not gone after SIGKILL"));
}

int runningProcesses(const QString& tag) {
    const std::lock_guard guard(registryLock());
    int n = 0;
    for (const Entry& e : registry()) n += e.tag == tag ? 1 : 0;
    return n;
}

// Gives the whole standard output and leaves the exit code aside. Arguments are taken by value
// because the coroutine goes on after the caller's are gone; a clock passed in limits must outlive
// the run and its grace timer.
QCoro::Task<QByteArray> runClaude(QString executable, QStringList arguments, QByteArray input, QString tag,
                                  RunLimits limits, CancelToken token) {
    Clock& clock = limits.clock ? *limits.clock : Clock::system();
    const QString folder = coachFolder();
    ensurePrivateFolder(folder);

    QProcess process;
    process.setProgram(executable);
    process.setArguments(arguments);
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(childEnvironment());
    // Runs in the child between fork and exec, where only async-signal-safe calls are allowed.
    // setsid makes the child the leader of a new group whose id is its pid, which signalGroup
    // relies on. SIGPIPE is reset because an ignored signal stays ignored across exec.
    process.setChildProcessModifier([] {
        ::setsid();
        ::signal(SIGPIPE, SIG_DFL);
    });
    // No process exists yet, so a cancel can simply throw here; after the start it has to stop the
    // child.
    if (token.isCancelled()) throw OperationCancelled();

    auto control = std::make_shared<Control>();
    control->grace = limits.grace;
    control->clock = &clock;

    QByteArray out;
    QByteArray err;
    bool overflow = false;
    Completion done;
    QObject::connect(&process, &QProcess::readyReadStandardOutput, [&] {
        out += process.readAllStandardOutput();
        // Past the cap the group is killed at once, with no SIGTERM first, since its output will
        // be dropped. The flag is shared by both streams, so this happens once.
        if (static_cast<std::size_t>(out.size()) > limits.streamCap && !overflow) {
            overflow = true;
            control->kill();
        }
    });
    QObject::connect(&process, &QProcess::readyReadStandardError, [&] {
        err += process.readAllStandardError();
        if (static_cast<std::size_t>(err.size()) > limits.streamCap && !overflow) {
            overflow = true;
            control->kill();
        }
    });
    QObject::connect(&process, &QProcess::finished, [&] { done.set(); });

    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(10000))
        throw std::runtime_error("cannot start " + executable.toStdString() + ": " + process.errorString().toStdString());
    // waitForStarted returns after the exec, so setsid has already run. The pid is set before the
    // entry is registered, so a stop that comes through the registry has a group to signal.
    control->pid = process.processId();
    {
        const std::lock_guard guard(registryLock());
        registry().push_back(Entry{tag, control});
    }
    // Catches a cancel made during the wait for the start. The token is not read again; later
    // stops come from the watchdog or through the registry.
    if (token.isCancelled()) control->stop(control);

    const Clock::TimerId watchdog = clock.schedule(limits.limit, [control] { control->stop(control); });
    process.write(input);
    // The end of input tells the tool that no further message follows; the data already written is
    // still delivered first.
    process.closeWriteChannel();

    co_await done;

    clock.cancel(watchdog);
    // A stopped run ends what is left of its group now; no later kill may reach a reused id.
    if (control->stopping) control->kill();
    control->killed = true;
    // Takes what arrived after the last read signal, which can itself pass the cap, so the sizes
    // are tested again below.
    if (!overflow) {
        out += process.readAllStandardOutput();
        err += process.readAllStandardError();
    }
    {
        const std::lock_guard guard(registryLock());
        auto& entries = registry();
        std::erase_if(entries, [&](const Entry& e) { return e.control == control; });
    }
    if (static_cast<std::size_t>(out.size()) > limits.streamCap ||
        static_cast<std::size_t>(err.size()) > limits.streamCap)
        overflow = true;
    if (overflow) {
        log(QStringLiteral("coach: the Claude Code output went over %1 bytes; stopped").arg(limits.streamCap));
        // parseClaudeOutput finds no result line in an empty output and reports that there was no
        // answer.
        co_return QByteArray();
    }
    // Error text becomes a Failure only when the tool printed nothing else; with some output, the
    // parser judges the run.
    if (out.isEmpty()) {
        const QString line = firstLine(QString::fromUtf8(err));
        if (!line.isEmpty()) throw Failure(QStringLiteral("Claude Code: ") + line);
    }
    co_return out;
}

}  // namespace tovlin::coach
