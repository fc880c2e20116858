// One-trick builds: the leaderboard, five players' match lists at most five at a time, the
// aggregate, and its copies in memory and on disk.
#pragma once

#include "foundation/cancel.h"
#include "opgg/champion_key.h"
#include "opgg/one_trick.h"
#include "opgg/player_fetcher.h"
#include "opgg/tool_cache.h"

#include <QObject>

#include <map>

namespace tovlin::opgg {

class OneTrickFetcher : public QObject {
public:
    // `cache` (and its session) must outlive the fetcher.
    explicit OneTrickFetcher(ToolCache& cache, QObject* parent = nullptr);

    // The one-trick build of a champion in a lane and region; complete results are kept for a
    // day (memory and disk). Fails with the leaderboard's error when no copy younger than a
    // day stands in. Once `cancel` is set no further match list is asked for, and the partial
    // result is not kept.
    QCoro::Task<otp::Result> otp(ChampionKey champion, std::int64_t championId, QString position, QString region,
                                 otp::ItemKind kind, CancelToken cancel = {});

private:
    struct Copy {
        Date at;
        otp::Result result;
    };

    ToolCache& m_cache;
    PlayerFetcher m_players;
    std::map<QString, Copy> m_results;
};

}  // namespace tovlin::opgg
