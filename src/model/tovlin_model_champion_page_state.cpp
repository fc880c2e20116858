// What the champion page stands for: the shown champion, its lane entry and detail, the keys of
// its build, matchup guide and synergies, the matchup table's rows and chosen opponent, the
// pick's lane in champion select and the patch-notes link.
#include "model/tovlin_model.h"

#include "gamedata/patch_changes.h"
#include "league/lane_names.h"
#include "model/matchup_table.h"
#include "model/partner_lanes.h"
#include "model/phase_groups.h"
#include "settings/app_settings.h"

#include <algorithm>

namespace tovlin::model {

namespace {

// These tab numbers are compared with championTab to decide which keys and rows exist, so they
// must stay equal to the values the page writes there.
constexpr int buildTab = 1;
constexpr int matchupsTab = 3;
constexpr int synergiesTab = 4;
constexpr int augmentsTab = 5;

// The loaded page is the champion's, in the settings' language, with a detail.
bool pageLoaded(const TovlinModel& m, std::int64_t championId) {
    // A page left from the previous champion or language fails this test. The build and partner
    // keys then stay unset until the matching page is in, instead of joining a new id to old data.
    const std::optional<ChampionPageData>& loaded = m.championPage.get();
    return loaded && loaded->id == championId && loaded->lang == m.settings().lang() && loaded->detail;
}

}  // namespace

// Order of preference: the champion chosen on the page, then the player's own pick, then the first
// id of the champion search. It is unset only when all three give nothing.
std::optional<std::int64_t> TovlinModel::shownChampion() const {
    if (const std::optional<std::int64_t>& chosen = champion.get()) return chosen;
    if (const std::optional<client::MyPick>& pick = current().pick.get()) return pick->championId;
    const std::vector<int> all = championIdsMatching(QString());
    if (all.empty()) return std::nullopt;
    return all.front();
}

// Finds the champion's meta entry for the wanted lane and falls back to its first entry. With
// entries for top and mid, wanting mid gives mid, while wanting jungle gives top, so the returned
// lane can differ from the wanted one.
std::optional<std::pair<QString, opgg::MetaChampion>> TovlinModel::championLaneEntry(std::int64_t championId) const {
    const std::vector<std::pair<QString, opgg::MetaChampion>> entries = championMetaLanes(championId);
    if (entries.empty()) return std::nullopt;
    // A role set on the champion page wins over the position of the champion browser.
    const std::optional<QString> wanted = championRole.get() ? championRole.get() : championBrowse->position;
    if (wanted) {
        for (const auto& entry : entries) {
            if (entry.first == *wanted) return entry;
        }
    }
    return entries.front();
}

// The language is compared as well as the id, so after a language switch the old text is not
// shown. A matching page that has no detail also gives nullopt.
std::optional<gamedata::ChampionDetail> TovlinModel::shownChampionDetail() const {
    const std::optional<std::int64_t> shown = shownChampion();
    const std::optional<ChampionPageData>& loaded = championPage.get();
    if (!shown || !loaded || loaded->id != *shown || loaded->lang != m_settings.lang()) return std::nullopt;
    return loaded->detail;
}

// The key is the id, the lane and the language word joined with @, so champion 103 in ARAM starts
// with 103@aram@. A change in one of the three makes a loaded build stale, see championPageBuild.
std::optional<QString> TovlinModel::championBuildKey() const {
    if (page.get() != view::Page::champions) return std::nullopt;
    const std::optional<std::int64_t> shown = shownChampion();
    if (!shown || !pageLoaded(*this, *shown)) return std::nullopt;
    // The matchups tab needs the build too, because its rows and opponent are drawn from it. In
    // ARAM the tab does not matter.
    if (!championAram.get() && championTab.get() != buildTab && championTab.get() != matchupsTab) return std::nullopt;
    const std::optional<QString> lane = championBuildLane(*shown);
    if (!lane) return std::nullopt;
    return QString::number(*shown) + QLatin1Char('@') + *lane + QLatin1Char('@') + langWord(m_settings.lang());
}

// ARAM is tested first and stands in as a lane of its own, so there a champion without a meta
// entry still gets a build key.
std::optional<QString> TovlinModel::championBuildLane(std::int64_t championId) const {
    if (championAram.get()) return QStringLiteral("aram");
    const auto entry = championLaneEntry(championId);
    if (!entry) return std::nullopt;
    return entry->first;
}

// Extends the build key with the opponent's id. Since chosenMatchup needs the matchups tab and a
// loaded build, this key appears only after the build for the current key has arrived.
std::optional<QString> TovlinModel::championGuideKey() const {
    const std::optional<QString> build = championBuildKey();
    if (!build) return std::nullopt;
    const std::optional<league::Counter> opponent = chosenMatchup();
    if (!opponent) return std::nullopt;
    return *build + QLatin1Char('@') + QString::number(opponent->championId);
}

std::optional<QString> TovlinModel::championPartnersKey() const {
    if (page.get() != view::Page::champions || championTab.get() != synergiesTab || championAram.get())
        return std::nullopt;
    const std::optional<std::int64_t> shown = shownChampion();
    if (!shown || !pageLoaded(*this, *shown)) return std::nullopt;
    const auto entry = championLaneEntry(*shown);
    if (!entry) return std::nullopt;
    const QString& lane = entry->first;
    // The partner lane is part of the key, so choosing another partner changes the key while the
    // champion and its lane stay the same.
    return QString::number(*shown) + QLatin1Char('@') + lane + QLatin1Char('@') + championPartnerLane(lane) +
           QLatin1Char('@') + langWord(m_settings.lang());
}

// A chosen partner lane counts only while it is in the order for this lane; after a change of
// lane, an unfit choice gives way to the first one. partnerLaneOrder must return at least one
// lane, since front() on an empty vector is undefined.
QString TovlinModel::championPartnerLane(const QString& lane) const {
    const std::vector<QString> order = partnerLaneOrder(lane);
    const std::optional<QString>& chosen = championPartner.get();
    if (chosen && std::find(order.begin(), order.end(), *chosen) != order.end()) return *chosen;
    return order.front();
}

// Picks the opponent from the current build and the guide table's rows. Without a table the rows
// are empty and the choice rests on the build alone.
std::optional<league::Counter> TovlinModel::chosenMatchup() const {
    if (championTab.get() != matchupsTab) return std::nullopt;
    const auto build = championPageBuild();
    if (!build) return std::nullopt;
    return chosenRow(build->first, championOpponent.get(), currentGuideTableRows());
}

std::optional<QString> TovlinModel::championSelectPosition() const {
    if (phase.get() != phases::champSelect) return std::nullopt;
    const Match& m = current();
    std::optional<QString> position;
    // Once buildPick is set, the live pick is not consulted, even if buildPick brings no position.
    if (m.buildPick)
        position = m.buildPick->position;
    else if (const std::optional<client::MyPick>& pick = m.pick.get())
        position = pick->position;
    // The value for all lanes names no single lane, so the loaded build's position replaces it,
    // and without a build the result is unset. A real lane or a missing position is returned as it
    // is.
    if (!position || *position != league::lane::all) return position;
    if (const std::optional<league::Build>& build = m.build.get()) return build->position;
    return std::nullopt;
}

std::optional<std::pair<league::Build, BuildDisplay>> TovlinModel::championPageBuild() const {
    const std::optional<KeyedBuild>& built = championBuilt.get();
    // championBuilt can still hold the build of an earlier champion, lane or language; comparing
    // keys hides it until the new one is in.
    if (!built || built->key != championBuildKey()) return std::nullopt;
    return built->value;
}

std::vector<league::Counter> TovlinModel::currentGuideTableRows() const {
    const std::optional<KeyedCounters>& table = championGuideTable.get();
    const std::optional<KeyedBuild>& built = championBuilt.get();
    // The table is matched with the build's key, not with the current one. Both callers go through
    // championPageBuild first, which has already matched that build with the current key.
    if (!table || !built || table->key != built->key) return {};
    return table->rows;
}

// Nullopt means there is no table to show yet or the tab is another one; an empty vector means the
// build is there but gave no rows.
std::optional<std::vector<league::Counter>> TovlinModel::championMatchupRows() const {
    if (championTab.get() != matchupsTab) return std::nullopt;
    const auto build = championPageBuild();
    if (!build) return std::nullopt;
    return matchupRows(build->first, currentGuideTableRows(), championMatchupSort.get());
}

// With items false the link is for the champion's own changes; with items true it is for the item
// changes on the ARAM augments tab. Either way there is no link when the list of changes is empty.
std::optional<QUrl> TovlinModel::championPatchNotesURL(bool items) const {
    if (!functions.openLink || page.get() != view::Page::champions || current().unsupported.get() == true)
        return std::nullopt;
    if (!shownChampionDetail()) return std::nullopt;
    const Lang lang = m_settings.lang();
    const QUrl& site = m_dataDragon.roots().patchNotes;
    if (!items) {
        // The dereference holds because shownChampionDetail has just returned a value, which it
        // does only from a loaded page.
        const ChampionPageData& loaded = *championPage.get();
        if (loaded.changes.empty() || loaded.patch.isEmpty()) return std::nullopt;
        return gamedata::patchNotesURL(loaded.patch, lang, site);
    }
    if (!championAram.get() || championTab.get() != augmentsTab) return std::nullopt;
    const auto& changes = championItemChanges.get();
    // Both the outer and the inner value must be present before the list is read.
    if (!changes || !*changes || (*changes)->changes.empty()) return std::nullopt;
    return gamedata::patchNotesURL((*changes)->patch, lang, site);
}

}  // namespace tovlin::model
