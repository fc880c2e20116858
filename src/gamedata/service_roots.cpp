#include "gamedata/service_roots.h"

#include <QByteArray>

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
        QUrl(QStringLiteral("https://d28xe8vt774jo5.cloudfront.net/")),
        QUrl(QStringLiteral("https://www.leagueoflegends.com/")),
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

QUrl appendPath(const QUrl& root, const QString& relative) {
    return QUrl(root.toString(QUrl::FullyEncoded) + relative, QUrl::TolerantMode);
}

}  // namespace tovlin::gamedata
