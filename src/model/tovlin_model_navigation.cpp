// Opening the champions page and the lane of the recent games.
#include "model/tovlin_model.h"

namespace tovlin::model {

void TovlinModel::openChampions() {}
QString TovlinModel::recentPosition(const std::optional<QString>&) const { return QStringLiteral("top"); }

}  // namespace tovlin::model
