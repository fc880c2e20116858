// Read-only champion questions: the player's recent games, class tags, search, where OP.GG's
// lane meta shows each champion, the favourite skin and the chroma pictures.
#include "model/tovlin_model.h"

#include "gamedata/service_roots.h"
#include "settings/app_settings.h"

namespace tovlin::model {

// The sources are alternatives and are not merged: stored matches win as soon as there is one, the
// profile's games come next, and with neither the list is empty.
std::vector<client::RecentGame> TovlinModel::recentGames() const {
    if (!storedMatches->empty()) return storedMatches.get();
    if (profile.get()) return profile.get()->games;
    return {};
}

std::vector<QString> TovlinModel::championTags(std::int64_t championId) const {
    const auto& champions = gameData().champions;
    const auto found = champions.find(static_cast<int>(championId));
    if (found == champions.end()) return {};
    return {found->second.info.tags.begin(), found->second.info.tags.end()};
}

// An empty search gives the ready list byName as it stands, without running the search.
std::vector<int> TovlinModel::championIdsMatching(const QString& search) const {
    if (search.isEmpty()) return gameData().byName;
    return gameData().searchChampions(search);
}

// Rows carry a name instead of an id, so they are joined through the English name; a row whose
// name matches no champion is dropped. Given a lane, only that lane's rows are considered.
TovlinModel::MetaByChampion TovlinModel::metaByChampion(const std::optional<QString>& lane) const {
    std::map<QString, std::int64_t> byEnglish;
    for (const auto& [id, champion] : gameData().champions) byEnglish.emplace(champion.english, id);  // smaller id first
    MetaByChampion out;
    for (const auto& [word, rows] : lanes.get()) {
        if (lane && word != *lane) continue;
        for (const opgg::MetaChampion& row : rows) {
            const auto id = byEnglish.find(row.name);
            if (id == byEnglish.end()) continue;
            const auto [at, added] = out.try_emplace(id->second, word, row);
            // Keeps the lane with the highest pick rate for each champion. If its rows have the
            // rates 3, 7 and 5 in turn, 7 replaces 3 and 5 changes nothing; on equal rates the row
            // met first stays.
            if (!added && at->second.second.pickRate < row.pickRate) at->second = {word, row};
        }
    }
    return out;
}

std::optional<std::int64_t> TovlinModel::favouriteSkin(std::int64_t championId) const {
    const settings::FavouriteSkins& skins = m_settings.favouriteSkins();
    // The settings hold the champion id as decimal text, so 103 is looked up as "103".
    const auto found = skins.find(QString::number(championId));
    if (found == skins.end()) return std::nullopt;
    return found->second;
}

// Only puts the address together and asks no server. Champion 1 with chroma 1001 ends in
// 1/1001.png; whether such a picture exists is not checked here.
std::optional<QUrl> TovlinModel::chromaImageURL(std::int64_t championId, std::int64_t chromaId) const {
    const QUrl url = gamedata::appendPath(
        m_dataDragon.roots().cdragon,
        QStringLiteral("latest/plugins/rcp-be-lol-game-data/global/default/v1/champion-chroma-images/") +
            QString::number(championId) + QLatin1Char('/') + QString::number(chromaId) + QStringLiteral(".png"));
    if (!url.isValid()) return std::nullopt;
    return url;
}

}  // namespace tovlin::model
