// The loads the shown profile page needs, each started when its key changes: the open game's
// extras and the progress tab's computation.
#include "model/matches_page.h"

#include "foundation/lang.h"
#include "settings/app_settings.h"

namespace tovlin::model {

std::optional<QString> MatchesPage::openExtrasKey() const {
    const MatchesView& view = m_view.get();
    if (!view.open || view.detailTab == MatchesView::DetailTab::overview) return std::nullopt;
    return QString::number(*view.open) + QLatin1Char('@') + langWord(m_services.settings.lang());
}

std::optional<QString> MatchesPage::progressKey() const {
    if (!progressShown()) return std::nullopt;
    return matchesPageKey();
}

void MatchesPage::follow() {
    // The progress follows its key in the view, so a kept result is not computed again.
    const std::optional<QString> key = progressKey();
    const std::optional<QString>& at = m_view->progressAt;
    if (key && key != at) {
        m_view.mutate([&](MatchesView& v) { v.progressAt = key; });
        m_progressTask.cancel();
        m_progressTask = TaskHandle::start(QStringLiteral("progress"), this, [this, lane = shownProgressLane()](
                                                                               TaskContext context) {
            return computeProgress(lane, context);
        });
    } else if (!key && at) {
        m_view.mutate([](MatchesView& v) { v.progressAt.reset(); });
    }
    m_extrasLoad.update(openExtrasKey(), false, [this](const QString&) {
        return TaskHandle::start(QStringLiteral("open-extras"), this,
                                 [this](TaskContext context) { return loadOpenExtras(context); });
    });
}

}  // namespace tovlin::model
