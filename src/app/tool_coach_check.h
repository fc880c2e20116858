// The "--coach-check" tool: the coach's claim checks run again over every stored review,
// with one summary of what they would drop and flag. Offline: static data only from the
// cache, games only from the match store; nothing stored is changed.
#pragma once

#include "app/tool_output.h"
#include "foundation/disk_cache.h"
#include "foundation/lang.h"

#include <QCoroTask>
#include <QString>

#include <cstdint>
#include <optional>

namespace tovlin::app {

struct CoachCheckSources {
    QString storeFolder;  // the folder of the match store
    DiskCache ddragon;    // the static-data cache, read without the network
    Lang lang = Lang::en;
    // The program's own: the application-support folder, the "ddragon" cache and the
    // language stored in the settings ("hu" or English).
    [[nodiscard]] static CoachCheckSources standard();
};

QCoro::Task<> coachCheck(CoachCheckSources sources, Print print);

}  // namespace tovlin::app
