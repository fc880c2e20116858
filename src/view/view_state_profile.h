// The profile page: the own band, the tab row, the player search, a looked-up player and the
// one section of the chosen tab.
#pragma once

#include "view/view_state_band.h"
#include "view/view_state_matches.h"
#include "view/view_state_overview.h"
#include "view/view_state_progress.h"
#include "view/view_state_tab.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tovlin::view {

struct Search {
    struct Suggestion {
        std::string riotId;
        std::string region;
        TOVLIN_RECORD(riotId, region)
        bool operator==(const Suggestion&) const = default;
    };

    std::string title;
    std::string name;
    // The name field's placeholder without the rail.
    std::string nameShort;
    std::string tag;
    std::string regionLabel;
    std::vector<std::string> regions;
    std::string region;
    bool busy = false;
    std::int64_t nameMax = 0;
    std::int64_t tagMax = 0;
    std::vector<Suggestion> suggestions;
    std::string typed;
    TOVLIN_RECORD(title, name, nameShort, tag, regionLabel, regions, region, busy, nameMax, tagMax, suggestions, typed)
    bool operator==(const Search&) const = default;
};

struct Lookup {
    std::string back;
    std::string query;
    std::string region;
    std::optional<Band> band;
    std::optional<std::string> notFound;
    std::optional<std::string> otherRegion;
    std::vector<std::string> otherRegions;
    std::string championsTitle;
    std::vector<Played> champions;
    TOVLIN_RECORD(back, query, region, band, notFound, otherRegion, otherRegions, championsTitle, champions)
    bool operator==(const Lookup&) const = default;
};

struct ProfilePage {
    std::optional<Band> band;
    std::vector<Tab> tabs;
    std::string tab;
    std::optional<std::string> status;
    std::optional<Matches> matches;
    std::optional<Overview> overview;
    std::optional<Season> season;
    std::optional<Progress> progress;
    std::optional<Pool> pool;
    std::optional<Search> search;
    std::optional<Lookup> lookup;
    TOVLIN_RECORD(band, tabs, tab, status, matches, overview, season, progress, pool, search, lookup)
    bool operator==(const ProfilePage&) const = default;
};

}  // namespace tovlin::view
