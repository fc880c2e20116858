#include "support/fake_static_data.h"

#include "support/fixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace tovlin::test {

namespace {

QByteArray reason(int status) {
    switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

}  // namespace

FakeStaticData::FakeStaticData() {
    if (!m_server.listen(QHostAddress::LocalHost, 0)) ADD_FAILURE() << "fake static data: cannot listen";
    m_port = m_server.serverPort();
    QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { handle(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

FakeStaticData::~FakeStaticData() = default;

QUrl FakeStaticData::root() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_port)); }

void FakeStaticData::serveFolder(const QString& folder, const QString& prefix) {
    const QDir base(folder);
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        m_files.insert(prefix + base.relativeFilePath(path), f.readAll());
    }
}

void FakeStaticData::serveFixtures() {
    serveFolder(fixturePath(QStringLiteral("gamedata/ddragon")));
    serveFolder(fixturePath(QStringLiteral("gamedata/cdragon")), QStringLiteral("cdragon/"));
}

void FakeStaticData::setFile(const QString& path, const QByteArray& body) { m_files.insert(path, body); }

void FakeStaticData::setStatus(const QString& path, int status) { m_status.insert(path, status); }

void FakeStaticData::stop() { m_server.close(); }

void FakeStaticData::handle(QTcpSocket* socket) {
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        socket->setProperty("buffer", buffer);
        return;
    }
    const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
    QString path = requestLine.size() >= 2 ? QUrl(QString::fromUtf8(requestLine[1])).path() : QString();
    if (path.startsWith(QLatin1Char('/'))) path.remove(0, 1);
    path = QUrl::fromPercentEncoding(path.toUtf8());
    m_requests.push_back(path);

    int status = m_files.contains(path) ? 200 : 404;
    if (m_status.contains(path)) status = m_status.value(path);
    if (status < 0) {
        socket->abort();
        return;
    }
    const QByteArray body = status == 200 ? m_files.value(path) : QByteArray();
    QByteArray answer = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\n";
    answer += "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) +
              "\r\nConnection: close\r\n\r\n" + body;
    socket->write(answer);
    socket->disconnectFromHost();
}

}  // namespace tovlin::test
