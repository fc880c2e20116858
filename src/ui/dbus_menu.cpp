/*
 * Serves the tray's rows to D-Bus clients as a menu. setRows stores the rows and raises the
 * revision, the adaptor answers layout and property calls from them, and a click comes back
 * through runEvent to the triggered signal. Ids are positions in the current rows, so each call
 * checks them anew. Properties at their default are left out of layouts and filled in when a
 * client asks for one by name. The stream operators fix the wire order of the structures.
 */
#include "ui/dbus_menu.h"

#include <QDBusError>
#include <QDBusMetaType>

#include <mutex>

namespace tovlin::ui {

namespace {

// Without the registration QtDBus cannot marshal these types. It is global to the process, so the
// once flag lets any number of menus ask for it.
void registerMenuTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        qDBusRegisterMetaType<DBusMenuLayout>();
        qDBusRegisterMetaType<DBusMenuItemProperties>();
        qDBusRegisterMetaType<DBusMenuItemPropertiesList>();
        qDBusRegisterMetaType<DBusMenuEvent>();
        qDBusRegisterMetaType<DBusMenuEventList>();
        qDBusRegisterMetaType<DBusMenuShortcut>();
    });
}

// An empty name list means no filter, so everything passes.
QVariantMap menuPropertiesNamed(QVariantMap properties, const QStringList& names) {
    if (names.isEmpty()) return properties;
    for (auto it = properties.begin(); it != properties.end();) {
        if (names.contains(it.key())) ++it;
        else it = properties.erase(it);
    }
    return properties;
}

// The protocol's values for properties a row leaves out.
QVariant menuDefault(const QString& name) {
    if (name == QLatin1String("label")) return QString();
    if (name == QLatin1String("enabled") || name == QLatin1String("visible")) return true;
    if (name == QLatin1String("type")) return QStringLiteral("standard");
    return {};
}

}  // namespace

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuLayout& layout) {
    argument.beginStructure();
    argument << layout.id << layout.properties;
    argument.beginArray(QMetaType::fromType<QDBusVariant>());
    // Each child goes out wrapped in a variant, because a D-Bus signature cannot describe a
    // structure that contains itself.
    for (const QVariant& child : layout.children) argument << QDBusVariant(child);
    argument.endArray();
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuLayout& layout) {
    argument.beginStructure();
    argument >> layout.id >> layout.properties;
    // The target may hold children from an earlier read, and the loop below only appends.
    layout.children.clear();
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        layout.children.push_back(QVariant::fromValue(qdbus_cast<DBusMenuLayout>(child.variant())));
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemProperties& item) {
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemProperties& item) {
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuEvent& event) {
    argument.beginStructure();
    argument << event.id << event.eventId << event.data << event.timestamp;
    argument.endStructure();
    return argument;
}

// Fields are read in the order the writer above puts them; the two must change together.
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuEvent& event) {
    argument.beginStructure();
    argument >> event.id >> event.eventId >> event.data >> event.timestamp;
    argument.endStructure();
    return argument;
}

DBusMenuShortcut dbusMenuShortcut(const QString& text) {
    if (text.isEmpty()) return {};
    QStringList chord = text.split(QLatin1Char('+'));
    // Stops before the last part, which is the key itself and not a modifier.
    for (qsizetype i = 0; i + 1 < chord.size(); ++i) {
        if (chord[i] == QLatin1String("Ctrl")) chord[i] = QStringLiteral("Control");
        else if (chord[i] == QLatin1String("Meta")) chord[i] = QStringLiteral("Super");
    }
    // A non-empty text splits into at least one part, so there is a last one. "Ctrl+Q" becomes
    // [["Control", "q"]], while a longer name such as "F5" keeps its case.
    QString& key = chord.last();
    if (key == QLatin1String(",")) key = QStringLiteral("comma");
    else if (key == QLatin1String(".")) key = QStringLiteral("period");
    else if (key.size() == 1) key = key.toLower();
    return {chord};
}

DBusMenu::DBusMenu(const QDBusConnection& bus, const QString& path, QObject* parent)
    : QObject(parent), m_bus(bus), m_path(path) {
    registerMenuTypes();
    // ExportAdaptors finds the adaptor among this object's children, so it must exist before start
    // registers the menu.
    m_adaptor = new DBusMenuAdaptor(*this);
}

DBusMenu::~DBusMenu() {
    // A refused path may belong to another object on the same connection, so only a registration
    // made here is undone.
    if (m_started) m_bus.unregisterObject(m_path);
}

bool DBusMenu::start() {
    // Once registered, further calls change nothing; after a refusal the next call tries again.
    if (!m_started) m_started = m_bus.registerObject(m_path, this, QDBusConnection::ExportAdaptors);
    return m_started;
}

void DBusMenu::setRows(const std::vector<TrayItem>& rows) {
    // Equal rows keep the revision, which spares clients a needless reload.
    if (rows == m_rows) return;
    m_rows = rows;
    ++m_revision;
    // Parent 0 is the root, so clients reload the whole menu. Before start the revision still
    // rises, but nobody is told.
    if (m_started) Q_EMIT m_adaptor->LayoutUpdated(m_revision, 0);
}

// With three rows, ids 1 to 3 give rows 0 to 2. The pointer leads into m_rows and holds only until
// setRows takes new rows.
const TrayItem* DBusMenu::row(int id) const {
    if (id < 1 || static_cast<std::size_t>(id) > m_rows.size()) return nullptr;
    return &m_rows[static_cast<std::size_t>(id) - 1];
}

