/*
 * Writes a tool's output to the terminal and runs its coroutine inside the Qt event loop.
 * runTool() wraps a body without a status and hands it to runToolWithStatus(), where runThenQuit()
 * awaits it and ends the loop with its status. A QCoreApplication has to exist before either is
 * called.
 */
#include "app/diagnostic_tools.h"

#include <QCoreApplication>
#include <QTimer>

#include <cerrno>
#include <unistd.h>

namespace tovlin::app {

QString terminalText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control || c == QLatin1Char('\n') || c == QLatin1Char('\t')) {
            out += c;
            continue;
        }
        out += QStringLiteral("\\u") + QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

void printLine(const QString& text) {
    const QByteArray bytes = (terminalText(text) + QLatin1Char('\n')).toUtf8();
    qsizetype done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the bytes: if 4 of 10 are taken, the next round writes 6
        // from offset 4.
        const ssize_t n = ::write(STDOUT_FILENO, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // a closed output is not the tool's failure
        done += n;
    }
}

std::optional<client::LCUClient> clientOrSay() {
    auto client = client::LCUClient::discover();
    if (!client) printLine(clientNotRunning);
    return client;
}

namespace {

// The body is taken by value so that the coroutine frame owns it: a lambda coroutine goes on
// reading its captures after it suspends. If the body throws, the message is printed and the
// status stays 0.
QCoro::Task<> runThenQuit(std::function<QCoro::Task<int>()> body) {
    int status = 0;
    try {
        status = co_await body();
    } catch (const std::exception& e) {
        printLine(QStringLiteral("error: ") + QString::fromUtf8(e.what()));
    }
    QCoreApplication::exit(status);
}

}  // namespace

int runTool(const std::function<QCoro::Task<>()>& body) {
    return runToolWithStatus([body]() -> QCoro::Task<int> {
        co_await body();
        co_return 0;
    });
}

int runToolWithStatus(const std::function<QCoro::Task<int>()>& body) {
    // Started from the first turn of exec(), since an exit() called before the loop runs would
    // have no effect.
    QTimer::singleShot(0, [body] { (void)runThenQuit(body); });
    return QCoreApplication::exec();
}

}  // namespace tovlin::app
