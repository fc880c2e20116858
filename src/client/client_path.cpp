#include "client/client_path.h"

#include <QUrl>

namespace tovlin::clientPath {

QString segment(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

}  // namespace tovlin::clientPath
