// The static data's construction, the game-data load of one locale with its retries, the lane
// tables' refresh and the statistics mode of the client's gameflow session.
#include "model/static_data.h"

#include "client/gameflow_requests.h"
#include "foundation/log.h"
#include "gamedata/static_data_error.h"
#include "model/data_locale.h"
#include "model/load_error.h"
#include "model/phase_groups.h"
#include "settings/app_settings.h"

#include <QPointer>

#include <chrono>
#include <utility>

namespace tovlin::model {

StaticData::StaticData(Services services, StaticDataReads& reads, QObject* parent)
    : QObject(parent), m_services(services), m_reads(reads) {
    m_game.set(std::make_shared<const gamedata::GameData>(m_services.dataDragon));
}

StaticData::~StaticData() {
    if (m_gameLoad) m_gameLoad->task.cancel();
}

QCoro::Task<> StaticData::loadGameData() {
    const QPointer<StaticData> alive(this);
    const QString locale = dataLocale(m_services.settings.lang());
    const bool loaded = gameData().locale == locale && !gameData().version.isEmpty();
    if (m_gameLoad && m_gameLoad->locale == locale) {
        if (!loaded) {
            const TaskHandle running = m_gameLoad->task;
            co_await running.finished();
        }
        co_return;
    }
    const Clock::TimePoint now = m_services.clock->now();
    // Since the last load started; far more than any interval before the first one.
    const Clock::Duration elapsed =
        m_gameTried ? std::chrono::duration_cast<Clock::Duration>(now - *m_gameTried) : Clock::Duration::max();
    const ModelTiming& timing = m_services.timing;
    bool due = false;
    if (loaded) {
        const QString phase = m_reads.phase();
        if (gameData().online)
            due = elapsed > timing.gameRefresh && phase != phases::champSelect && !phases::isGamePhase(phase);
        else
            due = elapsed > timing.gameRetrySaved;
    } else if (!gameData().version.isEmpty()) {
        due = true;  // the other language's data is loaded
    } else {
        due = elapsed > timing.gameRetryEmpty;
        if (!due && m_gameLoad) {
            const TaskHandle running = m_gameLoad->task;
            co_await running.finished();
            co_return;
        }
    }
    if (!due) co_return;
    m_gameTried = now;
    const TaskHandle task = TaskHandle::start(QStringLiteral("game-data"), this, [this, locale](TaskContext) -> QCoro::Task<> {
        co_await runGameDataLoad(locale);
    });
    // A load that ended at once has cleared nothing yet: it is not running any more.
    if (!task.isFinished()) m_gameLoad = GameLoad{locale, task};
    if (!loaded) {
        co_await task.finished();
        if (!alive) co_return;
    }
}

QCoro::Task<> StaticData::runGameDataLoad(QString locale) {
    const QPointer<StaticData> alive(this);
    std::optional<QString> failure;
    try {
        gamedata::GameData data = co_await m_services.dataDragon.load(locale);
        if (!alive) co_return;
        const QString version = data.version;
        // A load for a language no longer chosen is dropped; the new language's load installs its own.
        if (dataLocale(m_services.settings.lang()) == data.locale)
            m_game.set(std::make_shared<const gamedata::GameData>(std::move(data)));
        m_services.opgg.setPatch(version);  // empty: no patch
    } catch (const gamedata::StaticDataError& e) {
        failure = e.description();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!alive) co_return;
    if (failure) log(QStringLiteral("Data Dragon unavailable: ") + *failure);
    m_gameFailed.set(failure.has_value() && gameData().version.isEmpty());
    if (m_gameFailed.get()) {
        // Without any data nothing else may ask again soon: the load asks itself, just past its pause.
        m_gameRetry.replace(TaskHandle::start(QStringLiteral("game-data-retry"), this, [this](TaskContext context) -> QCoro::Task<> {
            const Clock::Duration pause = m_services.timing.gameRetryEmpty + Clock::Duration(1);
            const bool waited = co_await sleepFor(pause, context.token(), *m_services.clock);
            if (!waited || !context.alive()) co_return;
            co_await loadGameData();
        }));
    }
    // A newer load for another locale stays registered.
    if (m_gameLoad && m_gameLoad->locale == locale) m_gameLoad.reset();
}

QCoro::Task<> StaticData::refreshLanes() {
    const QPointer<StaticData> alive(this);
    // A failed read is not repeated for every event that asks before the retry delay.
    Clock& clock = *m_services.clock;
    if (m_lanesFailedAt && clock.now() - *m_lanesFailedAt < m_services.timing.retryDelay) co_return;
    opgg::LaneTables answer;
    try {
        answer = co_await m_services.opgg.laneMeta();
    } catch (...) {
        // The lane tables that were there stay.
        if (alive) m_lanesFailedAt = clock.now();
        co_return;
    }
    if (!alive) co_return;
    m_lanesFailedAt.reset();
    m_lanes.set(std::move(answer));
}

QCoro::Task<std::optional<QString>> StaticData::sessionGameMode() {
    const QPointer<StaticData> alive(this);
    if (!m_services.client) throw LoadError(LoadError::Kind::noClient);
    const client::LCUClient client = *m_services.client;
    std::optional<client::GameflowSession> session;
    try {
        session = co_await client::GameflowRequests::sessionIfAny(client);
    } catch (const std::exception&) {
        throw LoadError(LoadError::Kind::noClient);
    }
    if (!alive || !session) throw LoadError(LoadError::Kind::noClient);
    co_return session->statsMode();
}

}  // namespace tovlin::model
