// The coach's review of one stored game: its state per game, the answer check's log line and
// the stored review.
#include "model/tovlin_model.h"

#include "coach/coach_failure.h"
#include "coach/review_check.h"
#include "foundation/log.h"

#include <set>

namespace tovlin::model {

// Runs a review of one game in a task and keeps its answer. startGameReview sets the game's entry
// in coaching to working, which turns back a second call with nullopt, and hands the earlier
// analysis to reviewBody. That body awaits the given function, then writes either the earlier
// analysis with a failure text or the new one. An answer that arrives after erasures has changed
// is dropped.
std::optional<TaskHandle> TovlinModel::startGameReview(std::int64_t gameId, coach::Facts facts,
                                                       std::function<QCoro::Task<coach::Analysis>()> run) {
    std::optional<coach::Analysis> earlier;
    if (const auto it = coaching->find(gameId); it != coaching->end()) {
        if (it->second.working) return std::nullopt;
        earlier = it->second.analysis;
    }
    coaching.mutate([&](std::map<std::int64_t, Coaching>& all) { all[gameId] = Coaching{true, earlier, std::nullopt}; });
    const int generation = erasures;
    return TaskHandle::start(QStringLiteral("coach-review"), this,
                             [this, gameId, facts = std::move(facts), run = std::move(run), generation,
                              earlier](TaskContext) -> QCoro::Task<> {
                                 return reviewBody(gameId, facts, run, generation, earlier);
                             });
}

QCoro::Task<> TovlinModel::reviewBody(std::int64_t gameId, coach::Facts facts,
                                      std::function<QCoro::Task<coach::Analysis>()> run, int generation,
                                      std::optional<coach::Analysis> earlier) {
    const ModelGuard alive(this);
    std::optional<coach::Analysis> answer;
    QString failure;
    try {
        answer = co_await run();
    } catch (const coach::Failure& e) {
        failure = e.message();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!alive || erasures != generation) co_return;
    if (!answer) {
        // The earlier analysis goes back into the entry, so a failed repeat does not cost the
        // player the review already there.
        coaching.mutate([&](std::map<std::int64_t, Coaching>& all) { all[gameId] = Coaching{false, earlier, failure}; });
        co_return;
    }
    // The frame times must join the events before the check below, which gets these facts.
    if (answer->frameTimes) facts.events.insert(facts.events.end(), answer->frameTimes->begin(), answer->frameTimes->end());
    // An explicit framed value wins; without one, an answer that carries usage counts as framed.
    const bool framed = answer->framed.value_or(answer->usage.has_value());
    const auto [shown, issues] = coach::check::check(answer->review, facts, championNamesForCheck(), framed);
    if (!issues.empty()) {
        // A set names each kind once, however many issues share it.
        std::set<QString> kinds;
        for (const coach::check::Issue& issue : issues) kinds.insert(QString::fromUtf8(json::enumWord(issue.kind)));
        QStringList names(kinds.begin(), kinds.end());
        // Signed values keep the subtraction from wrapping. With 5 moments in the answer and 3
        // left after the check, 2 are logged as not shown.
        const auto hidden = static_cast<qint64>(answer->review.moments.size()) - static_cast<qint64>(shown.moments.size());
        tovlin::log(QStringLiteral("coach: %1 issues (%2), %3 moments not shown")
                .arg(issues.size())
                .arg(names.join(QStringLiteral(", ")))
                .arg(hidden));
    }
    if (m_matchStore) {
        // The whole answer is saved, not the shown part, and the write's outcome goes to
        // noteReviewWrite.
        writeToStore([gameId, kept = *answer](const records::MatchStore& store) { return store.saveReview(gameId, kept); },
                     [this, gameId](bool saved) { noteReviewWrite(gameId, saved); });
    }
    coaching.mutate([&](std::map<std::int64_t, Coaching>& all) { all[gameId] = Coaching{false, answer, std::nullopt}; });
}

// Each champion id maps to two spellings, the name and the English name. Without game data the map
// is empty.
std::map<int, std::vector<QString>> TovlinModel::championNamesForCheck() const {
    std::map<int, std::vector<QString>> names;
    if (!game.get()) return names;
    for (const auto& [id, champion] : game.get()->champions) names[id] = {champion.name, champion.english};
    return names;
}

}  // namespace tovlin::model
