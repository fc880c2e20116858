/*
 * Answers questions about the game's window and the keyboard with blocking requests on one XCB
 * connection, and turns events of that connection into signals through Qt's native event filter.
 * The constructor looks up the root window, the active-window atom and the key codes, and the
 * later calls rest on these. Both gameFrame and gameActive ask matches whether a window belongs to
 * the game, so frame and focus follow one rule. Without a usable connection or a screen,
 * m_connection is null and the public queries return before sending a request.
 */
#include "ui/x11_game_window.h"

#include "ui/overlay_controller.h"

#include "recording/game_process.h"
#include "recording/game_window.h"

#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace tovlin::ui {

namespace {

// XCB allocates replies with malloc and leaves them to the caller, so they are released with free
// and not delete.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> owned(T* reply) {
    return Reply<T>(reply, &std::free);
}

constexpr std::uint32_t keysymTab = 0xff09;
constexpr std::uint32_t keysymAltL = 0xffe9;
constexpr std::uint32_t keysymAltR = 0xffea;
constexpr std::uint32_t keysymSuperL = 0xffeb;
constexpr std::uint32_t keysymSuperR = 0xffec;
constexpr std::uint32_t keysymL = 0x006c;

// Control with Alt, alone and with Caps Lock, Num Lock or both.
constexpr std::array<std::uint16_t, 4> layoutModifiers{
    XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_LOCK,
    XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_2,
    XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_2 | XCB_MOD_MASK_LOCK};


}  // namespace

X11GameWindow::X11GameWindow(xcb_connection_t* connection, QObject* parent) : QObject(parent), m_connection(connection) {
    // The public methods test only for null, so a connection already in error is turned into null
    // here.
    if (!m_connection || xcb_connection_has_error(m_connection)) {
        m_connection = nullptr;
        return;
    }
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    // The iterator's data may be read only while rem is above zero; the first screen is the one
    // used.
    if (!screens.rem) {
        m_connection = nullptr;
        return;
    }
    m_root = screens.data->root;
    m_activeAtom = atom("_NET_ACTIVE_WINDOW");
    // Hear the root's property changes (the active window) besides what the program hears.
    if (auto attributes = owned(xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, m_root), nullptr))) {
        // Selecting events replaces this client's earlier mask on the window, so the present mask
        // is kept in; without it, other code on the same connection would lose its root events.
        const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    }
    if (xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(m_connection)) {
        // One symbol can sit on several keys, so the lookup gives a list ended by XCB_NO_SYMBOL,
        // which the caller must free.
        const auto codesOf = [symbols](std::initializer_list<std::uint32_t> keysyms) {
            std::vector<std::uint8_t> list;
            for (const std::uint32_t keysym : keysyms)
                if (xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, keysym)) {
                    for (const xcb_keycode_t* c = codes; *c != XCB_NO_SYMBOL; ++c) list.push_back(*c);
                    std::free(codes);
                }
            return list;
        };
        const std::vector<std::uint8_t> l = codesOf({keysymL});
        // Only the first key code is kept for the grab. Zero stays as the mark for no such key,
        // since X key codes start at 8.
        if (!l.empty()) m_layoutKeycode = l.front();
        m_tabCodes = codesOf({keysymTab});
        m_altCodes = codesOf({keysymAltL, keysymAltR});
        m_superCodes = codesOf({keysymSuperL, keysymSuperR});
        xcb_key_symbols_free(symbols);
    }
    // The mask change has no reply to wait for, so it is pushed out of XCB's buffer here.
    xcb_flush(m_connection);
    // The early returns above skip this, so an object without a connection never gets events.
    if (QCoreApplication::instance()) QCoreApplication::instance()->installNativeEventFilter(this);
}

X11GameWindow::~X11GameWindow() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
    // A grab belongs to the connection and not to this object; left in place, it would keep the
    // shortcut from other programs for as long as the connection lives.
    if (m_grabbed) grabLayoutKey(false);
}

