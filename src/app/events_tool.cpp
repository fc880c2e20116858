/*
 * Listens to the client's event socket for a set time and prints a tally of what came in.
 * runEvents() starts receiveLoop() alongside a timer, cancels the socket when the time is up and
 * prints what eventsSummary() makes of the result. frameLine() turns each message into a
 * description, and equal descriptions share one count in ReceiveResult. Two tokens settle the end:
 * stop ends a loop that the socket's cancel did not, and ended calls that fallback off.
 */
#include "app/events_tool.h"

#include "app/diagnostic_tools.h"
#include "client/lcu_events.h"
#include "client/lcu_socket.h"
#include "foundation/json_record.h"
#include "foundation/task.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTimer>

#include <QCoroTimer>

#include <chrono>
#include <cmath>
#include <limits>

namespace tovlin::app {

namespace {

using Steady = std::chrono::steady_clock;

// A decoder's key path as dotted steps: "$.myTeam[0].cellId" gives "myTeam.0.cellId".
QString codingPath(const std::string& path) {
    QString p = QString::fromStdString(path);
    if (p.startsWith(QLatin1Char('$'))) p.remove(0, 1);
    static const QRegularExpression index(QStringLiteral("\\[(\\d+)\\]"));
    // Each index becomes a dotted step, so "$[2].uri" is ".2.uri" at this point; the next step
    // drops the leading dot.
    p.replace(index, QStringLiteral(".\\1"));
    if (p.startsWith(QLatin1Char('.'))) p.remove(0, 1);
    return p;
}

// Accepts 8 and 8.0 as 8, but neither 8.5 nor the text "8".
std::optional<std::int64_t> wholeNumber(const json::Json& v) {
    if (v.is_number_integer()) return v.get<std::int64_t>();
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // The bound lies just below 2^63, about 9.22e18, because casting a larger double to a
        // 64-bit integer is undefined.
        if (std::isfinite(d) && std::trunc(d) == d && std::abs(d) < 9.2e18) return static_cast<std::int64_t>(d);
    }
    return std::nullopt;
}

// A value of another type counts as missing, so an odd message gives the fallback instead of an
// exception.
QString textOr(const json::Json& object, const char* key, const QString& fallback) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : fallback;
}

QString resultPart(const client::LCUEvents::Event& event) {
    // Asked before deleted(), so an event with a decoding error is reported as such in either
    // case.
    if (const auto* error = event.error()) return QStringLiteral("DOES NOT DECODE at ") + codingPath(error->path());
    if (event.deleted()) return QStringLiteral("a Delete (the GET's 404)");
    return QStringLiteral("decodes");
}

QString endText(Steady::time_point start, const QString& domain, int code) {
    // The cast cuts off fractions: 59.9 s is shown as 59.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Steady::now() - start).count();
    return QStringLiteral("ended after ") + QString::number(seconds) + QStringLiteral(" s: ") + domain +
           QLatin1Char(' ') + QString::number(code);
}

// Runs until the socket fails or is cancelled, and returns the counts gathered so far with the
// reason in endText. The socket is held by reference and must outlive the task.
QCoro::Task<ReceiveResult> receiveLoop(client::LCUSocket& socket, Steady::time_point start, CancelToken token) {
    ReceiveResult result;
    try {
        // If this first message cannot be sent, the result has an end text and no counts.
        co_await socket.send(QStringLiteral("[5,\"") + eventTopic + QStringLiteral("\"]"));
    } catch (const client::EventSocketError& e) {
        result.endText = endText(start, QStringLiteral("EventSocketError"), e.code());
        co_return result;
    }
    // There is no ordinary way out: only the two exceptions end the loop, and an unreadable
    // message is merely counted.
    for (;;) {
        QString text;
        try {
            text = co_await socket.receive(token);
        } catch (const client::EventSocketError& e) {
            result.endText = endText(start, QStringLiteral("EventSocketError"), e.code());
            co_return result;
        } catch (const client::EventSocketCancelled&) {
            result.endText = endText(start, QStringLiteral("EventSocketCancelled"), 1001);
            co_return result;
        }
        // A new description starts at zero in the map, so three equal messages end as one line
        // with the count 3. Nothing returned means an event of another path.
        if (const auto line = frameLine(text)) ++result.lines[*line];
        else ++result.otherPaths;
    }
}

// Cancels `stop` once `delay` has passed, unless `grace` is cancelled first.
QCoro::Task<> stopAfter(Clock::Duration delay, CancelToken grace, CancelToken stop) {
    // The sleep gives false when grace is cancelled first, and stop is then left alone. The tokens
    // come by value, so this relies on copies sharing one state.
    const bool waited = co_await sleepFor(delay, grace);
    if (waited) stop.cancel();
}

}  // namespace

