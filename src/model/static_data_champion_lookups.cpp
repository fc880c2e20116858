// Read-only champion questions: names, class tags, search, where OP.GG's lane meta shows each
// champion, the lane's strong picks and fits, and the favourite skin.
#include "model/static_data.h"

#include "records/match_summaries.h"
#include "scouting/champ_select_choices.h"
#include "settings/app_settings.h"

#include <algorithm>

namespace tovlin::model {

// Made on first use and again once game() differs from the data the index was built on, so an
// install needs no extra call to reset it. The member is mutable so that const lookups can do
// this. A rebuild replaces the index in place: don't keep the returned reference across an
// install.
const ChampionIndex& StaticData::championIndex() const {
    if (!m_index || m_index->data != game()) m_index.emplace(game());
    return *m_index;
}

namespace {

std::optional<int> idIn(const std::unordered_map<QString, int>& ids, const QString& name) {
    const auto found = ids.find(name);
    if (found == ids.end()) return std::nullopt;
    return found->second;
}

}  // namespace

std::optional<int> StaticData::championIdByEnglish(const QString& name) const { return idIn(championIndex().byEnglish, name); }

// The name is composed before the search, so an accented letter typed as one code point or as two
// reaches the same key. championIdByEnglish searches another map with the text unchanged.
std::optional<int> StaticData::championIdOfEnglishName(const QString& name) const {
    return idIn(championIndex().byComposedEnglish, ChampionIndex::composed(name));
}

QString StaticData::championName(std::int64_t championId) const {
    if (const auto* champion = gamedata::championOf(gameData(), championId)) return champion->name;
    return QStringLiteral("#") + QString::number(championId);
}

std::vector<QString> StaticData::championTags(std::int64_t championId) const {
    const auto& champions = gameData().champions;
    const auto found = champions.find(static_cast<int>(championId));
    if (found == champions.end()) return {};
    return {found->second.info.tags.begin(), found->second.info.tags.end()};
}

std::vector<int> StaticData::championIdsMatching(const QString& search) const {
    // An empty search lists everyone in the data's byName order and doesn't touch the index.
    if (search.isEmpty()) return gameData().byName;
    return championIndex().search.find(search);
}

// The caller shares ownership, so tags it holds outlive a rebuild of the index.
std::shared_ptr<const ChampionBrowse::ClassTags> StaticData::championClassTags() const { return championIndex().tags; }

// Keeps one lane and row per champion, the one with the highest pick rate among the lanes let
// through. With a lane given, only that lane's table counts.
MetaByChampion StaticData::metaByChampion(const std::optional<QString>& lane) const {
    MetaByChampion out;
    for (const auto& [word, rows] : lanes()) {
        if (lane && word != *lane) continue;
        for (const opgg::MetaChampion& row : rows) {
            const std::optional<int> id = championIdByEnglish(row.name);
            // A name the installed data doesn't know has no id to file the row under, so the row
            // is left out; before the first load the result is therefore empty.
            if (!id) continue;
            const auto [at, added] = out.try_emplace(*id, word, row);
            // try_emplace leaves an existing entry alone, so a later row must win here: rates of 3
            // and then 5 keep the 5. On a tie the earlier row stays.
            if (!added && at->second.second.pickRate < row.pickRate) at->second = {word, row};
        }
    }
    return out;
}

// Works from id to English name, since the rows carry names, and takes the first matching row of
// each lane.
std::vector<std::pair<QString, opgg::MetaChampion>> StaticData::championMetaLanes(std::int64_t championId) const {
    std::vector<std::pair<QString, opgg::MetaChampion>> out;
    const auto& champions = gameData().champions;
    const auto found = champions.find(static_cast<int>(championId));
    if (found == champions.end()) return out;
    for (const auto& [word, rows] : lanes()) {
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const opgg::MetaChampion& r) { return r.name == found->second.english; });
        if (row != rows.end()) out.emplace_back(word, *row);
    }
    // Highest pick rate first; the stable sort leaves lanes with equal rates in the order of the
    // tables.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second.pickRate > b.second.pickRate; });
    return out;
}

// Joins three sources: the lane's rows give the candidates, the settings and the owned champions
// go along to strongMetaPicks, and the model makes a list row for each pick that comes back.
std::vector<std::pair<ChampionRow, opgg::MetaChampion>> StaticData::laneMetaRows(const QString& lane) const {
    std::vector<std::pair<ChampionRow, opgg::MetaChampion>> out;
    const auto table = lanes().find(lane);
    if (table == lanes().end()) return out;
    std::vector<std::pair<std::int64_t, opgg::MetaChampion>> entries;
    for (const opgg::MetaChampion& row : table->second) {
        if (const std::optional<int> id = championIdByEnglish(row.name)) entries.emplace_back(*id, row);
    }
    std::vector<std::int64_t> excluded;
    const settings::AppSettings& settings = m_services.settings;
    // The champions already in the player's pick list for this lane are handed over as excluded; a
    // lane without a list leaves the set empty.
    if (const auto list = settings.pickLists().find(lane); list != settings.pickLists().end())
        excluded.assign(list->second.begin(), list->second.end());
    // None means that ownership is unknown, which differs from an empty set, so it is passed on as
    // it is.
    const std::optional<std::set<std::int64_t>> owned = m_reads.ownedChampions();
    for (auto& [id, row] : scouting::strongMetaPicks(entries, excluded, owned))
        out.emplace_back(m_reads.championRow(id), std::move(row));
    return out;
}

std::optional<std::vector<records::MatchStats::Fit>> StaticData::championFits(const QString& lane) const {
    const auto table = lanes().find(lane);
    // A lane without a table is passed on as an empty list, leaving the answer to fits().
    const std::vector<opgg::MetaChampion> meta = table == lanes().end() ? std::vector<opgg::MetaChampion>{} : table->second;
    return records::MatchStats::fits(m_reads.recentGames(), lane, meta, gameData());
}

std::optional<std::int64_t> StaticData::metaCount(const QString& lane) const {
    std::size_t count = 0;
    // "aram" is counted from all champions in the game data, not from a lane table.
    if (lane == QStringLiteral("aram")) {
        count = gameData().champions.size();
    } else if (const auto table = lanes().find(lane); table != lanes().end()) {
        count = table->second.size();
    }
    // Zero becomes none, so an unknown lane, an empty table and game data not yet loaded look the
    // same to the caller.
    if (count == 0) return std::nullopt;
    return static_cast<std::int64_t>(count);
}

std::optional<std::int64_t> StaticData::favouriteSkin(std::int64_t championId) const {
    const settings::FavouriteSkins& skins = m_services.settings.favouriteSkins();
    // The settings key the skins by the id as decimal text, so 103 is looked up as "103".
    const auto found = skins.find(QString::number(championId));
    if (found == skins.end()) return std::nullopt;
    return found->second;
}

}  // namespace tovlin::model
