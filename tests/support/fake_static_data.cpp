/*
 * Answers requests from tables held in memory, keyed by the decoded URL path without its leading
 * slash. A scripted answer wins over a set status, and a set status wins over the plain result of
 * 200 for a known file and 404 for others. Files are read when they are added, so later changes on
 * disk do not show.
 */
#include "support/fake_static_data.h"

#include "support/fixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

namespace tovlin::test {

FakeStaticData::FakeStaticData() {
    if (m_server.port() == 0) ADD_FAILURE() << "fake static data: cannot listen";
    m_server.setRoute([this](const HttpRequestSeen& r) { return answer(r); });
}

FakeStaticData::~FakeStaticData() = default;

QUrl FakeStaticData::root() const { return m_server.url(); }

void FakeStaticData::serveFolder(const QString& folder, const QString& prefix) {
    const QDir base(folder);
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // A file that cannot be opened is skipped without a test failure, and its path then
        // answers 404 unless something else is set for it.
        if (!f.open(QIODevice::ReadOnly)) continue;
        // With prefix "cdragon/", the file a/b.json below the folder gets the key
        // "cdragon/a/b.json". A key added again replaces the earlier bytes.
        m_files.insert(prefix + base.relativeFilePath(path), f.readAll());
    }
}

void FakeStaticData::serveFixtures() {
    serveFolder(fixturePath(QStringLiteral("gamedata/ddragon")));
    serveFolder(fixturePath(QStringLiteral("gamedata/cdragon")), QStringLiteral("cdragon/"));
}

void FakeStaticData::setFile(const QString& path, const QByteArray& body) { m_files.insert(path, body); }

void FakeStaticData::setStatus(const QString& path, int status) { m_status.insert(path, status); }

void FakeStaticData::stop() { m_server.stop(); }

HttpAnswer FakeStaticData::answer(const HttpRequestSeen& request) {
    // Taking only the path drops the query, so "/a%20b.json?x=1" is logged and looked up as "a
    // b.json".
    QString path = QUrl(QString::fromUtf8(request.target)).path();
    if (path.startsWith(QLatin1Char('/'))) path.remove(0, 1);
    path = QUrl::fromPercentEncoding(path.toUtf8());
    m_requests.push_back(path);

    if (m_answers.contains(path)) return m_answers.value(path);
    int status = m_files.contains(path) ? 200 : 404;
    // A status of 200 set on a path with no file gives an empty 200 answer, because the file
    // lookup below falls back to empty bytes.
    if (m_status.contains(path)) status = m_status.value(path);
    if (status < 0) {
        HttpAnswer cut;
        cut.cut = true;
        return cut;
    }
    return HttpAnswer::json(status == 200 ? m_files.value(path) : QByteArray(), status);
}

}  // namespace tovlin::test
