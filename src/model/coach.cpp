// Construction of the coach, the page follow that reloads it when its key changes, and the
// small operations the pages call.
#include "model/coach.h"

#include "model/phase_groups.h"

#include <QPointer>

#include <utility>

namespace tovlin::model {

// Ties the coach page's loading to a key built from what the page depends on, and holds the small
// state changes the pages ask for. `follow` hands the current key to `m_pageLoad`, which starts
// `openCoach` for the position. `forgetStored` empties what came from the store.
Coach::Coach(Services services, CoachReads& reads, QObject* parent)
    : QObject(parent), m_services(services), m_reads(reads) {}

Coach::~Coach() {
    for (TaskSlot* slot : {&m_fetchTask, &m_overviewTask, &m_askTask}) slot->cancel();
    m_pageLoad.update(std::nullopt, false, [](const QString&) { return TaskHandle(); });
}

// One more kept game turns the second part from 12 into 13, and that alone makes a new key.
QString Coach::pageKey() const {
    const QString phase = m_reads.phase();
    const bool busy = phases::isBusyPhase(phase);
    const auto word = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    const bool unopened = m_services.store && !m_services.store->hasDatabase();
    return QStringList{coachPositionOrDefault(), QString::number(m_keptGames.get()),
                       QString::number(m_reads.newestGameId()), word(unopened), word(busy)}
        .join(QLatin1Char('/'));
}

void Coach::follow(bool shown) {
    const std::optional<QString> key = shown ? std::optional(pageKey()) : std::nullopt;
    // Read before the update replaces the key, so the open pattern is closed only on leaving the
    // page, not on each snapshot while it is hidden.
    const bool hadKey = m_pageLoad.key().has_value();
    m_pageLoad.update(key, false, [this](const QString&) {
        return TaskHandle::start(QStringLiteral("coach-page"), this, [this](TaskContext) -> QCoro::Task<> {
            const QPointer<Coach> alive(this);
            if (!alive) co_return;
            QCoro::Task<> load = openCoach(coachPositionOrDefault());  // pitfall: co_await temporary
            co_await std::move(load);
        });
    });
    if (hadKey && !key) m_openKey.set(std::nullopt);
}

void Coach::toggleOpen(const QString& key) {
    m_openKey.set(m_openKey.get() == key ? std::nullopt : std::optional<QString>(key));
}

void Coach::setAutoGame(std::optional<std::int64_t> gameId) { m_autoGameId.set(gameId); }

void Coach::clearSaid() { m_said.set(std::nullopt); }

void Coach::forgetStored() {
    m_reviews.set({});
    // Running work is stopped before the download and question state is cleared.
    stopWork();
    m_fetch.set(std::nullopt);
    m_fetched.clear();
    m_overviews.set({});
    m_window.clear();
    m_lookBack.set({});
    m_newOverview.set(std::nullopt);
    m_runs.set({});
    m_asks.set({});
    m_askDraft.set(QString());
    // A write queued before the erase is dropped.
    m_waiting.clear();
}

}  // namespace tovlin::model
