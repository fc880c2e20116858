// The draft's lane matchup guides per champion and lane, kept in the match: each asked against
// the lane's best-ranked other champion, the empty guide after three failed loads; and what the side
// comparison takes from them (lane verdicts, game-length curves, a side's scaling).
#include "client/team_signals.h"
#include "foundation/shared_task.h"
#include "model/static_data.h"
#include "model/team_comparison.h"
#include "model/tovlin_model.h"
#include "opgg/champion_key.h"
#include "opgg/opgg_client.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace tovlin::model {
namespace {

// Loads one guide per champion and lane and keeps the running or finished load in the match, so
// that later calls for the same key share it. A failed load is removed and can be started again by
// a later call, until the attempts are used up and an empty guide takes its place for good. The
// static functions then only read the collected result: they pick out curves and verdicts, and the
// scaling turns a side's curves into small whole steps.
constexpr int guideAttempts = 3;
constexpr double scalingStepSize = 0.008;  // 0.8 percentage points of win rate
// Steps run from -2 to 2; stronger values are cut to these ends.
constexpr int scalingStepLimit = 2;

// Thrown inside a shared load, whose result type has no room for "no guide"; waiting callers turn
// it back into an empty optional.
struct GuideAbsent : std::exception {
    [[nodiscard]] const char* what() const noexcept override { return "no matchup guide"; }
};

// Loading and look-up must build the key the same way: champion 42 in lane `mid` gives `42|mid`.
QString guideKey(std::int64_t championId, const QString& lane) {
    return QString::number(championId) + QLatin1Char('|') + lane;
}

// The empty guide, at once: a key given up on is never asked again in the match.
Match::GuideLoad givenUpGuide() {
    // This counts as a value, so `guideMissing` is false for it and the comparison stops asking
    // for retries on its account.
    return Match::GuideLoad{SharedTask<opgg::Matchup>::start([]() -> QCoro::Task<opgg::Matchup> {
                                co_return opgg::Matchup{};
                            }),
                            CancelToken()};
}

}  // namespace

// Works in two passes: the first starts every load not yet held, the second waits for them one by
// one, so the requests overlap. Until the data is ready nothing new starts, though held loads are
// still awaited; keys without a load are absent from the result.
QCoro::Task<TeamComparison::GuideResult> TeamComparison::loadMatchupGuides(
    std::vector<std::pair<std::int64_t, QString>> entries, std::shared_ptr<Match> m) {
    const QPointer<TeamComparison> alive(this);
    GuideResult result;
    const bool ready = !m_reads.laneMeta().empty() && !gameData().version.isEmpty();
    for (const auto& [championId, lane] : entries) {
        const QString key = guideKey(championId, lane);
        // Also covers an entry listed twice, as the first one has already put its load into the
        // match.
        if (!ready || m->guides.contains(key)) continue;
        // Copies of the token go to the load and to the match, so whoever holds the match's entry
        // can cancel the load.
        CancelToken token;
        SharedTask<opgg::Matchup> task = SharedTask<opgg::Matchup>::start(
            [this, token, id = championId, lane = lane]() -> QCoro::Task<opgg::Matchup> {
                const std::optional<opgg::Matchup> guide = co_await fetchMatchupGuide(id, lane);
                if (!guide || token.isCancelled()) throw GuideAbsent();
                co_return *guide;
            });
        m->guides.emplace(key, Match::GuideLoad{std::move(task), std::move(token)});
    }
    for (const auto& [championId, lane] : entries) {
        const QString key = guideKey(championId, lane);
        const auto held = m->guides.find(key);
        // Not started, or already removed by another waiter after a failure.
        if (held == m->guides.end()) continue;
        // A copy, because the map can change during the wait and the iterator may then no longer
        // be valid.
        const Match::GuideLoad load = held->second;
        std::optional<opgg::Matchup> value;
        try {
            value = co_await load.task.result();
        } catch (const std::exception&) {
        }
        if (!alive) co_return result;
        // A cancelled load belongs to a dropped match: it counts as no failure.
        if (!value && !load.token.isCancelled()) {
            const auto now = m->guides.find(key);
            // Several callers may wait for the same failed load. The first one counts it and
            // removes or replaces the entry; the others no longer find this task, so one failure
            // counts once.
            if (now != m->guides.end() && now->second.task == load.task) {
                const int fails = ++m->guideFails[key];
                // The first and second failure free the key for a new load; the third puts the
                // empty guide there. This call still reports the third as failed, and the next one
                // gets the empty guide.
                if (fails >= guideAttempts) now->second = givenUpGuide();
                else m->guides.erase(now);
            }
        }
        result.insert_or_assign(key, std::move(value));
    }
    co_return result;
}