xcb_connection_t* X11GameWindow::programConnection() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The 0 argument (only_if_exists) makes the server create an unknown atom, so 0 comes back only
// when the request fails. Each call waits for the server.
std::uint32_t X11GameWindow::atom(const char* name) {
    auto reply = owned(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : 0;
}

std::optional<recording::GameMatch> X11GameWindow::matches(std::uint32_t window) {
    const auto text = [&](std::uint32_t property, std::uint32_t type) {
        // The length counts 32-bit units, so 256 reads at most 1024 bytes. An unset property, or
        // one of another type, gives an empty text.
        auto reply = owned(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, property, type, 0, 256), nullptr));
        if (!reply) return QString();
        return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                 xcb_get_property_value_length(reply.get()));
    };
    // The recorder's rule, over the same properties it reads.
    recording::ScreenWindow seen;
    // WM_CLASS holds the instance and the class, each ended by a zero.
    const QStringList classParts = text(XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).split(QChar(0), Qt::SkipEmptyParts);
    // value() gives an empty string past the end of the list, so a window without WM_CLASS needs
    // no check.
    seen.instance = classParts.value(0);
    seen.windowClass = classParts.value(1);
    seen.title = text(atom("_NET_WM_NAME"), atom("UTF8_STRING"));
    if (seen.title.isEmpty()) seen.title = text(XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
    auto pid = owned(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 0, 1), nullptr));
    // One CARDINAL is 4 bytes; without a process id the length is 0 and the process part keeps its
    // default.
    if (pid && xcb_get_property_value_length(pid.get()) == 4)
        seen.process = recording::processNames(*static_cast<const std::uint32_t*>(xcb_get_property_value(pid.get())));
    return recording::gameMatch(seen);
}

// The window can close between these requests, so each reply is tested and a missing one means no
// frame.
std::optional<overlay::Rect> X11GameWindow::frameOf(std::uint32_t window) {
    auto geometry = owned(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    if (!geometry) return std::nullopt;
    // The geometry's own position is relative to the parent, often a window manager's frame, so
    // the window's origin is translated to root coordinates.
    auto at = owned(xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr));
    if (!at) return std::nullopt;
    auto attributes = owned(xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) return std::nullopt;
    return overlay::Rect{double(at->dst_x), double(at->dst_y), double(geometry->width), double(geometry->height)};
}

std::optional<overlay::Rect> X11GameWindow::gameFrame() {
    if (!m_connection) return std::nullopt;
    auto list = owned(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, m_root, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 4096), nullptr));
    std::vector<std::uint32_t> windows;
    if (list && xcb_get_property_value_length(list.get()) > 0) {
        const auto* ids = static_cast<const std::uint32_t*>(xcb_get_property_value(list.get()));
        // The length is in bytes and a window id takes 4, so 12 bytes give 3 windows.
        windows.assign(ids, ids + xcb_get_property_value_length(list.get()) / 4);
    } else if (auto tree = owned(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr))) {
        // Without a window manager: the root's children.
        const xcb_window_t* ids = xcb_query_tree_children(tree.get());
        windows.assign(ids, ids + xcb_query_tree_children_length(tree.get()));
    }
    // As the recorder chooses: the surest kind of match first (the game process's own windows
    // before look-alikes), the largest of those.
    std::optional<overlay::Rect> largest;
    std::optional<recording::GameMatch> best;
    for (const std::uint32_t window : windows) {
        const std::optional<recording::GameMatch> match = matches(window);
        // A lower GameMatch value is the surer kind. Weaker matches are dropped before frameOf,
        // which saves its round trips.
        if (!match || (best && *match > *best)) continue;
        const std::optional<overlay::Rect> frame = frameOf(window);
        // A window that is not viewable never becomes best, so it cannot shut out a weaker match
        // that is on screen.
        if (!frame) continue;
        // A surer kind wins at any size: 800x600 of a lower value replaces 1920x1080 of a higher
        // one. Within one kind the area decides, and on a tie the earlier window stays. largest
        // and best are set together, so largest has a value whenever best does.
        if (!best || *match < *best || frame->width * frame->height > largest->width * largest->height) {
            largest = frame;
            best = match;
        }
    }
    return largest;
}

