#include "shell/protocol/line_writer.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovlin::shell {

bool writeWhole(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

namespace {

bool isPipe(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISFIFO(info.st_mode);
}

// Whether a write of `size` bytes to the pipe `fd` goes through without waiting: the reader
// has taken everything, so every buffer of the pipe is free.
bool pipeTakesAtOnce(int fd, std::size_t size) {
    int unread = 0;
    if (::ioctl(fd, FIONREAD, &unread) != 0 || unread != 0) return false;
    const int capacity = ::fcntl(fd, F_GETPIPE_SZ);
    return capacity > 0 && size <= static_cast<std::size_t>(capacity);
}

}  // namespace

LineWriter::LineWriter(int fd, std::size_t maxQueuedBytes)
    : m_fd(fd),
      m_maxQueuedBytes(maxQueuedBytes < 1 ? 1 : maxQueuedBytes),
      m_pipe(isPipe(fd)),
      m_thread([this] { run(); }) {}

LineWriter::~LineWriter() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

LineWriter& LineWriter::standard() {
    // Never destroyed: lines may still be written while the process ends.
    static LineWriter* writer = new LineWriter(1);
    return *writer;
}

void LineWriter::emit(std::string line) { enqueue(std::move(line), false); }

void LineWriter::emitSnapshot(std::string line) { enqueue(std::move(line), true); }

void LineWriter::enqueue(std::string line, bool snapshot) {
    {
        std::unique_lock lock(m_mutex);
        line.push_back('\n');
        // Nothing waits or is being written and the pipe has room for the whole line: written
        // here, without the hand-over to the writer's thread.
        if (m_pipe && m_queue.empty() && m_writing == 0 && !m_stopping && pipeTakesAtOnce(m_fd, line.size())) {
            m_writing = ++m_lastQueued;
            lock.unlock();
            (void)writeWhole(m_fd, line.data(), line.size());
            lock.lock();
            m_writing = 0;
            lock.unlock();
            m_changed.notify_all();
            return;
        }
        if (snapshot) {
            for (auto it = m_queue.begin(); it != m_queue.end(); ++it) {
                if (it->snapshot) {
                    m_queue.erase(it);
                    break;  // there is never more than one
                }
            }
        }
        if (!snapshot) m_queuedBytes += line.size();
        m_queue.push_back(Entry{++m_lastQueued, std::move(line), snapshot});
    }
    m_changed.notify_all();
}

bool LineWriter::hasRoom() const {
    std::lock_guard lock(m_mutex);
    return m_queuedBytes < m_maxQueuedBytes;
}

std::size_t LineWriter::queuedBytes() const {
    std::lock_guard lock(m_mutex);
    return m_queuedBytes;
}

void LineWriter::whenRoom(std::function<void()> ready) {
    std::lock_guard calling(m_readyCall);
    {
        std::lock_guard lock(m_mutex);
        m_ready = {};
        if (!ready || m_queuedBytes > m_maxQueuedBytes / 2) {
            m_ready = std::move(ready);
            return;
        }
    }
    ready();
}

void LineWriter::callRoom() {
    std::lock_guard calling(m_readyCall);
    std::function<void()> ready;
    {
        std::lock_guard lock(m_mutex);
        if (m_ready && m_queuedBytes <= m_maxQueuedBytes / 2) ready = std::exchange(m_ready, {});
    }
    if (ready) ready();
}

void LineWriter::drain() {
    std::unique_lock lock(m_mutex);
    const std::uint64_t target = m_lastQueued;
    // Lines keep their order, so the wait is over when nothing up to the target is queued or
    // being written (a replaced snapshot just left the queue).
    m_changed.wait(lock, [&] {
        const bool queued = !m_queue.empty() && m_queue.front().number <= target;
        const bool writing = m_writing != 0 && m_writing <= target;
        return !queued && !writing;
    });
}

void LineWriter::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        // A line written by `enqueue` itself goes first.
        m_changed.wait(lock, [&] { return m_writing == 0 && (m_stopping || !m_queue.empty()); });
        if (m_queue.empty()) return;
        Entry entry = std::move(m_queue.front());
        m_queue.pop_front();
        if (!entry.snapshot) m_queuedBytes -= entry.text.size();
        m_writing = entry.number;
        const bool roomDue = m_ready && m_queuedBytes <= m_maxQueuedBytes / 2;
        lock.unlock();
        if (roomDue) callRoom();
        (void)writeWhole(m_fd, entry.text.data(), entry.text.size());
        lock.lock();
        m_writing = 0;
        m_changed.notify_all();
    }
}

}  // namespace tovlin::shell
