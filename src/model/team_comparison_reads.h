// What the team comparison reads of the rest of the model: the current match (which keeps the
// comparison's results), the static data and the lane meta with their loads, the draft lane,
// the champion rows' parts, the pick build's lanes and rules, the client's champion data and
// the enemies of the running game. The model implements it over itself.
#pragma once

#include "client/team_signals.h"
#include "foundation/task.h"
#include "gamedata/game_data.h"
#include "opgg/meta_parsers.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tovlin::model {

class Match;

class TeamComparisonReads {
public:
    virtual ~TeamComparisonReads() = default;

    // The current match (never null): compared by identity after every wait.
    [[nodiscard]] virtual std::shared_ptr<Match> match() const = 0;
    // The static data (never null), and its load for the current locale.
    [[nodiscard]] virtual std::shared_ptr<const gamedata::GameData> gameData() const = 0;
    virtual QCoro::Task<> loadGameData() = 0;
    // The lane meta, and its refresh from OP.GG (a failed one keeps the tables there).
    [[nodiscard]] virtual const opgg::LaneTables& laneMeta() const = 0;
    virtual QCoro::Task<> refreshLaneMeta() = 0;

    // The lane the draft is compared for.
    [[nodiscard]] virtual QString draftLane() const = 0;
    [[nodiscard]] virtual QString championName(std::int64_t championId) const = 0;
    [[nodiscard]] virtual std::optional<QString> masteryBadge(std::int64_t championId) const = 0;
    // The lane's meta entry of the champion.
    [[nodiscard]] virtual std::optional<opgg::MetaChampion> metaEntry(std::int64_t championId,
                                                                      const QString& lane) const = 0;
    // The lane the champion is picked most in, "mid" when none is known.
    [[nodiscard]] virtual QString mainLane(std::int64_t championId) const = 0;
    // The client's own data of those champions it has.
    virtual QCoro::Task<std::map<std::int64_t, client::ClientChampion>> clientChampions(std::vector<std::int64_t> ids) = 0;
    // The enemies' champions of the running game; none without the own row.
    [[nodiscard]] virtual std::optional<std::vector<std::int64_t>> liveEnemyChampionIds() const = 0;

    // The pick build's "against" rule, run again.
    virtual void applyAgainstRule() = 0;
};

}  // namespace tovlin::model
