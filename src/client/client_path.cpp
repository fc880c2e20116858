/*
 * Percent-encodes text as UTF-8: "a/b" becomes "a%2Fb", still one segment.
 */
#include "client/client_path.h"

#include <QUrl>

namespace tovlin::client::clientPath {

QString segment(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

}  // namespace tovlin::client::clientPath
