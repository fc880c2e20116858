// The data the team comparison fetches and shapes: lane-meta entries, counter rows, the builds
// of the teammates in their main lanes and the game-length curves of both sides.
#include "model/team_comparison.h"

#include "foundation/concurrent_map.h"
#include "foundation/formatters.h"
#include "foundation/l10n.h"
#include "model/champ_select.h"
#include "model/champion_rows.h"
#include "model/pick_build.h"
#include "model/tovlin_model.h"
#include "opgg/build_ops.h"
#include "opgg/champion_key.h"
#include "opgg/opgg_client.h"
#include "settings/app_settings.h"

#include <QPointer>

namespace tovlin::model {
namespace {

// Turns champion ids and counters into rows, build targets and curves for the comparison, and
// fetches the builds from OP.GG. A single build reports failure by throwing, while the batch calls
// leave failed items out, so callers find gaps by comparing what they asked for with what came
// back. Curves take the way over the match's shared guides instead of requests of their own.
constexpr int buildsAtOnce = 8;

}  // namespace

// A champion the static data doesn't know keeps the name that came with the counter. The lane only
// selects the meta entry; games and win rate are the counter's own.
ChampionRow TeamComparison::counterRow(const league::Counter& counter, const QString& lane) const {
    const Lang lang = m_services.settings.lang();
    const gamedata::GameData::Champion* champion = gameData().champion(static_cast<int>(counter.championId));
    const QString games = L10n::number(counter.games, lang);
    ChampionRow row;
    row.championId = counter.championId;
    row.name = champion ? champion->name : counter.name;
    row.icon = gameData().championIconURL(static_cast<int>(counter.championId));
    row.detail = L10n::percent(counter.winRate, 1, lang) + QStringLiteral(" · ") + games;
    row.detailTone = opgg::Sample::rated(counter.games, counter.winRate);
    row.detailRate = counter.winRate;
    row.detailGames = counter.games;
    row.mastery = m_reads.masteryBadge(counter.championId);
    row.meta = m_reads.metaEntry(counter.championId, lane);
    return row;
}

// The lane is the champion's main lane, not the one assigned in the draft. Without static data the
// alias serves as display name.
TeamComparison::BuildTarget TeamComparison::buildTarget(const QString& alias, std::int64_t championId) const {
    const gamedata::GameData::Champion* champion = gameData().champion(static_cast<int>(championId));
    return BuildTarget{alias.toUpper(), m_reads.mainLane(championId), champion ? champion->name : alias};
}

QCoro::Task<league::Build> TeamComparison::rankedBuild(QString champion, QString position) {
    const QPointer<TeamComparison> alive(this);
    league::Build build =
        co_await m_services.opgg.build(opgg::championKey(champion.toUpper()), position, QStringLiteral("ranked"));
    // An exception, as an empty build would look like a real answer; the awaiting code catches it
    // and then checks for itself whether the object is gone.
    if (!alive) throw Gone();
    co_return build;
}

QCoro::Task<std::map<std::size_t, league::Build>> TeamComparison::laneBuilds(std::vector<BuildTarget> targets) {
    const QPointer<TeamComparison> alive(this);
    std::vector<std::pair<std::size_t, BuildTarget>> indexed;
    // Each target carries its index, so a failure shifts no other result: if the third of four
    // fails, the keys are 0, 1 and 3.
    for (std::size_t i = 0; i < targets.size(); ++i) indexed.emplace_back(i, targets[i]);
    QPointer<TeamComparison> self(this);
    const auto one = [self](std::pair<std::size_t, BuildTarget> target)
        -> QCoro::Task<std::pair<std::size_t, std::optional<league::Build>>> {
        std::optional<league::Build> build;
        // Targets beyond the first eight start later, when the object may be gone; they then end
        // without a request.
        if (self) {
            // Caught per target, so one failed request doesn't cost the others their builds.
            try {
                build = co_await self->m_services.opgg.build(opgg::championKey(target.second.key),
                                                             target.second.lane, QStringLiteral("ranked"));
            } catch (const std::exception&) {
            }
        }
        co_return std::pair{target.first, std::move(build)};
    };
    const std::vector<std::pair<std::size_t, std::optional<league::Build>>> answers =
        co_await concurrentMap(std::move(indexed), buildsAtOnce, one);
    std::map<std::size_t, league::Build> builds;
    if (!alive) co_return builds;
    for (const auto& [index, build] : answers)
        if (build) builds.insert_or_assign(index, *build);
    co_return builds;
}

QCoro::Task<std::map<std::int64_t, TeamComparison::GameLengths>> TeamComparison::gameLengthCurves(
    std::vector<std::int64_t> ids, std::shared_ptr<Match> m) {
    const QPointer<TeamComparison> alive(this);
    std::vector<std::pair<std::int64_t, QString>> entries;
    for (const std::int64_t id : ids) entries.emplace_back(id, m_reads.mainLane(id));
    const GuideResult guides = co_await loadMatchupGuides(entries, m);
    std::map<std::int64_t, GameLengths> curves;
    // Gives an empty map when the object is gone, so the caller must check that before it reads
    // gaps as failures.
    if (!alive) co_return curves;
    for (const auto& entry : entries) {
        const auto curve = guideGameLengths(entry, guides);
        // An empty curve is kept as an entry, while a failed guide gets none. A champion listed
        // twice keeps its first curve.
        if (curve && curve->second) curves.try_emplace(entry.first, *curve->second);
    }
    co_return curves;
}

}  // namespace tovlin::model
