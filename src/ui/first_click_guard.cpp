/*
 * An event filter on the window turns a press made while it is inactive into an activation request
 * and swallows that press, unless an item under the pointer opts in. Swallowed buttons are kept in
 * m_held so that their releases are swallowed too.
 */
#include "ui/first_click_guard.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace tovlin::ui {

FirstClickGuard::FirstClickGuard(QWindow* window) : QObject(window), m_window(window) {
    if (window) window->installEventFilter(this);
}

namespace {

// Whether `item` or an item drawn inside it under `scenePoint` takes the first click; children
// may reach past their parent's bounds, so every visible branch is looked at, topmost first.
bool takesFirstClick(const QQuickItem* item, QPointF scenePoint) {
    if (!item->isVisible()) return false;
    const QList<QQuickItem*> children = item->childItems();
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        if (takesFirstClick(*it, scenePoint)) return true;
    // An item without this property yields an invalid QVariant, which reads as false.
    return item->property("acceptsFirstClick").toBool() && item->contains(item->mapFromScene(scenePoint));
}

}  // namespace

bool FirstClickGuard::acceptsFirstClick(QPointF scenePoint) const {
    const auto* quick = qobject_cast<QQuickWindow*>(m_window.data());
    return quick && takesFirstClick(quick->contentItem(), scenePoint);
}

bool FirstClickGuard::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (m_window->isActive()) return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Activation is requested before the opt-in test, so it happens whether or not the press
        // is passed on.
        m_window->requestActivate();
        if (acceptsFirstClick(mouse->scenePosition())) return false;
        m_held |= mouse->button();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The release is judged by m_held and not by isActive(), because the window may have
        // become active since the press.
        if (!m_held.testFlag(mouse->button())) return false;
        m_held &= ~mouse->button();
        return true;
    }
    default:
        return false;
    }
}

}  // namespace tovlin::ui
