// Champion synergies, ARAM augments and the lane meta, through the cached tool call.
#pragma once

#include "opgg/champion_key.h"
#include "opgg/meta_parsers.h"
#include "opgg/tool_cache.h"

#include <QObject>

#include <cstdint>
#include <optional>
#include <vector>

namespace tovlin::opgg {

class MetaFetcher : public QObject {
public:
    // `cache` must outlive the fetcher.
    explicit MetaFetcher(ToolCache& cache, QObject* parent = nullptr);

    QCoro::Task<std::vector<league::Synergy>> synergies(ChampionKey champion, QString myPosition, QString synergyPosition);
    // `lang` is "en_US" or "hu_HU"; at most `limit` augments, lower tiers first.
    QCoro::Task<std::vector<AramAugment>> augments(std::int64_t championId, QString lang, int limit);
    // The tier lists of every lane, kept in memory for six hours.
    QCoro::Task<LaneTables> laneMeta();
    [[nodiscard]] bool holdsLaneMeta() const { return m_meta.has_value(); }

private:
    struct MetaCopy {
        Date at;
        LaneTables lanes;
    };

    ToolCache& m_cache;
    std::optional<MetaCopy> m_meta;
};

}  // namespace tovlin::opgg
