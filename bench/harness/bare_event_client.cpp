// A bare Qt WebSocket client of the League client's event socket, the floor that `tovlin --serve`
// is measured against: it reads the lockfile named by TOVLIN_LOCKFILE, opens the WAMP socket
// over TLS trusting only the first certificate of TOVLIN_CLIENT_CA, subscribes to every JSON
// API event and writes one line `{"frame":<bytes>}` to standard output per EVENT frame read.
// It ends with status 0 when standard input ends, 1 when the socket fails or closes.
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkRequest>
#include <QSocketNotifier>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>
#include <QWebSocket>

#include <cstdio>
#include <optional>

#include <unistd.h>

namespace {

struct Lockfile {
    int port = 0;
    QByteArray password;
};

std::optional<Lockfile> readLockfile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QList<QByteArray> parts = file.read(4096).trimmed().split(':');
    if (parts.size() != 5) return std::nullopt;
    bool ok = false;
    const int port = parts[2].toInt(&ok);
    if (!ok || port < 1 || port > 65535) return std::nullopt;
    return Lockfile{port, parts[3]};
}

void writeAll(const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n <= 0) return;
        done += n;
    }
}

int fail(const char* what) {
    std::fprintf(stderr, "bare event client: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const auto lockfile = readLockfile(qEnvironmentVariable("TOVLIN_LOCKFILE"));
    if (!lockfile) return fail("no usable lockfile in TOVLIN_LOCKFILE");
    const QList<QSslCertificate> roots = QSslCertificate::fromPath(qEnvironmentVariable("TOVLIN_CLIENT_CA"));
    if (roots.isEmpty()) return fail("no certificate in TOVLIN_CLIENT_CA");

    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates({roots.first()});
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    QNetworkRequest request(QUrl(QStringLiteral("wss://127.0.0.1:%1/").arg(lockfile->port)));
    request.setRawHeader("Authorization", "Basic " + ("riot:" + lockfile->password).toBase64());
    request.setRawHeader("Sec-WebSocket-Protocol", "wamp");  // the League client speaks WAMP only

    QWebSocket socket;
    socket.setSslConfiguration(tls);
    QObject::connect(&socket, &QWebSocket::connected, &socket,
                     [&socket] { socket.sendTextMessage(QStringLiteral("[5,\"OnJsonApiEvent\"]")); });
    QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket, [](const QString& text) {
        const QByteArray bytes = text.toUtf8();
        const QJsonDocument frame = QJsonDocument::fromJson(bytes);
        if (!frame.isArray() || frame.array().at(0).toInt() != 8) return;
        writeAll("{\"frame\":" + QByteArray::number(bytes.size()) + "}\n");
    });
    QObject::connect(&socket, &QWebSocket::sslErrors, &socket, [](const QList<QSslError>& errors) {
        for (const QSslError& e : errors) std::fprintf(stderr, "bare event client: %s\n", qPrintable(e.errorString()));
    });
    QObject::connect(&socket, &QWebSocket::disconnected, &app, [&socket] {
        std::fprintf(stderr, "bare event client: the socket closed (%s)\n", qPrintable(socket.errorString()));
        QCoreApplication::exit(1);
    });

    // The end of standard input ends the client, as it ends `tovlin --serve`.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input, &socket] {
        char buffer[4096];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) > 0) return;
        input.setEnabled(false);
        socket.disconnect();
        socket.close();
        QCoreApplication::exit(0);
    });

    socket.open(request);
    return QCoreApplication::exec();
}
