// OP.GG tool answers kept on disk, one folder per patch: a copy younger than its maximum age
// answers at once; an older one answers at once too and is refreshed once in the background,
// the most recently queued first. Lives on the main thread.
#pragma once

#include "foundation/date.h"
#include "foundation/disk_cache.h"
#include "foundation/json_record.h"
#include "foundation/task.h"
#include "opgg/mcp_session.h"
#include "opgg/owner_guard.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace tovlin::opgg {

// The date a disk copy was written, or nothing when there is none.
[[nodiscard]] std::optional<Date> copyDate(const DiskCache& disk, const QString& path);

class ToolCache : public QObject {
    Q_OBJECT

public:
    using Now = std::function<Date()>;

    // `session` must outlive the cache.
    ToolCache(McpSession& session, std::optional<DiskCache> disk, Now now = {}, QObject* parent = nullptr);

    // Answers from the current patch's disk copy while it is younger than `maxAge`; an older
    // copy is answered at once and refreshed in the background. `parse` throws on a text it
    // cannot read; with `staleFallback` an expired copy stands in for a failed refetch.
    template <class T>
    QCoro::Task<T> call(QString name, json::Json arguments, bool staleFallback, std::function<T(const QString&)> parse,
                        std::chrono::seconds maxAge);

    // The static-data version naming the disk folder; an empty or malformed one means none.
    void setPatch(const QString& patch);
    [[nodiscard]] const std::optional<QString>& patch() const { return m_patch; }

    // Deletes every disk copy (all patches) and drops the answers kept in memory (the fetchers
    // hear `patchChanged`); false when the folder could not be removed.
    bool eraseAll();

    [[nodiscard]] McpSession& session() const { return m_session; }
    [[nodiscard]] const std::optional<DiskCache>& disk() const { return m_disk; }
    [[nodiscard]] Date now() const { return m_now(); }

Q_SIGNALS:
    // A stale answer was fetched again in the background (stored when it parsed), once per
    // entry. Fetchers drop their memory copies here; made before other listeners, they are
    // told first.
    void refreshed(const QString& tool, const tovlin::json::Json& arguments);
    // The patch changed: answers kept in memory belong to another patch.
    void patchChanged();

private:
    struct StaleEntry {
        QString path;
        QString name;
        json::Json arguments;
        std::function<bool(const QString&)> check;
    };

    std::optional<QString> diskPath(const QString& name, const json::Json& arguments) const;
    std::optional<QString> readCopy(const QString& path) const;
    void writeCopy(const QString& path, const QString& text) const;
    void queueStale(StaleEntry entry);
    QCoro::Task<> refreshStale(TaskContext context);

    McpSession& m_session;
    std::optional<DiskCache> m_disk;
    Now m_now;
    std::optional<QString> m_patch;
    std::vector<StaleEntry> m_stale;
    std::set<QString> m_revalidating;
    std::set<QString> m_failed;
    TaskHandle m_refreshing;
};

template <class T>
QCoro::Task<T> ToolCache::call(QString name, json::Json arguments, bool staleFallback, std::function<T(const QString&)> parse,
                               std::chrono::seconds maxAge) {
    const TaskContext context = ownerContext(this);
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
                const double age = now().sinceReference - copyDate(*m_disk, *path).value_or(Date{-1e18}).sinceReference;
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
        const QString text = co_await m_session.callTool(name, arguments, false);
        ensureAlive(context);
        T value = parse(text);
        if (path) {
            writeCopy(*path, text);
            m_failed.erase(*path);
        }
        co_return value;
    } catch (const OwnerGone&) {
        throw;
    } catch (...) {
        if (!(staleFallback && staleValue)) throw;
    }
    co_return std::move(*staleValue);
}

}  // namespace tovlin::opgg
