/*
 * Gives an item its own element in the accessibility tree, through a factory that every
 * AccessibleActions constructor makes sure is installed. The element holds no state and reads
 * label, actions and geometry from the item at each query. An action run by the reader goes
 * through doAction to run, which turns it into a signal.
 */
#include "ui/accessible_actions.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleObject>
#include <QQuickWindow>

namespace tovlin::ui {

namespace {

// A childless button in the tree; the second base is what lets a reader list and run actions.
class ActionsElement : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit ActionsElement(AccessibleActions* item) : QAccessibleObject(item) {}

    [[nodiscard]] AccessibleActions* item() const { return static_cast<AccessibleActions*>(object()); }

    QAccessibleInterface* parent() const override {
        // The visual parent comes first, then the window for an item without one; with neither,
        // the element has no parent.
        QQuickItem* above = item()->parentItem();
        if (above) return QAccessible::queryAccessibleInterface(above);
        return item()->window() ? QAccessible::queryAccessibleInterface(item()->window()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return item()->label();
        if (kind == QAccessible::Description) return item()->description();
        return {};
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !item()->isVisible();
        state.selected = item()->selected();
        return state;
    }
    QRect rect() const override {
        QQuickWindow* window = item()->window();
        if (!window) return {};
        const QRectF scene = item()->mapRectToScene(QRectF(0, 0, item()->width(), item()->height()));
        // Only the corner is mapped to the screen; the size is taken from the scene rectangle.
        return QRect(window->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast is needed because the action base sits at another address than the object, and
        // the caller gets a bare void pointer.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return item()->actionNames(); }
    void doAction(const QString& name) override { (void)item()->run(name); }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// Returning null for other objects lets Qt go on to the factories installed earlier.
QAccessibleInterface* actionsFactory(const QString&, QObject* object) {
    if (auto* item = qobject_cast<AccessibleActions*>(object)) return new ActionsElement(item);
    return nullptr;
}

}  // namespace

AccessibleActions::AccessibleActions(QQuickItem* parent) : QQuickItem(parent) { installAccessibleActions(); }

void AccessibleActions::setLabel(const QString& label) {
    if (label == m_label) return;
    m_label = label;
    Q_EMIT labelChanged();
}

void AccessibleActions::setDescription(const QString& description) {
    if (description == m_description) return;
    m_description = description;
    Q_EMIT descriptionChanged();
}

void AccessibleActions::setNames(const QStringList& names) {
    if (names == m_names) return;
    m_names = names;
    Q_EMIT namesChanged();
}

void AccessibleActions::setPressable(bool pressable) {
    if (pressable == m_pressable) return;
    m_pressable = pressable;
    Q_EMIT pressableChanged();
}

void AccessibleActions::setSelected(bool selected) {
    if (selected == m_selected) return;
    m_selected = selected;
    Q_EMIT selectedChanged();
}

QStringList AccessibleActions::actionNames() const {
    if (!m_pressable) return m_names;
    // With the names "Ban" and "Swap" a pressable item offers the press action, "Ban", "Swap".
    return QStringList{QAccessibleActionInterface::pressAction()} + m_names;
}

bool AccessibleActions::run(const QString& name) {
    // Tested before the names, so on a pressable item the press is reported through activated even
    // if the names hold the same word.
    if (m_pressable && name == QAccessibleActionInterface::pressAction()) {
        Q_EMIT activated();
        return true;
    }
    if (!m_names.contains(name)) return false;
    Q_EMIT triggered(name);
    return true;
}

void installAccessibleActions() {
    // Asked after Qt Quick's own, which answers for every item: the last one installed is asked first.
    static const bool installed = [] {
        // The static's initialiser runs once per process, so any number of items installs a single
        // factory.
        QAccessible::installFactory(actionsFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace tovlin::ui
