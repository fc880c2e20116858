/*
 * Turns each shell record into a list of tray rows, an icon picture and a tooltip, and turns the
 * key of a chosen row back into a command or a signal. follow() compares the result with what it
 * last kept and calls rebuildMenu() only on a difference. Until show() has created the menu and
 * the icon, rebuildMenu() does nothing; show() then fills them from the kept state. A champion
 * picture loads in the background and ends in another follow().
 */
#include "ui/tray_menu.h"

#include "foundation/l10n.h"
#include "foundation/task.h"
#include "shell/commands/command.h"
#include "ui/champion_art.h"
#include "ui/dbus_menu.h"
#include "ui/snapshot_host.h"
#include "ui/status_notifier_item.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <map>

namespace tovlin::ui {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// The first label with the key wins; a missing key gives an empty title, not an error.
QString label(const view::Shell& shell, std::string_view key) {
    for (const view::Labeled& l : shell.labels)
        if (l.key == key) return qs(l.title);
    return {};
}

// The key texts of the bindings the program really has: the window's settings key and the
// in-game hot key of the card layout (the menu's shortcut column holds a chord only).
QString shortcutOf(std::string_view entry) {
    if (entry == "settings") return QStringLiteral("Ctrl+,");
    if (entry == "cardLayout") return QStringLiteral("Ctrl+Alt+L");
    return {};
}

// The logo on a 64-unit grid: the open ring with its arrowhead, and the diamond inside.
void drawLogo(QPainter& painter, double side, const QColor& color, double lineWidth) {
    // Scales the grid to pixels: for a side of 36, s is 0.5625 and the ring's box runs from 5.625
    // to 30.375. lineWidth is already in pixels and is not scaled.
    const double s = side / 64;
    QPainterPath mark;
    const QRectF circle((32 - 22) * s, (32 - 22) * s, 44 * s, 44 * s);
    // Moves to the top of the ring without drawing; arcTo alone would first draw a line from the
    // path's origin. The sweep of 300 degrees leaves a gap of 60.
    mark.arcMoveTo(circle, 90);
    mark.arcTo(circle, 90, -300);  // clockwise from the top round to the upper left
    mark.moveTo(13.6 * s, 28.6 * s);
    // The arrow's tip is the end of the arc at 150 degrees: 32 - 22 * 0.866 = 12.95 and 32 - 22 *
    // 0.5 = 21. A change to the ring or its sweep must move these points too.
    mark.lineTo(12.95 * s, 21 * s);
    mark.lineTo(5.9 * s, 24 * s);
    QPen pen(color, lineWidth);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(mark);
    QPainterPath diamond;
    diamond.moveTo(32 * s, 23 * s);
    diamond.lineTo(41 * s, 32 * s);
    diamond.lineTo(32 * s, 41 * s);
    diamond.lineTo(23 * s, 32 * s);
    diamond.closeSubpath();
    // Filled without an outline, so lineWidth changes the ring and arrow but not the diamond.
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(diamond);
}

TrayItem text(QString title) { return TrayItem{TrayItem::Kind::text, {}, std::move(title), {}, false, {}}; }
TrayItem separator() { return TrayItem{TrayItem::Kind::separator, {}, {}, {}, false, {}}; }

}  // namespace

