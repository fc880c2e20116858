// The tray's rows as a com.canonical.dbusmenu menu on a D-Bus connection: a flat menu under
// the root (id 0), row i with id i + 1, and the clicks on its entries.
#pragma once

#include "ui/tray_menu.h"

#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusVariant>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <vector>

namespace tovlin::ui {

// An item and, down to the depth asked, its children (each a variant holding a layout).
struct DBusMenuLayout {
    int id = 0;
    QVariantMap properties;
    QVariantList children;
};

struct DBusMenuItemProperties {
    int id = 0;
    QVariantMap properties;
};
using DBusMenuItemPropertiesList = QList<DBusMenuItemProperties>;

struct DBusMenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};
using DBusMenuEventList = QList<DBusMenuEvent>;

// A key chord as the protocol spells it: "Ctrl+," is [["Control", "comma"]].
using DBusMenuShortcut = QList<QStringList>;

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuLayout& layout);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuLayout& layout);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemProperties& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemProperties& item);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuEvent& event);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuEvent& event);

// The chord for a key text such as "Ctrl+Q"; none for an empty text.
[[nodiscard]] DBusMenuShortcut dbusMenuShortcut(const QString& text);

}  // namespace tovlin::ui

Q_DECLARE_METATYPE(tovlin::ui::DBusMenuLayout)
Q_DECLARE_METATYPE(tovlin::ui::DBusMenuItemProperties)
Q_DECLARE_METATYPE(tovlin::ui::DBusMenuEvent)

namespace tovlin::ui {

class DBusMenuAdaptor;

// Inherits the call context of its adaptor's calls, to refuse unknown ids.
class DBusMenu : public QObject, public QDBusContext {
    Q_OBJECT
public:
    // The menu at `path` on `bus`, exported from the first `start`.
    DBusMenu(const QDBusConnection& bus, const QString& path, QObject* parent = nullptr);
    ~DBusMenu() override;

    // False when the bus refused the path.
    bool start();
    // Takes these rows; a change makes a new revision of the layout.
    void setRows(const std::vector<TrayItem>& rows);

    [[nodiscard]] const QString& path() const { return m_path; }
    [[nodiscard]] uint revision() const { return m_revision; }
    [[nodiscard]] const std::vector<TrayItem>& rows() const { return m_rows; }
    // The row with this id, or none for the root and ids out of range.
    [[nodiscard]] const TrayItem* row(int id) const;
    // The row's properties that differ from the protocol's defaults, only those named when
    // `names` is not empty.
    [[nodiscard]] QVariantMap properties(int id, const QStringList& names) const;
    // Runs a click on the row: an enabled entry's key goes out through `triggered`.
    bool runEvent(int id, const QString& eventId);

Q_SIGNALS:
    void triggered(const QString& key);

private:
    QDBusConnection m_bus;
    QString m_path;
    std::vector<TrayItem> m_rows;
    uint m_revision = 1;
    DBusMenuAdaptor* m_adaptor = nullptr;  // owned as the menu's child
    bool m_started = false;
};

// The menu's face on the bus.
class DBusMenuAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
public:
    explicit DBusMenuAdaptor(DBusMenu& menu);

    [[nodiscard]] uint version() const { return 3; }
    [[nodiscard]] QString textDirection() const { return QStringLiteral("ltr"); }
    [[nodiscard]] QString status() const { return QStringLiteral("normal"); }

public Q_SLOTS:
    uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames, tovlin::ui::DBusMenuLayout& layout);
    QList<tovlin::ui::DBusMenuItemProperties> GetGroupProperties(const QList<int>& ids, const QStringList& propertyNames);
    QDBusVariant GetProperty(int id, const QString& name);
    void Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp);
    QList<int> EventGroup(const QList<tovlin::ui::DBusMenuEvent>& events);
    bool AboutToShow(int id);
    QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors);

Q_SIGNALS:
    void LayoutUpdated(uint revision, int parent);

private:
    [[nodiscard]] bool known(int id) const;
    void refuse(int id);

    DBusMenu& m_menu;
};

}  // namespace tovlin::ui
