// Start-up, the settings reaction and the warm-up.
#include "model/tovlin_model.h"

#include "foundation/log.h"
#include "model/client_connection.h"
#include "model/data_locale.h"
#include "model/phase_groups.h"
#include "model/pick_build.h"
#include "model/recordings.h"
#include "model/static_data.h"
#include "settings/app_settings.h"

#include <chrono>

namespace tovlin::model {

void TovlinModel::start() {
    if (m_connection->pollWanted()) return;
    // The reaction runs once now and after every change of the three settings it follows; the
    // connections end with the model.
    for (auto signal : {&settings::AppSettings::langChanged, &settings::AppSettings::proBuildChanged,
                        &settings::AppSettings::flashKeyChanged})
        m_settingsObservation.push_back(connect(&m_settings, signal, this, [this] { settingsChanged(); }));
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
    if (m_seenSettings) {
        if (now.pro != m_seenSettings->pro) {
            if (!current().meta->has_value())
                m_pickBuild->reloadPickBuild();
            else
                m_pickBuild->loadPickBuild(Match::Choice::of(Match::Choice::Kind::opgg));
        }
        if (now.lang != m_seenSettings->lang) {
            currentMatch().lastSides.reset();
            TaskHandle::start(QStringLiteral("language"), this, [this](TaskContext context) -> QCoro::Task<> {
                const ModelGuard alive(this);
                co_await m_staticData->loadGameData();
                if (!alive || !context.alive()) co_return;
                m_pickBuild->loadExtras();
            });
        }
    }
    m_seenSettings = now;
}

QCoro::Task<> TovlinModel::warmUp(TaskContext context) {
    const ModelGuard alive(this);
    const Clock::TimePoint started = clock->now();
    co_await m_staticData->loadGameData();
    if (!alive) co_return;
    try {
        co_await m_opgg.session();
    } catch (const std::exception&) {
        // the lane meta is asked for anyway
    }
    if (!alive) co_return;
    co_await m_staticData->refreshLanes();  // a failed ask keeps the tables
    if (!alive) co_return;
    const double seconds = std::chrono::duration<double>(clock->now() - started).count();
    log(QStringLiteral("warm-up done in ") + QString::number(seconds, 'f', 1) + QStringLiteral("s, lanes: ") +
        QString::number(m_staticData->lanes().size()));
    if (m_connection->pushed() && context.alive()) {
        co_await m_connection->requestTick();
        if (!alive) co_return;
    }
    if (!m_staticData->lanes().empty()) co_return;
    while (m_staticData->lanes().empty()) {
        const bool slept = co_await sleepFor(timing.laneMetaRetry, context.token(), *clock);
        (void)slept;  // an interrupted wait counts as a wait; the checks below end the loop
        if (!alive || !context.alive()) co_return;
        co_await m_staticData->refreshLanes();
        if (!alive) co_return;
    }
    if (m_connection->pushed() && context.alive()) co_await m_connection->requestTick();
}

}  // namespace tovlin::model
