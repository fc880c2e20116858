// The comparison of both teams in champion select, run whenever the sides change: the likely
// lane opponent with its counters, matchup guide and tips, the partner of the bottom lane, the
// enemies' lanes, the teammates' synergies, both sides' scaling, the lane verdicts and the
// teams' make-up. An incomplete run asks for another one after a pause.
#include "model/team_comparison.h"

#include "client/champ_select_snapshot.h"
#include "client/team_signals.h"
#include "foundation/shared_task.h"
#include "league/lane_names.h"
#include "model/champ_select.h"
#include "model/pick_build.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "opgg/champion_key.h"
#include "opgg/opgg_client.h"

#include <QPointer>

#include <algorithm>

namespace tovlin::model {
namespace {

// Runs one comparison of the draft as a single coroutine: it copies the session and the pick,
// waits for the static data and lane tables, and derives the rest from those copies. In ranked,
// the enemies' lane odds come first, since the opponent, the bottom partner and the lane pairs are
// all picked from them; builds and guides follow. Results go into the match in groups, each after
// a check that the run still counts. Gaps that a later run could fill are gathered in one flag,
// which decides on the retry at the end.
constexpr std::size_t counterRowsShown = 5;
// With five champions on a side, two may lack a curve and the scaling tip still shows; a third gap
// leaves two curves and no tip.
constexpr std::size_t fewestCompleteCurves = 3;

// Only the two bottom lanes have a partner; for others the empty answer skips the search for a
// second opponent.
std::optional<QString> partnerLane(const QString& lane) {
    if (lane == league::lane::adc) return league::lane::support;
    if (lane == league::lane::support) return league::lane::adc;
    return std::nullopt;
}

// Turns a position in the odds back into a champion id. No index, or one past the end, gives none:
// with three ids, index 2 is the last that answers.
std::optional<std::int64_t> at(const std::vector<std::int64_t>& ids, std::optional<std::size_t> index) {
    if (!index || *index >= ids.size()) return std::nullopt;
    return ids[*index];
}

// Zero without a scaling, so a caller that asks for at least one curve may then read the optional.
// Five champions with two names missing give 3; the size check keeps the unsigned subtraction from
// wrapping.
std::size_t completeCurves(std::size_t team, const std::optional<Match::Scaling>& scaling) {
    if (!scaling || scaling->missing.size() > team) return 0;
    return team - scaling->missing.size();
}

// One teammate and the enemy expected in its lane. Champion and lane find the guide, the enemy is
// looked up among that guide's counters, and the cell becomes the key of the verdict.
struct LanePair {
    std::int64_t cell = 0;
    std::int64_t champion = 0;
    QString lane;
    std::int64_t enemy = 0;
};

}  // namespace

// The reads are held by reference, so they must outlive this object.
TeamComparison::TeamComparison(Services services, TeamComparisonReads& reads, QObject* parent)
    : QObject(parent), m_services(services), m_reads(reads) {}

TeamComparison::~TeamComparison() = default;

// The shared pointer taken by value keeps the match in memory through the waits, even after
// another one has become current.
QCoro::Task<> TeamComparison::compareTeams(std::shared_ptr<Match> m, TaskContext context) {
    // Every wait may end after this object is destroyed, so this pointer is tested before any
    // member is used again.
    const QPointer<TeamComparison> alive(this);
    // Stricter than `alive`: the run must also be uncancelled and its match still the current one.
    // It is tested before each group of writes; tests of `alive` alone only guard the use of
    // members.
    const auto current = [&] { return alive && context.alive() && m_reads.match() == m; };

    // A copy, so the sides stay the same through the run even if the match gets a new session
    // during a wait.
    const std::optional<client::ChampSelectSnapshot> session = m->session.get();
    std::vector<std::int64_t> allies;
    std::vector<std::int64_t> enemies;
    if (session) {
        allies = session->allyChampionIds();
        enemies = session->enemyChampionIds();
    }
    const std::optional<client::MyPick> pick = m->pick.get();
    // The player's champion as his seat shows it: a champion only proposed by the pick lists
    // stays out of the team's make-up and scaling.
    std::optional<std::int64_t> mine;
    if (session) {
        // With a session only the seat counts: an id below 1 leaves the player out, even when
        // there is a pick.
        const std::map<std::int64_t, client::ChampSelectSnapshot::Shown> shown = session->championsByCell();
        if (const auto seat = shown.find(session->localPlayerCellId); seat != shown.end() && seat->second.id >= 1)
            mine = seat->second.id;
    } else if (pick) {
        // Without a session there is no seat to ask, so the pick stands in.
        mine = pick->championId;
    }
    // `ours` includes the player and serves scaling and make-up; `allies` stays as it was for the
    // synergies, which are about the teammates' builds.
    std::vector<std::int64_t> ours = allies;
    if (mine) ours.push_back(*mine);
    const QString lane = m_reads.draftLane();

    co_await m_reads.loadGameData();
    if (!alive) co_return;
    co_await m_reads.refreshLaneMeta();
    if (!alive) co_return;
    // Both sources are needed for meaningful odds. If either is still empty the run goes on with
    // what it has, but counts as incomplete.
    const bool ready = !gameData().version.isEmpty() && !m_reads.laneMeta().empty();
    bool incomplete = !ready;

    if (m->queueMode.get() == QLatin1String("ranked")) {
        // Lane probabilities of the enemies.
        std::vector<league::LaneRow> rows;
        // One row per enemy, in the order of `enemies`, with one rate per lane in the order of
        // `league::lane::order`. The positions found in the odds are used as indexes into
        // `enemies`, so no enemy may be skipped; an unknown one gets a row of zeros.
        for (const std::int64_t enemy : enemies) {
            const std::optional<QString> english = gameData().englishName(static_cast<int>(enemy));
            league::LaneRow row;
            for (const QString& each : league::lane::order) {
                double rate = 0;
                const opgg::LaneTables& lanes = m_reads.laneMeta();
                if (const auto table = lanes.find(each); english && table != lanes.end()) {
                    const auto entry = std::find_if(table->second.begin(), table->second.end(),
                                                    [&](const opgg::MetaChampion& r) { return r.name == *english; });
                    if (entry != table->second.end()) rate = entry->roleRate;
                }
                row.push_back(rate);
            }
            rows.push_back(std::move(row));
        }
        const std::vector<league::LaneRow> odds = league::positionOdds(rows);

        // The lane opponent.
        std::optional<std::int64_t> opponent = at(enemies, league::likeliestForLane(odds, lane));
        // Holding the data here keeps `theirs`, a pointer into it, valid across the waits below,
        // even if newer data is loaded meanwhile.
        const std::shared_ptr<const gamedata::GameData> data = m_reads.gameData();
        const gamedata::GameData::Champion* theirs = opponent ? data->champion(static_cast<int>(*opponent)) : nullptr;
        // An enemy the static data doesn't know is dropped, so the name and the opponent are
        // either both set or both empty.
        if (!theirs) opponent = std::nullopt;
        std::optional<QString> name;
        std::vector<ChampionRow> counterRows;
        std::optional<opgg::Matchup> guide;
        std::vector<QString> tips;
        std::optional<std::int64_t> matchupPick;
        // Tells whether the opponent's part should be tried again. Without an opponent it depends
        // on the data being ready alone.
        bool rowsWeak = !ready;
        if (opponent) {
            name = theirs->name.isEmpty() ? theirs->alias : theirs->name;
            const QString opponentEnglish = theirs->english;
            // Started before the guide is awaited, so the build request need not wait for the
            // guide and tips.
            const SharedTask<league::Build> opponentBuild = SharedTask<league::Build>::start(
                [this, alias = theirs->alias, lane] { return rankedBuild(alias, lane); });
            const std::optional<QString> pickEnglish =
                pick ? data->englishName(static_cast<int>(pick->championId)) : std::nullopt;
            bool guideWeak = !ready;
            // Without a pick there is no pairing to ask about; guide and tips stay empty, and that
            // alone doesn't make the run incomplete.
            if (pickEnglish && !opponentEnglish.isEmpty()) {
                try {
                    guide = co_await m_services.opgg.matchupGuide(opgg::championKey(*pickEnglish),
                                                                  opgg::championKey(opponentEnglish), lane);
                } catch (const std::exception&) {
                }
                if (!alive) co_return;
                const std::pair<QStringList, QStringList> found = co_await data->championTips(static_cast<int>(*opponent));
                if (!alive) co_return;
                tips.assign(found.second.begin(), found.second.end());
                // Records which champion the guide and tips were fetched for, since the pick may
                // change during the waits.
                matchupPick = pick->championId;
                guideWeak = !guide || !ready;
            }
            try {
                const league::Build build = co_await opponentBuild.result();
                if (!alive) co_return;
                // Takes the rows in the build's order: eight counters give the first five, three
                // give three.
                for (std::size_t i = 0; i < build.counters.size() && i < counterRowsShown; ++i)
                    counterRows.push_back(counterRow(build.counters[i], lane));
                // The counters arrived, but a guide that failed still asks for another run.
                rowsWeak = guideWeak;
            } catch (const std::exception&) {
                // `rankedBuild` also throws when this object is gone, so the check has to come
                // before anything else here.
                if (!alive) co_return;
                rowsWeak = true;
            }
        }

        // The partner of the bottom lane.
        std::optional<Match::BotOpponent> bot;
        if (const std::optional<QString> partner = partnerLane(lane)) {
            const std::optional<std::int64_t> other = at(enemies, league::likeliestForLane(odds, *partner));
            // One enemy can be the likeliest for both bottom lanes; it is then shown only as the
            // lane opponent.
            if (other && other != opponent) {
                const std::pair<QStringList, QStringList> found = co_await data->championTips(static_cast<int>(*other));
                if (!alive) co_return;
                bot = Match::BotOpponent{*other, *partner, std::vector<QString>(found.second.begin(), found.second.end())};
            }
        }

        // No wait comes between this check and the writes below, so the opponent's fields all come
        // from the same run. Empty values are written too, which clears what an earlier opponent
        // left.
        if (!current()) co_return;
        m->counterTarget.set(name);
        m->laneOpponent.set(name ? opponent : std::nullopt);
        m->counterRows.set(std::move(counterRows));
        m->matchup.set(std::move(guide));
        m->enemyTips.set(std::move(tips));
        m->matchupPick.set(matchupPick);
        m->botOpponent.set(std::move(bot));
        m_reads.applyAgainstRule();
        // Odds from incomplete data are not published; the chances set before stay.
        if (ready) {
            std::map<std::int64_t, std::vector<double>> chances;
            for (std::size_t i = 0; i < enemies.size() && i < odds.size(); ++i) chances.try_emplace(enemies[i], odds[i]);
            m->positionChances.set(std::move(chances));
        }

        // The teammates' builds in their main lanes and the synergies for the draft lane.
        std::vector<BuildTarget> targets;
        // Champions without static data get no target, so positions in `targets` can differ from
        // those in `allies`. The builds are keyed by position in `targets`.
        for (const std::int64_t ally : allies)
            if (const gamedata::GameData::Champion* c = gameData().champion(static_cast<int>(ally)))
                targets.push_back(buildTarget(c->alias, ally));
        const std::map<std::size_t, league::Build> builds = co_await laneBuilds(targets);
        if (!alive) co_return;
        std::map<QString, QString> synergies;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const auto build = builds.find(i);
            if (build == builds.end()) continue;
            // Maps the suggested champion to the teammate it goes with. If two teammates suggest
            // the same champion, the later one's name stays.
            for (const league::Synergy& synergy : build->second.synergies)
                if (synergy.position == lane) synergies.insert_or_assign(synergy.name, targets[i].name);
        }
        // Plain assignment loses nothing: `rowsWeak` is true whenever the data wasn't ready.
        incomplete = rowsWeak || builds.size() < targets.size();
        if (!current()) co_return;
        // Replaces the entry of this lane only; synergies found for other lanes are kept.
        std::map<QString, std::map<QString, QString>> byLane = m->synergyByLane.get();
        byLane.insert_or_assign(lane, std::move(synergies));
        m->synergyByLane.set(std::move(byLane));

        // Both sides' game-length curves.
        std::vector<std::int64_t> everyone = ours;
        everyone.insert(everyone.end(), enemies.begin(), enemies.end());
        const std::map<std::int64_t, GameLengths> curves = co_await gameLengthCurves(everyone, m);
        if (!alive) co_return;
        // A guide given up on still yields an entry with an empty curve, so it doesn't keep the
        // retries going.
        for (const std::int64_t id : everyone)
            if (!curves.contains(id)) incomplete = true;

        // Each teammate against the likeliest enemy of its lane.
        std::vector<LanePair> pairs;
        if (session) {
            const std::map<std::int64_t, client::ChampSelectSnapshot::Shown> shown = session->championsByCell();
            for (const client::ChampSelectSnapshot::Member& member : session->myTeam) {
                const auto cell = shown.find(member.cellId);
                if (cell == shown.end() || cell->second.id <= 0) continue;
                // Uses the assigned lane, while the curves above use the main lane. Where the two
                // agree, the guide already held in the match is used again.
                const QString memberLane = league::normalizedPosition(member.assignedPosition.value_or(QString()));
                if (memberLane == league::lane::all) continue;
                if (const std::optional<std::int64_t> enemy = at(enemies, league::likeliestForLane(odds, memberLane)))
                    pairs.push_back(LanePair{member.cellId, cell->second.id, memberLane, *enemy});
            }
        }
        std::vector<std::pair<std::int64_t, QString>> entries;
        for (const LanePair& p : pairs) entries.emplace_back(p.champion, p.lane);
        const GuideResult laneGuides = co_await loadMatchupGuides(entries, m);
        if (!alive) co_return;
        for (const auto& [key, value] : laneGuides)
            if (guideMissing(value)) incomplete = true;
        // The guide loads may have outlasted the match, so the run is checked again before scaling
        // and verdicts are written.
        if (!current()) co_return;

        std::map<std::int64_t, std::optional<GameLengths>> known(curves.begin(), curves.end());
        const std::optional<Match::Scaling> ourScaling = teamScaling(ours, known);
        const std::optional<Match::Scaling> theirScaling = teamScaling(enemies, known);
        m->ourScaling.set(ourScaling);
        m->theirScaling.set(theirScaling);
        std::map<std::int64_t, league::Counter> verdicts;
        for (const LanePair& p : pairs)
            if (const auto verdict = laneVerdict(p.cell, p.champion, p.lane, p.enemy, laneGuides))
                verdicts.try_emplace(verdict->first, verdict->second);
        m->laneVerdicts.set(std::move(verdicts));
        std::optional<L10n::Key> tip;
        // Both counts are tested before the scalings are read, so neither is empty there. A tip
        // that no longer applies is cleared by the write below.
        if (completeCurves(ours.size(), ourScaling) >= fewestCompleteCurves &&
            completeCurves(enemies.size(), theirScaling) >= fewestCompleteCurves)
            tip = client::scalingTip(ourScaling->steps, theirScaling->steps);
        m->scalingTip.set(tip);
    }

