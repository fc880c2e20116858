// A window on a test X server standing in for the game's: a title, a class, a size, mapped
// at once and filled with a moving pattern so the picture changes from frame to frame.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

struct xcb_connection_t;

namespace tovlin::test {

class TestWindow {
public:
    TestWindow(const QString& display, const QString& title, const QString& windowClass, int x, int y, int width,
               int height);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    [[nodiscard]] bool shown() const { return m_window != 0; }
    [[nodiscard]] std::uint32_t id() const { return m_window; }
    // Paints the next step of the pattern.
    void paint();
    // Sets _NET_WM_NAME (UTF-8), which names the window over WM_NAME.
    void setNetTitle(const QString& title);
    // Sets _NET_WM_PID, the process the window belongs to.
    void setProcess(std::uint32_t pid);
    // Names this window the active one (see setActiveWindow); false without a window.
    bool activate();
    // Maps or unmaps it (as a window manager does on iconify); after a round trip.
    void setMapped(bool mapped);
    // Gives it a new size; the pattern fills the new size from the next paint on.
    void resize(int width, int height);
    // Moves it on the screen.
    void moveTo(int x, int y);
    // A white rectangle drawn with every paint from now on, in the window's coordinates.
    void mark(int x, int y, int width, int height);

private:
    ::xcb_connection_t* m_connection = nullptr;
    std::uint32_t m_window = 0;
    std::uint32_t m_context = 0;
    int m_width = 0;
    int m_height = 0;
    int m_step = 0;
    std::vector<std::array<int, 4>> m_marks;
};

// Names `window` the active one on the root of the connection's screen, as a window manager
// would (0: none); after a round trip, so the server holds it on return. False when the atom is
// not there.
bool setActiveWindow(xcb_connection_t* connection, std::uint32_t window);

}  // namespace tovlin::test