std::optional<QString> frameLine(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const auto parsed = json::parse(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    // The order matters: the first field is read only once the message is known to be a non-empty
    // array, and the whole-number test is what allows the dereference below.
    if (!parsed || !parsed->is_array() || parsed->empty() || !wholeNumber((*parsed)[0]))
        return QStringLiteral("frame: not WAMP JSON");
    const json::Json& frame = *parsed;
    const std::int64_t type = *wholeNumber(frame[0]);
    // Also guards the reads of fields 1 and 2 further down. A message such as [3,"x"] stops here
    // as "frame: WAMP 3, 2 fields".
    if (type != 8 || frame.size() < 3 || !frame[2].is_object())
        return QStringLiteral("frame: WAMP ") + QString::number(type) + QStringLiteral(", ") +
               QString::number(frame.size()) + QStringLiteral(" fields");
    const auto event = client::LCUEvents::fromFrame(frame);
    if (!event) return std::nullopt;

    const json::Json& body = frame[2];
    QString dataPart = QStringLiteral("not an object");
    if (const auto data = body.find("data"); data != body.end() && data->is_object()) {
        QStringList keys;
        for (const auto& item : data->items()) {
            // Only the names of at most ten keys are shown, never their values. With the keys in a
            // fixed order, events of the same shape give the same text and are counted together.
            if (keys.size() == 10) break;
            keys << QString::fromStdString(item.key());  // the object keeps its keys sorted
        }
        dataPart = keys.join(QLatin1Char(','));
    }
    return QStringLiteral("event ") + (frame[1].is_string() ? QString::fromStdString(frame[1].get<std::string>()) : QStringLiteral("?")) +
           separator + QStringLiteral("uri ") + textOr(body, "uri", QStringLiteral("none")) + separator +
           textOr(body, "eventType", QStringLiteral("?")) + separator + QStringLiteral("data: ") + dataPart + separator +
           resultPart(*event);
}

QString eventsSummary(int handshakeStatus, const std::optional<QString>& subprotocol, const ReceiveResult& result) {
    QStringList lines;
    lines << QStringLiteral("handshake ") + QString::number(handshakeStatus) + separator + QStringLiteral("subprotocol: ") +
                 subprotocol.value_or(QStringLiteral("none")) + separator + result.endText + separator +
                 QString::number(result.otherPaths) + QStringLiteral(" events of other paths");
    for (const auto& [line, count] : result.lines)
        lines << QStringLiteral("  ") + QString::number(count) + QStringLiteral("\u00D7 ") + line;
    return lines.join(QLatin1Char('\n'));
}

QCoro::Task<int> runEvents(std::int64_t seconds) {
    const auto client = client::LCUClient::discover();
    // A client found without a password is treated like no client, and the status is 0 in both
    // cases.
    if (!client || !client->password) {
        printLine(clientNotRunning);
        co_return 0;
    }
    printLine(eventTopic + separator + QString::number(seconds) + QStringLiteral(" s"));
    const auto socket = client::LCUSocket::open(client->port, client->password);
    const auto start = Steady::now();
    CancelToken stop;
    // A QCoro task starts at once and runs to its first suspension, so the loop is already
    // listening while the timer below is set up.
    auto loop = receiveLoop(*socket, start, stop);

    // The timer takes milliseconds as an int: 2147483647 / 1000 gives 2147483 s, and multiplied by
    // 1000 again that still fits. A negative duration becomes 0.
    constexpr std::int64_t longest = std::numeric_limits<int>::max() / 1000;  // what a timer can wait
    const std::int64_t wait = seconds < 0 ? 0 : std::min(seconds, longest);
    // Wall time that nothing cancels; precise, since the summary counts whole seconds.
    QTimer listening;
    listening.setTimerType(Qt::PreciseTimer);
    listening.setSingleShot(true);
    listening.start(std::chrono::milliseconds(wait * 1000));
    auto timer = qCoro(listening);  // outlives the wait: the wait reads it when it resumes
    auto listened = timer.waitForTimeout();
    // A loop that ends early does not shorten this wait; its result stays in the task until it is
    // awaited below.
    co_await std::move(listened);
    socket->cancel();
    // A socket that never opened may not report its end; the loop is told to stop soon after.
    CancelToken ended;
    auto stopping = stopAfter(std::chrono::seconds(2), ended, stop);
    const ReceiveResult result = co_await std::move(loop);
    // Has to come after the loop's end and before the next wait: earlier it would call off the
    // fallback while still needed, and without it the run would sit out the full two seconds.
    ended.cancel();
    // Awaited so that the helper has finished before this coroutine returns.
    co_await std::move(stopping);
    printLine(eventsSummary(socket->handshakeStatus(), socket->subprotocol(), result));
    // A socket that never opened listened to nothing: the run failed.
    co_return socket->handshakeStatus() == 101 ? 0 : 1;
}

}  // namespace tovlin::app
