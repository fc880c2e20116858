// The services a command-line tool runs against: the static data on its cache and the OP.GG
// endpoint with its cache. The standard set is the application's own folders and endpoints.
#pragma once

#include "foundation/disk_cache.h"
#include "gamedata/data_dragon.h"

#include <QUrl>

namespace tovlin::app {

struct ToolServices {
    gamedata::DataDragon dataDragon;
    DiskCache opggCache;
    QUrl opggEndpoint;

    // The "ddragon" and "opgg" caches of the application, the network fetch, and the
    // endpoints with their environment overrides.
    [[nodiscard]] static ToolServices standard();
};

}  // namespace tovlin::app
