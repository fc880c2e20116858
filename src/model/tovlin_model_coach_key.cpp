// The key of a coach download: whose games and which position.
#include "model/tovlin_model.h"

namespace tovlin::model {

QString TovlinModel::coachFetchKey(const QString& position) const {
    return currentAccount().value_or(QString()) + QLatin1Char('/') + position;
}

}  // namespace tovlin::model
