#include "client/local_trust.h"

#include "foundation/log.h"

#include <QFile>
#include <QWebSocket>

#include <atomic>

namespace tovlin::client::LocalTrust {

namespace {

std::atomic<bool> refusalLogged{false};

const QString localHost = QStringLiteral("127.0.0.1");

std::optional<QSslCertificate> firstCertificate(const QByteArray& pem) {
    const auto certificates = QSslCertificate::fromData(pem, QSsl::Pem);
    if (certificates.isEmpty() || certificates.first().isNull()) return std::nullopt;
    return certificates.first();
}

const QSslConfiguration& pinnedConfiguration() {
    // Without a root this would be a plain default configuration, so callers test riotRoot()
    // before they use it.
    static const QSslConfiguration config = riotRoot() ? configuration(*riotRoot()) : QSslConfiguration();
    return config;
}

}  // namespace

std::optional<QSslCertificate> loadRoot() {
    const QString overridePath = qEnvironmentVariable("TOVLIN_CLIENT_CA");
    if (overridePath.isEmpty()) return builtInRoot();
    QFile file(overridePath);
    std::optional<QSslCertificate> root;
    // Reads at most 1 << 20 = 1048576 bytes. A failed open or a file without a certificate leaves
    // the root empty; the built-in one does not take its place.
    if (file.open(QIODevice::ReadOnly)) root = firstCertificate(file.read(1 << 20));
    if (root)
        log(QStringLiteral("LocalTrust: root certificate taken from TOVLIN_CLIENT_CA (") + overridePath +
            QStringLiteral(")"));
    else
        log(QStringLiteral("LocalTrust: TOVLIN_CLIENT_CA (") + overridePath +
            QStringLiteral(") holds no certificate; 127.0.0.1 certificates are refused"));
    return root;
}

std::optional<QSslCertificate> builtInRoot() { return firstCertificate(QByteArray(detail::riotRootPem)); }

const std::optional<QSslCertificate>& riotRoot() {
    // An empty result is kept too, so a corrected TOVLIN_CLIENT_CA takes effect only in a new
    // process.
    static const std::optional<QSslCertificate> root = loadRoot();
    return root;
}

QSslConfiguration configuration(const QSslCertificate& root) {
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setCaCertificates({root});  // the system's roots are not consulted
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return config;
}

bool accept(const QString& host, const QList<QSslError>& errors) {
    if (host != localHost) return false;
    int refusal = -1;
    for (const QSslError& e : errors) {
        if (e.error() != QSslError::HostNameMismatch) {
            refusal = static_cast<int>(e.error());
            break;
        }
    }
    if (refusal < 0 && riotRoot()) return true;
    // exchange returns the earlier value, so just one of several threads refusing at once writes
    // the line.
    if (!refusalLogged.exchange(true))
        log("LocalTrust: a 127.0.0.1 certificate not chained to Riot's root refused (" +
            std::to_string(refusal < 0 ? 0 : refusal) + ")");
    return false;
}

std::optional<http::Tls> tls(const QString& host) {
    if (host != localHost || !riotRoot()) return std::nullopt;
    return http::Tls{pinnedConfiguration(), &accept};
}

bool apply(QWebSocket* socket, const QString& host) {
    if (host != localHost || !riotRoot()) return false;
    socket->setSslConfiguration(pinnedConfiguration());
    // The socket is also the context object, so the handler, which holds the bare pointer, is
    // disconnected when the socket is destroyed.
    QObject::connect(socket, &QWebSocket::sslErrors, socket, [socket, host](const QList<QSslError>& errors) {
        if (accept(host, errors)) socket->ignoreSslErrors(errors);
    });
    return true;
}

void resetRefusalLog() { refusalLogged.store(false); }

}  // namespace tovlin::client::LocalTrust
