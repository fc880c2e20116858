/*
 * Reads windows and monitors from an X server through xcb and picks the windows that belong to the
 * game. XScreen owns the connection; windows() takes ids from clientList and has readWindow turn
 * them into ScreenWindow values. gameMatch ranks such a window, gameWindows keeps the best rank
 * present, and largestGameWindow chooses among those by area. gameWindowBounds runs that whole
 * path on a connection of its own. A window can vanish between two requests, so a null reply is
 * handled as an absent window or value.
 */
#include "recording/game_window.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace tovlin::recording {

namespace {

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// xcb hands out replies allocated with malloc that the caller must free. A null reply is fine
// here, as unique_ptr skips its deleter for null.
template <class T>
Reply<T> owned(T* reply) {
    return Reply<T>(reply, &std::free);
}

// The 1 asks for existing atoms only, so a name nobody has interned yields XCB_ATOM_NONE instead
// of being created on the server. The property readers treat that as a missing property.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    auto reply = owned(xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, std::strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A property's bytes; empty when missing.
QByteArray property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
    if (name == XCB_ATOM_NONE) return {};
    // The length counts 32-bit units: 4096 of them let through at most 16384 bytes, and a longer
    // value is cut there.
    auto reply = owned(xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 4096), nullptr));
    if (!reply || reply->format != 8) return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// A 32-bit number property; nothing when missing.
std::optional<std::uint32_t> cardinal(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name) {
    if (name == XCB_ATOM_NONE) return std::nullopt;
    auto reply = owned(xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    // When the property has another type, the server reports its real format but sends no value,
    // so the length must be checked before the number is read.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) return std::nullopt;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

std::vector<xcb_window_t> clientList(xcb_connection_t* c, xcb_window_t root) {
    std::vector<xcb_window_t> list;
    const xcb_atom_t name = atom(c, "_NET_CLIENT_LIST");
    if (name != XCB_ATOM_NONE) {
        auto reply = owned(xcb_get_property_reply(c, xcb_get_property(c, 0, root, name, XCB_ATOM_WINDOW, 0, 65536), nullptr));
        if (reply && reply->format == 32) {
            const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
            // The value length is in bytes and an id takes 4, so 12 bytes make 3 windows.
            list.assign(ids, ids + xcb_get_property_value_length(reply.get()) / 4);
        }
    }
    if (!list.empty()) return list;
    // Without a usable client list, the direct children of the root stand in. They may include
    // unmapped windows, which windows() drops through readWindow.
    auto tree = owned(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
    if (!tree) return list;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    list.assign(children, children + xcb_query_tree_children_length(tree.get()));
    return list;
}

}  // namespace

// The tests run from surest to weakest and the first hit decides, so their order must agree with
// the order of GameMatch. The client windows are ruled out after the process and class tests but
// before the title test, because their title alone would pass it.
std::optional<GameMatch> gameMatch(const ScreenWindow& window, const QString& processName) {
    static const QString game = QStringLiteral("League of Legends");
    static const QString client = QStringLiteral("League of Legends (TM) Client");
    if (namedAs(window.process, processName)) return GameMatch::process;
    const auto classNames = [&window](const QString& text) {
        return window.instance.contains(text, Qt::CaseInsensitive) || window.windowClass.contains(text, Qt::CaseInsensitive);
    };
    if (classNames(game)) return GameMatch::windowClass;
    // The League client and the Riot Client title their windows "League of Legends" too.
    if (classNames(QStringLiteral("leagueclient")) || classNames(QStringLiteral("riotclient"))) return std::nullopt;
    const QString title = window.title.trimmed();
    // The whole trimmed title must match; a "contains" test would also accept a browser tab that
    // mentions the game.
    if (title.compare(game, Qt::CaseInsensitive) == 0 || title.compare(client, Qt::CaseInsensitive) == 0)
        return GameMatch::title;
    return std::nullopt;
}

bool isGameWindow(const ScreenWindow& window, const QString& processName) {
    return gameMatch(window, processName).has_value();
}

// One pass suffices because a better match discards what was collected so far. With matches title,
// process, windowClass in that order, the first window is stored, the second clears it and takes
// its place, and the third is skipped. The comparisons rely on GameMatch declaring its best value
// first.
std::vector<ScreenWindow> gameWindows(const std::vector<ScreenWindow>& windows, const QString& processName) {
    std::vector<ScreenWindow> chosen;
    std::optional<GameMatch> best;
    for (const ScreenWindow& w : windows) {
        const std::optional<GameMatch> match = gameMatch(w, processName);
        if (!match || (best && *match > *best)) continue;
        if (!best || *match < *best) chosen.clear();
        best = match;
        chosen.push_back(w);
    }
    return chosen;
}

std::optional<ScreenWindow> largestGameWindow(const std::vector<ScreenWindow>& windows, const QString& processName) {
    std::optional<ScreenWindow> best;
    for (const ScreenWindow& w : gameWindows(windows, processName))
        if (!best || w.frame.area() > best->frame.area()) best = w;
    return best;
}

// The members are set only once a connection and its screen are both established. On an early
// return m_connection stays null, which the listing methods and the destructor check.
XScreen::XScreen(const QString& display) {
    const QByteArray name = display.toLocal8Bit();
    if (display.isEmpty() && !std::getenv("DISPLAY")) return;
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(display.isEmpty() ? nullptr : name.constData(), &screenNumber);
    // xcb_connect returns a connection object even on failure, so the error has to be queried, and
    // the failed object still has to be released with xcb_disconnect.
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    // The screen number comes from the display name, such as 1 for ":0.1"; the iterator is
    // advanced that many times and ends with rem at 0 if there is no such screen.
    for (int i = 0; i < screenNumber && it.rem; ++i) xcb_screen_next(&it);
    if (!it.rem) {
        xcb_disconnect(c);
        return;
    }
    m_connection = c;
    m_root = it.data->root;
    m_width = it.data->width_in_pixels;
    m_height = it.data->height_in_pixels;
}

XScreen::~XScreen() {
    if (m_connection) xcb_disconnect(m_connection);
}

namespace {

// Looked up once per listing, which saves three round trips to the server for every window.
struct Atoms {
    xcb_atom_t netName, utf8, netPid;
    explicit Atoms(xcb_connection_t* c)
        : netName(atom(c, "_NET_WM_NAME")), utf8(atom(c, "UTF8_STRING")), netPid(atom(c, "_NET_WM_PID")) {}
};

// A window's frame, names and process; nothing when it is gone, or unmapped when only mapped
// ones are wanted.
std::optional<ScreenWindow> readWindow(xcb_connection_t* c, xcb_window_t root, const Atoms& atoms, xcb_window_t id,
                                       bool mappedOnly) {
    auto attributes = owned(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr));
    if (!attributes || (mappedOnly && attributes->map_state != XCB_MAP_STATE_VIEWABLE)) return std::nullopt;
    auto geometry = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    // The x and y of the geometry reply are relative to the parent, which may be a window
    // manager's frame. Translating the window's own origin gives root coordinates instead.
    auto place = owned(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr));
    if (!geometry || !place) return std::nullopt;
    ScreenWindow w;
    w.id = id;
    w.mapped = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    w.frame = {place->dst_x, place->dst_y, geometry->width, geometry->height};
    const QByteArray title = property(c, id, atoms.netName, atoms.utf8);
    // WM_NAME of type STRING is Latin-1, whereas _NET_WM_NAME is UTF-8, hence the two decoders.
    w.title = title.isEmpty() ? QString::fromLatin1(property(c, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING))
                              : QString::fromUtf8(title);
    // WM_CLASS holds two strings, each ended by a null byte: "a\0B\0" splits into "a", "B" and an
    // empty rest that is ignored.
    const QList<QByteArray> parts = property(c, id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).split('\0');
    if (!parts.empty()) w.instance = QString::fromLatin1(parts.value(0));
    if (parts.size() > 1) w.windowClass = QString::fromLatin1(parts.value(1));
    if (const std::optional<std::uint32_t> pid = cardinal(c, id, atoms.netPid)) w.process = processNames(*pid);
    return w;
}

}  // namespace