// Has three outcomes: the guide, an empty guide when there is nothing to ask for (no English name,
// or no other champion in the lane's table), and none when the request failed. Only the last
// counts towards the attempts.
QCoro::Task<std::optional<opgg::Matchup>> TeamComparison::fetchMatchupGuide(std::int64_t championId, QString lane) {
    const QPointer<TeamComparison> alive(this);
    const std::optional<QString> english = gameData().englishName(static_cast<int>(championId));
    if (!english) co_return opgg::Matchup{};
    std::vector<opgg::MetaChampion> table;
    // Copied, since the sort below must not reorder the shared lane table.
    if (const auto found = m_reads.laneMeta().find(lane); found != m_reads.laneMeta().end()) table = found->second;
    std::stable_sort(table.begin(), table.end(),
                     [](const opgg::MetaChampion& a, const opgg::MetaChampion& b) { return a.rank < b.rank; });
    // The lowest rank that isn't the champion itself: the table's first champion is asked against
    // the second, all others against the first.
    const auto opponent = std::find_if(table.begin(), table.end(),
                                       [&](const opgg::MetaChampion& row) { return row.name != *english; });
    if (opponent == table.end()) co_return opgg::Matchup{};
    try {
        opgg::Matchup guide =
            co_await m_services.opgg.matchupGuide(opgg::championKey(*english), opgg::championKey(opponent->name), lane);
        if (!alive) co_return std::nullopt;
        co_return guide;
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

// The outer optional is empty when the key was never loaded, the inner one when its load failed.
std::optional<std::pair<std::int64_t, std::optional<TeamComparison::GameLengths>>> TeamComparison::guideGameLengths(
    const std::pair<std::int64_t, QString>& entry, const GuideResult& result) {
    const auto found = result.find(guideKey(entry.first, entry.second));
    if (found == result.end()) return std::nullopt;
    // One initialisation (an assignment after a default trips a false uninitialised-use warning at -O2).
    std::optional<GameLengths> curve =
        found->second ? std::optional<GameLengths>(found->second->gameLengths) : std::nullopt;
    return std::pair{entry.first, std::move(curve)};
}

// The verdict comes from the counters listed in the ally's guide, so an enemy not listed there
// gets none. The key is handed through unchanged.
std::optional<std::pair<std::int64_t, league::Counter>> TeamComparison::laneVerdict(std::int64_t key, std::int64_t ally,
                                                                                   const QString& lane,
                                                                                   std::int64_t enemy,
                                                                                   const GuideResult& result) {
    const auto found = result.find(guideKey(ally, lane));
    if (found == result.end() || !found->second) return std::nullopt;
    for (const league::Counter& counter : found->second->counters)
        if (counter.championId == enemy) return std::pair{key, counter};
    return std::nullopt;
}

std::optional<Match::Scaling> TeamComparison::teamScaling(
    const std::vector<std::int64_t>& ids, const std::map<std::int64_t, std::optional<GameLengths>>& curves) const {
    if (ids.empty()) return std::nullopt;
    std::vector<client::ScalingInput> team;
    for (const std::int64_t id : ids) {
        client::ScalingInput input;
        if (const auto found = curves.find(id); found != curves.end() && found->second)
            for (const auto& [minutes, rate] : *found->second) input.emplace(static_cast<int>(minutes), rate);
        // Added even when empty, so that positions in `team` match those in `ids`; the missing
        // positions below rely on it.
        team.push_back(std::move(input));
    }
    const client::ScalingCurve curve = client::teamScalingCurve(team);
    Match::Scaling scaling;
    for (const double value : curve.curve) {
        // For example, 0.010 is 1.25 steps and becomes 1, while 0.030 is 3.75, rounds to 4 and is
        // cut to 2.
        const double step = std::nearbyint(value / scalingStepSize);  // ties to even
        scaling.steps.push_back(static_cast<int>(std::clamp(step, double(-scalingStepLimit), double(scalingStepLimit))));
    }
    for (const std::size_t position : curve.missing) {
        const std::int64_t id = ids[position];
        const gamedata::GameData::Champion* champion = gameData().champion(static_cast<int>(id));
        // An unknown champion is still listed, by its number, because the length of this list
        // tells how many curves are complete.
        scaling.missing.push_back(champion ? champion->name : QStringLiteral("#") + QString::number(id));
    }
    return scaling;
}

}  // namespace tovlin::model
