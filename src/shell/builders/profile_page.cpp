/*
 * Builds the view of the profile page and of the player search from the model's current state,
 * without changing the model. The page is filled in stages with early returns: first the own band
 * and tab row, then a looked-up player, then a status line when there is no own profile, and last
 * the section of the chosen tab. An earlier stage wins over the later ones, so the order of the
 * checks decides what the page shows. The tab table is shared by the tab row and the key of the
 * chosen tab, which keeps the two in step.
 */
#include "shell/builders/profile_page.h"

#include "model/gameflow.h"
#include "model/navigation.h"
#include "model/player_lookup.h"
#include "model/region_codes.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "shell/builders/champion_pool_tab.h"
#include "shell/builders/lookup_result.h"
#include "shell/builders/matches_list.h"
#include "shell/builders/overview_tab.h"
#include "shell/builders/player_band.h"
#include "shell/builders/progress_tab.h"
#include "shell/builders/season_card.h"
#include "shell/builders/shell_texts.h"

#include <array>
#include <utility>

namespace tovlin::shell {

using L10n::Key;
using Tab = model::ProfileTab;

namespace {

constexpr std::int64_t nameMax = 16;
constexpr std::int64_t tagMax = 5;

struct TabWord {
    Tab tab;
    const char* key;
    Key title;
};

// The order here is the order of the tab row. A tab missing from the table gets no entry in the
// row, and choosing it leaves the page's key at "overview".
constexpr std::array<TabWord, 5> profileTabs{{
    {Tab::overview, "overview", Key::profileOverview},
    {Tab::matches, "matches", Key::navMatches},
    {Tab::progress, "progress", Key::profileTabProgress},
    {Tab::season, "season", Key::profileSeason},
    {Tab::pool, "pool", Key::profilePool},
}};

}  // namespace

view::Search playerSearch(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    const model::PlayerLookup& lookup = model.playerLookup();
    view::Search search;
    search.title = wire(Key::lookupTitle, lang);
    search.name = wire(Key::lookupName, lang);
    search.nameShort = wire(Key::lookupNameShort, lang);
    search.tag = wire(Key::lookupTag, lang);
    search.regionLabel = wire(Key::lookupRegion, lang);
    // The first code stands unless the loop below finds the player's region in the list, so the
    // form has a listed region even when the lookup has none or an unknown one. The list must not
    // be empty.
    search.region = model::regionCodes.front();
    const QString region = lookup.region();
    for (const char* code : model::regionCodes) {
        search.regions.emplace_back(code);
        if (region == QLatin1String(code)) search.region = code;
    }
    search.busy = lookup.lookingUp();
    search.nameMax = nameMax;
    search.tagMax = tagMax;
    if (!search.busy)
        for (const model::Lookup::Suggestion& s : lookup.suggestions(lookup.typed()))
            search.suggestions.push_back({wire(s.riotId), wire(s.region)});
    search.typed = wire(lookup.typed());
    return search;
}

view::ProfilePage profilePage(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    const Tab chosen = model.navigation().profileTab();
    const std::optional<client::Profile>& profile = model.gameflow().profile();
    view::ProfilePage page;
    page.tab = "overview";
    for (const TabWord& word : profileTabs)
        if (word.tab == chosen) page.tab = word.key;
    // Filled before the lookup is checked, so a looked-up player's page still carries the own band
    // and tabs; without an own profile both stay empty.
    if (profile) {
        page.band = band(model, *profile, true);
        for (const TabWord& word : profileTabs) page.tabs.push_back({word.key, wire(word.title, lang), true});
    }
    // Comes before the check for an own profile, so a found player is shown without one too.
    // Returning here leaves the sections of the tabs unbuilt.
    if (const std::optional<model::Lookup>& found = model.playerLookup().result()) {
        page.lookup = lookupResult(model, *found);
        return page;
    }
    if (!profile) {
        page.status = wire(model.navigation().phaseLabel());
        return page;
    }
    // The tabs name champions and items from the champion data; without it the page says why.
    if (model.staticData().gameDataFailed()) page.status = wire(Key::staticDataFailed, lang);
    // Only the chosen section is built, the others stay unset. A status set just above does not
    // stop it: the page can carry both.
    switch (chosen) {
    case Tab::matches: page.matches = matchesList(model); break;
    case Tab::overview: page.overview = overviewTab(model); break;
    case Tab::season: page.season = seasonCard(model); break;
    case Tab::progress: page.progress = progressTab(model); break;
    case Tab::pool: page.pool = championPoolTab(model); break;
    }
    return page;
}

}  // namespace tovlin::shell