std::vector<ScreenWindow> XScreen::windows() const {
    std::vector<ScreenWindow> result;
    if (!m_connection) return result;
    const Atoms atoms(m_connection);
    for (const xcb_window_t id : clientList(m_connection, m_root))
        if (std::optional<ScreenWindow> w = readWindow(m_connection, m_root, atoms, id, true)) result.push_back(std::move(*w));
    return result;
}

std::optional<ScreenWindow> XScreen::window(std::uint32_t id) const {
    // Id 0 is X's None and names no window.
    if (!m_connection || id == 0) return std::nullopt;
    return readWindow(m_connection, m_root, Atoms(m_connection), id, false);
}

std::vector<CaptureDisplay> XScreen::displays() const {
    std::vector<CaptureDisplay> result;
    if (!m_connection) return result;
    xcb_connection_t* c = m_connection;
    // This reply belongs to xcb's own cache and must not be freed, so it isn't wrapped in owned().
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
    if (randr && randr->present) {
        // The monitor request exists from RandR 1.5 on, so the version agreed with the server is
        // checked before it is sent.
        auto version = owned(xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr));
        if (version && (version->major_version > 1 || version->minor_version >= 5)) {
            // The final 1 limits the answer to active monitors.
            auto monitors = owned(xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, m_root, 1), nullptr));
            if (monitors) {
                for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem;
                     xcb_randr_monitor_info_next(&it)) {
                    CaptureDisplay d;
                    auto name = owned(xcb_get_atom_name_reply(c, xcb_get_atom_name(c, it.data->name), nullptr));
                    if (name)
                        d.name = QString::fromLatin1(xcb_get_atom_name_name(name.get()), xcb_get_atom_name_name_length(name.get()));
                    d.frame = {it.data->x, it.data->y, it.data->width, it.data->height};
                    // The primary monitor goes to the front, so callers can take the first entry
                    // as the main display; the others keep the server's order.
                    if (it.data->primary)
                        result.insert(result.begin(), d);
                    else
                        result.push_back(d);
                }
            }
        }
    }
    if (result.empty()) result.push_back({QStringLiteral("screen"), {0, 0, m_width, m_height}});
    return result;
}

// Opens a connection per call and closes it on return. The frame is a copy, so it outlives the
// connection but doesn't follow later moves of the window.
std::optional<ScreenRect> gameWindowBounds(const QString& processName) {
    const XScreen screen;
    if (!screen.connected() || screen.displays().empty()) return std::nullopt;
    const std::optional<ScreenWindow> window = largestGameWindow(screen.windows(), processName);
    if (!window) return std::nullopt;
    return window->frame;
}

}  // namespace tovlin::recording
