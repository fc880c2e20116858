// The champion art addresses and class data.
#include "model/tovlin_model.h"

#include <limits>

namespace tovlin::model {

// Builds Data Dragon image paths from a champion key and a skin number, so that "Ahri" and 0 give
// cdn/img/champion/loading/Ahri_0.jpg, and looks up a champion's info by id.
QUrl TovlinModel::loadingArtURL(const QString& championKey, int skin) const {
    return dataDragon().url(QStringLiteral("cdn/img/champion/loading/") + championKey + QLatin1Char('_') +
                            QString::number(skin) + QStringLiteral(".jpg"));
}

QUrl TovlinModel::splashURL(const QString& championKey, int skin) const {
    return dataDragon().url(QStringLiteral("cdn/img/champion/splash/") + championKey + QLatin1Char('_') +
                            QString::number(skin) + QStringLiteral(".jpg"));
}

std::optional<gamedata::ChampionInfo> TovlinModel::championInfo(std::int64_t championId) const {
    // The lookup takes an int, and narrowing a larger id could land on a different champion, so
    // ids outside the int range give no info.
    if (championId < std::numeric_limits<int>::min() || championId > std::numeric_limits<int>::max()) return std::nullopt;
    const gamedata::GameData::Champion* champion = gameData().champion(static_cast<int>(championId));
    if (!champion) return std::nullopt;
    return champion->info;
}

}  // namespace tovlin::model
