/*
 * Keeps tool replies on disk under the current patch and renews old ones in the background. The
 * call template reads a copy through diskPath and readCopy, and hands an expired one to
 * queueStale; a single refreshStale task then works through the queue. The sets of paths being
 * revalidated and of failed paths tell call whether to queue, wait or fetch directly.
 */
#include "opgg/tool_cache.h"

#include "opgg/cache_key.h"

#include <QDir>

namespace tovlin::opgg {

std::optional<Date> copyDate(const DiskCache& disk, const QString& path) {
    const auto when = disk.modified(path);
    if (!when) return std::nullopt;
    return Date::fromDateTime(*when);
}

ToolCache::ToolCache(McpSession& session, std::optional<DiskCache> disk, Now now, QObject* parent)
    : QObject(parent),
      m_session(session),
      m_disk(std::move(disk)),
      m_now(now ? std::move(now) : Now([] { return Date::now(); })) {}

void ToolCache::setPatch(const QString& patch) {
    std::optional<QString> next;
    if (validPatch(patch)) next = patch;
    // Compared after validation, so going from no patch to a malformed one emits nothing.
    const bool changed = next != m_patch;
    m_patch = std::move(next);
    if (changed) Q_EMIT patchChanged();
}

bool ToolCache::eraseAll() {
    m_refreshing.cancel();
    m_refreshing = {};  // a later stale answer starts a fresh refresh
    m_stale.clear();
    m_revalidating.clear();
    m_failed.clear();
    bool removed = true;
    if (m_disk) {
        QDir root(m_disk->root());
        removed = !root.exists() || root.removeRecursively();
    }
    Q_EMIT patchChanged();
    return removed;
}

std::optional<QString> ToolCache::diskPath(const QString& name, const json::Json& arguments) const {
    // Without a patch there is no path, so call neither reads nor stores a copy.
    if (!m_patch) return std::nullopt;
    return *m_patch + QLatin1Char('/') + cacheKey(name, arguments) + QStringLiteral(".txt");
}

std::optional<QString> ToolCache::readCopy(const QString& path) const {
    if (!m_disk || !m_disk->modified(path)) return std::nullopt;
    const auto bytes = m_disk->read(path);
    if (!bytes) return std::nullopt;
    return QString::fromUtf8(*bytes);
}

void ToolCache::writeCopy(const QString& path, const QString& text) const {
    if (m_disk) m_disk->write(text.toUtf8(), path);
}

void ToolCache::queueStale(StaleEntry entry) {
    m_stale.push_back(std::move(entry));
    // A running task picks up the new entry in its own loop; a second one would drain the same
    // queue.
    if (!m_refreshing.isRunning())
        m_refreshing = TaskHandle::start(QStringLiteral("opgg-revive"), this,
                                         [this](TaskContext context) { return refreshStale(std::move(context)); });
}

QCoro::Task<> ToolCache::refreshStale(TaskContext context) {
    while (context.alive() && !m_stale.empty()) {
        StaleEntry entry = std::move(m_stale.back());  // the most recently queued first
        m_stale.pop_back();
        try {
            const QString text = co_await m_session.callTool(entry.name, entry.arguments, false);
            // The owner may be gone after the suspension, so this check comes before members are
            // touched, here and in the handler.
            if (!context.alive()) co_return;
            if (entry.check(text))
                writeCopy(entry.path, text);
            else
                m_failed.insert(entry.path);
        } catch (...) {
            if (!context.alive()) co_return;
            // On the next expired read, call sees this mark and fetches in the foreground instead
            // of queueing again; a successful fetch there clears it.
            m_failed.insert(entry.path);
        }
        // Unmarked before the signal, so a listener that calls again can queue the path anew.
        m_revalidating.erase(entry.path);
        Q_EMIT refreshed(entry.name, entry.arguments);
    }
}

}  // namespace tovlin::opgg
