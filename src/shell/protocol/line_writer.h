// The one writer of the lines to the shell: a thread of its own writes them in order, each
// whole with its line feed (a line that finds nothing waiting and an emptied pipe with room for
// it is written at once by the caller, which is then never held up). Of the snapshots at most one waits unsent: a newer one replaces
// it, since each is a whole state. The other lines are never dropped: once they hold
// `maxQueuedBytes` the writer is full, and whoever produces them waits for room (the serve loop
// stops taking input). A failed write (the shell has gone) drops the line quietly.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace tovlin::shell {

class LineWriter {
public:
    static constexpr std::size_t standardQueuedBytes = 1024u * 1024;

    explicit LineWriter(int fd, std::size_t maxQueuedBytes = standardQueuedBytes);
    ~LineWriter();  // writes what is queued, then stops
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    // Queue a line (without its line feed); returns at once.
    void emit(std::string line);
    // Queue a snapshot line, dropping an unsent older snapshot.
    void emitSnapshot(std::string line);
    // Waits until every line queued before the call has been written (or dropped).
    void drain();

    // Whether the unsent lines besides the snapshot are below the bound.
    [[nodiscard]] bool hasRoom() const;
    // Calls `ready` once, on the writer's thread (or here, at once, when there is room now), when
    // the unsent lines besides the snapshot are down to half the bound. A later call replaces
    // a waiting one; an empty function withdraws it, and once that returns the withdrawn one
    // is not running and never runs.
    void whenRoom(std::function<void()> ready);
    // The bytes of the unsent lines besides the snapshot.
    [[nodiscard]] std::size_t queuedBytes() const;

    // The writer on standard output, made on first use, for the life of the process.
    static LineWriter& standard();

private:
    struct Entry {
        std::uint64_t number = 0;
        std::string text;
        bool snapshot = false;
    };
    void run();
    void enqueue(std::string line, bool snapshot);
    // Calls the waiting `whenRoom` function when there is room.
    void callRoom();

    int m_fd;
    std::size_t m_maxQueuedBytes;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Entry> m_queue;
    std::uint64_t m_lastQueued = 0;
    std::uint64_t m_writing = 0;  // the entry being written, 0 when none
    std::size_t m_queuedBytes = 0;  // of the queued entries that are no snapshot
    std::function<void()> m_ready;
    // Held while a `whenRoom` function runs and while one is set or withdrawn (before m_mutex).
    std::mutex m_readyCall;
    bool m_pipe = false;  // the lines go to a pipe, which tells how much it holds unread
    bool m_stopping = false;
    std::thread m_thread;
};

// Writes all bytes, going on after short writes and interruptions; false on an error.
bool writeWhole(int fd, const char* data, std::size_t size);

}  // namespace tovlin::shell
