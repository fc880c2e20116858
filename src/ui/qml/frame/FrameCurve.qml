pragma ComponentBehavior: Bound
import QtQuick

// An eased curve from 0 to 1 over `duration` ms, moved on by the window's drawn frames: each
// frame adds its own time, but never more than about one usual frame interval, so a frame the
// window draws late pauses the curve instead of skipping a piece of it.
FrameAnimation {
    id: curve
    property int duration: 320
    // Easing.OutCubic, else an in-out quad.
    property int easing: Easing.OutCubic
    // The share of the duration gone.
    property real progress: 0
    readonly property real value: curve.eased(curve.progress)
    // The window's usual frame interval (s), learnt from its frames, a late one left out.
    property real interval: 1 / 60
    signal finished()

    function eased(t) {
        if (curve.easing === Easing.OutCubic) return 1 - Math.pow(1 - t, 3)
        return t < 0.5 ? 2 * t * t : 1 - Math.pow(2 - 2 * t, 2) / 2
    }
    // From the start; `ahead`: already one frame on, so that the next frame drawn shows it moving.
    function begin(ahead) {
        curve.progress = 0
        curve.restart()
        if (ahead) curve.advance(Math.max(1 / 60, curve.interval))
    }
    function advance(step) {
        curve.progress = curve.duration > 0 ? Math.min(1, curve.progress + step * 1000 / curve.duration) : 1
        if (curve.progress >= 1) {
            curve.stop()
            curve.finished()
        }
    }
    onTriggered: {
        const dt = curve.frameTime
        if (dt > 0 && dt <= 2.5 * curve.interval) curve.interval = Math.min(0.05, 0.8 * curve.interval + 0.2 * dt)
        curve.advance(Math.min(dt, Math.max(1 / 60, curve.interval)))
    }
}
