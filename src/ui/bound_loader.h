// A loader for the components of bound files: Qt 6.4's Loader makes its item in a context of its
// own, which a bound component refuses, so this one makes the item in the component's own creation
// context. While `active`, it holds one item of `sourceComponent`, sized to this item (which a
// layout, anchors or a popup size), or, with `fitsItem`, sizes itself to the item; it takes the
// item's implicit size as its own. A new component or `active` going off destroys the item. An
// inactive loader is a single item with nothing under it.
#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tovlin::ui {

class BoundLoader : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* sourceComponent READ sourceComponent WRITE setSourceComponent NOTIFY sourceComponentChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool fitsItem READ fitsItem WRITE setFitsItem NOTIFY fitsItemChanged)
    Q_PROPERTY(QQuickItem* item READ item NOTIFY itemChanged)
public:
    explicit BoundLoader(QQuickItem* parent = nullptr);
    ~BoundLoader() override;

    [[nodiscard]] QQmlComponent* sourceComponent() const { return m_component; }
    void setSourceComponent(QQmlComponent* component);
    [[nodiscard]] bool active() const { return m_active; }
    void setActive(bool active);
    [[nodiscard]] bool fitsItem() const { return m_fitsItem; }
    void setFitsItem(bool fits);
    [[nodiscard]] QQuickItem* item() const { return m_item; }

Q_SIGNALS:
    void sourceComponentChanged();
    void activeChanged();
    void fitsItemChanged();
    void itemChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    void refresh();
    void make();
    void drop();
    void followItemSize();
    void sizeItem();
    void takeImplicitSize();

    QPointer<QQmlComponent> m_component;
    QPointer<QQuickItem> m_item;
    bool m_active = true;
    bool m_fitsItem = false;
};

}  // namespace tovlin::ui
