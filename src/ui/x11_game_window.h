// The X11 side of the overlay, over the program's own XCB connection: the game's window found
// in the window list by class, title or process name, whether it is the active window, its
// frame, the Tab, Alt and Super key bits (nothing else of the keyboard is read), the
// Ctrl+Alt+L grab and its presses, and the notice that another window became active.
#pragma once

#include "ui/overlay_geometry.h"

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

struct xcb_connection_t;

namespace tovlin::recording {
enum class GameMatch;
}  // namespace tovlin::recording

namespace tovlin::ui {

struct OverlayKeys;

class X11GameWindow : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // `connection` is none when the program does not run on X11; every answer is then empty.
    explicit X11GameWindow(xcb_connection_t* connection, QObject* parent = nullptr);
    ~X11GameWindow() override;

    // The program's connection when it runs on the xcb platform, else none.
    [[nodiscard]] static xcb_connection_t* programConnection();

    [[nodiscard]] bool available() const { return m_connection != nullptr; }
    // The largest game window of the window list, in screen coordinates.
    [[nodiscard]] std::optional<overlay::Rect> gameFrame();
    // The active window is a game window.
    [[nodiscard]] bool gameActive();
    [[nodiscard]] OverlayKeys keys();
    // Grabs or lets go of Ctrl+Alt+L (with and without Caps and Num Lock); false when another
    // client holds it.
    bool grabLayoutKey(bool on);
    // A compositing manager runs (transparent windows show what is below them).
    [[nodiscard]] bool compositing();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

Q_SIGNALS:
    void layoutKeyPressed();
    void activeWindowChanged();

private:
    [[nodiscard]] std::uint32_t atom(const char* name);
    [[nodiscard]] std::optional<recording::GameMatch> matches(std::uint32_t window);
    [[nodiscard]] std::optional<overlay::Rect> frameOf(std::uint32_t window);

    xcb_connection_t* m_connection = nullptr;
    std::uint32_t m_root = 0;
    std::uint32_t m_activeAtom = 0;
    std::uint8_t m_layoutKeycode = 0;
    // The key codes of Tab, of the Alt keys and of the Super keys.
    std::vector<std::uint8_t> m_tabCodes, m_altCodes, m_superCodes;
    bool m_grabbed = false;
};

}  // namespace tovlin::ui
