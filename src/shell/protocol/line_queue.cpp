/*
 * Hands lines from a producer to a consumer under m_mutex, with one condition variable for both
 * directions. push waits for room and the pops make it; finish lets the queued lines drain, while
 * close turns producers away. The ready callback has its own mutex and is called after m_mutex is
 * released, so it can take lines itself.
 */
#include "shell/protocol/line_queue.h"

#include <utility>

namespace tovlin::shell {

// With a limit of zero lines push would wait until close, so the least is one.
LineQueue::LineQueue(std::size_t maxLines, std::size_t maxBytes)
    : m_maxLines(maxLines < 1 ? 1 : maxLines), m_maxBytes(maxBytes) {}

void LineQueue::setReadyCallback(std::function<void()> ready) {
    std::function<void()> replaced;
    {
        // Waits for a running callback to return; calling this from inside the callback would
        // therefore deadlock.
        std::lock_guard calling(m_readyCall);
        replaced = std::exchange(m_ready, std::move(ready));
    }
    // `replaced` goes here, outside the lock: its captures may be the owner's last references.
}

void LineQueue::callReady() {
    std::lock_guard calling(m_readyCall);
    if (m_ready) m_ready();
}

bool LineQueue::push(std::string line) {
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] {
            if (m_closed) return true;
            if (m_lines.size() >= m_maxLines) return false;
            // With 60 of 100 bytes held, a 40-byte line enters and a 41-byte line waits; an empty
            // queue takes either.
            return m_lines.empty() || m_bytes + line.size() <= m_maxBytes;
        });
        if (m_closed) return false;
        m_bytes += line.size();
        m_lines.push_back(std::move(line));
    }
    // Producers and consumers wait on the same variable, so waking just one could wake the wrong
    // side.
    m_changed.notify_all();
    callReady();
    return true;
}

void LineQueue::finish() {
    {
        std::lock_guard lock(m_mutex);
        m_finished = true;
    }
    m_changed.notify_all();
    callReady();
}

void LineQueue::close() {
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
    }
    m_changed.notify_all();
}

std::optional<std::string> LineQueue::tryPop() {
    std::optional<std::string> line;
    {
        std::lock_guard lock(m_mutex);
        if (m_lines.empty()) return std::nullopt;
        line = std::move(m_lines.front());
        m_lines.pop_front();
        m_bytes -= line->size();
    }
    m_changed.notify_all();
    return line;
}

std::optional<std::string> LineQueue::pop() {
    std::optional<std::string> line;
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return !m_lines.empty() || m_finished || m_closed; });
        // Lines still queued are handed out even after close; nullopt comes once none are left.
        if (m_lines.empty()) return std::nullopt;
        line = std::move(m_lines.front());
        m_lines.pop_front();
        m_bytes -= line->size();
    }
    m_changed.notify_all();
    return line;
}

bool LineQueue::ended() const {
    std::lock_guard lock(m_mutex);
    // close alone does not make this true; finish must have been called.
    return m_finished && m_lines.empty();
}

std::size_t LineQueue::size() const {
    std::lock_guard lock(m_mutex);
    return m_lines.size();
}

}  // namespace tovlin::shell
