/*
 * Builds the lane list in two passes: the duo partner goes in first, then the fixed five fill the
 * rest. For "adc" that gives support, top, jungle, mid; a text that is no lane gives all five.
 */
#include "model/partner_lanes.h"

#include <algorithm>
#include <array>

namespace tovlin::model {

std::vector<QString> partnerLaneOrder(const QString& lane) {
    static const std::array<QString, 5> fiveLanes{QStringLiteral("top"), QStringLiteral("jungle"), QStringLiteral("mid"),
                                                  QStringLiteral("adc"), QStringLiteral("support")};
    std::vector<QString> order;
    if (lane == QLatin1String("adc")) order.push_back(QStringLiteral("support"));
    if (lane == QLatin1String("support")) order.push_back(QStringLiteral("adc"));
    for (const QString& other : fiveLanes) {
        // The search keeps a partner already placed in front from being added twice.
        if (other != lane && std::find(order.begin(), order.end(), other) == order.end()) order.push_back(other);
    }
    return order;
}

}  // namespace tovlin::model