    // The teams' make-up.
    const std::pair<std::vector<QString>, std::vector<QString>> hinted = teamHints(ours);
    // From here on the steps run in every queue mode.
    std::vector<std::int64_t> everyone = ours;
    everyone.insert(everyone.end(), enemies.begin(), enemies.end());
    const std::map<std::int64_t, client::ClientChampion> clientData = co_await m_reads.clientChampions(everyone);
    if (!current()) co_return;
    m->teamHints.set(hinted.first);
    m->teamOk.set(hinted.second);
    m->ourProfile.set(teamProfile(ours));
    m->theirProfile.set(teamProfile(enemies));
    const auto signalsOf = [&clientData](const std::vector<std::int64_t>& team) -> std::optional<client::TeamSignals> {
        std::vector<std::pair<std::int64_t, client::ClientChampion>> known;
        // Champions without client data are left out of the signals, and a side with none gets no
        // signals. Neither makes the run incomplete.
        for (const std::int64_t id : team)
            if (const auto found = clientData.find(id); found != clientData.end()) known.emplace_back(id, found->second);
        if (known.empty()) return std::nullopt;
        return client::TeamSignals::build(known);
    };
    m->ourSignals.set(signalsOf(ours));
    m->theirSignals.set(signalsOf(enemies));

    if (!incomplete) co_return;
    const bool slept = co_await sleepFor(m_services.timing.retryDelay, context.token(), *m_services.clock);
    if (!alive) co_return;
    // Clearing the remembered sides is how another run is asked for. After a broken-off pause or a
    // change of match they are left alone.
    if (slept && current()) m->lastSides = std::nullopt;
}

}  // namespace tovlin::model
