/*
 * Runs a link through a chain of tests, the first failure dropping it, and never repairs or
 * rewrites it.
 */
#include "shell/builders/video_link.h"

namespace tovlin::shell {

std::optional<QUrl> checkedVideoURL(const std::optional<QUrl>& url) {
    if (!url || !url->isValid()) return std::nullopt;
    if (url->scheme() != QLatin1String("https")) return std::nullopt;
    if (url->host(QUrl::FullyEncoded) != QLatin1String("www.youtube.com")) return std::nullopt;
    // port() is -1 only when the link names no port, so even an explicit 443 is refused.
    if (!url->userName().isEmpty() || !url->password().isEmpty() || url->port() != -1) return std::nullopt;
    return url;
}

}  // namespace tovlin::shell
