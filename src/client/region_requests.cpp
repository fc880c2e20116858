#include "client/region_requests.h"

#include <QString>

namespace tovlin::client::RegionRequests {

QCoro::Task<RegionLocale> regionLocale(const LCUClient& client) {
    return client.get<RegionLocale>(QStringLiteral("/riotclient/region-locale"));
}

}  // namespace tovlin::client::RegionRequests
