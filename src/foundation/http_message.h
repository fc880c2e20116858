// One HTTP exchange as the program's transport sees it: the request with its limits, the
// reply, and the failure when no acceptable reply came.
#pragma once

#include <QByteArray>
#include <QList>
#include <QSslConfiguration>
#include <QSslError>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tovlin::http {

// Which redirects a request follows; any other 3xx is handed back as the reply.
enum class Redirects {
    none,        // a 3xx is the answer
    sameOrigin,  // followed while scheme, host and port stay those of the request
};

// A pinned trust: the TLS configuration to use and the judge of the handshake's errors
// (true: ignore them). Without it the system's trust applies.
struct Tls {
    QSslConfiguration configuration;
    std::function<bool(const QString& host, const QList<QSslError>& errors)> accept;
};

struct Request {
    QByteArray method = QByteArrayLiteral("GET");
    QUrl url;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    std::optional<QByteArray> body;  // none: the request has no body
    std::chrono::milliseconds timeout{30'000};   // longest silence
    std::chrono::milliseconds deadline{60'000};  // longest whole exchange, however it trickles
    qint64 maxBytes = 8 * 1024 * 1024;           // largest reply body
    Redirects redirects = Redirects::none;
    std::optional<Tls> tls;

    // The first header of that name (case-insensitive), or empty.
    [[nodiscard]] QByteArray header(const QByteArray& name) const;
};

struct Reply {
    int status = 0;
    std::map<QByteArray, QByteArray> headers;  // names lower-cased
    QByteArray body;

    // Case-insensitive; empty when absent.
    [[nodiscard]] QByteArray header(const QByteArray& name) const;
};

// The request got no acceptable HTTP reply. The message names the URL without user info,
// query or fragment, and never a header.
class TransportError : public std::runtime_error {
public:
    enum class Kind {
        connection,  // refused, reset, unreachable, DNS
        timeout,     // silent for longer than the request's time-out
        deadline,    // the whole exchange took longer than the request's deadline
        tooLarge,    // the body passed the request's cap
        tls,         // handshake or certificate refused
        redirect,    // a redirect the request's policy does not allow
        notHttp,     // an answer that is not HTTP
    };

    TransportError(Kind kind, int networkError, const QString& message);

    [[nodiscard]] Kind kind() const { return m_kind; }
    // The QNetworkReply::NetworkError behind it.
    [[nodiscard]] int networkError() const { return m_networkError; }
    [[nodiscard]] QString message() const { return QString::fromUtf8(what()); }

private:
    Kind m_kind;
    int m_networkError;
};

// The URL as a message may show it: no user info, query or fragment.
[[nodiscard]] QString shownUrl(const QUrl& url);

// True when both name the same scheme, host and port (default ports filled in).
[[nodiscard]] bool sameOrigin(const QUrl& a, const QUrl& b);

}  // namespace tovlin::http
