// The lines read from the shell on their way to the main thread: bounded in lines and bytes.
// A full queue makes the reader wait, so the shell's pipe fills and the shell is held back;
// no line is ever dropped.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace tovlin::shell {

class LineQueue {
public:
    static constexpr std::size_t standardLines = 256;
    static constexpr std::size_t standardBytes = 64u * 1024 * 1024;

    explicit LineQueue(std::size_t maxLines = standardLines, std::size_t maxBytes = standardBytes);

    // Called from the reader's thread after every push and after finish (the program hands it
    // over to the main thread with a queued call). Once this returns, the callback it replaced
    // is not running and never runs again, so its owner may go.
    void setReadyCallback(std::function<void()> ready);

    // Waits while the queue holds maxLines lines, or while it is not empty and the line would
    // take it past maxBytes (a line alone always fits). False when the queue was closed.
    bool push(std::string line);
    // The end of input: no more lines; the ones queued are still taken.
    void finish();
    // The consumer gives up: waiting and later pushes return false.
    void close();

    // The oldest line, or nothing when the queue is empty right now.
    [[nodiscard]] std::optional<std::string> tryPop();
    // The oldest line, waiting for one; nothing once the input has ended and all are taken.
    [[nodiscard]] std::optional<std::string> pop();
    // True once the input has ended and every line has been taken.
    [[nodiscard]] bool ended() const;
    [[nodiscard]] std::size_t size() const;

private:
    void callReady();

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::string> m_lines;
    std::size_t m_bytes = 0;
    std::size_t m_maxLines;
    std::size_t m_maxBytes;
    bool m_finished = false;
    bool m_closed = false;
    // Held while the callback runs and to replace it (it guards m_ready): the reader's thread
    // never calls into a consumer that is gone.
    std::mutex m_readyCall;
    std::function<void()> m_ready;
};

}  // namespace tovlin::shell
