#include "ui/tray_menu.h"

#include "foundation/l10n.h"
#include "shell/commands/command.h"
#include "ui/dbus_menu.h"
#include "ui/snapshot_host.h"
#include "ui/status_notifier_item.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <map>

namespace tovlin::ui {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

QString label(const view::Shell& shell, std::string_view key) {
    for (const view::Labeled& l : shell.labels)
        if (l.key == key) return qs(l.title);
    return {};
}

// The key texts of the bindings the program really has: the window's settings key and the
// in-game hot key of the card layout (a menu shortcut is a chord: its "in game" stands in the
// item's text).
QString shortcutOf(std::string_view entry) {
    if (entry == "settings") return QStringLiteral("Ctrl+,");
    if (entry == "cardLayout") return QStringLiteral("Ctrl+Alt+L");
    return {};
}

// The words before the chord in the card layout's key text ("in game").
QString inGameWords(Lang lang) {
    QString words = L10n::text(L10n::Key::cardLayoutKey, lang);
    for (const QChar end : {QChar(u':'), QChar(0x2303)})
        if (const qsizetype at = words.indexOf(end); at >= 0) words.truncate(at);
    return words.trimmed();
}

// The logo on a 64-unit grid: the open ring with its arrowhead, and the diamond inside.
void drawLogo(QPainter& painter, double side, const QColor& color, double lineWidth) {
    const double s = side / 64;
    QPainterPath mark;
    const QRectF circle((32 - 22) * s, (32 - 22) * s, 44 * s, 44 * s);
    mark.arcMoveTo(circle, 90);
    mark.arcTo(circle, 90, -300);  // clockwise from the top round to the upper left
    mark.moveTo(13.6 * s, 28.6 * s);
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
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(diamond);
}

TrayItem text(QString title) { return TrayItem{TrayItem::Kind::text, {}, std::move(title), {}, false}; }
TrayItem separator() { return TrayItem{TrayItem::Kind::separator, {}, {}, {}, false}; }

}  // namespace

QImage trayImage(const std::optional<std::string>& presence) {
    static std::map<std::string, QImage> made;
    const std::string key = presence ? "p:" + *presence : std::string();
    if (const auto kept = made.find(key); kept != made.end()) return kept->second;
    // The logo of 18 points at scale 2 and, with a presence, 7 points more for its dot. The
    // tray host tells no panel colour: the light logo on a thin dark edge reads on both.
    constexpr double unit = 2;
    constexpr double logo = 18 * unit;
    const double width = presence ? logo + 7 * unit : logo;
    QImage image(static_cast<int>(width), static_cast<int>(logo), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawLogo(painter, logo, QColor(0, 0, 0, 150), 2.2 * unit + 1.5);
    drawLogo(painter, logo, QColor(243, 239, 250), 2.2 * unit);
    std::optional<QColor> dot;
    if (key == "p:lobby") dot = QColor(179, 173, 196);
    else if (key == "p:yourTurn") dot = QColor(255, 148, 102);
    else if (key == "p:locked" || key == "p:inGame") dot = QColor(185, 166, 255);
    else if (key == "p:gameOver") dot = QColor(91, 208, 138);
    if (dot) {
        // One point above the bottom edge, at the right.
        const QRectF rect(width - 6.5 * unit, logo - 7 * unit, 6 * unit, 6 * unit);
        if (key == "p:lobby") {
            painter.setPen(QPen(*dot, 1.5 * unit));
            painter.setBrush(Qt::NoBrush);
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

std::vector<TrayItem> trayItems(const view::Shell& shell) {
    std::vector<TrayItem> items;
    const Lang lang = shell.lang == "hu" ? Lang::hu : Lang::en;
    QString head = label(shell, "name");
    if (shell.menu && shell.menu->patch) head += QStringLiteral(" · ") + qs(*shell.menu->patch);
    items.push_back(text(head));
    if (shell.readyCheck) {
        items.push_back(separator());
        QString title = L10n::text(L10n::Key::matchFound, lang);
        if (shell.readyCheck->queue) title += QStringLiteral(" · ") + qs(*shell.readyCheck->queue);
        items.push_back(text(title));
        if (shell.readyCheck->button)
            items.push_back(TrayItem{TrayItem::Kind::action, QStringLiteral("accept"), qs(*shell.readyCheck->button), {},
                                     shell.readyCheck->enabled});
        if (shell.readyCheck->line) items.push_back(text(qs(shell.readyCheck->line->text)));
    }
    if (shell.menu) {
        items.push_back(separator());
        items.push_back(text(qs(shell.menu->head)));
        for (const std::string& line : shell.menu->lines) items.push_back(text(qs(line)));
        if (shell.menu->full) items.push_back(text(qs(*shell.menu->full)));
        items.push_back(separator());
        for (const view::Labeled& entry : shell.menu->entries) {
            QString title = qs(entry.title);
            if (entry.key == "cardLayout") title += QStringLiteral(" · ") + inGameWords(lang);
            items.push_back(TrayItem{TrayItem::Kind::action, qs(entry.key), title, shortcutOf(entry.key), true});
        }
    }
    items.push_back(separator());
    items.push_back(TrayItem{TrayItem::Kind::action, QStringLiteral("quit"), label(shell, "tray.quit"),
                             QStringLiteral("Ctrl+Q"), true});
    return items;
}

TrayMenu::TrayMenu(SnapshotHost& host, QObject* parent) : QObject(parent), m_host(host) {
    m_hub = QObject::connect(&host, &SnapshotHost::shellChanged, this, [this] {
        if (const view::Shell* shell = m_host.shellRecord()) follow(*shell);
    });
    if (const view::Shell* shell = host.shellRecord()) follow(*shell);
}

TrayMenu::TrayMenu(SnapshotHost& host, const QDBusConnection& bus, QObject* parent) : TrayMenu(host, parent) { m_bus = bus; }

TrayMenu::~TrayMenu() { QObject::disconnect(m_hub); }

bool TrayMenu::available() { return available(QDBusConnection::sessionBus()); }

bool TrayMenu::available(const QDBusConnection& bus) { return StatusNotifierItem::hostPresent(bus); }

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

void TrayMenu::follow(const view::Shell& shell) {
    std::vector<TrayItem> items = trayItems(shell);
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
    m_icon->setToolTip(m_badge ? QStringLiteral("Tovlin (") + QString::fromStdString(*m_badge) + QLatin1Char(')') : QStringLiteral("Tovlin"));
}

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
    if (!refusal && opensWindow) Q_EMIT openWindowRequested();
    return refusal;
}

}  // namespace tovlin::ui