QVariantMap DBusMenu::properties(int id, const QStringList& names) const {
    QVariantMap properties;
    if (id == 0) {
        properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    } else if (const TrayItem* item = row(id)) {
        if (item->kind == TrayItem::Kind::separator) {
            properties.insert(QStringLiteral("type"), QStringLiteral("separator"));
        } else {
            // An underscore marks the mnemonic; a doubled one stands for itself.
            properties.insert(QStringLiteral("label"), QString(item->title).replace(QLatin1Char('_'), QStringLiteral("__")));
            // Rows are enabled by default, so only false is written. A row that is neither
            // separator nor action shows as disabled whatever its own flag says.
            if (!item->enabled || item->kind != TrayItem::Kind::action) properties.insert(QStringLiteral("enabled"), false);
            if (!item->shortcut.isEmpty())
                properties.insert(QStringLiteral("shortcut"), QVariant::fromValue(dbusMenuShortcut(item->shortcut)));
            if (!item->icon.isEmpty()) properties.insert(QStringLiteral("icon-data"), item->icon);
        }
    }
    return menuPropertiesNamed(std::move(properties), names);
}

bool DBusMenu::runEvent(int id, const QString& eventId) {
    const TrayItem* item = row(id);
    if (eventId != QLatin1String("clicked") || !item || item->kind != TrayItem::Kind::action || !item->enabled) return false;
    // Copied because a slot may call setRows, which would leave item and its key dangling during
    // the signal.
    const QString key = item->key;
    Q_EMIT triggered(key);
    return true;
}

DBusMenuAdaptor::DBusMenuAdaptor(DBusMenu& menu) : QDBusAbstractAdaptor(&menu), m_menu(menu) {
    // LayoutUpdated is emitted on the adaptor itself, so nothing needs relaying from the menu's
    // signals.
    setAutoRelaySignals(false);
}

bool DBusMenuAdaptor::known(int id) const { return id == 0 || m_menu.row(id); }

void DBusMenuAdaptor::refuse(int id) {
    // A direct C++ call has no message to answer. For a bus call the error replaces the normal
    // reply, so what the caller returns afterwards is a mere placeholder.
    if (m_menu.calledFromDBus())
        m_menu.sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("no menu item %1").arg(id));
}

uint DBusMenuAdaptor::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames, DBusMenuLayout& layout) {
    if (!known(parentId)) {
        refuse(parentId);
        return m_menu.revision();
    }
    layout = DBusMenuLayout{parentId, m_menu.properties(parentId, propertyNames), {}};
    // The menu is one level deep, so any depth but 0, negative ones included, gives all rows; 0
    // gives the root alone.
    if (parentId == 0 && recursionDepth != 0) {
        for (int id = 1; id <= static_cast<int>(m_menu.rows().size()); ++id)
            layout.children.push_back(QVariant::fromValue(DBusMenuLayout{id, m_menu.properties(id, propertyNames), {}}));
    }
    return m_menu.revision();
}

QList<DBusMenuItemProperties> DBusMenuAdaptor::GetGroupProperties(const QList<int>& ids, const QStringList& propertyNames) {
    DBusMenuItemPropertiesList out;
    // No ids means every item, the root included.
    if (ids.isEmpty()) {
        for (int id = 0; id <= static_cast<int>(m_menu.rows().size()); ++id)
            out.push_back({id, m_menu.properties(id, propertyNames)});
    }
    for (int id : ids)
        if (known(id)) out.push_back({id, m_menu.properties(id, propertyNames)});
    return out;
}

QDBusVariant DBusMenuAdaptor::GetProperty(int id, const QString& name) {
    if (!known(id)) {
        refuse(id);
        return QDBusVariant(QString());
    }
    // properties leaves defaults out, so an enabled entry's "enabled" comes from menuDefault as
    // true. A name without a default, such as a shortcut the row lacks, stays invalid and is
    // refused below.
    QVariant value = m_menu.properties(id, {name}).value(name, menuDefault(name));
    if (!value.isValid()) {
        if (m_menu.calledFromDBus()) m_menu.sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("no property ") + name);
        return QDBusVariant(QString());
    }
    return QDBusVariant(value);
}

void DBusMenuAdaptor::Event(int id, const QString& eventId, const QDBusVariant&, uint) {
    if (!known(id)) {
        refuse(id);
        return;
    }
    // The result is dropped: a click on a disabled row, or an event other than a click, is no
    // error to the client.
    m_menu.runEvent(id, eventId);
}

QList<int> DBusMenuAdaptor::EventGroup(const QList<DBusMenuEvent>& events) {
    QList<int> idErrors;
    for (const DBusMenuEvent& event : events) {
        // Checked event by event, since a slot run by an earlier click may have replaced the rows.
        if (known(event.id)) m_menu.runEvent(event.id, event.eventId);
        else idErrors.push_back(event.id);
    }
    return idErrors;
}

// False tells the client that its layout still stands; setRows announces changes by itself.
bool DBusMenuAdaptor::AboutToShow(int) { return false; }

QList<int> DBusMenuAdaptor::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors) {
    idErrors.clear();
    for (int id : ids)
        if (!known(id)) idErrors.push_back(id);
    return {};
}

}  // namespace tovlin::ui
