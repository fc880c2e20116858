// The results of the current challenge: its counting games' scores, read one game at a time
// until the challenge is decided.
#include "model/tovlin_model.h"

#include "coach/challenge_rules.h"
#include "records/rating.h"

namespace tovlin::model {

// Works on a snapshot of the challenge taken at the start and publishes once at the end, so a
// half-read list of scores is not shown.
QCoro::Task<> TovlinModel::refreshChallengeResults(TaskContext context) {
    const ModelGuard alive(this);
    const std::optional<coach::Challenge> started = challenge();
    if (!started) {
        challengeResults.set({});
        co_return;
    }
    const std::vector<client::RecentGame> games = coach::challengeGames(recentGames(), started->start);
    std::vector<std::optional<std::int64_t>> scores;
    for (const client::RecentGame& game : games) {
        // Tested before each load: once the scores so far decide the challenge, the remaining
        // games pass by without their details being fetched.
        if (coach::isDecided(coach::challengeResults(scores, started->target))) continue;
        const std::optional<records::MatchDetail> detail = co_await loadGameDetail(game);
        if (!alive || !context.alive()) co_return;
        // Stays empty when the detail or the player's own line is missing, and is still pushed, so
        // the game keeps its place in the order.
        std::optional<std::int64_t> score;
        if (detail) {
            const auto me = std::find_if(detail->lines.begin(), detail->lines.end(), [](const auto& l) { return l.me; });
            if (me != detail->lines.end()) score = records::Rating::areaScore(started->area, *me, *detail);
        }
        scores.push_back(score);
    }
    // The challenge can be stopped, replaced or hidden by an account change during the waits;
    // results counted for the old one are then dropped.
    if (!context.alive() || challenge() != started) co_return;
    challengeResults.set(coach::challengeResults(scores, started->target));
}

}  // namespace tovlin::model
