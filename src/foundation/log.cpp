/*
 * Turns each message into one stamped, escaped line and hands it first to the sink, on the
 * caller's thread, and then, if file logging is on, to a queue. A single worker thread takes jobs
 * from that queue and does the disk work, so lines and clear requests take effect in the order
 * they were queued. Appending also rotates: a file over the limit is renamed to the rotated name
 * and a new one is started. setFileLogging has to be called before lines reach the file.
 */
#include "foundation/log.h"

#include "foundation/paths.h"
#include "foundation/private_files.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <mutex>
#include <thread>
#include <variant>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovlin {
namespace logging {
namespace {

std::atomic<bool> g_fileLogging{false};

// The mutex and the sink are function-local statics, so code that logs during static
// initialisation finds them constructed.
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}
Sink& sink() {
    static Sink s;
    return s;
}

struct Line {
    std::string text;
};
// Travels in the same queue as the lines, so it removes those queued before it and keeps those
// queued after.
struct Clear {};
using Job = std::variant<Line, Clear>;

// The serial writer: one thread, jobs in queue order, no file held open between jobs.
class Writer {
public:
    // Never destroyed: lines logged by other static destructors at exit find it alive. At exit
    // the queue is drained and the thread joined; later lines are dropped.
    static Writer& instance() {
        static Writer* w = [] {
            auto* writer = new Writer();
            std::atexit([] { instance().stop(); });
            return writer;
        }();
        return *w;
    }

    // The thread starts with the first job, under the lock, so two first callers cannot both start
    // one. Once m_stop is set, jobs are dropped.
    void push(Job job) {
        {
            std::lock_guard lock(m_mutex);
            if (m_stop) return;
            if (!m_thread.joinable()) m_thread = std::thread([this] { run(); });
            m_jobs.push_back(std::move(job));
            ++m_queued;
        }
        m_wake.notify_one();
    }

    // Returns at once when nothing was ever queued. Jobs pushed during the wait raise m_queued and
    // extend it. Calling this on the writer thread would wait for itself.
    void flush() {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_done == m_queued; });
    }

    void stop() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_one();
        // Joined without holding m_mutex, because run needs it to drain the remaining jobs.
        if (m_thread.joinable()) m_thread.join();
        std::lock_guard lock(m_mutex);
        m_done = m_queued;  // nothing is left to wait for
        m_idle.notify_all();
    }

private:
    void run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
            if (m_jobs.empty()) return;  // stopping, everything written
            Job job = std::move(m_jobs.front());
            m_jobs.pop_front();
            // The lock is released during the disk work, so push does not wait for a write.
            lock.unlock();
            perform(job);
            lock.lock();
            // Counted only after perform returns, so flush cannot return while a job is still in
            // progress.
            ++m_done;
            if (m_done == m_queued) m_idle.notify_all();
        }
    }

    void perform(const Job& job) {
        const QString& file = location();
        if (const auto* line = std::get_if<Line>(&job)) {
            appendToLog(line->text, file, sizeLimit);
        } else {
            const QByteArray path = QFile::encodeName(file);
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, files::privateFileMode);
            if (fd >= 0) {
                files::keepFilePrivate(fd);
                ::close(fd);
            }
            ::unlink(QFile::encodeName(rotatedPath(file)).constData());
        }
    }

    // Computed on the writer thread at its first job; the folder is made once.
    const QString& location() {
        if (m_location.isEmpty()) {
            const QString folder = paths::logs();
            files::makePrivateFolder(folder);
            m_location = folder + QLatin1String("/tovlin.log");
        }
        return m_location;
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_jobs;
    std::uint64_t m_queued = 0;
    std::uint64_t m_done = 0;
    bool m_stop = false;
    std::thread m_thread;
    // Used by the writer thread alone, so it needs no lock.
    QString m_location;
};

// Creates or empties the file, then writes. The mode given to open applies only to a file it
// creates; a short write counts as failure.
bool writeWhole(const QByteArray& path, std::string_view bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, files::privateFileMode);
    if (fd < 0) return false;
    files::keepFilePrivate(fd);
    const bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ::close(fd);
    return ok;
}

}  // namespace

bool fileLoggingWanted(const QStringList& arguments, bool previewScene) {
    if (previewScene) return false;
    // Only the element at index 1, right after the program name, is compared; "--serve" further
    // along does not turn the file off.
    return !(arguments.size() >= 2 && arguments.at(1) == QLatin1String("--serve"));
}

