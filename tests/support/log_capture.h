// Collects the log lines written while it lives (messages only, without the time stamp).
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace tovlin::test {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] std::vector<std::string> messages() const;
    [[nodiscard]] bool contains(const std::string& message) const;
    [[nodiscard]] int count(const std::string& message) const;
    // Messages that start with `prefix`.
    [[nodiscard]] std::vector<std::string> startingWith(const std::string& prefix) const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_messages;
};

}  // namespace tovlin::test
