// A local HTTP server standing in for the static-data services (Data Dragon and Community
// Dragon): serves a folder tree of files by URL path, with per-path status control, scripted
// answers (the misbehaving modes of http_server.h) and a request log.
#pragma once

#include "support/http_server.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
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
    // Answers the path with this answer (a redirect, a drip, a huge body…) before files and statuses.
    void setAnswer(const QString& path, HttpAnswer answer) { m_answers.insert(path, std::move(answer)); }
    // Stops listening: every further request fails in the transport.
    void stop();
    [[nodiscard]] qint64 bodyBytesSent() const { return m_server.bodyBytesSent(); }

    [[nodiscard]] int requestCount() const { return static_cast<int>(m_requests.size()); }
    [[nodiscard]] int requestCount(const QString& path) const { return static_cast<int>(m_requests.count(path)); }
    [[nodiscard]] const QStringList& requests() const { return m_requests; }
    void resetRequests() { m_requests.clear(); }

private:
    HttpAnswer answer(const HttpRequestSeen& request);

    HttpServer m_server;
    QHash<QString, QByteArray> m_files;
    QHash<QString, int> m_status;
    QHash<QString, HttpAnswer> m_answers;
    QStringList m_requests;
};

}  // namespace tovlin::test
