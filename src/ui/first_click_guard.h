// The first click on an inactive window only brings it forward: the press and its release
// are held back from the views, so a click meant to focus the window never runs an action.
#pragma once

#include <QObject>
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
    QPointer<QWindow> m_window;
    Qt::MouseButtons m_held;  // buttons whose release is still to be swallowed
};

}  // namespace tovlin::ui
