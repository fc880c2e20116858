// Warming OP.GG's caches ahead of need: the builds of the likely picks, their lane matchups and
// the builds of the ban list, at most eight requests at a time.
#include "foundation/concurrent_map.h"
#include "foundation/log.h"
#include "model/phase_groups.h"
#include "model/pick_build.h"
#include "scouting/champ_select_choices.h"
#include "settings/app_settings.h"

#include <QPointer>

namespace tovlin::model {
namespace {

// Turns the likely picks, their matchups and the bans into a list of request coroutines and runs
// them in one background task. prefetchBuilds sums the plan up as a text key: the same key starts
// nothing, a different one cancels the old task and hands its handle to the new one to wait for.
// The loads report just success or failure, from which runPrefetch makes the counts of its log
// line. masterPlusBuild also serves the ordinary build loads.
constexpr int prefetchLimit = 8;
// The cached count is inferred from time alone and used just for the log: 0.1 seconds counts as
// cached, 0.2 does not.
constexpr double cachedBelowSeconds = 0.2;
// A high-elo build of 199 games is turned down, one of 200 is taken.
constexpr std::int64_t proGamesMinimum = 200;

using PrefetchLoad = PickBuild::PrefetchLoad;

// alias goes into the build request, english into the search of the lane meta for matchups.
struct PrefetchPick {
    QString alias;
    QString lane;
    QString english;
};

}  // namespace

void PickBuild::prefetchBuilds(const std::optional<QString>& mode, const std::vector<QString>& lanes,
                                 bool otherLanes, bool allLane) {
    if (!mode || *mode == QLatin1String("aram")) {
        m_prefetchTask.cancel();
        // Forgetting the key lets the same plan start again when a supported mode comes back.
        m_prefetchKey = std::nullopt;
        return;
    }
    const std::vector<std::int64_t> pool = m_reads.profile() ? m_reads.profile()->poolChampionIds() : std::vector<std::int64_t>{};
    std::map<QString, std::vector<std::int64_t>> lists;
    // Copied into 64-bit ids, the form in which the pool comes.
    for (const auto& [lane, ids] : m_services.settings.pickLists()) lists[lane].assign(ids.begin(), ids.end());
    const gamedata::GameData& data = gameData();
    std::vector<PrefetchPick> picks;
    for (const auto& [id, lane] : scouting::poolFetchPlan(lanes, otherLanes, allLane, lists, pool)) {
        const gamedata::GameData::Champion* champion = data.champion(static_cast<int>(id));
        if (champion) picks.push_back({champion->alias, lane, champion->english});
    }
    // An empty plan leaves a running prefetch and its key as they are, unlike an unsupported mode,
    // which cancels it.
    if (picks.empty()) return;

    std::optional<QString> firstLane;
    // Bans need a named lane. With all, jungle, top they are asked for jungle; with nothing but
    // all there are no ban loads.
    for (const QString& lane : lanes) {
        if (lane != QLatin1String("all")) {
            firstLane = lane;
            break;
        }
    }
    const bool inLobby = phases::isLobbyPhase(m_reads.phase());
    std::vector<scouting::MetaMatchup> matchups;
    if (inLobby) {
        std::vector<std::pair<QString, QString>> named;
        for (const PrefetchPick& pick : picks) named.emplace_back(pick.english, pick.lane);
        matchups = scouting::metaForPicks(named, m_reads.laneMeta(), 2);
    }
    std::vector<QString> bans;
    if (inLobby && firstLane) {
        const settings::ChampionList& banList = m_services.settings.banList();
        for (std::size_t i = 0; i < banList.size() && i < 3; ++i)
            if (const gamedata::GameData::Champion* champion = data.champion(banList[i]))
                bans.push_back(champion->alias.toUpper());
    }

    const bool pro = m_services.settings.proBuild();
    QStringList pickTexts;
    for (const PrefetchPick& pick : picks) pickTexts << pick.alias + QLatin1Char('@') + pick.lane;
    // Names what the plan consists of, for comparison and for the log. Two picks with the high-elo
    // setting on and one ban may give: ranked pro Ahri@mid,Zed@mid +3 matchups bans YASUO@mid. The
    // matchups count by their number.
    QString key = *mode + (pro ? QStringLiteral(" pro") : QString()) + QLatin1Char(' ') + pickTexts.join(QLatin1Char(','));
    if (!matchups.empty()) key += QStringLiteral(" +%1 matchups").arg(matchups.size());
    if (!bans.empty()) key += QStringLiteral(" bans ") + QStringList(bans.begin(), bans.end()).join(QLatin1Char(',')) +
                              QLatin1Char('@') + *firstLane;
    if (m_prefetchKey == key) return;

    // The old handle is fetched before the stored task is replaced, because runPrefetch waits on
    // it. Without that wait the requests of two plans could overlap and exceed the limit.
    TaskHandle previous = m_prefetchTask.task();
    m_prefetchTask.cancel();
    m_prefetchKey = key;

    // The loads discard what they fetch: the OP.GG client keeps the answers in its caches.
    const QPointer<PickBuild> self(this);
    // Lets the loads reach the client without going through this object; self is needed just for
    // masterPlusBuild.
    opgg::OPGGClient* service = &m_services.opgg;
    const QString queueMode = *mode;
    std::vector<PrefetchLoad> loads;
    for (const PrefetchPick& pick : picks) {
        const QString alias = pick.alias.toUpper();
        const QString lane = pick.lane;
        loads.push_back([self, service, alias, lane, queueMode, pro](TaskContext context) -> QCoro::Task<bool> {
            QString position;
            try {
                const league::Build build = co_await service->build(opgg::championKey(alias), lane, queueMode);
                // The high-elo request uses the position of the answered build, not the lane that
                // was asked for.
                position = build.position;
            } catch (const std::exception&) {
                co_return false;
            }
            if (!pro || queueMode != QLatin1String("ranked")) co_return true;
            // The object or the task may have ended during the first request, so both are checked
            // before the member call.
            if (!self || !context.alive()) co_return false;
            // The result is not looked at: a missing high-elo build still leaves the load counted
            // as done.
            co_await self->masterPlusBuild(alias, position);
            co_return true;
        });
    }
    for (const scouting::MetaMatchup& matchup : matchups) {
        loads.push_back([service, matchup](TaskContext) -> QCoro::Task<bool> {
            try {
                co_await service->matchupGuide(opgg::championKey(matchup.champion),
                                               opgg::championKey(matchup.opponent), matchup.lane);
            } catch (const std::exception&) {
                co_return false;
            }
            co_return true;
        });
    }
    for (const QString& ban : bans) {
        loads.push_back([service, ban, lane = *firstLane](TaskContext) -> QCoro::Task<bool> {
            try {
                // Ban builds are asked for ranked whatever the queue's mode is.
                co_await service->build(opgg::championKey(ban), lane, QStringLiteral("ranked"));
            } catch (const std::exception&) {
                co_return false;
            }
            co_return true;
        });
    }
    m_prefetchTask.replace(TaskHandle::start(
        QStringLiteral("prefetch"), this,
        [this, key, previous, loads = std::move(loads)](TaskContext context) mutable {
            return runPrefetch(key, previous, std::move(loads), std::move(context));
        }));
}

QCoro::Task<> PickBuild::runPrefetch(QString key, TaskHandle previous,
                                       std::vector<PrefetchLoad> loads, TaskContext context) {
    const QPointer<PickBuild> alive(this);
    co_await previous.finished();
    // A plan that was itself replaced while waiting ends here without a request or a log line.
    if (!alive || !context.alive()) co_return;
    Clock& steady = *m_services.clock;
    const Clock::TimePoint started = steady.now();
    // Counted now, since the loads are moved away below.
    const std::size_t count = loads.size();
    // Gives the seconds a load took, or nothing when it failed. The references it captures hold
    // because concurrentMap is awaited within this coroutine.
    auto timed = [&steady, &context](PrefetchLoad load) -> QCoro::Task<std::optional<double>> {
        const Clock::TimePoint from = steady.now();
        const bool ok = co_await load(context);
        if (!ok) co_return std::nullopt;
        co_return std::chrono::duration<double>(steady.now() - from).count();
    };
    const std::vector<std::optional<double>> times =
        co_await concurrentMap(std::move(loads), prefetchLimit, timed, context.token());
    if (!alive) co_return;
    int loaded = 0;
    int cached = 0;
    for (const std::optional<double>& seconds : times) {
        if (!seconds) continue;
        ++loaded;
        if (*seconds < cachedBelowSeconds) ++cached;
    }
    const double elapsed = std::chrono::duration<double>(steady.now() - started).count();
    log(QStringLiteral("prefetch ") + key + (context.alive() ? QString() : QStringLiteral(" (stopped)")) +
        QStringLiteral(": %1/%2 loads (%3 cached) in %4s").arg(loaded).arg(count).arg(cached).arg(elapsed, 0, 'f', 1));
}

// Fetches the ranked build of the master_plus tier. A failed request and too few games both come
// back empty, so callers handle one kind of absence and need no catch of their own.
QCoro::Task<std::optional<league::Build>> PickBuild::masterPlusBuild(QString alias, QString lane) {
    const QPointer<PickBuild> alive(this);
    std::optional<league::Build> build;
    try {
        build = co_await m_services.opgg.build(opgg::championKey(alias.toUpper()), lane, QStringLiteral("ranked"),
                                      QStringLiteral("master_plus"));
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
    // build holds a value here, because a failed request has already returned from the catch.
    if (!alive || build->games < proGamesMinimum) co_return std::nullopt;
    co_return build;
}

}  // namespace tovlin::model
