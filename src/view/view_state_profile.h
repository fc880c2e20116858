// The profile page: the own band, the tab row, the player search, a looked-up player and the
// one section of the chosen tab.
#pragma once

#include "view/view_state_band.h"
#include "view/view_state_matches.h"
#include "view/view_state_overview.h"
#include "view/view_state_progress.h"
#include "view/view_state_search.h"
#include "view/view_state_tab.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tovlin::view {

struct Lookup {
    std::string back;
    std::string query;
    std::string region;
    // band and notFound are independent optionals; the type allows both or neither, so test each
    // before reading it.
    std::optional<Band> band;
    std::optional<std::string> notFound;
    std::optional<std::string> otherRegion;
    std::vector<std::string> otherRegions;
    std::string championsTitle;
    // Shares Played with the overview tab, so a field added there turns up here too.
    std::vector<Played> champions;
    TOVLIN_RECORD(back, query, region, band, notFound, otherRegion, otherRegions, championsTitle, champions)
    bool operator==(const Lookup&) const = default;
};

struct ProfilePage {
    std::optional<Band> band;
    std::vector<Tab> tabs;
    std::string tab;
    std::optional<std::string> status;
    // The sections from here on are optional so that those of other tabs can stay out. The type
    // does not check that the one set agrees with tab; the code that fills the page has to keep
    // them in step.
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
