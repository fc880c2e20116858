// Whether the game's process runs, looked up in /proc at most about once a second.
#pragma once

#include "foundation/clock.h"

#include <QString>

#include <optional>

namespace tovlin::recording {

// The game's executable under Wine.
inline const QString gameProcessName = QStringLiteral("League of Legends.exe");

// Whether a process runs whose program (the last part of its first argument, "/" or "\"
// separated, or its short name) is `name`, letter case aside.
[[nodiscard]] bool processRuns(const QString& name);

class GameProcessWatch {
public:
    explicit GameProcessWatch(QString name = gameProcessName, Clock& clock = Clock::system())
        : m_name(std::move(name)), m_clock(clock) {}

    // The last answer while it is younger than a second, else a new look.
    [[nodiscard]] bool running();

private:
    QString m_name;
    Clock& m_clock;
    std::optional<Clock::TimePoint> m_checked;
    bool m_running = false;
};

}  // namespace tovlin::recording
