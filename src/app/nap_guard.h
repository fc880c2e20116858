// Keeps the headless shell child out of the platform's idle throttling of background apps
// while the League client runs, marked latency-critical in a game. The platform layer does
// nothing where there is no such throttling (Linux); the states and log lines are the same.
#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace tovlin::app {

// The process activity of the platform.
class ProcessActivity {
public:
    struct Options {
        bool latencyCritical = false;
        bool operator==(const Options&) const = default;
    };
    virtual ~ProcessActivity() = default;
    virtual void begin(Options options, const QString& reason) = 0;
    virtual void end() = 0;
    // This platform's activity: no throttling on Linux, so nothing is done.
    static std::unique_ptr<ProcessActivity> platform();
};

class NapGuard {
public:
    explicit NapGuard(std::unique_ptr<ProcessActivity> activity = ProcessActivity::platform());

    // Brings the held activity in line with the client and the game phase (the owner calls it
    // at start and after every change of either): "app nap: held" (", latency critical (in
    // game)" in a game), "app nap: released"; no line while the situation stays.
    void evaluate(bool clientRunning, const QString& phase);

    [[nodiscard]] const std::optional<ProcessActivity::Options>& held() const { return m_held; }

private:
    std::unique_ptr<ProcessActivity> m_activity;
    std::optional<ProcessActivity::Options> m_held;
};

}  // namespace tovlin::app
