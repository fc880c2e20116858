// The champions page's commands: the champion shown, its tabs and mode, and the browser.
#include "model/champion_browser.h"
#include "model/champion_page.h"
#include "model/champion_tabs.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "shell/commands/page_commands.h"
#include "shell/commands/dispatch_support.h"
#include "shell/builders/snapshot_assembly.h"

#include <array>
#include <type_traits>

namespace tovlin::shell::dispatch {

namespace {

namespace tabs = model::championTabs;
// Tabs accepted while the page is not in ARAM mode. Tab 0 has no named constant here; the decoder
// sends it for the word "abilities".
constexpr std::array<int, 5> normalTabs{0, tabs::build, tabs::matchups, tabs::synergies, tabs::skins};
// In ARAM mode matchups and synergies drop out and augments comes in, so a tab valid in one mode
// can be refused in the other.
constexpr std::array<int, 4> aramTabs{0, tabs::build, tabs::augments, tabs::skins};

template <std::size_t N>
bool holds(const std::array<int, N>& tabs, int tab) {
    for (int t : tabs) {
        if (t == tab) return true;
    }
    return false;
}

}  // namespace

// A champion counts as unknown when its looked-up name is just its id behind a hash sign: id 999
// named "#999" gives false. Zero and negative ids fail before the lookup.
bool isKnownChampion(const model::TovlinModel& m, std::int64_t championId) {
    if (championId <= 0) return false;
    return m.staticData().championName(championId) != QLatin1Char('#') + QString::number(championId);
}

// The page changes after both checks have passed, so a refused command leaves the champion shown
// as it was. An absent lane is handed on as none.
Refusal handle(const commands::Champion& c, model::TovlinModel& m) {
    if (auto refusal = championsGate(c, m)) return refusal;
    if (!isKnownChampion(m, c.champion)) return QStringLiteral("champion: unknown champion");
    m.championPage().chooseChampion(c.champion, c.lane);
    return std::nullopt;
}

Refusal handle(const commands::ChampionTab& c, model::TovlinModel& m) {
    if (auto refusal = championsGate(c, m)) return refusal;
    // The current mode picks the list: tabs::augments passes in ARAM mode and is refused
    // otherwise.
    const bool offered = m.championPage().aram() ? holds(aramTabs, c.tab) : holds(normalTabs, c.tab);
    if (!offered) return notOffered(c);
    m.championPage().chooseTab(c.tab);
    return std::nullopt;
}

Refusal handle(const commands::ChampionMode& c, model::TovlinModel& m) {
    if (auto refusal = championsGate(c, m)) return refusal;
    m.championPage().chooseAram(c.aram);
    return std::nullopt;
}

Refusal handle(const commands::ChampionSkinBack& c, model::TovlinModel& m) {
    if (auto refusal = championsGate(c, m)) return refusal;
    // Going back needs both the skins tab and a skin shown on it; either one alone is refused.
    if (m.championPage().tab() != model::championTabs::skins || !m.championPage().skinShown()) return notOffered(c);
    m.championPage().backFromSkin();
    return std::nullopt;
}

Refusal handle(const commands::Browse& c, model::TovlinModel& m) {
    if (auto refusal = championsGate(c, m)) return refusal;
    model::ChampionPage& page = m.championPage();
    const model::ChampionBrowse& now = page.browse();
    // Each edit type has its own branch, chosen at compile time. Branches that refuse return
    // before touching the page; the rest fall through to the shared std::nullopt.
    return std::visit(
        [&](const auto& edit) -> Refusal {
            using E = std::decay_t<decltype(edit)>;
            if constexpr (std::is_same_v<E, browse::Position>) {
                page.browseLane(edit.lane);
            } else if constexpr (std::is_same_v<E, browse::Role>) {
                page.browseRole(edit.role, edit.on);
            } else if constexpr (std::is_same_v<E, browse::Group>) {
                page.browseGrouping(edit.grouping);
            } else if constexpr (std::is_same_v<E, browse::Table>) {
                page.browseTable(edit.on);
            } else if constexpr (std::is_same_v<E, browse::Grid>) {
                page.browseGrid();
            } else if constexpr (std::is_same_v<E, browse::Mine>) {
                // Switching between own and general figures is refused unless the table view is
                // on.
                if (!now.table) return notOffered(c);
                page.browseMine(edit.on);
            } else if constexpr (std::is_same_v<E, browse::Sort>) {
                // Sorting needs the table view with own figures switched off.
                if (!now.table || now.mine) return notOffered(c);
                page.browseSort(edit.sort);
            } else if constexpr (std::is_same_v<E, browse::Search>) {
                page.setSearch(edit.text);
            } else if constexpr (std::is_same_v<E, browse::Open>) {
                // The text as typed decides, not the list last shown.
                page.setSearch(edit.text);
                // No match is no refusal: the search text stays set and the champion stays. A
                // first match that is already chosen is not chosen again.
                const std::optional<std::int64_t> first = model::firstListedChampion(m, edit.text);
                if (first && first != page.chosen()) page.chooseChampion(*first);
            } else if constexpr (std::is_same_v<E, browse::Rare>) {
                page.browseRare();
            } else {
                // An edit type added to BrowseEdit without a branch stops the build here instead
                // of clearing the browser.
                static_assert(std::is_same_v<E, browse::Clear>);
                page.clearBrowse();
            }
            return std::nullopt;
        },
        c.edit);
}

}  // namespace tovlin::shell::dispatch
