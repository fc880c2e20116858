// The champion browser's list: the champions matching the search, kept to the chosen classes,
// divided into sections by their meta tier, lane, class or mastery.
#include "model/champion_browser.h"

#include "model/champion_page.h"
#include "model/gameflow.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"

#include <algorithm>

namespace tovlin::model {

// Collects the matching ids and everything the sections need from the model, then leaves the
// dividing to ChampionBrowse::sections. The order of the matches is kept.
ChampionBrowse::Divided championBrowserGroups(const TovlinModel& model, const QString& search, const MetaByChampion& meta) {
    const ChampionBrowse& browse = model.championPage().browse();
    const gamedata::GameData& data = model.gameData();

    std::vector<std::int64_t> ids;
    for (const int id : model.staticData().championIdsMatching(search)) {
        // One matching class is enough: with Mage and Tank chosen, a champion tagged Tank and
        // Fighter stays. A champion missing from the game data is dropped only while a class
        // filter is on.
        if (!browse.roles.empty()) {
            const auto champion = data.champions.find(id);
            if (champion == data.champions.end()) continue;
            const QStringList& tags = champion->second.info.tags;
            if (std::none_of(tags.begin(), tags.end(), [&](const QString& tag) { return browse.roles.contains(tag); }))
                continue;
        }
        ids.push_back(id);
    }

    ChampionBrowse::SectionInputs in;
    in.searching = !search.isEmpty();
    // Each entry pairs a lane with the meta figures; the tier chooses the section and the rank the
    // place within it.
    for (const auto& [id, entry] : meta) {
        in.tiers.emplace(id, std::pair{entry.second.tier, entry.second.rank});
        in.lanes.emplace(id, entry.first);
    }
    in.tags = model.staticData().championClassTags();
    // Without a profile the mastery map stays empty, and the sections by name then have no mastery
    // part.
    if (const auto& player = model.gameflow().profile())
        for (const auto& [id, mastery] : player->mastery) in.mastery.emplace(id, mastery.points);
    // The pick list belongs to one lane, so it is passed on only while a lane is browsed.
    if (browse.position) {
        const settings::PickLists& lists = model.settings().pickLists();
        if (const auto list = lists.find(*browse.position); list != lists.end())
            in.pickList.assign(list->second.begin(), list->second.end());
    }
    in.lang = model.settings().lang();
    return ChampionBrowse::sections(ids, browse, in);
}

// Goes through the same grouping as the visible list, so both agree on what comes first. Without a
// search, lane or grouping that is the champion with the highest mastery, if there is one.
std::optional<std::int64_t> firstListedChampion(const TovlinModel& model, const QString& search) {
    const ChampionBrowse& browse = model.championPage().browse();
    const ChampionBrowse::Divided divided =
        championBrowserGroups(model, search, model.staticData().metaByChampion(browse.position));
    for (const ChampionBrowse::Section& section : divided.sections)
        if (!section.ids.empty()) return section.ids.front();
    if (browse.showRare && !divided.rare.empty()) return divided.rare.front();
    return std::nullopt;
}

}  // namespace tovlin::model
