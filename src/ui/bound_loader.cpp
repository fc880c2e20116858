#include "ui/bound_loader.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>

namespace tovlin::ui {

BoundLoader::BoundLoader(QQuickItem* parent) : QQuickItem(parent) {}

// The item is a child: it goes with the loader.
BoundLoader::~BoundLoader() = default;

void BoundLoader::setSourceComponent(QQmlComponent* component) {
    if (component == m_component) return;
    m_component = component;
    Q_EMIT sourceComponentChanged();
    drop();
    refresh();
}

void BoundLoader::setActive(bool active) {
    if (active == m_active) return;
    m_active = active;
    Q_EMIT activeChanged();
    refresh();
}

void BoundLoader::setFitsItem(bool fits) {
    if (fits == m_fitsItem) return;
    m_fitsItem = fits;
    Q_EMIT fitsItemChanged();
    if (m_fitsItem) followItemSize();
    else sizeItem();
}

void BoundLoader::componentComplete() {
    QQuickItem::componentComplete();
    refresh();
}

// The item follows a new size in the next polish pass, not within the geometry change: a layout
// that sizes this loader is then done with its own arrangement before the item's layouts move.
// Qt 6.4's layouts do not survive an arrangement that, through the item's bindings, removes
// an item of a layout still arranging.
void BoundLoader::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (!m_fitsItem && newGeometry.size() != oldGeometry.size()) polish();
}

void BoundLoader::updatePolish() { sizeItem(); }

void BoundLoader::refresh() {
    if (!isComponentComplete()) return;
    if (m_active && m_component) {
        if (!m_item) make();
    } else {
        drop();
    }
}

namespace {

// Made at once, in place: the item is parented and sized before its bindings settle. Unlike
// beginCreate on the component, whose creator (sized for the whole file) the component would keep
// until its next use, the incubator lets it go once the item is made.
class InPlace : public QQmlIncubator {
public:
    InPlace(QQuickItem* parent, bool sized) : QQmlIncubator(Synchronous), m_parent(parent), m_sized(sized) {}

protected:
    void setInitialState(QObject* object) override {
        auto* item = qobject_cast<QQuickItem*>(object);
        if (!item) return;
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
        item->setParent(m_parent);
        item->setParentItem(m_parent);
        if (m_sized) item->setSize(m_parent->size());
    }

private:
    QQuickItem* m_parent;
    bool m_sized;
};

}  // namespace

void BoundLoader::make() {
    QQmlContext* context = m_component->creationContext();
    if (!context) context = qmlContext(this);
    if (!context) return;
    InPlace incubator(this, !m_fitsItem);
    m_component->create(incubator, context);
    QObject* made = incubator.object();
    auto* item = qobject_cast<QQuickItem*>(made);
    if (!item) {
        delete made;
        return;
    }
    m_item = item;
    connect(item, &QQuickItem::implicitWidthChanged, this, &BoundLoader::takeImplicitSize);
    connect(item, &QQuickItem::implicitHeightChanged, this, &BoundLoader::takeImplicitSize);
    connect(item, &QQuickItem::widthChanged, this, &BoundLoader::followItemSize);
    connect(item, &QQuickItem::heightChanged, this, &BoundLoader::followItemSize);
    if (m_fitsItem) followItemSize();
    else sizeItem();
    takeImplicitSize();
    Q_EMIT itemChanged();
}

void BoundLoader::drop() {
    if (!m_item) return;
    QQuickItem* item = m_item;
    m_item = nullptr;
    disconnect(item, nullptr, this, nullptr);
    item->setVisible(false);
    item->setParentItem(nullptr);
    item->deleteLater();
    setImplicitSize(0, 0);
    Q_EMIT itemChanged();
}

void BoundLoader::followItemSize() {
    if (m_fitsItem && m_item) setSize(m_item->size());
}

void BoundLoader::sizeItem() {
    if (!m_fitsItem && m_item) m_item->setSize(size());
}

void BoundLoader::takeImplicitSize() {
    if (m_item) setImplicitSize(m_item->implicitWidth(), m_item->implicitHeight());
}

}  // namespace tovlin::ui
