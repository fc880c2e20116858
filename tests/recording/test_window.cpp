/*
 * Drives a plain X11 window over its own XCB connection, so that tests have something on screen to
 * find and watch. The constructor connects, creates and maps the window and paints the first
 * picture; later calls change its properties, size, place or mapping. If connecting fails, the
 * connection stays null and the window id 0, and the methods that would talk to the server do
 * nothing. XCB only queues requests, so changes are followed by a query for the input focus: its
 * reply shows that the server has handled everything sent before it.
 */
#include "test_window.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <algorithm>
#include <cstring>

namespace tovlin::test {

TestWindow::TestWindow(const QString& display, const QString& title, const QString& windowClass, int x, int y,
                       int width, int height)
    : m_width(width), m_height(height) {
    const QByteArray name = display.toLocal8Bit();
    xcb_connection_t* c = xcb_connect(name.constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        // xcb_connect returns an object even when it fails, and that object still has to be
        // released.
        xcb_disconnect(c);
        return;
    }
    m_connection = c;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    // Ids are made on the client's side, so the window can be named in requests at once, with no
    // reply to wait for.
    m_window = xcb_generate_id(c);
    const std::uint32_t values[] = {screen->black_pixel};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, m_window, screen->root, std::int16_t(x), std::int16_t(y),
                      std::uint16_t(width), std::uint16_t(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL, values);
    const QByteArray titleBytes = title.toUtf8();
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        std::uint32_t(titleBytes.size()), titleBytes.constData());
    // WM_CLASS holds the instance and the class, each ended by a NUL.
    const QByteArray classBytes = windowClass.toLatin1() + '\0' + windowClass.toLatin1() + '\0';
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        std::uint32_t(classBytes.size()), classBytes.constData());
    m_context = xcb_generate_id(c);
    const std::uint32_t foreground[] = {screen->white_pixel};
    xcb_create_gc(c, m_context, m_window, XCB_GC_FOREGROUND, foreground);
    xcb_map_window(c, m_window);
    // A round trip, so that other connections see the window mapped.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    // Has to follow the mapping, since drawing into an unmapped window is lost.
    paint();
}

TestWindow::~TestWindow() {
    // Closing the connection makes the server destroy the window and its graphics context, so
    // neither is freed by hand.
    if (m_connection) xcb_disconnect(m_connection);
}

namespace {

xcb_atom_t atomNamed(xcb_connection_t* c, const char* name) {
    // The 0 asks the server to create the atom when it does not exist, so the result is
    // XCB_ATOM_NONE only if the request fails. The reply is malloc'ed and may be null, which free
    // accepts.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

}  // namespace

void TestWindow::setNetTitle(const QString& title) {
    if (!m_connection) return;
    const QByteArray bytes = title.toUtf8();
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, atomNamed(m_connection, "_NET_WM_NAME"),
                        atomNamed(m_connection, "UTF8_STRING"), 8, std::uint32_t(bytes.size()), bytes.constData());
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

void TestWindow::setProcess(std::uint32_t pid) {
    if (!m_connection) return;
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, atomNamed(m_connection, "_NET_WM_PID"),
                        XCB_ATOM_CARDINAL, 32, 1, &pid);
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

bool setActiveWindow(xcb_connection_t* connection, std::uint32_t window) {
    const xcb_atom_t active = atomNamed(connection, "_NET_ACTIVE_WINDOW");
    if (active == XCB_ATOM_NONE) return false;
    // The property goes on the root of the first screen, the same screen the constructor puts its
    // window on. The caller's connection must be a working one.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, active, XCB_ATOM_WINDOW, 32, 1, &window);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    return true;
}

bool TestWindow::activate() { return m_connection && setActiveWindow(m_connection, m_window); }

namespace {

void roundTrip(xcb_connection_t* c) { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }

}  // namespace

void TestWindow::setMapped(bool mapped) {
    if (!m_connection) return;
    if (mapped)
        xcb_map_window(m_connection, m_window);
    else
        xcb_unmap_window(m_connection, m_window);
    roundTrip(m_connection);
}

void TestWindow::resize(int width, int height) {
    if (!m_connection) return;
    const std::uint32_t values[] = {std::uint32_t(width), std::uint32_t(height)};
    // The server reads the values in the order of the mask bits: width before height here, x
    // before y in moveTo.
    xcb_configure_window(m_connection, m_window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
    // paint works from these stored sizes and never asks the server, so they must follow each
    // resize.
    m_width = width;
    m_height = height;
    roundTrip(m_connection);
}

void TestWindow::moveTo(int x, int y) {
    if (!m_connection) return;
    const std::uint32_t values[] = {std::uint32_t(x), std::uint32_t(y)};
    xcb_configure_window(m_connection, m_window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    roundTrip(m_connection);
}

// Only stores the rectangle; it shows once paint is called.
void TestWindow::mark(int x, int y, int width, int height) { m_marks.push_back({x, y, width, height}); }

void TestWindow::paint() {
    if (!m_connection) return;
    // A width and height of 0 reach to the window's far edges, so this clears all of it to the
    // black background.
    xcb_clear_area(m_connection, 0, m_window, 0, 0, 0, 0);
    const int side = std::max(8, m_height / 4);
    // The box moves 7 pixels per paint and wraps before it leaves the window: at 320x240 the side
    // is 60 and the range 260, so step 40 gives 280 % 260 = 20. The max keeps the divisor above
    // zero when the window is no wider than the box.
    const xcb_rectangle_t box{std::int16_t((m_step * 7) % std::max(1, m_width - side)), std::int16_t(m_height / 3),
                              std::uint16_t(side), std::uint16_t(side)};
    xcb_poly_fill_rectangle(m_connection, m_window, m_context, 1, &box);
    for (const auto& [x, y, width, height] : m_marks) {
        const xcb_rectangle_t mark{std::int16_t(x), std::int16_t(y), std::uint16_t(width), std::uint16_t(height)};
        xcb_poly_fill_rectangle(m_connection, m_window, m_context, 1, &mark);
    }
    ++m_step;
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

}  // namespace tovlin::test
