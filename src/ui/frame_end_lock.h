// The windows' frame ends kept apart. Qt Quick's threaded loop draws each window on a render
// thread of its own, and its OpenGL backend runs a frame's drawing and swap when the frame
// ends. Mesa's software rasteriser (llvmpipe, softpipe: a virtual display, a machine without a
// graphics driver) crashes when two windows end their frames at once (the cards over the game
// while the main window is resized): there the windows' frame ends take turns.
#pragma once

#include <QStringView>

class QQuickWindow;

namespace tovlin::ui {

// Before `window` first draws. When it draws through OpenGL on a software rasteriser (read
// from its own context at its first frame), each of its frames holds one process-wide lock
// from its rendering done to the frame's end. Elsewhere (a graphics driver, the software
// backend) nothing is held. A grab draws outside a frame and holds nothing.
void keepFrameEndsApart(QQuickWindow& window);

// Whether an OpenGL renderer of this name (GL_RENDERER) rasterises in software.
[[nodiscard]] bool softwareRasteriser(QStringView renderer);

}  // namespace tovlin::ui
