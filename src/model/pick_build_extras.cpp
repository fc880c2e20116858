// The pick's build as the player edited its runes, the apply reports, and the extras of a
// pick: the ally tips of its champion and, in ARAM, its augments.
#include "model/pick_build.h"

#include "foundation/l10n.h"
#include "model/phase_groups.h"
#include "settings/app_settings.h"

#include <QPointer>

namespace tovlin::model {

void PickBuild::loadExtras() {
    const std::shared_ptr<Match> m = match();
    if (!m->buildPick) return;
    m->extrasTask.cancel();
    m->allyTips.set({});
    m->augments.set({});
    m->augmentsFailed.set(false);
    const client::MyPick pick = *m->buildPick;
    m->extrasTask.replace(TaskHandle::start(QStringLiteral("extras"), this, [this, m, pick](TaskContext) -> QCoro::Task<> {
        co_await extrasLoad(m, pick);
    }));
}

QCoro::Task<> PickBuild::extrasLoad(std::shared_ptr<Match> m, client::MyPick pick) {
    const QPointer<PickBuild> alive(this);
    // Still the task of this pick in the current match (a new pick replaces and cancels it).
    auto current = [&] { return alive && match() == m && m->extrasTask.isRunning() && m->buildPick == pick; };
    const std::shared_ptr<const gamedata::GameData> data = m_reads.gameData();
    const std::pair<QStringList, QStringList> tips = co_await data->championTips(static_cast<int>(pick.championId));
    if (!current()) co_return;
    m->allyTips.set(std::vector<QString>(tips.first.begin(), tips.first.end()));

    const QString& now = m_reads.phase();
    if (m->mode.get() != QStringLiteral("aram") || !(now == phases::champSelect || phases::isGamePhase(now)))
        co_return;
    const QString lang = m_services.settings.lang() == Lang::en ? QStringLiteral("en_US") : QStringLiteral("hu_HU");
    std::optional<std::vector<opgg::AramAugment>> augments;
    try {
        augments = co_await m_services.opgg.metas().augments(pick.championId, lang, 6);
    } catch (const std::exception&) {
    }
    if (!current()) co_return;
    if (augments)
        m->augments.set(std::move(*augments));
    else
        m->augmentsFailed.set(true);
}

}  // namespace tovlin::model
