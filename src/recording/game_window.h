// The game's window on the X server: the windows on screen with their titles, classes and
// frames, the displays, and the largest window whose title or class names the game.
#pragma once

#include "recording/capture_backend.h"

#include <QString>

#include <optional>
#include <vector>

struct xcb_connection_t;

namespace tovlin::recording {

// What the game's window carries in its title or class.
inline const QString gameWindowText = QStringLiteral("League Of Legends");

struct ScreenWindow {
    std::uint32_t id = 0;
    QString title;  // _NET_WM_NAME, else WM_NAME
    QString instance;  // the two parts of WM_CLASS
    QString windowClass;
    ScreenRect frame;  // in root coordinates
};

// Whether the title or a class part contains the text (letter case counts).
[[nodiscard]] bool namesText(const ScreenWindow& window, const QString& text);

// The largest window that names the text; the first of equal ones; nothing when none does.
[[nodiscard]] std::optional<ScreenWindow> largestNaming(const std::vector<ScreenWindow>& windows, const QString& text);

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
// display or a window that names the text.
[[nodiscard]] std::optional<ScreenRect> gameWindowBounds(const QString& text = gameWindowText);

}  // namespace tovlin::recording
