// The first click on an inactive window only brings it forward: the press and its release
// are held back from the views, so a click meant to focus the window never runs an action.
// A control that sets `acceptsFirstClick: true` (on itself or an item it lies in) takes that
// click as well: the window comes forward and the control acts at once.
#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWindow>

namespace tovlin::ui {

class FirstClickGuard : public QObject {
    Q_OBJECT
public:
    // Guards `window` for as long as both live.
    explicit FirstClickGuard(QWindow* window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the topmost item under `scenePoint` (or one it lies in) takes the first click.
    bool acceptsFirstClick(QPointF scenePoint) const;

    QPointer<QWindow> m_window;
    Qt::MouseButtons m_held;  // buttons whose release is still to be swallowed
};

}  // namespace tovlin::ui
