// The loopback HTTP vocabulary of every stand-in that speaks HTTP: the request as seen, the
// scripted answer (with its misbehaving modes), the writer that puts an answer on a socket,
// and a plain HTTP/1.1 server on 127.0.0.1 (random port) that hands each request to a route,
// answers and closes. Every request is kept in a journal. Main thread's event loop.
//
//   test::HttpServer server([](const test::HttpRequestSeen& r) {
//       return r.path() == "/big" ? test::HttpAnswer::huge(1LL << 30) : test::HttpAnswer::json("{}");
//   });
#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QTcpSocket;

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
    std::vector<std::pair<QByteArray, QByteArray>> headers;  // besides Content-Length
    QByteArray body;
    int delayMs = 0;      // wait before answering
    bool silent = false;  // never answer; the connection stays open
    // Misbehaving modes.
    int dripMs = 0;           // the body one byte every dripMs
    qint64 streamBytes = 0;   // a body of this many bytes made on the fly, never held whole
    bool announceLength = true;  // with streamBytes: send its Content-Length
    bool cut = false;         // close the connection without an answer

    static HttpAnswer json(QByteArray body, int status = 200);
    static HttpAnswer noContent();
    static HttpAnswer silence();
    // A redirect to `location` (absolute or relative).
    static HttpAnswer redirect(const QByteArray& location, int status = 302);
    // `body` one byte every `every`.
    static HttpAnswer drip(QByteArray body, std::chrono::milliseconds every);
    // `bytes` of generated body, streamed as the client reads; without a Content-Length
    // unless `announce`.
    static HttpAnswer huge(qint64 bytes, bool announce = false);
};

// Body bytes a server wrote to its sockets, to show a client stopped a huge answer early.
struct SentBytes {
    qint64 body = 0;
};

// How many body bytes past a client's cap a stand-in may still write before the client's abort
// reaches it: both ends' kernel buffers at their largest (this machine's tcp_rmem and tcp_wmem
// maxima; loopback tunes the receive side up to the former), the stand-in's own backlog, and
// what flows at loopback speed while the abort crosses from the client's network thread
// (tens of MiB on a loaded machine). Still far below the gigabyte the huge answers offer.
[[nodiscard]] qint64 bytesInFlightAfterAbort();

// Writes `answer` on the socket (after its delay; dripped or streamed as it says) and, when
// `close` or the body is streamed without a length, closes after it. Calls `done` when the
// answer is out (not for silence or a cut). `sent` counts the body bytes written.
void writeHttpAnswer(QTcpSocket* socket, const HttpAnswer& answer, bool close, std::shared_ptr<SentBytes> sent,
                     std::function<void()> done = {});

class HttpServer : public QObject {
public:
    using Route = std::function<HttpAnswer(const HttpRequestSeen&)>;

    explicit HttpServer(Route route = {});
    void setRoute(Route route) { m_route = std::move(route); }

    [[nodiscard]] quint16 port() const { return m_port; }
    [[nodiscard]] QUrl url(const QString& path = QStringLiteral("/")) const;
    [[nodiscard]] const std::vector<HttpRequestSeen>& journal() const { return m_journal; }
    void clearJournal() { m_journal.clear(); }
    [[nodiscard]] qint64 bodyBytesSent() const { return m_sent->body; }
    // Connections that carried a request and are still open: exchanges the server has not
    // ended (a silent answer) and the client has not closed. A client's idle spare connection
    // is not among them.
    [[nodiscard]] int heldConnections() const { return m_held; }
    // Stops listening: every further request fails in the transport.
    void stop() { m_server.close(); }

private:
    void serve(QTcpSocket* socket);

    QTcpServer m_server;
    quint16 m_port = 0;
    Route m_route;
    std::vector<HttpRequestSeen> m_journal;
    std::shared_ptr<SentBytes> m_sent = std::make_shared<SentBytes>();
    int m_held = 0;
};

// Parses one complete request from the front of `buffer`; nothing while incomplete.
std::optional<HttpRequestSeen> parseHttpRequest(QByteArray& buffer);
// The status line and headers of an answer (Content-Type JSON unless given).
QByteArray formatHttpHead(const HttpAnswer& answer, bool close);
QByteArray formatHttpAnswer(const HttpAnswer& answer);

}  // namespace tovlin::test
