#include "ui/tray_menu.h"

#include "foundation/l10n.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "shell/command_dispatch.h"
#include "shell/shell_frame.h"

#include <QColor>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace tovlin::ui {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

QString label(const view::Shell& shell, std::string_view key) {
    for (const view::Labeled& l : shell.labels)
        if (l.key == key) return qs(l.title);
    return {};
}

// The key texts of the bindings the window really has.
QString shortcutOf(std::string_view entry) {
    if (entry == "settings") return QStringLiteral("Ctrl+,");
    return {};
}

TrayItem text(QString title) { return TrayItem{TrayItem::Kind::text, {}, std::move(title), {}, false}; }
TrayItem separator() { return TrayItem{TrayItem::Kind::separator, {}, {}, {}, false}; }

QIcon trayIcon(bool waiting) {
    QPixmap pixmap(44, 44);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(185, 166, 255), 5));
    painter.drawEllipse(QRectF(6, 6, 32, 32));
    if (waiting) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 148, 102));
        painter.drawEllipse(QRectF(28, 2, 14, 14));
    }
    return QIcon(pixmap);
}

}  // namespace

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
        for (const view::Labeled& entry : shell.menu->entries)
            items.push_back(TrayItem{TrayItem::Kind::action, qs(entry.key), qs(entry.title), shortcutOf(entry.key), true});
    }
    items.push_back(separator());
    items.push_back(TrayItem{TrayItem::Kind::action, QStringLiteral("quit"), label(shell, "tray.quit"),
                             QStringLiteral("Ctrl+Q"), true});
    return items;
}

TrayMenu::TrayMenu(model::TovlinModel& model, QObject* parent) : QObject(parent), m_model(model) {
    m_hub = QObject::connect(&m_model.changeHub(), &ChangeHub::changed, this, [this] { follow(); });
    follow();
}

TrayMenu::~TrayMenu() { QObject::disconnect(m_hub); }

bool TrayMenu::available() { return QSystemTrayIcon::isSystemTrayAvailable(); }

void TrayMenu::show() {
    if (m_icon) return;
    m_menu = std::make_unique<QMenu>();
    m_icon = std::make_unique<QSystemTrayIcon>();
    m_icon->setContextMenu(m_menu.get());
    m_icon->setToolTip(QStringLiteral("Tovlin"));
    QObject::connect(m_icon.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason why) {
        if (why == QSystemTrayIcon::Trigger) Q_EMIT openWindowRequested();
    });
    rebuildMenu();
    m_icon->show();
}

void TrayMenu::follow() {
    const view::Shell shell = shell::shellFrame(m_model);
    std::vector<TrayItem> items = trayItems(shell);
    if (items == m_items && shell.badge == m_badge) return;
    m_items = std::move(items);
    m_badge = shell.badge;
    rebuildMenu();
}

void TrayMenu::rebuildMenu() {
    if (!m_menu) return;
    m_menu->clear();
    for (const TrayItem& item : m_items) {
        if (item.kind == TrayItem::Kind::separator) {
            if (!m_menu->isEmpty()) m_menu->addSeparator();
            continue;
        }
        // The key text stands after a tab, where menus show shortcuts.
        QAction* action = m_menu->addAction(item.shortcut.isEmpty() ? item.title : item.title + QLatin1Char('\t') + item.shortcut);
        action->setEnabled(item.enabled && item.kind == TrayItem::Kind::action);
        if (item.kind == TrayItem::Kind::action)
            QObject::connect(action, &QAction::triggered, this, [this, key = item.key] { trigger(key); });
    }
    m_icon->setIcon(trayIcon(m_badge.has_value()));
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
    std::optional<QString> refusal = shell::Dispatch::execute(*command, m_model);
    if (!refusal && opensWindow) Q_EMIT openWindowRequested();
    return refusal;
}

}  // namespace tovlin::ui
