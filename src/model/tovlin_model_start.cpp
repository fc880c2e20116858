// Start-up, the settings reaction, the warm-up and the static-data load.
#include "model/tovlin_model.h"

#include "foundation/log.h"
#include "model/client_connection.h"
#include "model/data_locale.h"
#include "model/phase_groups.h"
#include "model/pick_build.h"
#include "model/recordings.h"
#include "settings/app_settings.h"

#include <chrono>

namespace tovlin::model {

void TovlinModel::start() {
    if (m_connection->pollWanted()) return;
    // The reaction runs once now and after every change of the three settings it follows; the
    // connections end with the model.
    for (auto signal : {&settings::AppSettings::langChanged, &settings::AppSettings::proBuildChanged,
                        &settings::AppSettings::flashKeyChanged})
        settingsObservation.push_back(connect(&m_settings, signal, this, [this] { settingsChanged(); }));
    settingsChanged();
    TaskHandle::start(QStringLiteral("measure-recordings"), this, [this](TaskContext) -> QCoro::Task<> {
        co_await m_recordings->measureRecordings();
    });
    TaskHandle::start(QStringLiteral("warm-up"), this,
                      [this](TaskContext context) -> QCoro::Task<> { co_await warmUp(std::move(context)); });
    m_connection->startPolling();  // marks the poll wanted, so that no later start acts
}

void TovlinModel::settingsChanged() {
    const SeenSettings now{m_settings.lang(), m_settings.proBuild(), m_settings.flashKey()};
    if (seenSettings) {
        if (now.pro != seenSettings->pro) {
            if (!current().meta->has_value())
                m_pickBuild->reloadPickBuild();
            else
                m_pickBuild->loadPickBuild(Match::Choice::of(Match::Choice::Kind::opgg));
        }
        if (now.lang != seenSettings->lang) {
            currentMatch().lastSides.reset();
            TaskHandle::start(QStringLiteral("language"), this, [this](TaskContext context) -> QCoro::Task<> {
                const ModelGuard alive(this);
                co_await loadGameData();
                if (!alive || !context.alive()) co_return;
                loadBuildExtras();
            });
        }
    }
    seenSettings = now;
}

void TovlinModel::loadBuildExtras() {
    const std::shared_ptr<Match> m = heldMatch();
    if (!m->buildPick) return;
    m->extrasTask.cancel();
    m->allyTips.set({});
    m->augments.set({});
    m->augmentsFailed.set(false);
    const client::MyPick pick = *m->buildPick;
    m->extrasTask.replace(TaskHandle::start(QStringLiteral("extras"), this, [this, m, pick](TaskContext) -> QCoro::Task<> {
        co_await m_pickBuild->extrasLoad(m, pick);
    }));
}

QCoro::Task<> TovlinModel::warmUp(TaskContext context) {
    const ModelGuard alive(this);
    const Clock::TimePoint started = clock->now();
    co_await loadGameData();
    if (!alive) co_return;
    try {
        co_await m_opgg.session();
    } catch (const std::exception&) {
        // the lane meta is asked for anyway
    }
    if (!alive) co_return;
    try {
        opgg::LaneTables found = co_await m_opgg.laneMeta();
        if (!alive) co_return;
        lanes.set(std::move(found));
    } catch (const std::exception&) {
        // lanes stay as they are
    }
    if (!alive) co_return;
    const double seconds = std::chrono::duration<double>(clock->now() - started).count();
    log(QStringLiteral("warm-up done in ") + QString::number(seconds, 'f', 1) + QStringLiteral("s, lanes: ") +
        QString::number(lanes->size()));
    if (m_connection->pushed() && context.alive()) {
        co_await m_connection->requestTick();
        if (!alive) co_return;
    }
    if (!lanes->empty()) co_return;
    while (lanes->empty()) {
        const bool slept = co_await sleepFor(timing.laneMetaRetry, context.token(), *clock);
        (void)slept;  // an interrupted wait counts as a wait; the checks below end the loop
        if (!alive || !context.alive()) co_return;
        try {
            opgg::LaneTables found = co_await m_opgg.laneMeta();
            if (!alive) co_return;
            lanes.set(std::move(found));
        } catch (const std::exception&) {
            if (!alive) co_return;
        }
    }
    if (m_connection->pushed() && context.alive()) co_await m_connection->requestTick();
}

QCoro::Task<> TovlinModel::loadGameData() {
    const ModelGuard alive(this);
    const QString locale = dataLocale(m_settings.lang());
    const bool loaded = gameData().locale == locale && !gameData().version.isEmpty();
    if (gameLoad && gameLoad->locale == locale) {
        if (!loaded) {
            const TaskHandle running = gameLoad->task;
            co_await running.finished();
        }
        co_return;
    }
    const Clock::TimePoint now = clock->now();
    // Since the last load started; far more than any interval before the first one.
    const Clock::Duration elapsed =
        gameTried ? std::chrono::duration_cast<Clock::Duration>(now - *gameTried) : Clock::Duration::max();
    bool due = false;
    if (loaded) {
        if (gameData().online)
            due = elapsed > timing.gameRefresh && *phase != phases::champSelect && !phases::isGamePhase(*phase);
        else
            due = elapsed > timing.gameRetrySaved;
    } else if (!gameData().version.isEmpty()) {
        due = true;  // the other language's data is loaded
    } else {
        due = elapsed > timing.gameRetryEmpty;
        if (!due && gameLoad) {
            const TaskHandle running = gameLoad->task;
            co_await running.finished();
            co_return;
        }
    }
    if (!due) co_return;
    gameTried = now;
    const TaskHandle task = TaskHandle::start(QStringLiteral("game-data"), this, [this, locale](TaskContext) -> QCoro::Task<> {
        co_await runGameDataLoad(locale);
    });
    // A load that ended at once has cleared nothing yet: it is not running any more.
    if (!task.isFinished()) gameLoad = GameLoad{locale, task};
    if (!loaded) {
        co_await task.finished();
        if (!alive) co_return;
    }
}

}  // namespace tovlin::model
