// A plain HTTP/1.1 server on 127.0.0.1 (random port) for loopback stand-ins: each request
// is handed to the route function, answered, and the connection closed. Every request is
// kept in a journal. Runs on the main thread's event loop.
#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QUrl>

#include <functional>
#include <map>
#include <vector>

namespace tovlin::test {

struct HttpRequestSeen {
    QByteArray method;
    QByteArray target;  // path and query as sent
    std::map<QByteArray, QByteArray> headers;  // names lower-cased
    QByteArray body;

    [[nodiscard]] QByteArray header(const QByteArray& name) const;
    [[nodiscard]] QByteArray path() const;  // target without the query
};

struct HttpAnswer {
    int status = 200;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int delayMs = 0;    // wait before answering
    bool silent = false;  // never answer
};

class HttpServer : public QObject {
public:
    using Route = std::function<HttpAnswer(const HttpRequestSeen&)>;

    explicit HttpServer(Route route = {});
    void setRoute(Route route) { m_route = std::move(route); }

    [[nodiscard]] quint16 port() const { return m_server.serverPort(); }
    [[nodiscard]] QUrl url(const QString& path = QStringLiteral("/")) const;
    [[nodiscard]] const std::vector<HttpRequestSeen>& journal() const { return m_journal; }
    void clearJournal() { m_journal.clear(); }

private:
    void serve(QTcpSocket* socket);

    QTcpServer m_server;
    Route m_route;
    std::vector<HttpRequestSeen> m_journal;
};

// Parses one complete request from the front of `buffer`; nothing while incomplete.
std::optional<HttpRequestSeen> parseHttpRequest(QByteArray& buffer);
QByteArray formatHttpAnswer(const HttpAnswer& answer);

}  // namespace tovlin::test
