// OP.GG's builds of a champion: one shared fetch per request, kept in memory for a day.
#pragma once

#include "foundation/shared_task.h"
#include "league/build.h"
#include "opgg/build_copies.h"
#include "opgg/champion_key.h"
#include "opgg/tool_cache.h"

#include <QObject>

#include <map>
#include <optional>
#include <vector>

namespace tovlin::opgg {

class BuildFetcher : public QObject {
public:
    // `cache` must outlive the fetcher.
    explicit BuildFetcher(ToolCache& cache, QObject* parent = nullptr);

    // The build of a champion in a position and mode, one shared fetch per request for a day;
    // a failed "urf" or "nexus_blitz" build answers with the ranked build for "all".
    QCoro::Task<league::Build> build(ChampionKey champion, QString position, QString mode, std::optional<QString> tier = {});
    // The analysis text sent for `position` as it stands: from the named patch folder only
    // (no age limit, never fetched), or without a folder through the cached call.
    QCoro::Task<AnalysisText> analysisText(ChampionKey champion, QString position, QString mode, std::optional<QString> tier,
                                           std::optional<QString> folder);

    // The keys of the builds held in memory.
    [[nodiscard]] std::vector<QString> buildKeys() const;

private:
    struct Entry {
        Date at;
        SharedTask<league::Build> task;
    };
    struct Analysis {
        QString text;
        league::Build build;
    };
    QCoro::Task<league::Build> fetchBuild(ChampionKey champion, QString position, QString mode, std::optional<QString> tier);
    QCoro::Task<Analysis> analysisReply(QString champion, QString position, QString mode, std::optional<QString> tier,
                                        QString parsePosition);
    // A refreshed answer about a champion makes its builds out of date.
    void forgetChampion(const json::Json& arguments);

    ToolCache& m_cache;
    std::map<QString, Entry> m_builds;
};

}  // namespace tovlin::opgg
