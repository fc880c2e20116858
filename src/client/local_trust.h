// Trust for the League client's 127.0.0.1 certificates: they must chain to the client's own
// root (carried by the program, or replaced by the PEM file named in TOVLIN_CLIENT_CA), no
// other root counts, and the host name is not checked. Other hosts never get this trust.
#pragma once

#include "foundation/http_message.h"

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QString>

#include <optional>

class QWebSocket;

namespace tovlin::client {

namespace LocalTrust {

// The pinned root, made once per process; nothing when it does not load (every
// 127.0.0.1 certificate is then refused).
[[nodiscard]] const std::optional<QSslCertificate>& riotRoot();

// The root as the environment says now: the first certificate of the PEM file named by
// TOVLIN_CLIENT_CA (one log line either way), else the built-in one. riotRoot keeps the first.
[[nodiscard]] std::optional<QSslCertificate> loadRoot();

// The root the program carries, whatever TOVLIN_CLIENT_CA says.
[[nodiscard]] std::optional<QSslCertificate> builtInRoot();

// A TLS configuration whose only CA is `root`.
[[nodiscard]] QSslConfiguration configuration(const QSslCertificate& root);

// True when the errors of a handshake with `host` leave the certificate acceptable: the host
// is exactly 127.0.0.1 and every error is the host-name mismatch (the chain and dates were
// checked against the pinned root alone). Otherwise false, and the first refusal of the
// process is logged.
[[nodiscard]] bool accept(const QString& host, const QList<QSslError>& errors);

// The pinned configuration, its TLS errors answered with `accept`: for a request to `host`
// through the kit's transport, or put on a socket. Nothing (nothing set) for any other host
// than 127.0.0.1 or when there is no root.
[[nodiscard]] std::optional<http::Tls> tls(const QString& host);
bool apply(QWebSocket* socket, const QString& host);

// Clears the once-per-process refusal flag (tests).
void resetRefusalLog();

}  // namespace LocalTrust

namespace detail {
extern const char* const riotRootPem;
}

}  // namespace tovlin::client
