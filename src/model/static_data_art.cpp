// The champion art, chroma and map picture addresses, and a champion's class data.
#include "model/static_data.h"

#include "gamedata/service_roots.h"

namespace tovlin::model {

// The key goes into the path as given: "Ahri" with skin 1 ends in "loading/Ahri_1.jpg". No version
// is part of the path, so the address can be made before any game data is loaded.
QUrl StaticData::loadingArtURL(const QString& championKey, int skin) const {
    return m_services.dataDragon.url(QStringLiteral("cdn/img/champion/loading/") + championKey + QLatin1Char('_') +
                                     QString::number(skin) + QStringLiteral(".jpg"));
}

QUrl StaticData::splashURL(const QString& championKey, int skin) const {
    return m_services.dataDragon.url(QStringLiteral("cdn/img/champion/splash/") + championKey + QLatin1Char('_') +
                                     QString::number(skin) + QStringLiteral(".jpg"));
}

// Built on the cdragon root instead of through url(), from the two ids alone; neither is looked up
// in the game data.
std::optional<QUrl> StaticData::chromaImageURL(std::int64_t championId, std::int64_t chromaId) const {
    const QUrl url = gamedata::appendPath(
        m_services.dataDragon.roots().cdragon,
        QStringLiteral("latest/plugins/rcp-be-lol-game-data/global/default/v1/champion-chroma-images/") +
            QString::number(championId) + QLatin1Char('/') + QString::number(chromaId) + QStringLiteral(".png"));
    if (!url.isValid()) return std::nullopt;
    return url;
}

std::optional<QUrl> StaticData::mapImageURL() const {
    const QString& version = gameData().version;
    // The version is a folder of the path; an empty one would leave "cdn//img/map/map11.png".
    if (version.isEmpty()) return std::nullopt;
    return m_services.dataDragon.url(QStringLiteral("cdn/") + version + QStringLiteral("/img/map/map11.png"));
}

// Returns the class data by value, so the result stays usable after another load replaces the game
// data.
std::optional<gamedata::ChampionInfo> StaticData::championInfo(std::int64_t championId) const {
    const gamedata::GameData::Champion* champion = gamedata::championOf(gameData(), championId);
    if (!champion) return std::nullopt;
    return champion->info;
}

}  // namespace tovlin::model
