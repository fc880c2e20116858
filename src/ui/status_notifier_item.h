// The tray icon as a StatusNotifierItem on a D-Bus connection: its properties, its
// registration with the desktop's watcher (again whenever the watcher comes back), and the
// click on the icon.
#pragma once

#include <QByteArray>
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <memory>

class QDBusServiceWatcher;

namespace tovlin::ui {

// One picture of the icon: ARGB32 pixels, each in network byte order.
struct SniPixmap {
    int width = 0;
    int height = 0;
    QByteArray bytes;
    bool operator==(const SniPixmap&) const = default;
};
using SniPixmaps = QList<SniPixmap>;

struct SniToolTip {
    QString iconName;
    SniPixmaps pixmaps;
    QString title;
    QString text;
};

QDBusArgument& operator<<(QDBusArgument& argument, const SniPixmap& pixmap);
const QDBusArgument& operator>>(const QDBusArgument& argument, SniPixmap& pixmap);
QDBusArgument& operator<<(QDBusArgument& argument, const SniToolTip& tip);
const QDBusArgument& operator>>(const QDBusArgument& argument, SniToolTip& tip);

[[nodiscard]] SniPixmap sniPixmap(const QImage& image);

}  // namespace tovlin::ui

Q_DECLARE_METATYPE(tovlin::ui::SniPixmap)
Q_DECLARE_METATYPE(tovlin::ui::SniToolTip)

namespace tovlin::ui {

class StatusNotifierItemAdaptor;

class StatusNotifierItem : public QObject {
    Q_OBJECT
public:
    static inline const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");

    // The item on `bus`, its menu exported at `menuPath` on the same connection.
    StatusNotifierItem(const QDBusConnection& bus, const QString& menuPath, QObject* parent = nullptr);
    ~StatusNotifierItem() override;

    // Whether `bus` has a watcher with a host that shows items.
    [[nodiscard]] static bool hostPresent(const QDBusConnection& bus);

    // Takes the item's name and path on the bus and registers with the watcher; false when
    // the bus refused them.
    bool start();

    void setIcon(const QImage& image);
    void setToolTip(const QString& text);

    [[nodiscard]] QString serviceName() const { return m_service; }
    [[nodiscard]] QString menuPath() const { return m_menuPath; }
    [[nodiscard]] const SniPixmaps& icon() const { return m_icon; }
    [[nodiscard]] const QString& toolTip() const { return m_toolTip; }

Q_SIGNALS:
    // A primary click on the icon.
    void activated();

private:
    void registerWithWatcher();

    QDBusConnection m_bus;
    QString m_menuPath;
    QString m_service;
    SniPixmaps m_icon;
    QString m_toolTip = QStringLiteral("Tovlin");
    StatusNotifierItemAdaptor* m_adaptor = nullptr;  // owned as the item's child
    std::unique_ptr<QDBusServiceWatcher> m_watcher;
    bool m_started = false;
};

// The item's face on the bus.
class StatusNotifierItemAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(tovlin::ui::SniPixmaps IconPixmap READ iconPixmap)
    Q_PROPERTY(tovlin::ui::SniToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)
public:
    explicit StatusNotifierItemAdaptor(StatusNotifierItem& item);

    [[nodiscard]] QString category() const { return QStringLiteral("ApplicationStatus"); }
    [[nodiscard]] QString id() const { return QStringLiteral("tovlin"); }
    [[nodiscard]] QString title() const { return QStringLiteral("Tovlin"); }
    [[nodiscard]] QString status() const { return QStringLiteral("Active"); }
    [[nodiscard]] tovlin::ui::SniPixmaps iconPixmap() const { return m_item.icon(); }
    [[nodiscard]] tovlin::ui::SniToolTip toolTip() const;
    [[nodiscard]] bool itemIsMenu() const { return false; }
    [[nodiscard]] QDBusObjectPath menu() const { return QDBusObjectPath(m_item.menuPath()); }

public Q_SLOTS:
    void Activate(int x, int y);
    void SecondaryActivate(int x, int y);
    void ContextMenu(int x, int y);
    void Scroll(int delta, const QString& orientation);

Q_SIGNALS:
    void NewIcon();
    void NewToolTip();
    void NewStatus(const QString& status);

private:
    StatusNotifierItem& m_item;
};

}  // namespace tovlin::ui
