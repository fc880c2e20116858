#include "gamedata/service_roots.h"

#include <QByteArray>

#include <algorithm>
#include <utility>

namespace tovlin::gamedata {

namespace {

QUrl rootFrom(const char* variable, const char* fallback) {
    const QByteArray value = qgetenv(variable);
    QUrl url = value.isEmpty() ? QUrl() : QUrl(QString::fromUtf8(value), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) url = QUrl(QLatin1String(fallback));
    return asRoot(url);
}

}  // namespace

const ServiceRoots& ServiceRoots::standard() {
    static const ServiceRoots roots{
        rootFrom("TOVLIN_DDRAGON_ROOT", "https://ddragon.leagueoflegends.com/"),
        rootFrom("TOVLIN_CDRAGON_ROOT", "https://raw.communitydragon.org/"),
        rootFrom("TOVLIN_ABILITY_VIDEO_ROOT", "https://d28xe8vt774jo5.cloudfront.net/"),
        rootFrom("TOVLIN_SITE_ROOT", "https://www.leagueoflegends.com/"),
    };
    return roots;
}

QUrl asRoot(const QUrl& url) {
    QUrl root = url;
    QString path = root.path();
    if (!path.endsWith(QLatin1Char('/'))) {
        path += QLatin1Char('/');
        root.setPath(path);
    }
    return root;
}

namespace {

// Characters that stand for themselves in a path in every form of it.
bool plainPathCharacter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' ||
           c == u'.' || c == u'_' || c == u'~' || c == u'/';
}

}  // namespace

// The address the root's text followed by the relative text parses to. When that text only
// lengthens the root's path (a valid root without query or fragment, whose path ends in "/",
// and a relative of plain path characters), the root's path is set instead of parsing the
// whole address again: the same address at a fraction of the cost.
PathsUnder::PathsUnder(QUrl root)
    : m_root(std::move(root)),
      m_onlyPath(m_root.isValid() && !m_root.hasQuery() && !m_root.hasFragment() && !m_root.scheme().isEmpty() &&
                 !m_root.host().isEmpty() && m_root.path().endsWith(u'/')) {
    if (m_onlyPath) m_path = m_root.path(QUrl::FullyEncoded);
}

QUrl PathsUnder::url(std::initializer_list<QStringView> parts) const {
    qsizetype length = 0;
    bool plain = m_onlyPath;
    for (const QStringView part : parts) {
        length += part.size();
        plain = plain && std::all_of(part.begin(), part.end(), plainPathCharacter);
    }
    if (plain) {
        // The address keeps its own copy of the path: the text is put together in a buffer
        // kept from one address to the next (were it shared, it would be copied on change).
        thread_local QString path;
        path.resize(0);
        path.reserve(m_path.size() + length);
        path += m_path;
        for (const QStringView part : parts) path += part;
        QUrl url = m_root;
        url.setPath(path, QUrl::TolerantMode);
        return url;
    }
    QString text = m_root.toString(QUrl::FullyEncoded);
    for (const QStringView part : parts) text += part;
    return QUrl(text, QUrl::TolerantMode);
}

QUrl appendPath(const QUrl& root, const QString& relative) { return PathsUnder(root).url(relative); }

}  // namespace tovlin::gamedata
