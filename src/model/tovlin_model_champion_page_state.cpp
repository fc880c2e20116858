// What the champion page stands for: the shown champion, its lane entry and detail, the key of
// its build, the matchup table's rows and the patch-notes link.
#include "model/tovlin_model.h"

#include "gamedata/patch_changes.h"
#include "model/matchup_table.h"
#include "settings/app_settings.h"

namespace tovlin::model {

namespace {

constexpr int buildTab = 1;
constexpr int matchupsTab = 3;
constexpr int augmentsTab = 5;

}  // namespace

std::optional<std::int64_t> TovlinModel::shownChampion() const {
    if (const std::optional<std::int64_t>& chosen = champion.get()) return chosen;
    if (const std::optional<client::MyPick>& pick = current().pick.get()) return pick->championId;
    const std::vector<int> all = championIdsMatching(QString());
    if (all.empty()) return std::nullopt;
    return all.front();
}

std::optional<std::pair<QString, opgg::MetaChampion>> TovlinModel::championLaneEntry(std::int64_t championId) const {
    const std::vector<std::pair<QString, opgg::MetaChampion>> entries = championMetaLanes(championId);
    if (entries.empty()) return std::nullopt;
    const std::optional<QString> wanted = championRole.get() ? championRole.get() : championBrowse->position;
    if (wanted) {
        for (const auto& entry : entries) {
            if (entry.first == *wanted) return entry;
        }
    }
    return entries.front();
}

std::optional<gamedata::ChampionDetail> TovlinModel::shownChampionDetail() const {
    const std::optional<std::int64_t> shown = shownChampion();
    const std::optional<ChampionPageData>& loaded = championPage.get();
    if (!shown || !loaded || loaded->id != *shown || loaded->lang != m_settings.lang()) return std::nullopt;
    return loaded->detail;
}

std::optional<QString> TovlinModel::championBuildKey() const {
    if (page.get() != view::Page::champions) return std::nullopt;
    const std::optional<std::int64_t> shown = shownChampion();
    if (!shown || !shownChampionDetail()) return std::nullopt;
    const bool aram = championAram.get();
    if (!aram && championTab.get() != buildTab && championTab.get() != matchupsTab) return std::nullopt;
    QString lane = QStringLiteral("aram");
    if (!aram) {
        const auto entry = championLaneEntry(*shown);
        if (!entry) return std::nullopt;
        lane = entry->first;
    }
    const QString lang = m_settings.lang() == Lang::hu ? QStringLiteral("hu") : QStringLiteral("en");
    return QString::number(*shown) + QLatin1Char('@') + lane + QLatin1Char('@') + lang;
}

std::optional<std::pair<league::Build, BuildDisplay>> TovlinModel::championPageBuild() const {
    const std::optional<KeyedBuild>& built = championBuilt.get();
    if (!built || built->key != championBuildKey()) return std::nullopt;
    return built->value;
}

std::vector<league::Counter> TovlinModel::currentGuideTableRows() const {
    const std::optional<KeyedCounters>& table = championGuideTable.get();
    const std::optional<KeyedBuild>& built = championBuilt.get();
    if (!table || !built || table->key != built->key) return {};
    return table->rows;
}

std::optional<std::vector<league::Counter>> TovlinModel::championMatchupRows() const {
    if (championTab.get() != matchupsTab) return std::nullopt;
    const auto build = championPageBuild();
    if (!build) return std::nullopt;
    return matchupRows(build->first, currentGuideTableRows(), championMatchupSort.get());
}

std::optional<QUrl> TovlinModel::championPatchNotesURL(bool items) const {
    if (!functions.openLink || page.get() != view::Page::champions || current().unsupported.get() == true)
        return std::nullopt;
    if (!shownChampionDetail()) return std::nullopt;
    const Lang lang = m_settings.lang();
    const QUrl& site = m_dataDragon.roots().patchNotes;
    if (!items) {
        const ChampionPageData& loaded = *championPage.get();
        if (loaded.changes.empty() || loaded.patch.isEmpty()) return std::nullopt;
        return gamedata::patchNotesURL(loaded.patch, lang, site);
    }
    if (!championAram.get() || championTab.get() != augmentsTab) return std::nullopt;
    const auto& changes = championItemChanges.get();
    if (!changes || !*changes || (*changes)->changes.empty()) return std::nullopt;
    return gamedata::patchNotesURL((*changes)->patch, lang, site);
}

}  // namespace tovlin::model
