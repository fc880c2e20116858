// The honor ballot after a game: read with a few retries, and a teammate honored on a click.
#include "model/champ_select.h"

#include "client/applier.h"
#include "client/honor_requests.h"
#include "client/lcu_error.h"
#include "foundation/log.h"
#include "model/failure_texts.h"
#include "model/phase_groups.h"

#include <QPointer>

namespace tovlin::model {

namespace {

// Three reads with one gap between neighbours make two waits, since the last fruitless read ends
// the round instead of pausing.
constexpr Clock::Duration ballotGap{1000};
constexpr int ballotReads = 3;

bool honorPhase(const QString& phase) { return phase == phases::preEndOfGame || phase == phases::endOfGame; }

}  // namespace

QCoro::Task<> ChampSelect::readBallot(std::shared_ptr<Match> m, client::LCUClient client) {
    // The object can be destroyed during any co_await, so this guard is tested after each one
    // before a member is touched.
    const QPointer<ChampSelect> alive(this);
    for (int attempt = 1;; ++attempt) {
        // The match is compared by pointer, so a read begun for one game stops once another match
        // is held.
        if (m_match.get() != m || !honorPhase(m_reads.phase())) co_return;
        std::optional<client::Ballot> ballot;
        bool missing = false;
        try {
            ballot = co_await client::HonorRequests::ballotIfAny(client);
        } catch (const client::LCUError& error) {
            // A 404 means there is no ballot and ends the reads; other errors count as a fruitless
            // read and are retried.
            missing = error.isHttp(404);
            ballot.reset();
        } catch (const std::exception&) {
            ballot.reset();
        }
        if (!alive) co_return;
        // No ballot in the client: not asked again while the match stays in its end phases
        // (`ballotAsked` stays set until they end).
        if (missing) co_return;
        // A ballot without allies offers nobody to honor, so it is retried like a failed read.
        if (ballot && !ballot->allies().empty()) {
            if (m_match.get() == m && honorPhase(m_reads.phase())) {
                if (!m->ballot.get()) log(QStringLiteral("honor ballot: ") + ballot->logSummary());
                m->ballot.set(std::move(ballot));
            }
            co_return;
        }
        if (attempt >= ballotReads) {
            // Clearing the flag after the third read lets the ballot be asked for again in this
            // match.
            if (m_match.get() == m) m->ballotAsked = false;
            co_return;
        }
        const bool waited = co_await sleepFor(ballotGap, CancelToken(), *m_services.clock);
        (void)waited;  // a cancelled wait only shortens the pause
        if (!alive) co_return;
    }
}

QCoro::Task<> ChampSelect::honorTeammate(int index) {
    const QPointer<ChampSelect> alive(this);
    const std::shared_ptr<Match> m = m_match.get();
    if (!honorPhase(m_reads.phase()) || m->honoring.get() || !m->ballot.get()) co_return;
    const std::vector<client::Ballot::Ally> allies = m->ballot.get()->allies();
    if (index < 0 || static_cast<std::size_t>(index) >= allies.size() || !m_services.client) co_return;
    const QString puuid = allies[static_cast<std::size_t>(index)].puuid.value_or(QString());
    const client::LCUClient client = *m_services.client;
    const auto stillHere = [this, m] { return m_match.get() == m && honorPhase(m_reads.phase()); };

    // Set before the first co_await, this turns away a second click while the honor runs. Each
    // later exit with the object still alive has to clear it, or the match would take no more
    // honors.
    m->honoring.set(index);
    m->honorFailed.set(false);
    try {
        const client::Ballot fresh = co_await client::HonorRequests::ballot(client);
        if (!alive) co_return;
        if (!stillHere()) {
            m->honoring.set(std::nullopt);
            co_return;
        }
        // The shown ballot may be stale, so the vote is checked against a fresh one. The puuid was
        // taken before the request, so a changed ally order cannot redirect the click.
        if (!fresh.canHonor(puuid, m->honoredHere.get())) {
            const std::set<QString> honored = fresh.honoredPuuids(m->honoredHere.get());
            const std::int64_t votes = fresh.votePool && fresh.votePool->votes ? *fresh.votePool->votes : 1;
            m->ballot.set(fresh);
            // Failure is shown when votes remain and this teammate is not yet honored: one honored
            // of two votes gives 1 < 2, true; one of one gives false.
            m->honorFailed.set(honored.contains(puuid) ? false : static_cast<std::int64_t>(honored.size()) < votes);
            log(QStringLiteral("honor refused: the teammate is not on the ballot, already honored, or no vote is left"));
            m->honoring.set(std::nullopt);
            co_return;
        }
        const client::Applier applier{client};
        co_await applier.sendHonor(puuid);
        if (!alive) co_return;
    } catch (const std::exception& error) {
        if (!alive) co_return;
        logFailure(QStringLiteral("honor"), statusOrFailureText(error));
        m->honorFailed.set(true);
        m->honoring.set(std::nullopt);
        co_return;
    }
    log(QStringLiteral("honored a teammate on a click"));
    if (stillHere()) {
        // Recorded before the ballot is read again, so the honor is remembered even if that read
        // fails.
        m->honoredHere.mutate([&](std::set<QString>& set) { set.insert(puuid); });
        std::optional<client::Ballot> after;
        try {
            after = co_await client::HonorRequests::ballotIfAny(client);
        } catch (const std::exception&) {
            after.reset();
        }
        if (!alive) co_return;
        // A failed read keeps the old ballot and does not count as a failed honor.
        if (after && stillHere()) m->ballot.set(std::move(after));
    }
    m->honoring.set(std::nullopt);
}

}  // namespace tovlin::model
