// ARAM champion select: the offered champions of the subset pick, the bench, their picks and
// swaps on a click, and the OP.GG statistics shown under them.
#include "model/champ_select.h"

#include "client/applier.h"
#include "client/champ_select_requests.h"
#include "client/lcu_error.h"
#include "client/payload_decoders.h"
#include "foundation/concurrent_map.h"
#include "foundation/log.h"
#include "league/lane_names.h"
#include "model/bench_ids.h"
#include "model/champion_ids.h"
#include "model/failure_texts.h"
#include "model/phase_groups.h"
#include "opgg/champion_key.h"
#include "scouting/champ_select_choices.h"

#include <QPointer>

#include <algorithm>

namespace tovlin::model {

namespace {

using Snapshot = client::ChampSelectSnapshot;

// Serves as the queue mode compared below and as both the lane and the mode of the OP.GG request.
const QString aram = QStringLiteral("aram");
constexpr int benchStatsAtOnce = 8;

}  // namespace

// Loads the offer once per session id. The key is stored before the request, so repeated updates
// do not start a second one, and loadOffered clears it when a retry makes sense. A session without
// an id uses an empty string, which still differs from an unset key.
void ChampSelect::refreshOffers(const std::shared_ptr<Match>& m, const client::ChampSelectSnapshot& session) {
    if (!session.isSubsetBanPick()) return;
    const QString key = session.id.value_or(QString());
    if (m->offeredFor == key) return;
    // Checked before the key is stored; otherwise a session seen without a client would count as
    // asked though no request went out.
    if (!m_services.client) return;
    m->offeredFor = key;
    const client::LCUClient client = *m_services.client;
    TaskHandle::start(QStringLiteral("offers"), this, [this, client, m](TaskContext) -> QCoro::Task<> {
        const QPointer<ChampSelect> alive(this);
        co_await loadOffered(client, m);
    });
}

void ChampSelect::updateBench(const std::shared_ptr<Match>& m, const client::ChampSelectSnapshot& session) {
    Match& mt = *m;
    if (mt.queueMode.get() != aram) return;
    // One batch runs at a time. Champions that turn up meanwhile are not marked as asked, so a
    // later update can still take them.
    if (mt.benchTask.task().isRunning()) return;

    std::vector<std::int64_t> second;
    if (session.benchChampions)
        for (const Snapshot::Benched& benched : *session.benchChampions) second.push_back(benched.championId);
    for (const Snapshot::Member& member : session.teammates())
        if (member.championId) second.push_back(*member.championId);

    std::vector<std::pair<std::int64_t, QString>> pairs;
    // Champions absent from the game data are skipped without being marked as asked, so they can
    // be tried again.
    for (const std::int64_t id : benchIdsToAsk(mt.offered.get(), second, mt.benchAsked))
        if (const auto* champion = gamedata::championOf(*m_reads.gameData(), id)) pairs.emplace_back(id, champion->alias.toUpper());
    if (pairs.empty()) return;
    // Marked before the answers arrive, and a failed request does not unmark them, so a champion
    // is not requested over and over.
    for (const auto& pair : pairs) mt.benchAsked.insert(pair.first);

    // The match owns benchTask, so a strong pointer inside the task would tie the two together and
    // could keep an old match alive.
    const std::weak_ptr<Match> weak = m;
    mt.benchTask.replace(TaskHandle::start(QStringLiteral("bench"), this,
                                           [this, pairs, weak](TaskContext context) -> QCoro::Task<> {
                                               const QPointer<ChampSelect> alive(this);
                                               co_await loadBenchStats(pairs, weak, context);
                                           }));
}

// ---- Background loads ----

QCoro::Task<> ChampSelect::loadOffered(client::LCUClient client, std::shared_ptr<Match> m) {
    const QPointer<ChampSelect> alive(this);
    std::optional<std::vector<std::int64_t>> list;
    bool failed = false;
    bool missing = false;
    try {
        list = co_await client::ChampSelectRequests::offeredChampionIdsIfAny(client);
    } catch (const client::LCUError& error) {
        failed = true;
        missing = error.isHttp(404);
    } catch (const std::exception&) {
        failed = true;
    }
    if (!alive || m_match.get() != m) co_return;
    // The client has no offer list for this session: asked again only for another session.
    if (missing) co_return;
    // A failed read and a list with no valid ids both end up empty here, and both clear the key so
    // that the next refreshOffers asks again.
    const std::vector<std::int64_t> kept = !failed && list ? validChampionIds(*list) : std::vector<std::int64_t>{};
    if (kept.empty()) {
        m->offeredFor.reset();
        co_return;
    }
    m->offered.set(kept);
}

QCoro::Task<> ChampSelect::loadBenchStats(std::vector<std::pair<std::int64_t, QString>> pairs, std::weak_ptr<Match> m,
                                          TaskContext context) {
    const QPointer<ChampSelect> alive(this);
    opgg::OPGGClient* service = &m_services.opgg;
    // The worker captures the service and not `this`, as requests may still be running when
    // ChampSelect is destroyed.
    auto one = [service](std::pair<std::int64_t, QString> entry) { return aramChampionStats(std::move(entry), *service); };
    // pitfall: co_await temporary
    auto group = concurrentMap(std::move(pairs), benchStatsAtOnce, std::move(one), context.token());
    const auto results = co_await std::move(group);
    if (!alive || !context.alive()) co_return;
    // Locked only after the requests, so the load itself does not hold the match; from here the
    // pointer keeps it alive while the results are stored.
    const std::shared_ptr<Match> held = m.lock();
    if (!held || m_match.get() != held) co_return;
    for (const auto& [id, stats] : results) {
        // A champion whose request failed has no statistics and is skipped, while the rest of the
        // batch is kept.
        if (!stats) continue;
        held->benchStats.mutate([&](std::map<std::int64_t, league::PositionStats>& all) { all[id] = *stats; });
    }
    // Comes last because it cancels the handle of the task running this very code; nothing is
    // awaited after it.
    held->benchTask.cancel();
}

// Turns a failed request into an empty result, so one champion's error does not end the whole
// batch. The id is returned along with the statistics so that the caller can file them.
QCoro::Task<std::pair<std::int64_t, std::optional<league::PositionStats>>> ChampSelect::aramChampionStats(
    std::pair<std::int64_t, QString> entry, opgg::OPGGClient& service) {
    std::optional<league::PositionStats> stats;
    try {
        const league::Build build = co_await service.build(opgg::championKey(entry.second), aram, aram);
        stats = build.championStats;
    } catch (const std::exception&) {
        stats.reset();
    }
    co_return std::pair(entry.first, stats);
}

// Empty unless the session is a subset pick and the player has not locked yet, so the offer
// disappears after the lock-in.
std::vector<std::int64_t> ChampSelect::offeredChampions() const {
    const Match& m = match();
    const auto& session = m.session.get();
    if (!session || !session->isSubsetBanPick() || session->myLockedPick()) return {};
    return scouting::orderByStats(m.offered.get(), m.benchStats.get());
}

// ---- Clicks ----

QCoro::Task<> ChampSelect::pickOffered(std::int64_t championId) {
    const QPointer<ChampSelect> alive(this);
    const std::shared_ptr<Match> m = m_match.get();
    if (m_reads.phase() != phases::champSelect || m->queueMode.get() != aram || m->offerPicking.get() || !m_services.client) co_return;
    const client::LCUClient client = *m_services.client;
    // Set before the first co_await to turn away further clicks while this one runs.
    m->offerPicking.set(championId);
    m->offerFailed.set(false);
    const auto* champion = gamedata::championOf(*m_reads.gameData(), championId);
    // Copied out before any request, since the champion pointer belongs to the game data. The name
    // is used for the log only.
    const QString name = champion ? champion->alias : QStringLiteral("#") + QString::number(championId);

    bool refused = false;
    std::optional<QString> failure;
    try {
        const Snapshot fresh = co_await client::ChampSelectRequests::session(client);
        if (!alive) co_return;
        const std::vector<std::int64_t> listed = co_await client::ChampSelectRequests::offeredChampionIds(client);
        if (!alive) co_return;
        const std::vector<std::int64_t> kept = validChampionIds(listed);
        // The offer on screen must belong to the session just read. After a change of session the
        // click is refused, as it was made on an old offer.
        if (!m->offeredFor || *m->offeredFor != fresh.id.value_or(QString())) {
            refused = true;
        } else {
            // An empty answer does not wipe the offer on screen, but the action lookup below still
            // uses it.
            if (!kept.empty()) m->offered.set(kept);
            const std::optional<std::int64_t> actionId = fresh.subsetPickActionId(championId, kept);
            if (!actionId) {
                refused = true;
            } else {
                const client::Applier applier{client};
                // The last argument locks the champion in at once, with no hover step as in the
                // draft.
                co_await applier.setActionChampion(championId, *actionId, true);
                if (!alive) co_return;
            }
        }
    } catch (const std::exception& error) {
        if (!alive) co_return;
        failure = failureText(error);
    }
    // The player sees the same failed mark for a refusal and an error; the log tells them apart.
    if (refused || failure) {
        m->offerPicking.set(std::nullopt);
        m->offerFailed.set(true);
        log(failure ? QStringLiteral("picking offered ") + name + QStringLiteral(" failed: ") + *failure
                    : QStringLiteral("picking offered ") + name +
                          QStringLiteral(" refused: not offered, already picked, or the offer is over"));
        co_return;
    }
    // Fetches the session again so that the new pick shows up. Unlike the failure path, success
    // leaves offerPicking set, so further offer clicks are still turned away.
    m_reads.refetchPushed(client::LCUEvents::champSelectPath);
    log(QStringLiteral("picked and locked offered ") + name + QStringLiteral(" on a click"));
}

QCoro::Task<> ChampSelect::swapWithBench(std::int64_t championId) {
    const QPointer<ChampSelect> alive(this);
    const std::shared_ptr<Match> m = m_match.get();
    if (m_reads.phase() != phases::champSelect || m->queueMode.get() != aram || m->benchSwapping.get() || !m_services.client) co_return;
    const client::LCUClient client = *m_services.client;
    m->benchSwapping.set(championId);
    m->benchSwapFailed.set(false);
    try {
        const Snapshot fresh = co_await client::ChampSelectRequests::session(client);
        if (!alive) co_return;
        // A teammate may have taken the champion since the bench was drawn, so a fresh session
        // decides. A refusal is only logged and leaves benchSwapFailed false.
        if (!fresh.isOnBench(championId)) {
            log(QStringLiteral("bench swap refused: not on the bench, or Mayhem's offer is open"));
        } else {
            const client::Applier applier{client};
            co_await applier.swapBench(championId);
            if (!alive) co_return;
            log(QStringLiteral("bench swap on a click"));
        }
    } catch (const std::exception& error) {
        if (!alive) co_return;
        m->benchSwapFailed.set(true);
        logFailure(QStringLiteral("bench swap"), error);
    }
    // Reached after success, refusal and error alike, so another swap can follow.
    m->benchSwapping.set(std::nullopt);
}

}  // namespace tovlin::model
