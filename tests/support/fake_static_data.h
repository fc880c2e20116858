// A local HTTP server standing in for the static-data services (Data Dragon and Community
// Dragon): serves a folder tree of files by URL path, with per-path status control and a
// request log.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

#include <optional>

namespace tovlin::test {

class FakeStaticData : public QObject {
public:
    FakeStaticData();
    ~FakeStaticData() override;

    // "http://127.0.0.1:<port>/"
    [[nodiscard]] QUrl root() const;

    // Every file below `folder` at its relative path after `prefix` ("" or "x/").
    void serveFolder(const QString& folder, const QString& prefix = {});
    // The fixture layout: tests/fixtures/gamedata/ddragon at "/", cdragon at "/cdragon/".
    void serveFixtures();
    void setFile(const QString& path, const QByteArray& body);
    [[nodiscard]] QByteArray file(const QString& path) const { return m_files.value(path); }
    // Answers the path with this status (and an empty body unless 200); -1 closes the
    // connection without an answer.
    void setStatus(const QString& path, int status);
    void clearStatus(const QString& path) { m_status.remove(path); }
    // Stops listening: every further request fails in the transport.
    void stop();

    [[nodiscard]] int requestCount() const { return static_cast<int>(m_requests.size()); }
    [[nodiscard]] int requestCount(const QString& path) const { return static_cast<int>(m_requests.count(path)); }
    [[nodiscard]] const QStringList& requests() const { return m_requests; }
    void resetRequests() { m_requests.clear(); }

private:
    void handle(class QTcpSocket* socket);

    QTcpServer m_server;
    quint16 m_port = 0;
    QHash<QString, QByteArray> m_files;
    QHash<QString, int> m_status;
    QStringList m_requests;
};

}  // namespace tovlin::test
