/*
 * Reads the clock and turns stored dates back into QDateTime, in UTC.
 */
#include "foundation/date.h"

#include <cmath>

namespace tovlin {

Date Date::now() { return fromDateTime(QDateTime::currentDateTimeUtc()); }

QDateTime Date::toDateTime() const {
    // Rounds because a sum a hair below a whole millisecond would lose one in the cast.
    const double ms = std::round(unix() * 1000.0);
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ms), Qt::UTC);
}

}  // namespace tovlin
