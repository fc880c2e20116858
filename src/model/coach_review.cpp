// The coach's review of one stored game: its state per game, the answer check's log line and
// the stored review.
#include "model/coach.h"

#include "coach/coach_failure.h"
#include "coach/review_check.h"
#include "foundation/log.h"

#include <QPointer>

#include <set>

namespace tovlin::model {

// Starts a review and returns its task, or nothing while a review of the same game is working.
// Reviews of different games can run side by side, since the state is kept per game id.
std::optional<TaskHandle> Coach::startGameReview(std::int64_t gameId, coach::Facts facts,
                                                       std::function<QCoro::Task<coach::Analysis>()> run) {
    std::optional<coach::Analysis> earlier;
    if (const auto it = m_reviews->find(gameId); it != m_reviews->end()) {
        if (it->second.working) return std::nullopt;
        // The earlier analysis stays in the entry during the new run and is put back if that run
        // fails.
        earlier = it->second.analysis;
    }
    m_reviews.mutate([&](std::map<std::int64_t, Coaching>& all) { all[gameId] = Coaching{true, earlier, std::nullopt}; });
    const int generation = m_reads.erasures();
    return TaskHandle::start(QStringLiteral("coach-review"), this,
                             [this, gameId, facts = std::move(facts), run = std::move(run), generation,
                              earlier](TaskContext) -> QCoro::Task<> {
                                 return reviewBody(gameId, facts, run, generation, earlier);
                             });
}

QCoro::Task<> Coach::reviewBody(std::int64_t gameId, coach::Facts facts,
                                      std::function<QCoro::Task<coach::Analysis>()> run, int generation,
                                      std::optional<coach::Analysis> earlier) {
    const QPointer<Coach> alive(this);
    std::optional<coach::Analysis> answer;
    QString failure;
    try {
        answer = co_await run();
    } catch (const coach::Failure& e) {
        failure = e.message();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    // After the wait the coach may be gone, so that is tested before m_reads is used. An erase-all
    // since the start also drops the answer, which would otherwise be written back into the
    // emptied store.
    if (!alive || m_reads.erasures() != generation) co_return;
    if (!answer) {
        m_reviews.mutate([&](std::map<std::int64_t, Coaching>& all) { all[gameId] = Coaching{false, earlier, failure}; });
        co_return;
    }
    // The frame times count as known events, so the check is given them with the facts.
    if (answer->frameTimes) facts.events.insert(facts.events.end(), answer->frameTimes->begin(), answer->frameTimes->end());
    // An answer that does not say whether it is framed counts as framed when it carries a usage.
    const bool framed = answer->framed.value_or(answer->usage.has_value());
    // The checked version serves only the log line below; the full answer is what is stored and
    // shown as state.
    const auto [shown, issues] = coach::check::check(answer->review, facts, championNamesForCheck(), framed);
    if (!issues.empty()) {
        // The set names each kind once, in sorted order: five issues of two kinds log the number 5
        // and two names.
        std::set<QString> kinds;
        for (const coach::check::Issue& issue : issues) kinds.insert(QString::fromUtf8(json::enumWord(issue.kind)));
        QStringList names(kinds.begin(), kinds.end());
        // Signed, so that the difference of the two sizes cannot wrap; 6 moments with 4 left logs
        // 2.
        const auto hidden = static_cast<qint64>(answer->review.moments.size()) - static_cast<qint64>(shown.moments.size());
        tovlin::log(QStringLiteral("coach: %1 issues (%2), %3 moments not shown")
                .arg(issues.size())
                .arg(names.join(QStringLiteral(", ")))
                .arg(hidden));
    }
    if (m_services.store) {
        // The callback holds the reads and not the coach, so the outcome is noted even when the
        // coach is gone by then.
        m_reads.writeToStore(
            [gameId, kept = *answer](const records::MatchStore& store) { return store.saveReview(gameId, kept); },
            [reads = &m_reads, gameId](bool saved) { reads->noteReviewWrite(gameId, saved); });
    }
    // Set without waiting for the queued write, so a refused write does not hide the review.
    m_reviews.mutate([&](std::map<std::int64_t, Coaching>& all) { all[gameId] = Coaching{false, answer, std::nullopt}; });
}

// An existing entry wins, even a working or failed one, so a review read from the store cannot
// replace newer state.
void Coach::keepStoredReview(std::int64_t gameId, coach::Analysis review) {
    if (m_reviews->contains(gameId)) return;
    m_reviews.mutate([&](std::map<std::int64_t, Coaching>& all) { all[gameId] = Coaching{false, std::move(review), std::nullopt}; });
}

std::map<int, std::vector<QString>> Coach::championNamesForCheck() const {
    std::map<int, std::vector<QString>> names;
    const std::shared_ptr<const gamedata::GameData> data = m_reads.gameData();
    if (!data) return names;
    for (const auto& [id, champion] : data->champions) names[id] = {champion.name, champion.english};
    return names;
}

}  // namespace tovlin::model
