// What the champion page stands for: the shown champion, its lane entry and detail, the keys of
// its build, matchup guide and synergies, the matchup table's rows and chosen opponent, the
// pick's lane in champion select and the patch-notes link.
#include "model/champion_page.h"
#include "model/champion_tabs.h"

#include "model/match.h"

#include "gamedata/patch_changes.h"
#include "league/lane_names.h"
#include "model/matchup_table.h"
#include "model/partner_lanes.h"
#include "model/phase_groups.h"
#include "settings/app_settings.h"

#include <algorithm>

namespace tovlin::model {

// A filled cache is not enough: loadChampionPage stores an entry without a detail when the static
// data has none, and an entry in another language stays until the next load. Both count as not
// loaded, so the keys below that test this stay none and no build or synergies are tied to a page
// that cannot be shown.
bool ChampionPage::pageLoaded(std::int64_t championId) const {
    const std::optional<ChampionPageData>& loaded = m_loaded.get();
    return loaded && loaded->id == championId && loaded->lang == m_services.settings.lang() && loaded->detail;
}

std::optional<std::int64_t> ChampionPage::shownChampion() const {
    if (const std::optional<std::int64_t>& chosen = m_chosen.get()) return chosen;
    // The pick only while its champion select runs: a game's or a lobby plan's pick is not the page's.
    if (const std::optional<client::MyPick>& pick = m_reads.match().pick.get();
        pick && m_reads.phase() == phases::champSelect)
        return pick->championId;
    // With nothing chosen and no running pick, the empty search supplies the candidates and its
    // first champion is shown, so the result is none only while that list is empty.
    const std::vector<int> all = m_reads.championIdsMatching(QString());
    if (all.empty()) return std::nullopt;
    return all.front();
}

// The lane chosen on the page goes before the browsed position. A wanted lane the champion has no
// entry for is not an error: with entries for lanes A and B and C wanted, the entry of A comes
// back. Callers must therefore take the lane from the returned entry, not from the choice.
std::optional<std::pair<QString, opgg::MetaChampion>> ChampionPage::championLaneEntry(std::int64_t championId) const {
    const std::vector<std::pair<QString, opgg::MetaChampion>> entries = m_reads.championMetaLanes(championId);
    if (entries.empty()) return std::nullopt;
    const std::optional<QString> wanted = m_role.get() ? m_role.get() : m_browse->position;
    if (wanted) {
        for (const auto& entry : entries) {
            if (entry.first == *wanted) return entry;
        }
    }
    return entries.front();
}

// None covers three cases alike: no champion to show, page data of another champion or language,
// and a finished load that found no detail.
std::optional<gamedata::ChampionDetail> ChampionPage::shownChampionDetail() const {
    const std::optional<std::int64_t> shown = shownChampion();
    const std::optional<ChampionPageData>& loaded = m_loaded.get();
    if (!shown || !loaded || loaded->id != *shown || loaded->lang != m_services.settings.lang()) return std::nullopt;
    return loaded->detail;
}

// The key names everything the build depends on, so a change of champion, lane or language gives a
// new key and the build held under the old one stops matching. Champion 22 in ARAM gives
// "22@aram@" followed by the language word. None means the page needs no build now, or cannot name
// one yet.
std::optional<QString> ChampionPage::championBuildKey() const {
    if (m_reads.page() != view::Page::champions) return std::nullopt;
    const std::optional<std::int64_t> shown = shownChampion();
    if (!shown || !pageLoaded(*shown)) return std::nullopt;
    // In ARAM the build is wanted on every tab; otherwise only the build and matchup tabs use it.
    if (!m_aram.get() && m_tab.get() != championTabs::build && m_tab.get() != championTabs::matchups) return std::nullopt;
    const std::optional<QString> lane = championBuildLane(*shown);
    if (!lane) return std::nullopt;
    return QString::number(*shown) + QLatin1Char('@') + *lane + QLatin1Char('@') + langWord(m_services.settings.lang());
}

// ARAM needs no lane entry, so a champion missing from the meta lists still gets a build key
// there, while outside ARAM it gets none.
std::optional<QString> ChampionPage::championBuildLane(std::int64_t championId) const {
    if (m_aram.get()) return QStringLiteral("aram");
    const auto entry = championLaneEntry(championId);
    if (!entry) return std::nullopt;
    return entry->first;
}

// The build key with the opponent's id appended. Since chosenMatchup reads the build held for the
// current key, there is no guide key until that build has arrived, nor on a tab other than
// matchups.
std::optional<QString> ChampionPage::championGuideKey() const {
    const std::optional<QString> build = championBuildKey();
    if (!build) return std::nullopt;
    const std::optional<league::Counter> opponent = chosenMatchup();
    if (!opponent) return std::nullopt;
    return *build + QLatin1Char('@') + QString::number(opponent->championId);
}

// This key is put together on its own because championBuildKey is none on the synergies tab
// outside ARAM. It also carries the partner's lane, so choosing another partner lane asks for new
// data while champion and language stay the same.
std::optional<QString> ChampionPage::championPartnersKey() const {
    if (m_reads.page() != view::Page::champions || m_tab.get() != championTabs::synergies || m_aram.get())
        return std::nullopt;
    const std::optional<std::int64_t> shown = shownChampion();
    if (!shown || !pageLoaded(*shown)) return std::nullopt;
    const auto entry = championLaneEntry(*shown);
    if (!entry) return std::nullopt;
    const QString& lane = entry->first;
    return QString::number(*shown) + QLatin1Char('@') + lane + QLatin1Char('@') + championPartnerLane(lane) +
           QLatin1Char('@') + langWord(m_services.settings.lang());
}

// A partner lane chosen earlier may not fit the lane shown now. It is then ignored rather than
// cleared, and counts again once a lane that offers it is shown. The fallback reads the first
// element, so partnerLaneOrder must give at least one lane for whatever lane is passed.
QString ChampionPage::championPartnerLane(const QString& lane) const {
    const std::vector<QString> order = partnerLaneOrder(lane);
    const std::optional<QString>& chosen = m_partner.get();
    if (chosen && std::find(order.begin(), order.end(), *chosen) != order.end()) return *chosen;
    return order.front();
}

// Going through championPageBuild first matters: it proves that the held build belongs to the
// current key, and currentGuideTableRows relies on that.
std::optional<league::Counter> ChampionPage::chosenMatchup() const {
    if (m_tab.get() != championTabs::matchups) return std::nullopt;
    const auto build = championPageBuild();
    if (!build) return std::nullopt;
    return chosenRow(build->first, m_opponent.get(), currentGuideTableRows());
}

std::optional<QString> ChampionPage::championSelectPosition() const {
    if (m_reads.phase() != phases::champSelect) return std::nullopt;
    const Match& m = m_reads.match();
    std::optional<QString> position;
    // Once buildPick exists it decides alone: if it has no position, the live pick is not asked
    // instead.
    if (m.buildPick)
        position = m.buildPick->position;
    else if (const std::optional<client::MyPick>& pick = m.pick.get())
        position = pick->position;
    // A missing position or a definite lane is final here. The value for all lanes names no single
    // lane, so the lane of the loaded build stands in for it, and the answer is none until that
    // build is there.
    if (!position || *position != league::lane::all) return position;
    if (const std::optional<league::Build>& build = m.build.get()) return build->position;
    return std::nullopt;
}

std::optional<std::pair<league::Build, BuildDisplay>> ChampionPage::championPageBuild() const {
    const std::optional<KeyedBuild>& built = m_built.get();
    // A missing current key also differs from the held one, so leaving the page or switching to a
    // tab without a build hides the build without dropping it. Coming back to the same key shows
    // it again with no new load.
    if (!built || built->key != championBuildKey()) return std::nullopt;
    return built->value;
}

// The table is matched with the held build, not with the current key, so on its own this may
// return rows of a build no longer shown. Callers check championPageBuild first. An empty result
// means no table for this build, and the build's own counters are still used.
std::vector<league::Counter> ChampionPage::currentGuideTableRows() const {
    const std::optional<KeyedCounters>& table = m_guideTable.get();
    const std::optional<KeyedBuild>& built = m_built.get();
    if (!table || !built || table->key != built->key) return {};
    return table->rows;
}

std::optional<std::vector<league::Counter>> ChampionPage::championMatchupRows() const {
    if (m_tab.get() != championTabs::matchups) return std::nullopt;
    const auto build = championPageBuild();
    if (!build) return std::nullopt;
    return matchupRows(build->first, currentGuideTableRows(), m_matchupSort.get());
}

std::optional<QUrl> ChampionPage::championPatchNotesURL(bool items) const {
    if (!m_reads.opensLinks() || m_reads.page() != view::Page::champions || m_reads.match().unsupported.get() == true)
        return std::nullopt;
    if (!shownChampionDetail()) return std::nullopt;
    const Lang lang = m_services.settings.lang();
    const QUrl& site = m_services.dataDragon.roots().patchNotes;
    if (!items) {
        // The dereference holds because shownChampionDetail gave a value, which it does only with
        // page data held for the shown champion.
        const ChampionPageData& loaded = *m_loaded.get();
        // loadChampionPage stores the detail first and the change texts in a second step, so
        // between the two there is a page but no link yet.
        if (loaded.changes.empty() || loaded.patch.isEmpty()) return std::nullopt;
        return gamedata::patchNotesURL(loaded.patch, lang, site);
    }
    if (!m_aram.get() || m_tab.get() != championTabs::augments) return std::nullopt;
    const auto& changes = m_itemChanges.get();
    // Two levels of none: the outer one means the item changes were not loaded yet, the inner one
    // that their load gave nothing. Neither has a patch to link to.
    if (!changes || !*changes || (*changes)->changes.empty()) return std::nullopt;
    return gamedata::patchNotesURL((*changes)->patch, lang, site);
}

}  // namespace tovlin::model
