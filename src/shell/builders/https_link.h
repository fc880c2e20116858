// The one check a link of the champion page passes before it is shown or opened.
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace tovlin::shell {

// The link unchanged when it is https with a host and no user name or password; else none.
[[nodiscard]] inline std::optional<QUrl> httpsLink(const std::optional<QUrl>& url) {
    if (!url || !url->isValid() || url->scheme() != QLatin1String("https") || url->host().isEmpty() ||
        !url->userInfo().isEmpty())
        return std::nullopt;
    return url;
}

}  // namespace tovlin::shell