bool X11GameWindow::gameActive() {
    if (!m_connection || !m_activeAtom) return false;
    auto reply = owned(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, m_root, m_activeAtom, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) != 4) return false;
    const auto window = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // Zero means that no window is active.
    return window != 0 && matches(window).has_value();
}

OverlayKeys X11GameWindow::keys() {
    OverlayKeys keys;
    if (!m_connection) return keys;
    auto map = owned(xcb_query_keymap_reply(m_connection, xcb_query_keymap(m_connection), nullptr));
    if (!map) return keys;
    // Only the bits of these keys are looked at.
    const auto down = [&map](const std::vector<std::uint8_t>& codes) {
        // The key map is 32 bytes with one bit per key code: code 23 is byte 2, bit 7.
        for (const std::uint8_t c : codes)
            if ((map->keys[c / 8] >> (c % 8)) & 1) return true;
        return false;
    };
    keys.tab = down(m_tabCodes);
    keys.alt = down(m_altCodes);
    keys.super = down(m_superCodes);
    return keys;
}

bool X11GameWindow::grabLayoutKey(bool on) {
    // With no key to grab, letting go counts as done and grabbing as failed.
    if (!m_connection || !m_layoutKeycode) return !on;
    if (!on) {
        for (const std::uint16_t modifiers : layoutModifiers) xcb_ungrab_key(m_connection, m_layoutKeycode, m_root, modifiers);
        xcb_flush(m_connection);
        m_grabbed = false;
        return true;
    }
    bool refused = false;
    // X compares a grab's modifiers exactly, so each lock state needs its own grab; otherwise the
    // shortcut would go dead with Num Lock on.
    for (const std::uint16_t modifiers : layoutModifiers) {
        const xcb_void_cookie_t cookie = xcb_grab_key_checked(m_connection, 1, m_root, modifiers, m_layoutKeycode,
                                                              XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        // Waits for the server's answer, so a refusal is known here and does not arrive later as
        // an error event.
        if (xcb_generic_error_t* error = xcb_request_check(m_connection, cookie)) {
            refused = true;
            std::free(error);
        }
    }
    if (refused) {
        // The grab is all or nothing: combinations that did succeed are given back.
        for (const std::uint16_t modifiers : layoutModifiers) xcb_ungrab_key(m_connection, m_layoutKeycode, m_root, modifiers);
        xcb_flush(m_connection);
        return false;
    }
    m_grabbed = true;
    return true;
}

bool X11GameWindow::compositing() {
    if (!m_connection) return false;
    const std::uint32_t selection = atom("_NET_WM_CM_S0");
    if (!selection) return false;
    // A compositing manager makes itself known by owning this selection.
    auto owner = owned(xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, selection), nullptr));
    return owner && owner->owner != XCB_NONE;
}

bool X11GameWindow::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (!m_connection || eventType != QByteArrayLiteral("xcb_generic_event_t")) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks events sent by another client, so it is masked off before comparing
    // types.
    switch (event->response_type & 0x7f) {
    case XCB_KEY_PRESS: {
        const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event);
        if (m_grabbed && press->detail == m_layoutKeycode && press->event == m_root) {
            Q_EMIT layoutKeyPressed();
            // True ends the handling, so Qt does not see the shortcut as a key press.
            return true;
        }
        break;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        // The signal carries no window; gameActive reads the new one. The event still goes on to
        // Qt.
        if (change->window == m_root && change->atom == m_activeAtom) Q_EMIT activeWindowChanged();
        break;
    }
    default: break;
    }
    return false;
}

}  // namespace tovlin::ui
