// The one client of OP.GG's data service, an MCP server: one shared session, numbered
// JSON-RPC requests, tool results as text. Lives on the main thread, which serialises its
// state; several calls may be in flight at once.
#pragma once

#include "foundation/date.h"
#include "foundation/disk_cache.h"
#include "foundation/json_record.h"
#include "foundation/shared_task.h"
#include "foundation/task.h"
#include "league/build.h"
#include "opgg/champion_key.h"
#include "opgg/http_transport.h"
#include "opgg/matchup.h"
#include "opgg/meta_parsers.h"
#include "opgg/one_trick.h"
#include "opgg/opgg_error.h"

#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace tovlin::opgg {

struct Session {
    QByteArray id;
    QByteArray version;
};

class OPGGClient : public QObject {
public:
    using Now = std::function<Date()>;

    static constexpr const char* protocolVersion = "2025-06-18";

    // OP.GG's public MCP endpoint; TOVLIN_OPGG_URL replaces it for the whole process.
    [[nodiscard]] static QUrl defaultEndpoint();

    OPGGClient(std::optional<DiskCache> disk, QUrl endpoint = defaultEndpoint(), Transport send = {}, Now now = {});

    // The shared session; callers waiting on one opening share its outcome.
    QCoro::Task<Session> session();

    // The tool's result text. `quiet` keeps reply bodies and error details out of the log
    // (calls that carry players' names).
    QCoro::Task<QString> callTool(QString name, json::Json arguments, bool quiet);

    // Answers from the current patch's disk copy while it is younger than `maxAge`; an older
    // copy is answered at once and refreshed in the background. `parse` throws on a text it
    // cannot read; with `staleFallback` an expired copy stands in for a failed refetch.
    template <class T>
    QCoro::Task<T> cachedCall(QString name, json::Json arguments, bool staleFallback,
                              std::function<T(const QString&)> parse, std::chrono::seconds maxAge);

    // The static-data version naming the disk folder; an empty or malformed one means none.
    void setPatch(const QString& patch);
    [[nodiscard]] const std::optional<QString>& patch() const { return m_patch; }
    // Told after every background refresh.
    void setRefreshed(std::function<void()> callback) { m_refreshed = std::move(callback); }

    // OP.GG's build of a champion in a position and mode, one shared fetch per request for a
    // day; a failed "urf" or "nexus_blitz" build answers with the ranked build for "all".
    QCoro::Task<Build> build(ChampionKey champion, QString position, QString mode, std::optional<QString> tier = {});
    // The analysis text sent for `position` as it stands: from the named patch folder only
    // (no age limit, never fetched), or without a folder through the cached call.
    struct AnalysisText {
        QString text;
        std::optional<Date> savedAt;  // the copy's date when read from a folder
    };
    QCoro::Task<AnalysisText> analysisText(ChampionKey champion, QString position, QString mode,
                                           std::optional<QString> tier, std::optional<QString> folder);
    // The build read from the current patch's disk copy, or nothing.
    QCoro::Task<std::optional<Build>> diskBuild(ChampionKey champion, QString position, QString mode);
    // The build of the newest earlier patch folder with a usable copy, when it rests on at least
    // 100 games; nothing otherwise.
    QCoro::Task<std::optional<Build>> savedBuild(ChampionKey champion, QString position, QString mode);
    // The matchup guide of `champion` against `opponent` in a lane; one fetch for all callers
    // of the same request while it runs.
    QCoro::Task<Matchup> matchupGuide(ChampionKey champion, ChampionKey opponent, QString position);
    QCoro::Task<std::vector<Synergy>> synergies(ChampionKey champion, QString myPosition, QString synergyPosition);
    // `lang` is "en_US" or "hu_HU"; at most `limit` augments, lower tiers first.
    QCoro::Task<std::vector<AramAugment>> augments(std::int64_t championId, QString lang, int limit);
    // The tier lists of every lane, kept in memory for six hours.
    QCoro::Task<LaneTables> laneMeta();
    [[nodiscard]] bool holdsLaneMeta() const { return m_meta.has_value(); }

    // The one-trick build of a champion in a lane and region; complete results are kept for a
    // day (memory and disk). Fails with the leaderboard's error when no copy younger than a
    // day stands in. Once `cancel` is set no further match list is asked for, and the partial
    // result is not kept.
    QCoro::Task<otp::Result> otp(ChampionKey champion, std::int64_t championId, QString position, QString region,
                                 otp::ItemKind kind, CancelToken cancel = {});
    // A player's last 20 games.
    QCoro::Task<std::vector<otp::Game>> otpGames(QString gameName, QString tagLine, QString region);
    // The profile reply text of a player.
    QCoro::Task<QString> summonerProfile(QString gameName, QString tagLine, QString region);