QImage trayImage(const std::optional<std::string>& presence) {
    // Each picture is drawn once per presence and then kept. The map has no lock, so all calls
    // must come from one thread.
    static std::map<std::string, QImage> made;
    // The prefix keeps an empty presence ("p:") apart from no presence at all (an empty key).
    const std::string key = presence ? "p:" + *presence : std::string();
    if (const auto kept = made.find(key); kept != made.end()) return kept->second;
    // The logo of 18 points at scale 2 and, with a presence, 7 points more for its dot. The
    // tray host tells no panel colour: the light logo on a thin dark edge reads on both.
    constexpr double unit = 2;
    constexpr double logo = 18 * unit;
    // 36 pixels, or 36 + 14 = 50 with a presence. A presence without a colour below still gets the
    // wider picture, just no dot.
    const double width = presence ? logo + 7 * unit : logo;
    QImage image(static_cast<int>(width), static_cast<int>(logo), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The dark pass must come first: it is 5.9 pixels wide and the light one 4.4, which leaves
    // 0.75 of dark edge on either side.
    drawLogo(painter, logo, QColor(0, 0, 0, 150), 2.2 * unit + 1.5);
    drawLogo(painter, logo, QColor(243, 239, 250), 2.2 * unit);
    std::optional<QColor> dot;
    if (key == "p:lobby") dot = QColor(179, 173, 196);
    else if (key == "p:yourTurn") dot = QColor(255, 148, 102);
    else if (key == "p:locked" || key == "p:inGame") dot = QColor(185, 166, 255);
    else if (key == "p:gameOver") dot = QColor(91, 208, 138);
    // With a width of 50 the dot's box starts at 37, 22 and is 12 pixels wide and high, so it ends
    // at 49, 34.
    if (dot) {
        // One point above the bottom edge, at the right.
        const QRectF rect(width - 6.5 * unit, logo - 7 * unit, 6 * unit, 6 * unit);
        if (key == "p:lobby") {
            painter.setPen(QPen(*dot, 1.5 * unit));
            painter.setBrush(Qt::NoBrush);
            // The pen is 3 pixels wide and straddles its path, so the box shrinks by 1.5 on each
            // side and the ring comes out as large as the filled dots.
            painter.drawEllipse(rect.adjusted(0.75 * unit, 0.75 * unit, -0.75 * unit, -0.75 * unit));
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(*dot);
            painter.drawEllipse(rect);
        }
    }
    painter.end();
    made.emplace(key, image);
    return image;
}

// Returns PNG bytes, the form a row's icon is kept in; at most two pictures are ever made.
QByteArray connectionDot(bool clientRunning) {
    static std::map<bool, QByteArray> made;
    if (const auto kept = made.find(clientRunning); kept != made.end()) return kept->second;
    // A circle of 8 points at scale 2, 5 points below the top of the row's 18-point icon.
    constexpr int unit = 2;
    QImage image(18 * unit, 18 * unit, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(clientRunning ? QColor(91, 208, 138) : QColor(111, 106, 128));
    painter.drawEllipse(QRectF(5 * unit, 5 * unit, 8 * unit, 8 * unit));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    made.emplace(clientRunning, png);
    return png;
}

// Depends only on its arguments, apart from the cached dot, so equal input gives equal rows and
// follow() can compare them. The name row comes first and quit last, even when the record has
// neither a ready check nor a menu. The key of each action row must be one that trigger() knows.
std::vector<TrayItem> trayItems(const view::Shell& shell, const QByteArray& heroIcon) {
    std::vector<TrayItem> items;
    // Any language other than "hu" falls back to English.
    const Lang lang = shell.lang == "hu" ? Lang::hu : Lang::en;
    QString head = label(shell, "name");
    if (shell.menu && shell.menu->patch) head += QStringLiteral(" · ") + qs(*shell.menu->patch);
    items.push_back(text(head));
    if (shell.readyCheck) {
        items.push_back(separator());
        items.push_back(text(L10n::text(L10n::Key::matchFound, lang)));
        if (shell.readyCheck->queue) items.push_back(text(qs(*shell.readyCheck->queue)));
        if (shell.readyCheck->button)
            items.push_back(TrayItem{TrayItem::Kind::action, QStringLiteral("accept"), qs(*shell.readyCheck->button), {},
                                     shell.readyCheck->enabled, {}});
        if (shell.readyCheck->line) items.push_back(text(qs(shell.readyCheck->line->text)));
    }
    if (shell.menu) {
        items.push_back(separator());
        TrayItem status = text(qs(shell.menu->head));
        // An empty hero icon means none, still loading or failed; the row then shows the
        // connection dot, green while clientOff is empty.
        status.icon = !heroIcon.isEmpty() ? heroIcon : connectionDot(!shell.clientOff.has_value());
        items.push_back(std::move(status));
        for (const std::string& line : shell.menu->lines) items.push_back(text(qs(line)));
        if (shell.menu->full) items.push_back(text(qs(*shell.menu->full)));
        items.push_back(separator());
        for (const view::Labeled& entry : shell.menu->entries)
            items.push_back(TrayItem{TrayItem::Kind::action, qs(entry.key), qs(entry.title), shortcutOf(entry.key), true, {}});
    }
    items.push_back(separator());
    items.push_back(TrayItem{TrayItem::Kind::action, QStringLiteral("quit"), label(shell, "tray.quit"),
                             QStringLiteral("Ctrl+Q"), true, {}});
    return items;
}

TrayMenu::TrayMenu(SnapshotHost& host, QObject* parent, std::shared_ptr<ChampionArt> art)
    : QObject(parent), m_host(host), m_art(art ? std::move(art) : ChampionArt::standard()) {
    m_hub = QObject::connect(&host, &SnapshotHost::shellChanged, this, [this] {
        if (const view::Shell* shell = m_host.shellRecord()) follow(*shell);
    });
    // The signal reports later changes only, so a record that already exists is taken here.
    if (const view::Shell* shell = host.shellRecord()) follow(*shell);
}

// m_bus is set after the other constructor has already followed a record; that needs no bus,
// because m_icon does not exist yet.
TrayMenu::TrayMenu(SnapshotHost& host, const QDBusConnection& bus, QObject* parent) : TrayMenu(host, parent) { m_bus = bus; }

TrayMenu::~TrayMenu() { QObject::disconnect(m_hub); }

bool TrayMenu::available() { return available(QDBusConnection::sessionBus()); }

bool TrayMenu::available(const QDBusConnection& bus) { return StatusNotifierItem::hostPresent(bus); }

// The menu comes first because the icon needs its path. Signals are connected and the contents
// filled before either is started, so the first reader on the bus finds the current rows. A second
// call does nothing.
void TrayMenu::show() {
    if (m_icon) return;
    const QDBusConnection bus = m_bus.value_or(QDBusConnection::sessionBus());
    m_menu = std::make_unique<DBusMenu>(bus, QStringLiteral("/MenuBar"));
    m_icon = std::make_unique<StatusNotifierItem>(bus, m_menu->path());
    QObject::connect(m_menu.get(), &DBusMenu::triggered, this, [this](const QString& key) { trigger(key); });
    QObject::connect(m_icon.get(), &StatusNotifierItem::activated, this, &TrayMenu::openWindowRequested);
    rebuildMenu();
    m_menu->start();
    m_icon->start();
}

QByteArray TrayMenu::heroIcon(const view::Shell& shell) {
    if (!shell.menu || !shell.menu->hero) return {};
    const QString address = qs(*shell.menu->hero);
    if (const auto kept = m_heroIcons.find(address); kept != m_heroIcons.end()) return kept->second;
    // The empty entry marks the load as begun, so later records with the same address do not start
    // another. After a failure it stays empty and the load is not repeated.
    m_heroIcons.emplace(address, QByteArray());
    TaskHandle::start(QStringLiteral("tray-hero"), this, [this, art = m_art, address](TaskContext context) -> QCoro::Task<> {
        // The icon at 36 points, scale 2.
        QCoro::Task<std::optional<QImage>> load = art->picture(QUrl(address), QSize(72, 72));  // pitfall: co_await temporary
        const std::optional<QImage> image = co_await std::move(load);
        // The liveness test comes before any use of members, since this object may have gone
        // during the wait.
        if (!context.alive() || !image || image->isNull()) co_return;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // Keeps the proportions: a picture of 144 by 72 becomes 72 by 36.
        image->scaled(72, 72, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(&buffer, "PNG");
        m_heroIcons[address] = png;
        // Follows the latest record, not the one that began the load. It passes a copy, so the
        // reference in follow() does not point into m_followed, which follow() may overwrite.
        if (m_followed) follow(view::Shell(*m_followed));
    });
    return {};
}

void TrayMenu::follow(const view::Shell& shell) {
    // Stored before heroIcon() is called, because the end of a load reads it.
    if (!m_followed || !(*m_followed == shell)) m_followed = shell;
    std::vector<TrayItem> items = trayItems(shell, heroIcon(shell));
    // Badge and presence are compared on their own because they change the tooltip and the icon
    // but are not part of the rows.
    if (items == m_items && shell.badge == m_badge && shell.presence == m_presence) return;
    m_items = std::move(items);
    m_badge = shell.badge;
    m_presence = shell.presence;
    rebuildMenu();
}

void TrayMenu::rebuildMenu() {
    if (!m_icon) return;
    m_menu->setRows(m_items);
    m_icon->setIcon(trayImage(m_presence));
    // A badge of "1" gives "Tovlin (1)".
    m_icon->setToolTip(m_badge ? QStringLiteral("Tovlin (") + QString::fromStdString(*m_badge) + QLatin1Char(')') : QStringLiteral("Tovlin"));
}

// Returns the reason when a key is unknown or its command is refused, and nothing on success. The
// connection made in show() drops this result.
std::optional<QString> TrayMenu::trigger(const QString& key) {
    if (key == QLatin1String("quit")) {
        Q_EMIT quitRequested();
        return std::nullopt;
    }
    if (key == QLatin1String("open")) {
        Q_EMIT openWindowRequested();
        return std::nullopt;
    }
    std::optional<shell::Command> command;
    bool opensWindow = true;
    if (key == QLatin1String("accept")) {
        command = shell::commands::Accept{};
        opensWindow = false;
    } else if (key == QLatin1String("champions")) {
        command = shell::commands::Navigate{view::Page::champions};
    } else if (key == QLatin1String("settings")) {
        command = shell::commands::Navigate{view::Page::settings};
    } else if (key == QLatin1String("cardLayout")) {
        // Switches the card layout on without bringing the window forward.
        command = shell::commands::CardLayout{};
        opensWindow = false;
    } else {
        return QStringLiteral("menu: no entry ") + key;
    }
    std::optional<QString> refusal = m_host.execute(*command);
    // The window opens only after the command went through, so a refused page change does not
    // bring it forward.
    if (!refusal && opensWindow) Q_EMIT openWindowRequested();
    return refusal;
}

}  // namespace tovlin::ui
