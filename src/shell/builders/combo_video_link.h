// The video link of an ability combo of the build the page shows.
#pragma once

#include <QUrl>

#include <optional>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// The checked video link of combo `index` of the build shown: the champion page's build tab
// on the champions page, else the build page's pick build. Only the first five combos count;
// none for any other index, a combo without a link or a link the check refuses.
[[nodiscard]] std::optional<QUrl> comboVideoLink(const model::TovlinModel& model, int index);

}  // namespace tovlin::shell
