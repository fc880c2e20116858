// Builds read back from the disk copies of the champion analysis: the current patch's copy,
// and the newest earlier patch's.
#pragma once

#include "league/build.h"
#include "opgg/champion_key.h"
#include "opgg/tool_cache.h"

#include <optional>

namespace tovlin::opgg {

class SavedBuilds {
public:
    // `cache` must outlive this.
    explicit SavedBuilds(const ToolCache& cache) : m_cache(cache) {}

    // The build read from the current patch's disk copy, or nothing.
    QCoro::Task<std::optional<league::Build>> diskBuild(ChampionKey champion, QString position, QString mode) const;
    // The build of the newest earlier patch folder with a usable copy, when it rests on at least
    // 100 games; nothing otherwise.
    QCoro::Task<std::optional<league::Build>> savedBuild(ChampionKey champion, QString position, QString mode) const;

private:
    const ToolCache& m_cache;
};

}  // namespace tovlin::opgg
