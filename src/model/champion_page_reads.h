// What the champion page reads of the rest of the model: the page and phase shown, the match,
// the static data, the meta lists and the recent games. The model implements it over itself.
#pragma once

#include "client/recent_games.h"
#include "foundation/task.h"
#include "gamedata/game_data.h"
#include "opgg/meta_parsers.h"
#include "records/match_stats.h"
#include "records/rating_area.h"
#include "view/view_state_presence.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tovlin::model {

class Match;

class ChampionPageReads {
public:
    using CoachGamesSummary = std::pair<std::optional<records::Rating::Area>, std::vector<records::MatchStats::Champion>>;

    virtual ~ChampionPageReads() = default;

    [[nodiscard]] virtual view::Page page() const = 0;
    [[nodiscard]] virtual QString phase() const = 0;
    // The current match (never null).
    [[nodiscard]] virtual const Match& match() const = 0;
    // The static data (never null) and its load in the settings' language.
    [[nodiscard]] virtual std::shared_ptr<const gamedata::GameData> gameData() const = 0;
    virtual QCoro::Task<> loadGameData() = 0;
    [[nodiscard]] virtual std::vector<int> championIdsMatching(const QString& search) const = 0;
    [[nodiscard]] virtual std::vector<std::pair<QString, opgg::MetaChampion>> championMetaLanes(
        std::int64_t championId) const = 0;
    [[nodiscard]] virtual const std::vector<client::RecentGame>& recentGames() const = 0;
    [[nodiscard]] virtual std::optional<QString> currentAccount() const = 0;
    virtual QCoro::Task<CoachGamesSummary> recentCoachGames(QString position) = 0;
    // Whether links can be opened on this desktop.
    [[nodiscard]] virtual bool opensLinks() const = 0;
};

}  // namespace tovlin::model
