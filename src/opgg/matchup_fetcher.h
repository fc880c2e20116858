// Lane matchup guides: one fetch for all callers of the same request while it runs.
#pragma once

#include "foundation/shared_task.h"
#include "opgg/champion_key.h"
#include "opgg/matchup.h"
#include "opgg/tool_cache.h"

#include <QObject>

#include <map>

namespace tovlin::opgg {

class MatchupFetcher : public QObject {
public:
    // `cache` must outlive the fetcher.
    explicit MatchupFetcher(ToolCache& cache, QObject* parent = nullptr) : QObject(parent), m_cache(cache) {}

    // The matchup guide of `champion` against `opponent` in a lane.
    QCoro::Task<Matchup> matchupGuide(ChampionKey champion, ChampionKey opponent, QString position);

private:
    ToolCache& m_cache;
    std::map<QString, SharedTask<Matchup>> m_running;
};

}  // namespace tovlin::opgg
