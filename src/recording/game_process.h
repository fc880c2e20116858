// Whether the game's process runs, looked up in /proc at most about once a second.
#pragma once

#include "foundation/clock.h"

#include <QString>

#include <optional>

namespace tovlin::recording {

// The game's executable under Wine.
inline const QString gameProcessName = QStringLiteral("League of Legends.exe");

// What a process is called: the last part of its first argument ("/" or "\" separated) and
// the kernel's short name of it (at most 15 characters). Both empty for a process not there.
struct ProcessNames {
    QString program;
    QString shortName;
};

[[nodiscard]] ProcessNames processNames(qint64 pid);

// Whether the program, or the short name when `name` fits in it, is `name`, letter case aside.
[[nodiscard]] bool namedAs(const ProcessNames& names, const QString& name);

// Whether a process runs that is named `name`.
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
