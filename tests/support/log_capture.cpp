/*
 * Installs itself as the log's sink and stores the lines without stamp and newline. Writers and
 * readers share the list under one mutex; queries return copies or counts.
 */
#include "support/log_capture.h"

#include "foundation/log.h"

#include <algorithm>

namespace tovlin::test {

LogCapture::LogCapture() {
    // The sink holds `this`, so the destructor must take it out before the members go.
    logging::setSink([this](const std::string& line) {
        // "<stamp> <message>\n"
        const auto blank = line.find(' ');
        // "12:30 game saved\n" becomes "game saved"; a line without a blank is kept whole.
        std::string message = blank == std::string::npos ? line : line.substr(blank + 1);
        if (!message.empty() && message.back() == '\n') message.pop_back();
        std::lock_guard lock(m_mutex);
        m_messages.push_back(std::move(message));
    });
}

LogCapture::~LogCapture() { logging::setSink({}); }

std::vector<std::string> LogCapture::messages() const {
    std::lock_guard lock(m_mutex);
    return m_messages;
}

// Takes no lock here: count() locks the mutex, which is not recursive.
bool LogCapture::contains(const std::string& message) const { return count(message) > 0; }

int LogCapture::count(const std::string& message) const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(std::count(m_messages.begin(), m_messages.end(), message));
}

std::vector<std::string> LogCapture::startingWith(const std::string& prefix) const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> out;
    for (const auto& m : m_messages)
        if (m.rfind(prefix, 0) == 0) out.push_back(m);
    return out;
}

void LogCapture::clear() {
    std::lock_guard lock(m_mutex);
    m_messages.clear();
}

}  // namespace tovlin::test
