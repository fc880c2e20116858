// The one writer of the lines to the shell: a thread of its own writes them in order, each
// whole with its line feed. Of the snapshots at most one waits unsent: a newer one replaces
// it, since each is a whole state. A failed write (the shell has gone) drops the line quietly.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace tovlin::shell {

class LineWriter {
public:
    explicit LineWriter(int fd);
    ~LineWriter();  // writes what is queued, then stops
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    // Queue a line (without its line feed); returns at once.
    void emit(std::string line);
    // Queue a snapshot line, dropping an unsent older snapshot.
    void emitSnapshot(std::string line);
    // Waits until every line queued before the call has been written (or dropped).
    void drain();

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

    int m_fd;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Entry> m_queue;
    std::uint64_t m_lastQueued = 0;
    std::uint64_t m_writing = 0;  // the entry being written, 0 when none
    bool m_stopping = false;
    std::thread m_thread;
};

// Writes all bytes, going on after short writes and interruptions; false on an error.
bool writeWhole(int fd, const char* data, std::size_t size);

}  // namespace tovlin::shell
