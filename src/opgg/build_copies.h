// Champion-analysis answers read back from a patch folder of the disk cache, never fetched.
#pragma once

#include "foundation/date.h"
#include "foundation/disk_cache.h"
#include "league/build.h"

#include <QString>

#include <optional>

namespace tovlin::opgg {

struct AnalysisText {
    QString text;
    std::optional<Date> savedAt;  // the copy's date when read from a folder
};

// The analysis text sent for `position` as it stands in `folder`, a plain folder of the cache
// root (never a path of the caller's making).
[[nodiscard]] std::optional<AnalysisText> analysisCopy(const DiskCache& disk, const QString& champion, const QString& position,
                                                       const QString& mode, const std::optional<QString>& tier,
                                                       const QString& folder);

// The build of the copies in `folder` as `BuildFetcher::build` would ask for it (the main
// position's copy for "all"), with its save date; nothing when a copy is missing or unreadable.
[[nodiscard]] std::optional<league::Build> copiedBuild(const DiskCache& disk, const QString& champion, const QString& position,
                                               const QString& mode, const QString& folder);

}  // namespace tovlin::opgg
