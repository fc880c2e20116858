// The current challenge: starting it (also from an overview's goal), stopping it, the results
// of the challenges recorded on past overviews, and the current one's results, read one game
// at a time until the challenge is decided.
#include "model/coach.h"

#include "coach/challenge_rules.h"
#include "model/coach_games.h"
#include "records/match_detail.h"
#include "records/rating.h"
#include "settings/app_settings.h"

#include <QPointer>

#include <algorithm>
#include <array>

namespace tovlin::model {
namespace {

// Counts only overviews that hold a challenge; those without one are passed over and use up none
// of the 13.
constexpr std::size_t pastChallenges = 13;
constexpr int gamesPerChallenge = 10;

// Gives nothing when no line is marked as the player's. Callers still keep that empty entry, so
// the list of scores has one place per game read.
std::optional<std::int64_t> scoreOf(const coach::Game& game, records::Rating::Area area) {
    const auto& lines = game.detail.lines;
    const auto me = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.me; });
    if (me == lines.end()) return std::nullopt;
    return records::Rating::areaScore(area, *me, game.detail);
}

}  // namespace

// A challenge without an account applies to everyone; one with an account is hidden, not deleted,
// while another account is current.
std::optional<coach::Challenge> Coach::challengeForAccount(const coach::Challenge& c) const {
    if (!c.account) return c;
    const std::optional<QString> account = m_reads.currentAccount();
    if (account && *account == *c.account) return c;
    return std::nullopt;
}

std::optional<coach::Challenge> Coach::challenge() const {
    const std::optional<coach::Challenge>& stored = m_services.settings.challenge();
    return stored ? challengeForAccount(*stored) : std::nullopt;
}

void Coach::startChallenge(records::Rating::Area area, std::int64_t target) {
    const std::vector<client::RecentGame>& recent = m_reads.recentGames();
    // The first recent game marks where the challenge begins, and challengeGames later selects
    // from this id. It is 0 when there is no game yet or the first one has no id.
    const std::int64_t start = recent.empty() ? 0 : recent.front().gameId.value_or(0);
    m_services.settings.setChallenge(coach::Challenge{area, target, start, m_reads.currentAccount()});
    // Results of the previous challenge must not show under the new one.
    m_challengeResults.set({});
}

void Coach::startGoalChallenge() {
    if (m_overviews->empty() || !m_overviews->front().goal) return;
    coach::Overview updated = m_overviews->front();
    startChallenge(updated.goal->area, updated.goal->target);
    // Read back from the settings so the overview holds exactly the stored value: stopChallenge
    // finds the overview by comparing the two for equality.
    updated.challenge = m_services.settings.challenge();
    // A goal that was stopped before can be started again, so the old mark has to go.
    updated.stopped.reset();
    keepOverview(updated);
    m_overviews.mutate([&](std::vector<coach::Overview>& list) {
        if (!list.empty()) list.front() = updated;
    });
}

void Coach::stopChallenge() {
    const std::optional<coach::Challenge> current = m_services.settings.challenge();
    // The challenge's own account comes first, so stopping it while another account is current
    // still marks the overview of the account that started it.
    const std::optional<QString> account = current && current->account ? current->account : m_reads.currentAccount();
    if (current && m_services.store && account) {
        static const std::array<QString, 5> positions = {QStringLiteral("top"), QStringLiteral("jungle"),
                                                         QStringLiteral("mid"), QStringLiteral("adc"),
                                                         QStringLiteral("support")};
        // The challenge does not record its position, so the stored overviews of each position are
        // searched until one holds an equal challenge.
        for (const QString& position : positions) {
            std::vector<coach::Overview> stored = storedOverviews(*account, position);
            const auto it = std::find_if(stored.begin(), stored.end(),
                                         [&](const coach::Overview& o) { return o.challenge == current; });
            if (it == stored.end()) continue;
            coach::Overview updated = *it;
            updated.stopped = true;
            keepOverview(updated);
            // The shown list may belong to another position; it changes only if it holds the same
            // overview, matched by date and position.
            m_overviews.mutate([&](std::vector<coach::Overview>& list) {
                const auto same = std::find_if(list.begin(), list.end(), [&](const coach::Overview& o) {
                    return o.made == updated.made && o.position == updated.position;
                });
                if (same != list.end()) *same = updated;
            });
            break;
        }
    }
    m_services.settings.setChallenge(std::nullopt);
    m_challengeResults.set({});
}

QCoro::Task<std::map<Date, std::vector<bool>>> Coach::coachLookBack(std::vector<coach::Overview> overviews,
                                                                          records::MatchStore store) {
    const QPointer<Coach> alive(this);
    std::map<Date, std::vector<bool>> look;
    std::size_t taken = 0;
    for (const coach::Overview& overview : overviews) {
        if (!overview.challenge) continue;
        // The test uses the count before the increment: the 13th challenge sees 12 and is read,
        // the 14th sees 13 and ends the loop.
        if (taken++ == pastChallenges) break;
        const coach::Challenge c = *overview.challenge;
        std::vector<client::RecentGame> games = coach::challengeGames(m_reads.recentGames(), c.start);
        std::vector<coach::Game> read =
            co_await readCoachGames(store, std::move(games), m_reads.currentAccount().value_or(QString()), gamesPerChallenge);
        // The model went away during the read, so the results gathered so far are returned without
        // touching m_reads again.
        if (!alive) co_return look;
        std::vector<std::optional<std::int64_t>> scores;
        for (const coach::Game& g : read) scores.push_back(scoreOf(g, c.area));
        look[overview.made] = coach::challengeResults(scores, c.target);
    }
    co_return look;
}

// Reads one game at a time and judges the scores after each, so a challenge decided after 6 games
// causes no seventh read.
QCoro::Task<> Coach::refreshChallengeResults(TaskContext context) {
    const QPointer<Coach> alive(this);
    const std::optional<coach::Challenge> started = challenge();
    if (!started) {
        m_challengeResults.set({});
        co_return;
    }
    const std::vector<client::RecentGame> games = coach::challengeGames(m_reads.recentGames(), started->start);
    std::vector<std::optional<std::int64_t>> scores;
    for (const client::RecentGame& game : games) {
        if (coach::isDecided(coach::challengeResults(scores, started->target))) continue;
        const std::optional<records::MatchDetail> detail = co_await m_reads.loadGameDetail(game);
        if (!alive || !context.alive()) co_return;
        // A game whose details could not be read, or that has no line of the player, still adds an
        // empty score, as in coachLookBack.
        std::optional<std::int64_t> score;
        if (detail) {
            const auto me = std::find_if(detail->lines.begin(), detail->lines.end(), [](const auto& l) { return l.me; });
            if (me != detail->lines.end()) score = records::Rating::areaScore(started->area, *me, *detail);
        }
        scores.push_back(score);
    }
    // The challenge may have been stopped, replaced or hidden by an account switch during the
    // reads; results for the old one are then dropped.
    if (!context.alive() || challenge() != started) co_return;
    m_challengeResults.set(coach::challengeResults(scores, started->target));
}

}  // namespace tovlin::model
