// The comparison of both teams in champion select: the lane opponent with its counters, guide
// and tips, the partner of the bottom lane, the teammates' synergies, both sides' scaling from
// the matchup guides' game lengths, the lane verdicts and the teams' make-up and hints; and the
// read-outs the team strip shows beside it.
//
// The results are kept in the current match (`Match`), read through `TeamComparisonReads`;
// the feature keeps no state of its own. Every coroutine checks that the feature is still there
// after each wait and writes only into the match it started for.
#pragma once

#include "foundation/task.h"
#include "league/build.h"
#include "model/champion_row.h"
#include "model/match.h"
#include "model/model_services.h"
#include "model/model_types.h"
#include "model/team_comparison_reads.h"
#include "opgg/matchup.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tovlin::model {

class TeamComparison final : public QObject {
    Q_OBJECT

public:
    // Guide key ("<id>|<lane>") to the guide; absent: that load failed or was given up.
    using GuideResult = std::map<QString, std::optional<opgg::Matchup>>;
    using GameLengths = std::map<std::int64_t, double>;
    struct BuildTarget {
        QString key;   // the alias upper-cased
        QString lane;  // the champion's main lane
        QString name;  // display name
    };

    TeamComparison(Services services, TeamComparisonReads& reads, QObject* parent = nullptr);
    ~TeamComparison() override;

    // ---- The comparison (team_comparison.cpp) ----
    // Compares the sides of `m`'s session; an incomplete run asks for another after a pause.
    QCoro::Task<> compareTeams(std::shared_ptr<Match> m, TaskContext context);

    // ---- Matchup guides of the draft (team_comparison_guides.cpp) ----
    QCoro::Task<GuideResult> loadMatchupGuides(std::vector<std::pair<std::int64_t, QString>> entries,
                                               std::shared_ptr<Match> m);
    QCoro::Task<std::optional<opgg::Matchup>> fetchMatchupGuide(std::int64_t championId, QString lane);
    [[nodiscard]] static std::optional<std::pair<std::int64_t, std::optional<GameLengths>>> guideGameLengths(
        const std::pair<std::int64_t, QString>& entry, const GuideResult& result);
    [[nodiscard]] static std::optional<std::pair<std::int64_t, league::Counter>> laneVerdict(
        std::int64_t key, std::int64_t ally, const QString& lane, std::int64_t enemy, const GuideResult& result);
    [[nodiscard]] std::optional<Match::Scaling> teamScaling(
        const std::vector<std::int64_t>& ids, const std::map<std::int64_t, std::optional<GameLengths>>& curves) const;
    [[nodiscard]] static bool guideMissing(const std::optional<opgg::Matchup>& guide) { return !guide; }

    // ---- Team hints (team_comparison_hints.cpp) ----
    // (hints, confirmations) for the player's side.
    [[nodiscard]] std::pair<std::vector<QString>, std::vector<QString>> teamHints(const std::vector<std::int64_t>& ids) const;

    // ---- The comparison's data (team_comparison_compare_data.cpp) ----
    [[nodiscard]] ChampionRow counterRow(const league::Counter& counter, const QString& lane) const;
    [[nodiscard]] BuildTarget buildTarget(const QString& alias, std::int64_t championId) const;
    QCoro::Task<league::Build> rankedBuild(QString champion, QString position);
    // Target index to its build; failed requests are left out.
    QCoro::Task<std::map<std::size_t, league::Build>> laneBuilds(std::vector<BuildTarget> targets);
    // Champion id to its guide's game lengths; a missing or failed guide is left out.
    QCoro::Task<std::map<std::int64_t, GameLengths>> gameLengthCurves(std::vector<std::int64_t> ids,
                                                                      std::shared_ptr<Match> m);

    // ---- A team's make-up (team_comparison_composition.cpp) ----
    // None for no ids.
    [[nodiscard]] std::optional<Match::TeamProfile> teamProfile(const std::vector<std::int64_t>& ids) const;

    // ---- Beside the team strip (team_comparison_strip.cpp) ----
    [[nodiscard]] std::optional<league::PositionStats> aramSlotStats(const StripSlot& slot) const;
    // The champion select's, else the live enemies'; none without either.
    [[nodiscard]] std::optional<Match::TeamProfile> enemyTeamProfile() const;

private:
    // Thrown out of a coroutine that finds the feature gone after a wait.
    struct Gone : std::exception {
        [[nodiscard]] const char* what() const noexcept override { return "the team comparison is gone"; }
    };

    // The static data as now (never null).
    [[nodiscard]] const gamedata::GameData& gameData() const { return *m_reads.gameData(); }

    Services m_services;
    TeamComparisonReads& m_reads;
};

}  // namespace tovlin::model
