#include "ui/first_click_guard.h"

#include <QMouseEvent>

namespace tovlin::ui {

FirstClickGuard::FirstClickGuard(QWindow* window) : QObject(window), m_window(window) {
    if (window) window->installEventFilter(this);
}

bool FirstClickGuard::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (m_window->isActive()) return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        m_held |= mouse->button();
        m_window->requestActivate();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_held.testFlag(mouse->button())) return false;
        m_held &= ~mouse->button();
        return true;
    }
    default:
        return false;
    }
}

}  // namespace tovlin::ui
