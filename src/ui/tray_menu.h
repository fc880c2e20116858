// The menu-bar item: a tray icon on D-Bus whose menu is built from the snapshot's shell part (the
// product and patch, the ready check with its accept, the status lines, the full-folder
// warning, the menu entries and Quit). Entries act through the shell's command dispatch.
#pragma once

#include "view/view_state_shell.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QImage>
#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tovlin::ui {

class DBusMenu;
class StatusNotifierItem;

// One row of the menu. Rows without a key are texts only.
struct TrayItem {
    enum class Kind { text, action, separator };
    Kind kind = Kind::text;
    QString key;  // "accept", "quit" or a menu entry's word
    QString title;
    QString shortcut;  // the key text shown at the trailing edge
    bool enabled = true;
    QByteArray icon;  // a PNG drawn before the title, or empty
    bool operator==(const TrayItem&) const = default;
};

// The tray's image for a presence word: the mark, and a dot by presence (a ring in the lobby,
// none without a presence); made once per presence.
[[nodiscard]] QImage trayImage(const std::optional<std::string>& presence);

// The status row's connection dot as a PNG: green while the client runs, faint otherwise.
[[nodiscard]] QByteArray connectionDot(bool clientRunning);

// The rows for a shell part, in menu order. The status row carries `heroIcon` (a PNG) when
// given, else the connection dot.
[[nodiscard]] std::vector<TrayItem> trayItems(const view::Shell& shell, const QByteArray& heroIcon = {});

class SnapshotHost;
class ChampionArt;

class TrayMenu : public QObject {
    Q_OBJECT
public:
    // The rows follow the shell part the host last took (the paced rounds of the window's
    // feed), none before its first; the entries run through the host. `host` outlives the menu.
    // The icon goes on the session bus, or on `bus` when given.
    // The hero's icon loads through `art` (the program's icons when none is given).
    explicit TrayMenu(SnapshotHost& host, QObject* parent = nullptr, std::shared_ptr<ChampionArt> art = {});
    TrayMenu(SnapshotHost& host, const QDBusConnection& bus, QObject* parent = nullptr);
    ~TrayMenu() override;

    // Whether the desktop shows tray icons (a watcher with a host on the bus); without one,
    // closing the window should quit.
    [[nodiscard]] static bool available();
    [[nodiscard]] static bool available(const QDBusConnection& bus);
    // Puts the icon and its menu on the bus; they follow the rows from then on.
    void show();

    // Runs the row with this key: a menu entry, "accept" or "quit". Gives the refusal text of
    // the dispatch, or none when it ran.
    std::optional<QString> trigger(const QString& key);

    [[nodiscard]] const std::vector<TrayItem>& items() const { return m_items; }
    // Rebuilds the rows from this shell part when they changed.
    void follow(const view::Shell& shell);

Q_SIGNALS:
    // Open Tovlin, a click on the icon, and the entries that show a page.
    void openWindowRequested();
    void quitRequested();

private:
    void rebuildMenu();
    // The hero's icon as a PNG, once loaded; asks for it the first time.
    [[nodiscard]] QByteArray heroIcon(const view::Shell& shell);

    SnapshotHost& m_host;
    std::vector<TrayItem> m_items;
    std::optional<std::string> m_badge;
    std::optional<std::string> m_presence;
    std::optional<QDBusConnection> m_bus;
    std::shared_ptr<ChampionArt> m_art;
    std::map<QString, QByteArray> m_heroIcons;  // by address; empty while loading or failed
    std::optional<view::Shell> m_followed;       // the shell part the rows were last made for

    std::unique_ptr<DBusMenu> m_menu;
    std::unique_ptr<StatusNotifierItem> m_icon;
    QMetaObject::Connection m_hub;
};

}  // namespace tovlin::ui
