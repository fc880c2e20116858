// The one check a combo-video link passes before a page shows it.
#pragma once

#include <QUrl>

#include <optional>

namespace tovlin::shell {

// The link unchanged when it is https on the video site's www host with no user name,
// password or port; else none.
[[nodiscard]] std::optional<QUrl> checkedVideoURL(const std::optional<QUrl>& url);

}  // namespace tovlin::shell
