/*
 * Runs a challenge as a best of five: picks the games that count, turns their scores into hits and
 * misses, and words the progress.
 */
#include "coach/challenge_rules.h"

#include "foundation/l10n.h"

#include <algorithm>

namespace tovlin::coach {

std::vector<client::RecentGame> challengeGames(const std::vector<client::RecentGame>& games, long long start) {
    std::vector<client::RecentGame> out;
    for (const client::RecentGame& g : games)
        if (g.gameId.value_or(0) > start && isCountedGame(g)) out.push_back(g);
    // challengeResults stops early, so it has to see the oldest games first.
    std::reverse(out.begin(), out.end());
    return out;
}

// A score equal to the target is a hit and a missing one is skipped. With target 70, the scores
// 72, 65, none, 70, 80, 90 give hit, miss, hit, hit; the 90 is not used.
std::vector<bool> challengeResults(const std::vector<std::optional<std::int64_t>>& scores, long long target) {
    std::vector<bool> out;
    int wins = 0, losses = 0;
    for (const auto& s : scores) {
        if (!s) continue;
        if (wins >= 3 || losses >= 3) break;
        const bool hit = *s >= target;
        out.push_back(hit);
        (hit ? wins : losses) += 1;
    }
    return out;
}

bool isDecided(const std::vector<bool>& results) {
    const auto wins = std::count(results.begin(), results.end(), true);
    // More than two is the same limit of three as in challengeResults; change both together.
    return wins > 2 || static_cast<long long>(results.size()) - wins > 2;
}

QString progressText(const std::vector<bool>& results, Lang lang) {
    const auto wins = std::count(results.begin(), results.end(), true);
    return L10n::text(L10n::Key::challengeProgress, lang,
                      {static_cast<qint64>(results.size()), static_cast<qint64>(wins)});
}

}  // namespace tovlin::coach
