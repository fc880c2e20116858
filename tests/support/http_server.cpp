/*
 * Carries each loopback connection through buffering, parsing, journaling, routing and writing,
 * all driven by socket signals. Every connection has its own buffer, and a request leaves it only
 * when head and body have both arrived. The request enters the journal before the route runs, so
 * one that gets silence or an error is recorded too. Sending an answer ends the connection, which
 * matches the Connection: close header.
 */
#include "support/http_server.h"

#include <QTcpSocket>
#include <QTimer>

#include <optional>

namespace tovlin::test {

QByteArray HttpRequestSeen::header(const QByteArray& name) const {
    auto it = headers.find(name.toLower());
    return it == headers.end() ? QByteArray() : it->second;
}

QByteArray HttpRequestSeen::path() const {
    const int q = target.indexOf('?');
    return q < 0 ? target : target.left(q);
}

std::optional<HttpRequestSeen> parseHttpRequest(QByteArray& buffer) {
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0) return std::nullopt;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    HttpRequestSeen r;
    // value() yields an empty array past the end, so a malformed request line gives an empty
    // method or target instead of an out-of-range access.
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    r.method = first.value(0);
    r.target = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const int colon = line.indexOf(':');
        if (colon > 0) r.headers[line.left(colon).trimmed().toLower()] = line.mid(colon + 1).trimmed();
    }
    const qsizetype length = r.header("content-length").toLongLong();
    // The 4 is the blank-line separator. With the head ending at 50 and a length of 10, the buffer
    // must hold 64 bytes; until then it is left untouched. A missing length counts as 0.
    if (buffer.size() < end + 4 + length) return std::nullopt;
    r.body = buffer.mid(end + 4, length);
    buffer.remove(0, end + 4 + length);
    return r;
}

QByteArray formatHttpAnswer(const HttpAnswer& a) {
    QByteArray out = "HTTP/1.1 " + QByteArray::number(a.status) + " X\r\n";
    bool typed = false;
    for (const auto& [k, v] : a.headers) {
        out += k + ": " + v + "\r\n";
        typed = typed || k.toLower() == "content-type";
    }
    if (!typed) out += "Content-Type: application/json\r\n";
    out += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\nConnection: close\r\n\r\n" + a.body;
    return out;
}

HttpServer::HttpServer(Route route) : m_route(std::move(route)) {
    m_server.listen(QHostAddress::LocalHost, 0);
    // One signal can stand for several waiting connections, so the handler drains the queue.
    QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* s = m_server.nextPendingConnection()) serve(s);
    });
}

QUrl HttpServer::url(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
}

void HttpServer::serve(QTcpSocket* socket) {
    auto buffer = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
        *buffer += socket->readAll();
        auto request = parseHttpRequest(*buffer);
        // The partial bytes stay in the shared buffer, and the next readyRead parses again from
        // the start.
        if (!request) return;
        m_journal.push_back(*request);
        const HttpAnswer answer = m_route ? m_route(*request) : HttpAnswer{404, {}, {}, 0, false};
        if (answer.silent) return;
        auto send = [socket, bytes = formatHttpAnswer(answer)] {
            socket->write(bytes);
            // disconnectFromHost() lets Qt flush the pending bytes before it closes, so the answer
            // is not cut short.
            socket->disconnectFromHost();
        };
        // The socket is the timer's context, so if the client leaves and the socket is deleted
        // during the delay, send never runs on a dead pointer.
        if (answer.delayMs > 0)
            QTimer::singleShot(answer.delayMs, socket, send);
        else
            send();
    });
}

}  // namespace tovlin::test
