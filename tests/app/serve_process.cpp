/*
 * Starts a program with a prepared environment and exchanges bytes with it through QProcess.
 * Output arrives in arbitrary chunks, so nextLine gathers them in m_buffer and cuts off one line
 * per call; nextLineStarting loops over nextLine, so both consume the same stream. Reads, drained
 * writes and the exit are awaited through spinUntil, while QProcess's own blocking waits serve the
 * start and the kill.
 */
#include "serve_process.h"

#include "support/coro_test.h"

namespace tovlin::test {

ServeProcess::ServeProcess(const QStringList& arguments, const QProcessEnvironment& environment, const QString& program,
                           const std::optional<Files>& files)
    : m_homePath(m_home.path()) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_homePath);
    for (const char* xdg : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME"})
        env.insert(QString::fromLatin1(xdg), m_homePath + QLatin1Char('/') + QString::fromLatin1(xdg).toLower());
    env.remove(QStringLiteral("TOVLIN_LOCKFILE"));
    // Applied last, so the caller's values win over the private folders and the removal above: a
    // TOVLIN_LOCKFILE passed in reaches the program, an inherited one does not.
    for (const auto& key : environment.keys()) env.insert(key, environment.value(key));
    m_process.setProcessEnvironment(env);
    if (files) {
        m_process.setStandardInputFile(files->input);
        m_process.setStandardOutputFile(files->output);
        m_process.setStandardErrorFile(QProcess::nullDevice());
    }
    m_process.start(program, arguments);
    m_started = m_process.waitForStarted(5000);
}

ServeProcess::~ServeProcess() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

void ServeProcess::write(const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        // QProcess may take fewer bytes than offered, so the loop resumes at `done`; zero or -1
        // ends it with the rest unsent.
        const qint64 n = m_process.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) return;
        done += n;
    }
    // Let large writes leave the buffer while the event loop turns.
    (void)spinUntil([&] { return m_process.bytesToWrite() == 0; });
}

void ServeProcess::closeInput() { m_process.closeWriteChannel(); }

std::optional<QByteArray> ServeProcess::nextLine(std::chrono::milliseconds within) {
    const auto take = [&]() -> std::optional<QByteArray> {
        m_buffer += m_process.readAllStandardOutput();
        const qsizetype end = m_buffer.indexOf('\n');
        if (end < 0) return std::nullopt;
        QByteArray line = m_buffer.left(end);
        // Drops the line feed too: from "a\nbc" the line is "a" and "bc" stays for the next call.
        m_buffer.remove(0, end + 1);
        return line;
    };
    std::optional<QByteArray> line = take();
    if (line) return line;
    (void)spinUntil([&] { return (line = take()).has_value(); }, within);
    return line;
}

std::optional<QByteArray> ServeProcess::nextLineStarting(const QByteArray& prefix, std::chrono::milliseconds within) {
    // One deadline covers the whole search, so skipped lines do not extend it.
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        auto line = nextLine(left);
        if (!line) return std::nullopt;
        if (line->startsWith(prefix)) return line;
    }
    return std::nullopt;
}

std::optional<int> ServeProcess::waitForExit(std::chrono::milliseconds within) {
    if (!spinUntil([&] { return m_process.state() == QProcess::NotRunning; }, within)) return std::nullopt;
    // A crash gives -1, which keeps it apart from the empty result of a timeout.
    if (m_process.exitStatus() != QProcess::NormalExit) return -1;
    return m_process.exitCode();
}

}  // namespace tovlin::test
