// The game's window on the X server: the windows on screen with their titles, classes,
// processes and frames, the displays, and the largest window that is the game's.
#pragma once

#include "recording/capture_backend.h"
#include "recording/game_process.h"

#include <QString>

#include <optional>
#include <vector>

struct xcb_connection_t;

namespace tovlin::recording {

struct ScreenWindow {
    std::uint32_t id = 0;
    QString title;  // _NET_WM_NAME, else WM_NAME
    QString instance;  // the two parts of WM_CLASS
    QString windowClass;
    ScreenRect frame;  // in root coordinates
    ProcessNames process;  // of _NET_WM_PID; empty without one
    bool mapped = true;  // viewable; the list of windows holds only those
};

// How surely a window is the game's, letter case aside, best first: its process is named
// `processName`; a class part contains "League of Legends" (Wine's is "league of
// legends.exe"); the title is "League of Legends (TM) Client" or "League of Legends" on a
// window that is not the League client's or the Riot Client's. A longer title (a browser tab,
// a video) is not the game's. Nothing: not the game's.
enum class GameMatch { process, windowClass, title };
[[nodiscard]] std::optional<GameMatch> gameMatch(const ScreenWindow& window, const QString& processName = gameProcessName);

[[nodiscard]] bool isGameWindow(const ScreenWindow& window, const QString& processName = gameProcessName);

// The game's windows: those of the surest kind of match among them (the process's windows
// when it has any, so a look-alike of another program is left out), in their order.
[[nodiscard]] std::vector<ScreenWindow> gameWindows(const std::vector<ScreenWindow>& windows,
                                                    const QString& processName = gameProcessName);

// The largest of the game's windows; the first of equal ones; nothing when there is none.
[[nodiscard]] std::optional<ScreenWindow> largestGameWindow(const std::vector<ScreenWindow>& windows,
                                                            const QString& processName = gameProcessName);

// One connection to an X server. Without a reachable display it is not connected and lists
// nothing.
class XScreen {
public:
    // `display` empty: $DISPLAY.
    explicit XScreen(const QString& display = {});
    ~XScreen();
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    [[nodiscard]] bool connected() const { return m_connection != nullptr; }
    // The mapped top-level windows (the window manager's client list when there is one).
    [[nodiscard]] std::vector<ScreenWindow> windows() const;
    // One window, mapped or not; nothing when it is gone.
    [[nodiscard]] std::optional<ScreenWindow> window(std::uint32_t id) const;
    // The monitors, or the whole screen when the server reports none.
    [[nodiscard]] std::vector<CaptureDisplay> displays() const;
    [[nodiscard]] std::uint32_t root() const { return m_root; }

private:
    ::xcb_connection_t* m_connection = nullptr;
    std::uint32_t m_root = 0;
    int m_width = 0;
    int m_height = 0;
};

// The bounds of the game's window (top-left origin, as Qt's windows use), or nothing without a
// display or a game window.
[[nodiscard]] std::optional<ScreenRect> gameWindowBounds(const QString& processName = gameProcessName);

}  // namespace tovlin::recording