    // The keys of the builds held in memory.
    [[nodiscard]] std::vector<QString> buildKeys() const;

    [[nodiscard]] const std::optional<DiskCache>& disk() const { return m_disk; }
    [[nodiscard]] Date now() const { return m_now(); }
    [[nodiscard]] const QUrl& endpoint() const { return m_endpoint; }

private:
    struct StaleEntry {
        QString path;
        QString name;
        json::Json arguments;
        std::function<bool(const QString&)> check;
    };

    std::optional<QString> diskPath(const QString& name, const json::Json& arguments) const;
    std::optional<QString> readCopy(const QString& path) const;
    std::optional<Date> copyDate(const QString& path) const;
    void writeCopy(const QString& path, const QString& text) const;
    void queueStale(StaleEntry entry);
    QCoro::Task<> revive();
    // What a refresh makes out of date in memory.
    void forgetAfterRefresh(const QString& name, const json::Json& arguments);
    // Memory copies made for another patch.
    void forgetPatchCaches();

    struct BuildEntry {
        Date at;
        SharedTask<Build> task;
    };
    struct Analysis {
        QString text;
        Build build;
    };
    QCoro::Task<Build> fetchBuild(ChampionKey champion, QString position, QString mode, std::optional<QString> tier);
    QCoro::Task<Analysis> analysisReply(QString champion, QString position, QString mode, std::optional<QString> tier,
                                        QString parsePosition);
    [[nodiscard]] std::optional<AnalysisText> analysisCopy(const QString& champion, const QString& position, const QString& mode,
                                                           const std::optional<QString>& tier, const QString& folder) const;
    [[nodiscard]] std::optional<Build> copiedBuild(const QString& champion, const QString& position, const QString& mode,
                                                   const QString& folder) const;

    QCoro::Task<HttpResponse> post(const json::Json& message, const std::optional<Session>& session);
    QCoro::Task<Session> openSession();
    QCoro::Task<std::pair<Session, SharedTask<Session>>> currentSession();
    void dropSession(const SharedTask<Session>& used);

    std::optional<DiskCache> m_disk;
    QUrl m_endpoint;
    Transport m_send;
    Now m_now;
    std::optional<SharedTask<Session>> m_session;
    std::int64_t m_nextId = 1;
    std::optional<QString> m_patch;
    std::vector<StaleEntry> m_stale;
    std::set<QString> m_revalidating;
    std::set<QString> m_failed;
    TaskHandle m_reviving;
    std::function<void()> m_refreshed;
    std::map<QString, BuildEntry> m_builds;
    std::map<QString, SharedTask<Matchup>> m_matchups;
    struct MetaCopy {
        Date at;
        LaneTables lanes;
    };
    std::optional<MetaCopy> m_meta;
    struct OtpCopy {
        Date at;
        otp::Result result;
    };
    std::map<QString, OtpCopy> m_otps;
    QCoro::Task<std::pair<std::size_t, std::optional<std::vector<otp::Game>>>> playerGames(std::size_t index, otp::RiotId player,
                                                                                           QString region);
};

template <class T>
QCoro::Task<T> OPGGClient::cachedCall(QString name, json::Json arguments, bool staleFallback,
                                      std::function<T(const QString&)> parse, std::chrono::seconds maxAge) {
    const std::optional<QString> path = diskPath(name, arguments);
    std::optional<T> staleValue;
    if (path && m_disk) {
        if (const auto text = readCopy(*path)) {
            std::optional<T> parsed;
            try {
                parsed = parse(*text);
            } catch (...) {
                // An unreadable copy is never served.
            }
            if (parsed) {
                const double age = now().sinceReference - copyDate(*path).value_or(Date{-1e18}).sinceReference;
                if (age < static_cast<double>(maxAge.count())) co_return std::move(*parsed);
                if (m_failed.count(*path)) {
                    staleValue = std::move(parsed);
                } else {
                    if (!m_revalidating.count(*path)) {
                        m_revalidating.insert(*path);
                        queueStale(StaleEntry{*path, name, arguments, [parse](const QString& t) {
                                                  try {
                                                      (void)parse(t);
                                                      return true;
                                                  } catch (...) {
                                                      return false;
                                                  }
                                              }});
                    }
                    co_return std::move(*parsed);
                }
            }
        }
    }
    try {
        const QString text = co_await callTool(name, arguments, false);
        T value = parse(text);
        if (path) {
            writeCopy(*path, text);
            m_failed.erase(*path);
        }
        co_return value;
    } catch (...) {
        if (!(staleFallback && staleValue)) throw;
    }
    co_return std::move(*staleValue);
}

}  // namespace tovlin::opgg