void setFileLogging(bool on) { g_fileLogging.store(on); }
bool fileLogging() { return g_fileLogging.load(); }

QString logFilePath() { return paths::logs() + QLatin1String("/tovlin.log"); }

QString rotatedPath(const QString& logFile) {
    QString base = logFile;
    const int slash = base.lastIndexOf(QLatin1Char('/'));
    const int dot = base.lastIndexOf(QLatin1Char('.'));
    // Cuts the extension only if the dot lies in the file name and is not its first character:
    // "/a/tovlin.log" gives "/a/tovlin.1.log", "/a.b/log" gives "/a.b/log.1.log".
    if (dot > slash + 1) base.truncate(dot);
    return base + QLatin1String(".1.log");
}

void appendToLog(std::string_view line, const QString& file, std::uint64_t limit) {
    const QByteArray path = QFile::encodeName(file);
    // O_APPEND: lines from another process writing the same file are not overwritten.
    const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd >= 0) {
        const off_t end = ::lseek(fd, 0, SEEK_END);
        const std::uint64_t size = end < 0 ? 0 : static_cast<std::uint64_t>(end);
        // The size is checked before the write, so a file at exactly the limit still takes a line
        // and may end up longer than the limit by that line.
        if (size <= limit) {
            files::keepFilePrivate(fd);  // a file an older run left readable by others
            [[maybe_unused]] const ssize_t written = ::write(fd, line.data(), line.size());
            ::close(fd);
            return;
        }
        ::close(fd);
        const QByteArray rotated = QFile::encodeName(rotatedPath(file));
        ::unlink(rotated.constData());
        ::rename(path.constData(), rotated.constData());
    }
    // Reached after a rotation, and also when the open above failed, as it does for a missing file
    // because it passes no O_CREAT.
    writeWhole(path, line);
}

std::string timeStamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm utc{};
    // gmtime_r fills the caller's own struct, so threads logging at the same time do not share a
    // result.
    gmtime_r(&seconds, &utc);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(ms % 1000));
    return buffer;
}

std::string escapeMessage(std::string_view message) {
    static constexpr char hex[] = "0123456789abcdef";
    // Made unsigned because plain char may be signed, and bytes from 0x80 up would then fail the
    // comparisons below.
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(message[i]); };
    std::string out;
    out.reserve(message.size());
    for (std::size_t i = 0; i < message.size(); ++i) {
        const unsigned char c = at(i);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            // One hex digit for each half of the byte: 0x1b gives 1 and b, so the text is \x1b.
            out += hex[c >> 4];
            out += hex[c & 0xf];
        } else if (c == 0xc2 && i + 1 < message.size() && at(i + 1) >= 0x80 && at(i + 1) <= 0x9f) {
            // A C1 control (NEL among them), in UTF-8.
            const unsigned char code = at(++i);
            out += "\\u00";
            out += hex[code >> 4];
            out += hex[code & 0xf];
        } else if (c == 0xe2 && i + 2 < message.size() && at(i + 1) == 0x80 && (at(i + 2) == 0xa8 || at(i + 2) == 0xa9)) {
            // The line and paragraph separators.
            out += at(i + 2) == 0xa8 ? "\\u2028" : "\\u2029";
            i += 2;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

void flush() {
    // With file logging off this returns without creating the writer.
    if (fileLogging()) Writer::instance().flush();
}

void setSink(Sink s) {
    std::lock_guard lock(sinkMutex());
    sink() = std::move(s);
}

}  // namespace logging

void log(std::string_view message) {
    std::string line = logging::timeStamp();
    line += ' ';
    line += logging::escapeMessage(message);
    line += '\n';
    {
        // The sink runs under this lock, so calls to it never overlap. A sink must not call log or
        // setSink itself: the mutex is not recursive.
        std::lock_guard lock(logging::sinkMutex());
        if (logging::sink()) logging::sink()(line);
    }
    if (!logging::fileLogging()) return;
    logging::Writer::instance().push(logging::Line{std::move(line)});
}

// The temporary string lives until the end of the full expression, so the view stays valid
// throughout the call.
void log(const QString& message) { log(std::string_view(message.toStdString())); }

void clearLog() {
    if (!logging::fileLogging()) return;
    logging::Writer::instance().push(logging::Clear{});
}

}  // namespace tovlin
