// What a Qt Quick test main does after its tests, before the application object goes.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QQuickWindow>

namespace tovlin::test {

// Qt Quick's render context deletes a texture whose image went (a closed popup's style images)
// at its next frame, and all the textures it holds when its last window goes; a texture whose
// image goes after the last frame of the last window would stay until exit and be lost with the
// render context. One window drawn and closed here lets the render context free them.
inline void letQuickTexturesGo() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    {
        QQuickWindow last;
        last.resize(8, 8);
        last.show();
        (void)last.grabWindow();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace tovlin::test
