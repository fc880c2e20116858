// The champions page's commands: the champion shown, its tabs and mode, and the browser.
#include "model/tovlin_model.h"
#include "shell/page_commands.h"

#include <array>
#include <type_traits>

namespace tovlin::shell::dispatch {

namespace {

// Tab numbers as the commands carry them and championTab stores them. Tab 0 has no constant and is
// offered in both modes.
constexpr int buildTab = 1;
constexpr int skinsTab = 2;
constexpr int matchupsTab = 3;
constexpr int synergiesTab = 4;
constexpr int augmentsTab = 5;
// Only membership counts here, not the order. A tab listed for one mode alone needs a way out in
// the ChampionMode handler, or a mode change would leave a tab showing that the new mode lacks.
constexpr std::array<int, 5> normalTabs{0, buildTab, matchupsTab, synergiesTab, skinsTab};
constexpr std::array<int, 4> aramTabs{0, buildTab, augmentsTab, skinsTab};

// Each handler here runs this first, before it reads or changes page state. An empty result means
// go on; the command is passed along so that the refusal can be made for it.
template <class C>
Refusal championsGate(const C& c, const model::TovlinModel& m) {
    if (m.page.get() != view::Page::champions || m.current().unsupported.get() == true) return notOffered(c);
    return std::nullopt;
}

template <std::size_t N>
bool holds(const std::array<int, N>& tabs, int tab) {
    for (int t : tabs) {
        if (t == tab) return true;
    }
    return false;
}

}  // namespace

bool isKnownChampion(const model::TovlinModel& m, std::int64_t championId) {
    if (championId <= 0) return false;
    return m.championName(championId) != QLatin1Char('#') + QString::number(championId);
}

Refusal handle(const commands::Champion& c, model::TovlinModel& m) {
    if (auto refusal = championsGate(c, m)) return refusal;
    if (!isKnownChampion(m, c.champion)) return QStringLiteral("champion: unknown champion");
    m.champion.set(c.champion);
    // With a lane, the role follows it and the table closes; without one, both stay as they were.
    if (c.lane) {
        m.championRole.set(*c.lane);
        m.championBrowse.mutate([](model::ChampionBrowse& b) { b.table = false; });
    }
    return std::nullopt;
}

Refusal handle(const commands::ChampionTab& c, model::TovlinModel& m) {
    if (auto refusal = championsGate(c, m)) return refusal;
    // Judged by the mode in force now: tab 5 is refused outside ARAM, tabs 3 and 4 within it.
    const bool offered = m.championAram.get() ? holds(aramTabs, c.tab) : holds(normalTabs, c.tab);
    if (!offered) return notOffered(c);
    m.championTab.set(c.tab);
    return std::nullopt;
}

Refusal handle(const commands::ChampionMode& c, model::TovlinModel& m) {
    if (auto refusal = championsGate(c, m)) return refusal;
    // Read before the new mode is set, since the tests below need both the old and the new one.
    const bool wasAram = m.championAram.get();
    m.championAram.set(c.aram);
    const int tab = m.championTab.get();
    const bool leftAugments = wasAram && !c.aram && tab == augmentsTab;
    const bool enteredWithTeamTab = !wasAram && c.aram && (tab == matchupsTab || tab == synergiesTab);
    // Falls back to the build tab, which both modes have. Entering ARAM on tab 3 gives tab 1,
    // while tab 2 stays; setting the mode already in force moves nothing.
    if (leftAugments || enteredWithTeamTab) {
        m.championTab.mutate([](int& t) { t = buildTab; });
    }
    return std::nullopt;
}

Refusal handle(const commands::ChampionSkinBack& c, model::TovlinModel& m) {
    if (auto refusal = championsGate(c, m)) return refusal;
    // There is only something to go back from while a skin is open on the skins tab.
    if (m.championTab.get() != skinsTab || !m.championSkinShown.get()) return notOffered(c);
    m.championSkinShown.mutate([](std::optional<std::int64_t>& shown) { shown.reset(); });
    return std::nullopt;
}

Refusal handle(const commands::Browse& c, model::TovlinModel& m) {
    if (auto refusal = championsGate(c, m)) return refusal;
    using B = model::ChampionBrowse;
    // The browser's state before the edit; the branches that use it read it before they change
    // championBrowse.
    const B& now = m.championBrowse.get();
    return std::visit(
        [&](const auto& edit) -> Refusal {
            using E = std::decay_t<decltype(edit)>;
            if constexpr (std::is_same_v<E, browse::Position>) {
                m.championBrowse.mutate([&](B& b) { b.position = edit.lane; });
            } else if constexpr (std::is_same_v<E, browse::Role>) {
                m.championBrowse.mutate([&](B& b) {
                    // The edit names the wanted state rather than toggling it, so removing a role
                    // that is not chosen changes nothing.
                    if (edit.on) {
                        b.roles.insert(edit.role);
                    } else {
                        b.roles.erase(edit.role);
                    }
                });
            } else if constexpr (std::is_same_v<E, browse::Group>) {
                m.championBrowse.mutate([&](B& b) { b.grouping = edit.grouping; });
            } else if constexpr (std::is_same_v<E, browse::Table>) {
                m.championBrowse.mutate([&](B& b) {
                    // Grid and table exclude each other, so the grid is left even when the table
                    // is turned off; then both are false.
                    b.grid = false;
                    b.table = edit.on;
                });
            } else if constexpr (std::is_same_v<E, browse::Grid>) {
                m.championBrowse.mutate([](B& b) {
                    b.grid = true;
                    b.table = false;
                });
            } else if constexpr (std::is_same_v<E, browse::Mine>) {
                if (!now.table) return notOffered(c);
                m.championBrowse.mutate([&](B& b) { b.mine = edit.on; });
            } else if constexpr (std::is_same_v<E, browse::Sort>) {
                // The sort applies to the table only while it is not narrowed to "mine".
                if (!now.table || now.mine) return notOffered(c);
                m.championBrowse.mutate([&](B& b) {
                    // Must come before the new column is stored, as it compares with the old one.
                    // The same column twice flips the direction; a different column starts
                    // ascending.
                    b.ascending = b.sort == edit.sort ? !b.ascending : true;
                    b.sort = edit.sort;
                });
            } else if constexpr (std::is_same_v<E, browse::Search>) {
                m.championSearch.set(edit.text);
            } else if constexpr (std::is_same_v<E, browse::Rare>) {
                m.championBrowse.mutate([](B& b) { b.showRare = true; });
            } else {
                // A new kind of edit without its own branch stops the build here instead of being
                // handled as Clear.
                static_assert(std::is_same_v<E, browse::Clear>);
                // Starts from the defaults and carries over only position, grouping and grid, so
                // roles, sort, table, "mine" and the rare entries are reset.
                B fresh;
                fresh.position = now.position;
                fresh.grouping = now.grouping;
                fresh.grid = now.grid;
                m.championBrowse.set(fresh);
            }
            return std::nullopt;
        },
        c.edit);
}

}  // namespace tovlin::shell::dispatch
