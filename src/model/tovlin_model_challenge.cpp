// The current challenge: starting it (also from an overview's goal), stopping it, and the
// results of the challenges recorded on past overviews.
#include "model/tovlin_model.h"

#include "coach/challenge_rules.h"
#include "model/coach_games.h"
#include "records/rating.h"
#include "settings/app_settings.h"

#include <algorithm>
#include <array>

namespace tovlin::model {
namespace {

// Bounds coachLookBack to the first 13 overviews that carry a challenge; meeting a 14th ends its
// loop.
constexpr std::size_t pastChallenges = 13;
constexpr int gamesPerChallenge = 10;

// A game in which no line is marked as the player's own has no score. The caller keeps that empty
// entry in its list.
std::optional<std::int64_t> scoreOf(const coach::Game& game, records::Rating::Area area) {
    const auto& lines = game.detail.lines;
    const auto me = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.me; });
    if (me == lines.end()) return std::nullopt;
    return records::Rating::areaScore(area, *me, game.detail);
}

}  // namespace

// A challenge stored without an account counts for whoever is signed in. One with an account is
// given back only to that account, and to nobody while the current account is unknown.
std::optional<coach::Challenge> TovlinModel::challengeForAccount(const coach::Challenge& c) const {
    if (!c.account) return c;
    const std::optional<QString> account = currentAccount();
    if (account && *account == *c.account) return c;
    return std::nullopt;
}

std::optional<coach::Challenge> TovlinModel::challenge() const {
    const std::optional<coach::Challenge>& stored = m_settings.challenge();
    return stored ? challengeForAccount(*stored) : std::nullopt;
}

// Replaces any stored challenge. The results are emptied because they were counted for the earlier
// one.
void TovlinModel::startChallenge(records::Rating::Area area, std::int64_t target) {
    const std::vector<client::RecentGame> recent = coachRecentGames();
    // The id of the first recent game marks the start that challengeGames later receives; it is 0
    // when the list is empty or that game has no id.
    const std::int64_t start = recent.empty() ? 0 : recent.front().gameId.value_or(0);
    m_settings.setChallenge(coach::Challenge{area, target, start, currentAccount()});
    challengeResults.set({});
}

void TovlinModel::startGoalChallenge() {
    if (coachOverviews->empty() || !coachOverviews->front().goal) return;
    // A working copy, so the goal stays readable while settings, stored overview and shown list
    // are updated one after another.
    coach::Overview updated = coachOverviews->front();
    startChallenge(updated.goal->area, updated.goal->target);
    // Read back from the settings after startChallenge, so the overview carries exactly the stored
    // challenge. stopChallenge later finds the overview by comparing the two for equality.
    updated.challenge = m_settings.challenge();
    updated.stopped.reset();
    keepOverview(updated);
    coachOverviews.mutate([&](std::vector<coach::Overview>& list) {
        if (!list.empty()) list.front() = updated;
    });
}

// Marks the overview that carries the current challenge as stopped, then clears the challenge. The
// clearing happens even without a store, an account or a matching overview.
void TovlinModel::stopChallenge() {
    const std::optional<coach::Challenge> current = m_settings.challenge();
    // The challenge's own account comes first, so the right player's overviews are searched even
    // when someone else is signed in now.
    const std::optional<QString> account = current && current->account ? current->account : currentAccount();
    if (current && m_matchStore && account) {
        static const std::array<QString, 5> positions = {QStringLiteral("top"), QStringLiteral("jungle"),
                                                         QStringLiteral("mid"), QStringLiteral("adc"),
                                                         QStringLiteral("support")};
        // Overviews are stored by lane and the challenge does not name one, so the lanes are
        // searched in turn up to the first match.
        for (const QString& position : positions) {
            std::vector<coach::Overview> stored = m_matchStore->overviews<coach::Overview>(*account, position);
            const auto it = std::find_if(stored.begin(), stored.end(),
                                         [&](const coach::Overview& o) { return o.challenge == current; });
            if (it == stored.end()) continue;
            coach::Overview updated = *it;
            updated.stopped = true;
            keepOverview(updated);
            coachOverviews.mutate([&](std::vector<coach::Overview>& list) {
                // The shown list may hold other overviews than the store, so the entry is found by
                // its date and lane; if it is absent, only the stored one changes.
                const auto same = std::find_if(list.begin(), list.end(), [&](const coach::Overview& o) {
                    return o.made == updated.made && o.position == updated.position;
                });
                if (same != list.end()) *same = updated;
            });
            break;
        }
    }
    m_settings.setChallenge(std::nullopt);
    challengeResults.set({});
}

// Works out the results for each past challenge from the recent games and returns them by the
// overview's date. If two overviews share a date, the later one in the list replaces the earlier
// result.
QCoro::Task<std::map<Date, std::vector<bool>>> TovlinModel::coachLookBack(std::vector<coach::Overview> overviews,
                                                                          records::MatchStore store) {
    const ModelGuard alive(this);
    std::map<Date, std::vector<bool>> look;
    std::size_t taken = 0;
    for (const coach::Overview& overview : overviews) {
        // Skipped before the counter is raised, so overviews without a challenge do not use up the
        // limit.
        if (!overview.challenge) continue;
        if (taken++ == pastChallenges) break;
        const coach::Challenge c = *overview.challenge;
        std::vector<client::RecentGame> games = coach::challengeGames(coachRecentGames(), c.start);
        std::vector<coach::Game> read =
            co_await readCoachGames(store, std::move(games), currentAccount().value_or(QString()), gamesPerChallenge);
        // Has to come before the next round, which calls coachRecentGames and currentAccount on
        // the model again.
        alive.ensure();
        std::vector<std::optional<std::int64_t>> scores;
        // Empty scores are pushed as well, so the list keeps one entry for each game read, in the
        // same order.
        for (const coach::Game& g : read) scores.push_back(scoreOf(g, c.area));
        look[overview.made] = coach::challengeResults(scores, c.target);
    }
    co_return look;
}

}  // namespace tovlin::model
