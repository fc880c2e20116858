// The menu-bar item: a tray icon whose menu is built from the snapshot's shell part (the
// product and patch, the ready check with its accept, the status lines, the full-folder
// warning, the menu entries and Quit). Entries act through the shell's command dispatch.
#pragma once

#include "view/view_state_shell.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QMenu;
class QSystemTrayIcon;

namespace tovlin::ui {

// One row of the menu. Rows without a key are texts only.
struct TrayItem {
    enum class Kind { text, action, separator };
    Kind kind = Kind::text;
    QString key;  // "accept", "quit" or a menu entry's word
    QString title;
    QString shortcut;  // the key text shown at the trailing edge
    bool enabled = true;
    bool operator==(const TrayItem&) const = default;
};

// The tray's image for a presence word: the mark, and a dot by presence (a ring in the lobby,
// none without a presence); made once per presence.
[[nodiscard]] QImage trayImage(const std::optional<std::string>& presence);

// The rows for a shell part, in menu order.
[[nodiscard]] std::vector<TrayItem> trayItems(const view::Shell& shell);

class SnapshotHost;

class TrayMenu : public QObject {
    Q_OBJECT
public:
    // The rows follow the shell part the host last took (the paced rounds of the window's
    // feed), none before its first; the entries run through the host. `host` outlives the menu.
    explicit TrayMenu(SnapshotHost& host, QObject* parent = nullptr);
    ~TrayMenu() override;

    // Whether the desktop shows tray icons; without one, closing the window should quit.
    [[nodiscard]] static bool available();
    // Shows the icon (needs the widget application); rows follow the host from then on.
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

    SnapshotHost& m_host;
    std::vector<TrayItem> m_items;
    std::optional<std::string> m_badge;
    std::optional<std::string> m_presence;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QSystemTrayIcon> m_icon;
    QMetaObject::Connection m_hub;
};

}  // namespace tovlin::ui
