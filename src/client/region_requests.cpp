/*
 * Requests the region and locale through the client's typed get and returns its task.
 */
#include "client/region_requests.h"

#include "client/client_paths.h"

#include <QString>

namespace tovlin::client::RegionRequests {

QCoro::Task<RegionLocale> regionLocale(const LCUClient& client) {
    return client.get<RegionLocale>(paths::regionLocale());
}

}  // namespace tovlin::client::RegionRequests
