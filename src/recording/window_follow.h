// Following the game's window while it is recorded: the window of the start while it is
// there, another of the game's windows once it is gone, and a surer one (the game process's
// own) when one appears.
#pragma once

#include "recording/capture_config.h"
#include "recording/game_window.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tovlin::recording {

class WindowFollow {
public:
    // `display` empty: $DISPLAY. `start`: the window chosen at the start, 0 for none.
    WindowFollow(QString display, QString processName, std::uint32_t start);

    // Where the followed window is now; nothing while it is unmapped, gone without another
    // game window in its place, or the X server does not answer. Blocks on the X server.
    [[nodiscard]] std::optional<CaptureWindow> now();

private:
    QString m_display;
    QString m_processName;
    std::uint32_t m_window;
    std::optional<GameMatch> m_match;
    int m_checks = 0;
};

}  // namespace tovlin::recording
