// The page records the model holds for the champion pages, the champion browser and the match
// list; their loaders and builders fill them.
#pragma once

#include "client/replay_state.h"
#include "foundation/lang.h"
#include "gamedata/champion_detail.h"
#include "gamedata/patch_changes.h"
#include "records/damage_profile.h"
#include "records/match_detail.h"
#include "records/match_records.h"
#include "records/match_stats.h"
#include "records/rating.h"
#include "records/rune_outcomes.h"
#include "records/store_records.h"
#include "recording/playing.h"
#include "recording/saved_recordings.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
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
    // The larger key first (the table head shows " ↓"); off reverses the whole order.
    bool largestFirst = true;
    bool operator==(const ChampionBrowse&) const = default;

    // One titled group of the browser list.
    struct Section {
        std::optional<QString> title;  // none: no header
        std::optional<int> tier;       // a tier section's tier (0 to 5)
        std::vector<std::int64_t> ids;
        bool operator==(const Section&) const = default;
    };
    // Class tags per champion id; the first is the main class.
    using ClassTags = std::map<std::int64_t, std::vector<QString>>;
    // What the sections are made from, per champion id.
    struct SectionInputs {
        bool searching = false;
        std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>> tiers;  // (tier, rank)
        std::map<std::int64_t, QString> lanes;
        std::shared_ptr<const ClassTags> tags;              // none: no champion has any
        std::map<std::int64_t, std::int64_t> mastery;       // points
        std::vector<std::int64_t> pickList;                 // of `position`
        Lang lang = Lang::en;
    };
    struct Divided {
        std::vector<Section> sections;
        std::vector<std::int64_t> rare;  // in no section
        bool operator==(const Divided&) const = default;
    };
    // The ids, in display order, divided by `position` and `grouping`
    // (champion_browse_sections.cpp).
    [[nodiscard]] static Divided sections(const std::vector<std::int64_t>& ids, const ChampionBrowse& browse,
                                          const SectionInputs& in);
};

// Sort of the matchup table of the champion page.
struct MatchupTableSort {
    enum class Column { winRate, games };
    Column column = Column::games;
    bool descending = true;
    bool operator==(const MatchupTableSort&) const = default;
};

// The rating and damage tab data of the open game, for the game and language they were made for.
struct OpenExtras {
    std::int64_t game = 0;
    Lang lang = Lang::en;
    std::optional<records::Rating::Card> card;
    std::optional<records::DamageProfile::Profile> damage;
    std::optional<std::vector<records::RuneOutcomes::Row>> runes;
    bool operator==(const OpenExtras&) const = default;
};

// The progress of one position as last computed: `lane` is the position or "aram", `count`
// the games it covers; `matchups` are the player's records against those games' lane
// opponents (always empty for "aram").
struct ProgressKept {
    QString lane;
    std::int64_t count = 0;
    records::Rating::Progress progress;
    std::vector<records::MatchStats::Champion> matchups;
    bool operator==(const ProgressKept&) const = default;
};

// State of the match list: its filters and how many games it shows. The match list, its
// detail and its recordings add their fields here as they land.
struct MatchesView {
    enum class QueueFilter { all, solo, flex, normal, aram };
    QueueFilter queue = QueueFilter::all;
    std::optional<QString> position;
    bool lossesOnly = false;
    std::optional<std::int64_t> champion;
    std::optional<std::int64_t> open;  // the open game's id
    std::optional<QString> progressLane;  // the progress tab's lane; none: the main position
    std::optional<ProgressKept> progress;  // the last computed progress
    std::optional<QString> progressAt;     // the matches page key `progress` was computed for
    // The open game: its stored detail, the client's replay state and the chosen tab; all of
    // them belong to `open` and are cleared together when another game opens.
    enum class DetailTab { overview, rating, damage };
    std::optional<records::MatchDetail> detail;           // once loaded
    bool failed = false;                                  // loading the detail gave nothing
    std::optional<client::ReplayState> replay;  // none: no client or the read failed
    DetailTab detailTab = DetailTab::overview;
    std::optional<OpenExtras> extras;
    bool lpWeek = true;  // the LP chart shows a week, else a day
    std::vector<records::store::LP> lp;  // the account's stored LP records, read for `lpAt`
    std::optional<QString> lpAt;         // the LP key `lp` was read for
    bool operator==(const MatchesView&) const = default;
};

}  // namespace tovlin::model
