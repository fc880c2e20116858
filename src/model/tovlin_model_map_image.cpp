// The map picture.
#include "model/tovlin_model.h"

namespace tovlin::model {

// Builds the map picture's URL from the game data version, and gives none while that version is
// empty.
std::optional<QUrl> TovlinModel::mapImageURL() const {
    const QString& version = gameData().version;
    if (version.isEmpty()) return std::nullopt;
    return m_dataDragon.url(QStringLiteral("cdn/") + version + QStringLiteral("/img/map/map11.png"));
}

}  // namespace tovlin::model
