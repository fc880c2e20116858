// The page records the model holds for the champion pages, the champion browser and the match
// list; their loaders and builders fill them.
#pragma once

#include "foundation/lang.h"
#include "gamedata/champion_detail.h"
#include "gamedata/patch_changes.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace tovlin::model {

// Loaded data of the champion page.
struct ChampionPageData {
    std::int64_t id = 0;
    Lang lang = Lang::en;
    std::optional<gamedata::ChampionDetail> detail;
    std::vector<gamedata::PatchChange> changes;
    QString patch;
    bool operator==(const ChampionPageData&) const = default;
};

// Filters, grouping and sort of the champion browser.
struct ChampionBrowse {
    enum class Grouping { name, tier, position, role };
    enum class Sort { tier, win, pick, ban, games, moved };
    std::optional<QString> position;
    std::set<QString> roles;
    std::optional<Grouping> grouping;
    bool grid = false;
    bool showRare = false;
    bool table = false;
    bool mine = false;
    Sort sort = Sort::tier;
    bool ascending = true;
    bool operator==(const ChampionBrowse&) const = default;
};

// Sort of the matchup table of the champion page.
struct MatchupTableSort {
    enum class Column { winRate, games };
    Column column = Column::games;
    bool descending = true;
    bool operator==(const MatchupTableSort&) const = default;
};

// State of the match list: its filters and how many games it shows. The match list, its
// detail and its recordings add their fields here as they land.
struct MatchesView {
    enum class QueueFilter { all, solo, flex, normal, aram };
    QueueFilter queue = QueueFilter::all;
    std::optional<QString> position;
    bool lossesOnly = false;
    std::optional<std::int64_t> champion;
    int limit = 20;
    std::optional<std::int64_t> open;  // the open game's id
    std::optional<QString> progressLane;  // the progress tab's lane; none: the main position
    bool operator==(const MatchesView&) const = default;
};

}  // namespace tovlin::model
