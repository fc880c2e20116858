// The champion page's operations: the user's choices of champion, role, tab, mode, opponent,
// partner and skin, the browser's filters, and forgetting loads.
#include "model/champion_page.h"
#include "model/champion_tabs.h"

namespace tovlin::model {

// A lane that comes with the champion replaces the role and turns the browser's table off. Without
// one, the earlier role and the table stay as they were.
void ChampionPage::chooseChampion(std::int64_t championId, const std::optional<QString>& lane) {
    m_chosen.set(championId);
    if (lane) {
        m_role.set(*lane);
        m_browse.mutate([](ChampionBrowse& b) { b.table = false; });
    }
}

void ChampionPage::chooseRole(const QString& lane) { m_role.set(lane); }

void ChampionPage::chooseTab(int tab) { m_tab.set(tab); }

// The tab falls back to build only when the mode really changes while an affected tab is open:
// matchups or synergies on entering ARAM, augments on leaving it. Repeating the current mode moves
// no tab, which is why the old mode is read before the new one is set.
void ChampionPage::chooseAram(bool aram) {
    const bool wasAram = m_aram.get();
    m_aram.set(aram);
    const int tab = m_tab.get();
    const bool leftAugments = wasAram && !aram && tab == championTabs::augments;
    const bool enteredWithTeamTab = !wasAram && aram && (tab == championTabs::matchups || tab == championTabs::synergies);
    if (leftAugments || enteredWithTeamTab) m_tab.mutate([](int& t) { t = championTabs::build; });
}

void ChampionPage::chooseOpponent(std::int64_t championId) { m_opponent.set(championId); }

void ChampionPage::sortMatchups(MatchupTableSort::Column column) {
    m_matchupSort.mutate([&](MatchupTableSort& sort) {
        // Compares with the old column, so it has to run before the assignment below. Choosing the
        // same column twice gives descending, then ascending; another column starts descending
        // again.
        sort.descending = sort.column == column ? !sort.descending : true;
        sort.column = column;
    });
}

void ChampionPage::choosePartner(const QString& lane) { m_partner.set(lane); }

void ChampionPage::chooseSkin(std::int64_t index) {
    m_skin.set(index);
    m_skinShown.set(index);
}

// Fills in the favourite only while no skin is set, so it cannot replace a skin the user picked.
void ChampionPage::keepSkin(std::int64_t favourite) {
    if (!m_skin.get()) m_skin.set(favourite);
}

// Clears only the shown skin; the pick in m_skin survives going back.
void ChampionPage::backFromSkin() {
    m_skinShown.mutate([](std::optional<std::int64_t>& shown) { shown.reset(); });
}

// Acts once per page object. A lane already set in the browser wins over the recent one.
void ChampionPage::openFirstTime(const QString& recentLane) {
    if (m_opened) return;
    m_opened = true;
    ChampionBrowse browse = m_browse.get();
    browse.table = true;
    if (!browse.position) browse.position = recentLane;
    m_browse.set(std::move(browse));
}

void ChampionPage::browseLane(const std::optional<QString>& lane) {
    m_browse.mutate([&](ChampionBrowse& b) { b.position = lane; });
}

void ChampionPage::browseRole(const QString& role, bool on) {
    m_browse.mutate([&](ChampionBrowse& b) {
        if (on) {
            b.roles.insert(role);
        } else {
            b.roles.erase(role);
        }
    });
}

void ChampionPage::browseGrouping(std::optional<ChampionBrowse::Grouping> grouping) {
    m_browse.mutate([&](ChampionBrowse& b) { b.grouping = grouping; });
}

void ChampionPage::browseTable(bool on) {
    m_browse.mutate([&](ChampionBrowse& b) {
        // The grid goes off for either value, so turning the table off leaves both views off.
        b.grid = false;
        b.table = on;
    });
}

void ChampionPage::browseGrid() {
    m_browse.mutate([](ChampionBrowse& b) {
        b.grid = true;
        b.table = false;
    });
}

void ChampionPage::browseMine(bool on) {
    m_browse.mutate([&](ChampionBrowse& b) { b.mine = on; });
}

void ChampionPage::browseSort(ChampionBrowse::Sort sort) {
    m_browse.mutate([&](ChampionBrowse& b) {
        // Must see the old sort, as in sortMatchups: the same sort flips the direction, a new one
        // starts with the largest.
        b.largestFirst = b.sort == sort ? !b.largestFirst : true;
        b.sort = sort;
    });
}

void ChampionPage::browseRare() {
    m_browse.mutate([](ChampionBrowse& b) { b.showRare = true; });
}

// Lane, grouping and grid are carried over; the other filters, such as roles, mine, sort and
// showRare, return to the defaults of a new ChampionBrowse.
void ChampionPage::clearBrowse() {
    const ChampionBrowse& now = m_browse.get();
    ChampionBrowse fresh;
    fresh.position = now.position;
    fresh.grouping = now.grouping;
    fresh.grid = now.grid;
    m_browse.set(fresh);
}

void ChampionPage::setSearch(const QString& text) { m_search.set(text); }

void ChampionPage::forgetStored() {
    m_buildKept.set(std::nullopt);
    m_records.set(std::nullopt);
}

// An empty outer optional means nothing is held, while an entry without a value is a load that
// failed. Only the latter is dropped, so good results stay and their loads are not repeated.
void ChampionPage::forgetFailedChampionLoads() {
    if (m_built.get() && !m_built.get()->value) m_built.set(std::nullopt);
    if (m_guide.get() && !m_guide.get()->value) m_guide.set(std::nullopt);
    if (m_partners.get() && !m_partners.get()->value) m_partners.set(std::nullopt);
    if (m_augmentRanks.get() && !m_augmentRanks.get()->value) m_augmentRanks.set(std::nullopt);
    if (m_itemChanges.get() && !*m_itemChanges.get()) m_itemChanges.set(std::nullopt);
}

}  // namespace tovlin::model
